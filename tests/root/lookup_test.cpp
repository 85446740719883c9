// Card lookup into the loaded card, the clearing operations and the card-back swap.
#include <gtest/gtest.h>

#include "clips/symbol_reload.h"
#include "root/catalogue.h"
#include "root_world.h"

namespace {

using root_test::RootWorld;

// The names of the sounds a loaded card holds, one per voice field ("-" for none).
std::vector<std::string> voiceNames(const root::LoadedCard& c) {
    std::vector<std::string> out;
    // A field without a sound is a null pointer, so it is tested before its name is read. The "-"
    // keeps its position, which lets whole lists be compared slot by slot.
    for (auto field : root::loadedVoices) out.push_back(c.*field ? (c.*field)->displayName() : "-");
    return out;
}

// gtest builds a new fixture for each test, so a card loaded or a flag set in one test cannot
// reach the next. As the constructor starts the world to get root, w has to be declared first.
class Root_Lookup : public testing::Test {
protected:
    Root_Lookup() : root(w.start()) {}
    RootWorld w;
    root::AppRoot& root;
};

TEST_F(Root_Lookup, FindsTheFirstRecordOfExactlyThatName) {
    struct Case {
        const char* asked;
        int place;  // 1-based place of the record whose values load
        const char* stored;
    };
    // The asked name picks the record and the stored name is what the card keeps, and the two
    // differ for the numbered variants. "kuugaFA1" loads the values of place 6 but is stored as
    // "kuugaFA", the name of the record at place 5.
    const Case cases[] = {
        {"kuugaFA1", 6, "kuugaFA"},  // a variant loads its own record under its final attack card's name
        {"kuugaFA", 5, "kuugaFA"},
        {"decadeFA2", 208, "decadeFA"},
        {"geatsFN", 310, "geatsFN"},  // not its repeat at 357
        {"legendEX", 316, "legendEX"},
        {"saberFN", 295, "saberFN"},
        {"legendFN", 354, "legendFN"},  // stands only in the late block
        {"gavvEX", 376, "gavvEX"},
        {"elevenriderFA", 211, "elevenriderFA"},
    };
    for (const Case& c : cases) {
        // Raised before every lookup so that the check below sees the lookup lower it; a flag that
        // was already down would prove nothing.
        root.riderMember.itemLeft.indriver = true;
        ASSERT_TRUE(root.findInArray(c.asked, true)) << c.asked;
        // Places count from 1 and the vector from 0, so place 6 reads BUCKLE[5]. The assertion on
        // the name stops the test if the table was reordered, before values of the wrong record
        // are compared.
        const root::CardEntry& e = root.BUCKLE[c.place - 1];
        const root::LoadedCard& card = root.riderMember.itemLeft;
        ASSERT_EQ(e.name, c.asked) << "the table's order";
        EXPECT_EQ(card.name, c.stored);
        EXPECT_FALSE(card.indriver);
        EXPECT_EQ(card.base, e.base) << c.asked;
        EXPECT_EQ(card.cardType, e.cardType) << c.asked;
        EXPECT_EQ(card.originType, e.originType) << c.asked;
        // The two lists of member pointers must run in the same order, as slot v of the card is
        // filled from slot v of the record. Equality here means the same object, not an equal
        // name.
        for (size_t v = 0; v < root::loadedVoices.size(); ++v)
            EXPECT_EQ(card.*root::loadedVoices[v], e.*root::entryVoices[v]) << c.asked << " voice " << v << ": the bank's own object";
    }
}

TEST_F(Root_Lookup, TheVariantCarriesItsOwnEffectSound) {
    // Both cards end up stored as "kuugaFA", so only the sound tells which record was loaded.
    // Searching with the shortened name would give the Finish1 sound in both cases.
    ASSERT_TRUE(root.findInArray("kuugaFA1"));
    EXPECT_EQ(root.riderMember.itemLeft.henshinSound->displayName(), "ridecardKuugaFinish2Sound");
    ASSERT_TRUE(root.findInArray("kuugaFA"));
    EXPECT_EQ(root.riderMember.itemLeft.henshinSound->displayName(), "ridecardKuugaFinish1Sound");
}

TEST_F(Root_Lookup, ANameNoRecordCarriesChangesNothing) {
    ASSERT_TRUE(root.findInArray("decade"));
    // Both flags are raised by hand because a successful lookup lowers indriver: finding it still
    // up shows that a failed lookup returns before it touches the card.
    root.riderMember.itemLeft.indriver = true;
    root.riderMember.isHenshin = true;
    // A copy, not a reference, since it has to keep the old values while the lookups run on the
    // live card.
    const root::LoadedCard before = root.riderMember.itemLeft;
    // The match is exact: letter case, a trailing space and the empty name all count. "kuugaFA3"
    // would shorten to "kuugaFA", which does exist, so its failure shows that the search does not
    // fall back to the shortened name.
    for (const char* name : {"", "Decade", "decadE", "kuugafa1", "kuugaFA3", "decade ", "tycoonfn", "menuItemDecade"}) {
        EXPECT_FALSE(root.findInArray(name)) << '"' << name << '"';
        const root::LoadedCard& now = root.riderMember.itemLeft;
        EXPECT_EQ(now.name, before.name);
        EXPECT_TRUE(now.indriver);
        EXPECT_EQ(now.originType, before.originType);
        EXPECT_EQ(voiceNames(now), voiceNames(before));
        EXPECT_EQ(now.henshin09Sound, before.henshin09Sound);
    }
    EXPECT_TRUE(root.riderMember.isHenshin);
}

TEST_F(Root_Lookup, EmptyColumnsOfTheNewRecordEmptyTheFieldsOfTheOldCard) {
    // The order of the three cards matters: the first two each fill a field that "tycoon" leaves
    // empty, and the assertions between them make sure there was something to clear.
    ASSERT_TRUE(root.findInArray("kuugaFinal"));  // has a second name call
    ASSERT_TRUE(root.riderMember.itemLeft.extraNameSound);
    ASSERT_TRUE(root.findInArray("decade"));  // has a 2009 voice
    ASSERT_TRUE(root.riderMember.itemLeft.henshin09Sound);
    ASSERT_TRUE(root.findInArray("tycoon"));  // no belt voices at all
    const auto& card = root.riderMember.itemLeft;
    // The full list is compared, so a voice left over from either earlier card shows up in
    // whichever slot it stayed.
    EXPECT_EQ(voiceNames(card), (std::vector<std::string>{"-", "-", "-", "-", "legendTycoonNameSound", "legendTycoonHenshinSound",
                                                          "legendTycoonFinishNameSound", "kamenriserTycoonFinalNameSound",
                                                          "legendTycoonbujinHenshinSound", "kamenriserTycoonFinalAttackSound"}));
}

TEST_F(Root_Lookup, LeavesTheFlagsAndTheOtherCardAlone) {
    // The flags and the other card get values that differ from their empty state first, otherwise
    // a lookup that reset them would go unnoticed.
    root.riderMember.isHenshin = true;
    root.riderMember.isFinish = true;
    root.riderMember.itemOther.cardName = "x";
    ASSERT_TRUE(root.findInArray("kiva"));
    EXPECT_TRUE(root.riderMember.isHenshin);
    EXPECT_TRUE(root.riderMember.isFinish);
    EXPECT_EQ(root.riderMember.itemOther.cardName, "x");
}

TEST(Root_LookupBeforeCatalogue, FindsNothingWhenTheStartUpEndedEarly) {
    root_test::FixtureOptions o;
    // With the last sound missing, the 645 before it are already in the bank when the start-up
    // stops. A lookup must then answer false and leave the card empty, not fail.
    o.missingSound = "decadriverFinalAttackEndSound";  // the last sound of the bank
    RootWorld w(o);
    auto& root = w.start();
    EXPECT_EQ(root.soundBank.size(), 645u);
    EXPECT_FALSE(root.findInArray("kuuga"));
    EXPECT_TRUE(root.riderMember.itemLeft.name.empty());
}

TEST(Root_GetNewCustomCardName, TurnsOnePatternIntoFA) {
    struct Case {
        const char* given;
        const char* stored;
    };
    // The patterns FA1, FA2 and FA3 are tried in turn, each on the given name, and a later hit
    // replaces the earlier result. For "xFA1yFA2" the first test gives "xFAyFA2", the second
    // starts over and gives "xFA1yFA". Letter case counts and the match may sit inside a longer
    // number, so "fa1FA10" keeps its "fa1" and loses only the 1 after "FA".
    const Case cases[] = {
        {"kuugaFA1", "kuugaFA"},
        {"decadeFA2", "decadeFA"},
        {"kuugaFA3", "kuugaFA"},          // no catalogue name has it, the rule does
        {"kuugaFA", "kuugaFA"},
        {"kuuga", "kuuga"},
        {"", ""},
        {"FA1kuuga", "FAkuuga"},          // at the start
        {"xFA1yFA1", "xFAyFA1"},          // only the first occurrence
        {"xFA1yFA2", "xFA1yFA"},          // each test starts from the given name: the last pattern found wins
        {"xFA2yFA1", "xFAyFA1"},          // FA2 is tested after FA1, so it decides
        {"xFA1yFA2zFA3", "xFA1yFA2zFA"},
        {"fa1FA10", "fa1FA0"},
    };
    for (const Case& c : cases) EXPECT_EQ(root::AppRoot::getNewCustomCardName(c.given), c.stored) << c.given;
}

// ------------------------------------------------------------------ clearing

TEST_F(Root_Lookup, ClearDataCardLeftEmptiesAllButTheOrigin) {
    for (const char* card : {"kuugaFinal", "gavvEX", "kuugaFA1"}) {
        ASSERT_TRUE(root.findInArray(card));
        // Copied before the clearing, as the origin is the one value of the card that has to
        // survive it.
        const std::string origin = root.riderMember.itemLeft.originType;
        root.riderMember.itemLeft.indriver = true;
        // Unlike a lookup, which leaves these two flags alone, clearing the left card also lowers
        // them. The menu, unit and other card set below must come through unchanged.
        root.riderMember.isHenshin = true;
        root.riderMember.isFinish = true;
        root.riderMember.unitName = "ktouch";
        root.riderMember.menuSelect = "kuuga";
        root.riderMember.itemOther.cardName = "other";
        // The second pass clears a card that is already empty, which must change nothing more and
        // still keep the origin.
        for (int times = 1; times <= 2; ++times) {
            root.clearDataCardLeft();
            const auto& c = root.riderMember.itemLeft;
            EXPECT_FALSE(c.indriver);
            EXPECT_TRUE(c.name.empty() && c.base.empty() && c.cardType.empty()) << card;
            // Ten is the number of voice fields in loadedVoices; a field added there changes the
            // length of this list too.
            EXPECT_EQ(voiceNames(c), std::vector<std::string>(10, "-")) << card;
            EXPECT_EQ(c.originType, origin) << card << ", cleared " << times << " times";
            EXPECT_FALSE(root.riderMember.isHenshin);
            EXPECT_FALSE(root.riderMember.isFinish);
            EXPECT_EQ(root.riderMember.unitName, "ktouch");
            EXPECT_EQ(root.riderMember.menuSelect, "kuuga");
            EXPECT_EQ(root.riderMember.itemOther.cardName, "other");
        }
    }
}

TEST_F(Root_Lookup, ClearDataOtherEmptiesTheOtherCardOnly) {
    ASSERT_TRUE(root.findInArray("kuuga"));
    auto& other = root.riderMember.itemOther;
    // Filled by position, so the order of the fields in the struct matters. The sounds are
    // borrowed from the first record only to give the clearing something to empty.
    other = {"kuuga", "legend", root.BUCKLE[0].onlyNameSound, root.BUCKLE[0].henshinSound};
    root.clearDataOther();
    EXPECT_TRUE(other.cardName.empty() && other.originType.empty());
    EXPECT_FALSE(other.onlyNameSound || other.legendMagnumSound);
    EXPECT_EQ(root.riderMember.itemLeft.name, "kuuga");
}

TEST_F(Root_Lookup, ClearDataDecadeAsksTheBeltHolderOnlyWhileItIsOnShow) {
    // The call on the start screen must come first, while there is no belt holder to find. The
    // holder is looked up only after the move to frame 2, and its counter then has to rise by one
    // for each call, without any memory of an earlier clearing.
    root.clearDataDecade();  // start screen: no belt holder, nothing happens
    root.gotoAndStop(2);
    auto& holder = w.at<root_test::FixtureBeltHolder>("areaHenshinBelt");
    root.clearDataDecade();
    EXPECT_EQ(holder.clears, 1);
    root.clearDataDecade();
    EXPECT_EQ(holder.clears, 2);
}

// The legend driver shuts itself (the legend face's tests): the root only asks it, while it is on show.
TEST_F(Root_Lookup, ClearDataLegendAsksTheLegendDriverOnlyWhileItIsOnShow) {
    root.clearDataLegend();  // start screen: no legend driver, nothing happens
    root.gotoAndStop(3);
    auto& face = w.at<root_test::FixtureLegendFace>("areaDecadriver");
    // The card and the flag are set to show that the root changes neither itself; the fixture face
    // only counts the calls, so both must still be there at the end.
    root.riderMember.itemLeft.name = "kuuga";
    root.riderMember.isHenshin = true;
    root.clearDataLegend();
    EXPECT_EQ(face.clears, 1);
    root.clearDataLegend();
    EXPECT_EQ(face.clears, 2);
    EXPECT_EQ(root.riderMember.itemLeft.name, "kuuga");
    EXPECT_TRUE(root.riderMember.isHenshin);
}

// ------------------------------------------------------------------ card backs

class Root_CardBackside : public Root_Lookup {
protected:
    // Looked up by path on each call, so it works only once the root stands on frame 3, where the
    // legend driver exists.
    platform::Container& holder() { return w.at<platform::Container>("areaDecadriver.areaDriver.legendDriver.areaCard.cardBackside"); }
    // The cast is to a reference, so a child that is no clip throws std::bad_cast instead of
    // giving a null pointer.
    std::string shown() { return dynamic_cast<platform::Clip&>(*holder().getChildAt(0)).className(); }
};

TEST_F(Root_CardBackside, SwapsInTheSeriesBackAndSkipsTheDefaultOnceTheMainScreenWasEntered) {
    // Passing through frame 2 makes the root remember the default back, and from then on a card
    // without a back of its own leaves the holder alone. Going straight to frame 3 would leave
    // that memory empty and the null cases below would swap.
    root.gotoAndStop(2);
    root.gotoAndStop(3);
    struct Case {
        const char* card;
        const char* back;  // null: the holder keeps what it shows
    };
    // The whole name decides, not the series: "doubleEX" has a back while "double" and
    // "doubleFinal" have none, and "KuugaEX" fails on its capital. Two cards may share one back,
    // as "reviEX" and "viceEX" do.
    const Case cases[] = {
        {"kuugaEX", "backside_kuuga"},   {"kuuga", "backside_kuuga"},     {"decadeFinal", "backside_decade"},
        {"doubleEX", "backside_double"}, {"reviEX", "backside_revice"},   {"viceEX", "backside_revice"},
        {"gavvEX", "backside_gavvEX"},   {"legendEX", "backside_legendex"}, {"gotchardEX", "backside_gotchard"},
        {"kuugaFN", nullptr},            {"kuugaFA", nullptr},            {"doubleFinal", nullptr},
        {"double", nullptr},             {"", nullptr},                   {"KuugaEX", nullptr},
        {"legend", nullptr},             {"nothing", nullptr},
    };
    for (const Case& c : cases) {
        // Puts a known foreign back in place for every case, so that the result of the previous
        // case cannot pass for this one. The pointer has to be read after this reload.
        clips::symbolReload(holder(), "backside_ryuki", "rider");  // something other than any expected back
        platform::DisplayObject* before = holder().getChildAt(0);
        root.changeCardBackside(holder(), c.card);
        if (c.back) {
            EXPECT_EQ(shown(), c.back) << c.card;
            // The new back must take over the instance name as well as the place of the old one.
            EXPECT_EQ(holder().getChildAt(0)->name, "rider");
            EXPECT_NE(holder().getChildAt(0), before);
        } else {
            // The same pointer means no swap took place at all, not even one for a back of the
            // same kind.
            EXPECT_EQ(holder().getChildAt(0), before) << c.card;
        }
        EXPECT_EQ(holder().numChildren(), 1);
    }
    EXPECT_EQ(root.existingSymbolInstanceBacksideName, "backside_kamenrider") << "a swap leaves the memory alone";
}

TEST_F(Root_CardBackside, BeforeTheMainScreenTheDefaultBackIsSwappedInToo) {
    root.gotoAndStop(3);
    // The empty memory is the condition this test rests on: with it, "kuugaFN", which has no back
    // of its own, gets the default one.
    ASSERT_TRUE(root.existingSymbolInstanceBacksideName.empty());
    platform::DisplayObject* before = holder().getChildAt(0);
    root.changeCardBackside(holder(), "kuugaFN");
    // The class name alone could not prove a swap if the holder showed the default back from the
    // start, so the object itself must be a different one.
    EXPECT_NE(holder().getChildAt(0), before);
    EXPECT_EQ(shown(), "backside_kamenrider");
}

TEST(Root_CardBacksideFailure, AFailedSwapReachesTheCallerAndTheHolderKeepsItsBack) {
    root_test::FixtureOptions o;
    o.allBacksides = false;  // only the default back exists
    RootWorld w(o);
    auto& root = w.start();
    root.gotoAndStop(3);
    auto& holder = w.at<platform::Container>("areaDecadriver.areaDriver.legendDriver.areaCard.cardBackside");
    platform::DisplayObject* before = holder.getChildAt(0);
    // "kuugaEX" asks for a back that this library lacks. The holder still has its one child
    // afterwards, so the new clip has to be made before the old one is taken out.
    EXPECT_THROW(root.changeCardBackside(holder, "kuugaEX"), platform::AssetNotFound);
    EXPECT_EQ(holder.getChildAt(0), before);
    EXPECT_EQ(holder.numChildren(), 1);

    // The empty name leads to the default back, which this library does have, and frame 2 was
    // never entered, so the swap is really tried. What fails is the replacement, since there is no
    // child to replace.
    auto empty = w.stage->makeClip("backHolder");
    empty->removeChildAt(0);
    EXPECT_THROW(root.changeCardBackside(*empty, ""), platform::ChildNotFound) << "a holder without a back to replace";
}

}  // namespace
