// The Kamen Riser unit's record: its own lookup, its clear, and each card of the unit's list
// transforming and attacking with the voices its catalogue record gives.
#include <gtest/gtest.h>

#include "kamenriser_world.h"
#include "platform/table.h"

namespace {

using kamenriser_test::entryOf;
using kamenriser_test::RiserWorld;
using kamenriser_test::voiceName;

TEST(Kamenriser_Lookup, TakesTheFirstRecordOfExactlyThatNameAndStoresTheNameUnchanged) {
    RiserWorld w;
    auto& root = w.root();
    // A second record of a name the catalogue has, with other voices: the first one wins.
    root::CardEntry later = entryOf(root, "kuugaEX");
    later.legendFinalNameSound = entryOf(root, "agitoEX").legendFinalNameSound;
    root.BUCKLE.push_back(later);
    auto& unit = w.unit();
    unit.legendMember.isHenshin = true;
    unit.legendMember.isFinish = true;
    unit.legendMember.itemLeft.indriver = true;
    ASSERT_TRUE(unit.findInArray("kuugaEX"));
    const auto& card = unit.legendMember.itemLeft;
    EXPECT_FALSE(card.indriver);
    EXPECT_EQ(card.name, "kuugaEX");
    EXPECT_EQ(card.legendFinalNameSound, entryOf(root, "kuugaEX").legendFinalNameSound);
    EXPECT_EQ(card.legendFinalHenshinSound, entryOf(root, "kuugaEX").legendFinalHenshinSound);
    EXPECT_EQ(card.legendFinalAttackSound, entryOf(root, "kuugaEX").legendFinalAttackSound);
    EXPECT_TRUE(unit.legendMember.isHenshin) << "the flags are not the lookup's";
    EXPECT_TRUE(unit.legendMember.isFinish);

    // A name holding "FA1" is stored as given (the root's lookup would shorten it).
    ASSERT_TRUE(unit.findInArray("kuugaFA1"));
    EXPECT_EQ(unit.legendMember.itemLeft.name, "kuugaFA1");
    // The shared record is not the unit's.
    EXPECT_EQ(w.rider().itemLeft.name, "");
    EXPECT_FALSE(w.rider().isHenshin);
}

TEST(Kamenriser_Lookup, AnUnknownNameChangesNothing) {
    RiserWorld w;
    auto& unit = w.unit();
    ASSERT_TRUE(unit.findInArray("kuugaEX"));
    unit.legendMember.itemLeft.indriver = true;
    for (const char* name : {"nothing", "KUUGAEX", "kuugaEX ", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(unit.findInArray(name));
        EXPECT_EQ(unit.legendMember.itemLeft.name, "kuugaEX");
        EXPECT_TRUE(unit.legendMember.itemLeft.indriver);
        EXPECT_EQ(unit.legendMember.itemLeft.legendFinalAttackSound,
                  entryOf(w.root(), "kuugaEX").legendFinalAttackSound);
    }
}

// A card with a card clip and no catalogue record: with a card in, only the slot's picture
// changes and the transformation flag falls; the record keeps the card before it.
TEST(Kamenriser_Lookup, ACardWithAClipButNoRecordOnlyChangesThePicture) {
    RiserWorld w;
    w.pickCard("kuugaEX");
    ASSERT_TRUE(w.tapBase());
    w.waitMs(12000);
    ASSERT_TRUE(w.record().isHenshin);
    size_t mark = w.mark();
    w.pickCard("completecard");
    EXPECT_EQ(w.since(mark), std::vector<std::string>{});
    EXPECT_EQ(w.body().areaCard().cardOnShow()->className(), "completecard");
    EXPECT_EQ(w.record().itemLeft.name, "kuugaEX");
    EXPECT_TRUE(w.record().itemLeft.indriver);
    EXPECT_FALSE(w.record().isHenshin);
}

// With no card in, the unknown card is taken in and its chains play on the emptied record: the
// transformation stops after its first sound.
TEST(Kamenriser_Lookup, AnUnknownCardWithNoCardInPlaysTheChainsOnTheEmptyRecord) {
    RiserWorld w;
    ASSERT_TRUE(w.tapBase());
    w.waitMs(1500);
    size_t mark = w.mark();
    w.pickCard("completecard");
    w.waitMs(12000);
    EXPECT_EQ(w.startedSince(mark),
              (std::vector<std::string>{"kamenriserCardInsertSound", "kamenriserFinalChemyRiseSound",
                                        "kamenriserGGGGorgeousSound"}));
    EXPECT_TRUE(w.record().isHenshin);
    EXPECT_EQ(w.unit().selectCard().currentLabel(), "remove");
}

// A card without a card clip ends the unit's step after the lookup: the record holds the card,
// the body does nothing and the icon stays.
TEST(Kamenriser_Lookup, ACardWithoutAClipEndsTheStepAfterTheLookup) {
    RiserWorld w;
    auto& unit = w.unit();
    EXPECT_ANY_THROW(unit.reloadCard("gavvEX"));
    EXPECT_EQ(unit.legendMember.itemLeft.name, "gavvEX");
    EXPECT_FALSE(unit.legendMember.itemLeft.indriver);
    EXPECT_EQ(w.body().cardName, "");
    EXPECT_EQ(unit.selectCard().currentLabel(), "none");
    size_t mark = w.mark();
    w.pickCard("gavvEX");  // through the belt, which drops the failure
    EXPECT_EQ(w.since(mark), std::vector<std::string>{});
}

TEST(Kamenriser_Clear, EmptiesTheRecordAndKeepsTheBodysFields) {
    RiserWorld w;
    w.pickCard("kuugaEX");
    ASSERT_TRUE(w.tapBase());
    w.waitMs(12000);
    ASSERT_TRUE(w.tapBase());
    auto& body = w.body();
    body.isReady = true;
    ASSERT_TRUE(w.record().isFinish);
    w.unit().clearData();
    const auto& m = w.record();
    EXPECT_FALSE(m.isHenshin);
    EXPECT_FALSE(m.isFinish);
    EXPECT_FALSE(m.itemLeft.indriver);
    EXPECT_EQ(m.itemLeft.name, "");
    EXPECT_FALSE(m.itemLeft.legendFinalNameSound || m.itemLeft.legendFinalHenshinSound ||
                 m.itemLeft.legendFinalAttackSound);
    EXPECT_FALSE(body.unitInBelt);
    EXPECT_TRUE(body.isFirst);
    EXPECT_TRUE(body.isReady);
    EXPECT_TRUE(body.isHenshinAnimation);
    EXPECT_EQ(body.cardName, "kuugaEX");
}

// Each card of the unit's list, read from the shipped tables: picked off the belt, attached
// (the transformation), detached (the finish armed) and the hand turned (the final attack). Each
// chain ends at the first voice its record lacks.
TEST(Kamenriser_Cards, EachCardOfTheListTransformsAndAttacksWithItsRecordsVoices) {
    platform::Table lists = platform::readTable(CARDBELT_LIBRARY_DIR "/../tables/card_lists.tsv");
    std::vector<std::string> cards;
    const size_t list = lists.column("list"), card = lists.column("card");
    for (const auto& row : lists.rows)
        if (row[list] == "kamenriser") cards.push_back(row[card]);
    ASSERT_EQ(cards.size(), 27u);
    RiserWorld w;
    for (const std::string& card : cards) {
        SCOPED_TRACE(card);
        const auto& e = entryOf(w.root(), card);
        std::vector<std::string> henshin = {"kamenriserBeltAttachSound", "kamenriserGGGGorgeousSound"};
        for (const auto* voice : {&e.legendFinalNameSound, &e.legendFinalHenshinSound}) {
            if (!*voice) break;
            henshin.push_back(voiceName(*voice));
            if (voice == &e.legendFinalHenshinSound) henshin.push_back("kamenriserHenshinEndSound");
        }
        std::vector<std::string> attack;
        if (e.legendFinalAttackSound)
            attack = {voiceName(e.legendFinalAttackSound), "kamenriserFinishGGGGorgeousSound"};

        w.unit().clearData();
        w.pickCard(card);
        w.waitMs(3000);
        size_t mark = w.mark();
        ASSERT_TRUE(w.tapBase());
        w.waitMs(15000);
        EXPECT_EQ(w.startedSince(mark), henshin);
        ASSERT_TRUE(w.tapBase());
        w.waitMs(4000);
        mark = w.mark();
        ASSERT_TRUE(w.tapHand());
        w.waitMs(10000);
        EXPECT_EQ(w.startedSince(mark), attack);
        EXPECT_FALSE(w.record().isFinish);
    }
}

// The Legend hero's own chain, for the name "legend", which no list sends: its final attack and
// then the unit's Legend voice.
TEST(Kamenriser_Cards, TheNameLegendPlaysTheLegendChain) {
    RiserWorld w;
    w.pickCard("legend");
    w.waitMs(3000);
    size_t mark = w.mark();
    ASSERT_TRUE(w.tapBase());
    w.waitMs(15000);
    EXPECT_EQ(w.startedSince(mark),
              (std::vector<std::string>{"kamenriserBeltAttachSound",
                                        voiceName(entryOf(w.root(), "legend").legendFinalAttackSound),
                                        "kamenriserHenshinLegendSound"}));
}

}  // namespace
