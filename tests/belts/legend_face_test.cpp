// The legend driver: the handle-tap table by belt state and flags, the blocking unit names, the
// slot's two taps and its card backs, the face shown through changeCardFace, and the reset.
#include <gtest/gtest.h>

#include "clips/card_clip.h"
#include "legend_world.h"

namespace belts_test {
namespace {

using Sounds = std::vector<std::string>;

TEST(LegendFace, HandleTapsByBeltStateAndFlags) {
    // The first three flags are the state before the tap, and the last two are the record after
    // it. The driver's own state needs no such field, because an accepted tap simply flips it.
    struct Case {
        const char* row;
        bool open, henshin, finish;
        bool opensOrCloses;
        Sounds firstPlayed;  // what plays at the tap itself (the chain goes on at completions)
        bool henshinAfter, finishAfter;
    };
    // The untransformed state is decided first, so a set finish flag waits behind the
    // transformation. From a fresh closed belt, one tap opens and transforms, the next closes with
    // the attack ride and arms the finish, and the third opens with the finish and disarms it. A
    // fourth finds the belt open, transformed and unarmed, which is the attack ride again.
    const Case cases[] = {
        {"closed, fresh: the transformation", false, false, false, true, {"legendriverCloseSound"}, true, false},
        {"closed, fresh, finish set: the transformation first", false, false, true, true, {"legendriverCloseSound"}, true, true},
        {"open, transformed: the attack ride", true, true, false, true, {"legendriverGorgeousAttackRideSound"}, true, true},
        {"closed, finish armed: the finish", false, true, true, true, {"legendriverCloseSound"}, true, false},
        {"closed, transformed: opens silently", false, true, false, true, {}, true, false},
        {"open, fresh: closes silently", true, false, false, true, {}, false, false},
        {"open, fresh, finish set: closes silently", true, false, true, true, {}, false, true},
        {"open, finish armed: closes silently", true, true, true, true, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        LegendWorld w;
        w.loadCard("geats");
        // The card is marked as in directly on the record, without the slot's two taps, so that no
        // push sound mixes with what the handle plays.
        w.rider().itemLeft.indriver = true;
        w.rider().isHenshin = c.henshin;
        w.rider().isFinish = c.finish;
        w.face().isActiveDecade = c.open;
        size_t m = w.mark();
        ASSERT_TRUE(w.tap("areaDecadriver.buttonLeftOver"));
        EXPECT_EQ(w.face().isActiveDecade, !c.open);
        // Even the silent rows stop what is playing. A refused tap does not, which is how the next
        // test tells the two apart.
        EXPECT_TRUE(w.stoppedSince(m));
        // The clock does not move after the tap, so later links of the chain cannot have started
        // and each row lists one sound at most.
        EXPECT_EQ(w.playedSince(m), c.firstPlayed);
        EXPECT_EQ(w.rider().isHenshin, c.henshinAfter);
        EXPECT_EQ(w.rider().isFinish, c.finishAfter);
        EXPECT_EQ(w.face().areaDriver().currentLabel(), c.open ? "unactive" : "active");
        EXPECT_EQ(w.face().child<platform::Clip>("activeLeftButton").currentLabel(), c.open ? "none" : "active");
    }
}

TEST(LegendFace, RefusedHandleTapsChangeNothingAndStopNothing) {
    struct Case { const char* unit; bool indriver; };
    // The two grounds for refusal are tried apart. In the first two cases the card is in and only
    // the unit name can refuse; in the last two the card is out.
    for (const Case c : {Case{"ktouch21", true}, Case{"kamenriser", true}, Case{"", false}, Case{"ktouch", false}}) {
        for (bool open : {false, true}) {
            SCOPED_TRACE(std::string("unit \"") + c.unit + "\", card in " + std::to_string(c.indriver) + ", open " + std::to_string(open));
            LegendWorld w;
            w.loadCard("geats");
            w.rider().itemLeft.indriver = c.indriver;
            w.rider().unitName = c.unit;
            // In the open rounds the rider is transformed, a state in which an accepted tap would
            // set the finish flag. That gives the check on isFinish below its meaning.
            w.rider().isHenshin = open;
            w.face().isActiveDecade = open;
            size_t m = w.mark();
            // All four handles are tapped before the log is read, so one accepted tap among them
            // is enough to fail the case.
            for (const char* handle : {"buttonLeftOver", "buttonRightOver", "activeLeftButton", "activeRightButton"})
                EXPECT_TRUE(w.tap(std::string("areaDecadriver.") + handle));
            EXPECT_TRUE(w.since(m).empty());
            EXPECT_EQ(w.face().isActiveDecade, open);
            EXPECT_FALSE(w.face().isOpenDoor);
            EXPECT_EQ(w.rider().isFinish, false);
        }
    }
}

TEST(LegendFace, TheDoorsOpenAtTheFirstOpeningOnlyUntilTheReset) {
    LegendWorld w;
    w.loadCard("geats");
    w.rider().itemLeft.indriver = true;
    auto& door = w.body().legendDoor1();
    EXPECT_TRUE(w.tap("areaDecadriver.buttonLeftOver"));
    EXPECT_TRUE(w.face().isOpenDoor);
    EXPECT_EQ(door.currentLabel(), "active");
    w.waitMs(500);
    // The wait lets the doors run on from the frame they start at, so that a second start would
    // show as a changed frame number after the next two taps, which close and reopen the driver.
    int openFrame = door.currentFrame();
    EXPECT_TRUE(w.tap("areaDecadriver.buttonLeftOver"));
    EXPECT_TRUE(w.tap("areaDecadriver.buttonLeftOver"));
    EXPECT_EQ(door.currentFrame(), openFrame) << "the doors do not play again";
    w.root().clearDataLegend();
    EXPECT_FALSE(w.face().isOpenDoor);
    EXPECT_FALSE(w.face().isActiveDecade);
    EXPECT_EQ(door.currentLabel(), "none");
    EXPECT_EQ(w.slot().currentLabel(), "none");
    EXPECT_FALSE(w.slot().isActiveCard);
    // The reset leaves the record alone, so the card still counts as in and the handle works
    // without a new push. The doors play because the reset cleared isOpenDoor, which otherwise
    // holds them back after the first opening.
    EXPECT_TRUE(w.tap("areaDecadriver.buttonLeftOver"));  // the card is still in: opens, doors again
    EXPECT_TRUE(w.face().isOpenDoor);
    EXPECT_EQ(door.currentLabel(), "active");
}

// The reset the root's clearDataLegend asks for: doors and handles shut, the closing run only
// when the driver was open, the slot closed; the loaded card and the flags of the record stay.
TEST(LegendFace, TheResetShutsTheDriverAndPlaysTheClosingRunOnlyWhenOpen) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        LegendWorld w;
        w.loadCard("kuuga");
        belts::LegendFace& face = w.face();
        platform::Clip& areaDriver = face.areaDriver();
        const std::vector<platform::Clip*> parts = {&face.child<platform::Clip>("activeLeftButton"),
                                                    &face.child<platform::Clip>("activeRightButton"), &w.body().legendDoor1(),
                                                    &w.body().legendDoor2()};
        // Every part is put into its active state by hand, in the closed round too. The "none"
        // found afterwards can then only come from the reset, and it must not depend on whether
        // the driver was open.
        for (platform::Clip* p : parts) p->gotoAndStop("active");
        w.slot().gotoAndStop("legendOpen");
        w.slot().isActiveCard = true;
        face.isOpenDoor = true;
        face.isActiveDecade = open;
        // The frame has to match the flag: 4 lies just before the closing run, which begins at
        // frame 5, and 1 is the closed driver.
        areaDriver.gotoAndStop(open ? 4 : 1);
        w.rider().isHenshin = true;

        w.root().clearDataLegend();
        for (platform::Clip* p : parts) {
            EXPECT_EQ(p->currentLabel(), "none") << p->path();
            EXPECT_FALSE(p->isPlaying()) << p->path();
        }
        EXPECT_FALSE(face.isOpenDoor);
        EXPECT_FALSE(face.isActiveDecade);
        EXPECT_EQ(w.slot().currentLabel(), "none");
        EXPECT_FALSE(w.slot().isActiveCard);
        if (open) {
            // No time passes after the reset, so the clip still stands on the first frame of the
            // run while it is already playing. A wait before this line would move it on.
            EXPECT_EQ(areaDriver.currentFrame(), 5) << "the closing run starts at \"unactive\"";
            EXPECT_TRUE(areaDriver.isPlaying());
        } else {
            EXPECT_EQ(areaDriver.currentFrame(), 1) << "a closed driver gets no closing run";
            EXPECT_FALSE(areaDriver.isPlaying());
        }
        EXPECT_EQ(w.rider().itemLeft.name, "kuuga");
        EXPECT_TRUE(w.rider().isHenshin);
    }
}

TEST(LegendFace, EachChainStepReadsTheCardAsItStandsThen) {
    LegendWorld w;
    w.loadCard("legend");
    w.rider().itemLeft.indriver = true;
    size_t m = w.mark();
    EXPECT_TRUE(w.tap("areaDecadriver.buttonLeftOver"));
    // Before the close sound ends the card becomes another: the chain follows it.
    w.loadCard("geats");
    // Set again after the second loadCard, so that the rest of the chain meets a transformed rider
    // whatever the load leaves in the record.
    w.rider().isHenshin = true;
    w.waitMs(20000);
    // Only the close sound was started while "legend" was loaded. Each later link looks the card
    // up when the sound before it ends, so the name and the transformation sound are those of
    // "geats". A chain built in full at the tap would fail here.
    EXPECT_EQ(w.playedSince(m), (Sounds{"legendriverCloseSound", "legendriverGGGorgeousSound", "legendGeatsNameSound",
                                        "legendGeatsHenshinSound", "legendriverHenshinEndSound"}));
}

TEST(LegendSlot, OpensSilentlyThenPushesOnceAndTakesTheFreshDefaultBackAtEachOpening) {
    LegendWorld w;
    // Joins the child's name and class, as in "rider:backside_kuuga", so one comparison covers
    // both the place it fills and the back it shows. The back is read afresh at each call, because
    // an opening may replace the child.
    auto backOnShow = [&w] { return w.slot().cardBackside().getChildAt(0)->name + ":" +
                                    dynamic_cast<platform::Clip*>(w.slot().cardBackside().getChildAt(0))->className(); };
    w.loadCard("kuugaEX");
    size_t m = w.mark();
    EXPECT_TRUE(w.tapOn(w.slot()));
    EXPECT_TRUE(w.since(m).empty());
    EXPECT_EQ(w.slot().currentLabel(), "legendOpen");
    EXPECT_EQ(backOnShow(), "rider:backside_kuuga");
    EXPECT_EQ(dynamic_cast<platform::Clip&>(*w.slot().cardBackside().getChildAt(0)).standIn(), nullptr)
        << "a loaded card's back is drawn as it is";
    EXPECT_TRUE(w.tapOn(w.slot()));
    EXPECT_TRUE(w.rider().itemLeft.indriver);
    EXPECT_EQ(w.slot().currentLabel(), "legendIndriver");
    EXPECT_EQ(dynamic_cast<platform::Clip&>(*w.slot().ridecard().getChildAt(0)).className(), "kuugaEX");
    EXPECT_EQ(w.slot().ridecard().getChildAt(0)->name, "card");
    w.waitMs(1500);
    // A new mark is needed, since the push itself left entries in the log. From here on it can
    // hold only what the third tap does.
    size_t loop = w.mark();
    EXPECT_TRUE(w.tapOn(w.slot()));
    EXPECT_TRUE(w.since(loop).empty()) << "a tap after the push changes nothing";
    // Out and another card: the slot opens again with the default back, not the last series' back.
    w.root().clearDataCardLeft();
    // Both clears are needed: the first takes the card out of the record, while this one closes
    // the slot and leaves the record as it is. Without it the next tap would meet a slot that is
    // already pushed in.
    w.root().clearDataLegend();
    w.loadCard("geats");
    EXPECT_TRUE(w.tapOn(w.slot()));
    // "geats" gets the default back. If the slot kept its last child instead of starting afresh,
    // backside_kuuga would still be here.
    EXPECT_EQ(backOnShow(), "rider:backside_kamenrider");
}

TEST(LegendSlot, AnEmptySlotTakesThePushAndShowsNoFace) {
    LegendWorld w;
    EXPECT_TRUE(w.tapOn(w.slot()));
    auto& back = dynamic_cast<platform::Clip&>(*w.slot().cardBackside().getChildAt(0));
    EXPECT_EQ(back.className(), "backside_kamenrider");
    EXPECT_EQ(back.drawnClass().name, "legendCardBackEmpty") << "no card: no back and no prompt is drawn";
    size_t m = w.mark();
    EXPECT_TRUE(w.tapOn(w.slot()));
    EXPECT_TRUE(w.rider().itemLeft.indriver);
    EXPECT_EQ(w.slot().currentLabel(), "legendIndriver");
    // The pointer cast gives null when the child is not a card clip, so this passes for a
    // placeholder and would fail for any card face.
    EXPECT_EQ(dynamic_cast<clips::CardClip*>(w.slot().ridecard().getChildAt(0)), nullptr);
    EXPECT_EQ(w.playedSince(m), Sounds{"legendriverPushSound"});
    // The handles now open the belt; the transformation stops after the gorgeous call.
    m = w.mark();
    EXPECT_TRUE(w.tap("areaDecadriver.buttonLeftOver"));
    w.waitMs(10000);
    // The handle asks only whether a card is marked as in, and the push set that mark without one.
    // The chain then ends where a card's name would be needed, but the rider is transformed all
    // the same, because that flag is set at the tap.
    EXPECT_EQ(w.playedSince(m), (Sounds{"legendriverCloseSound", "legendriverGGGorgeousSound"}));
    EXPECT_TRUE(w.rider().isHenshin);
}

TEST(LegendBody, ChangeCardFaceThrowsAndKeepsTheHolderForANameWithoutACardClip) {
    LegendWorld w;
    auto& holder = w.at<platform::Clip>("areaCard", &w.riserBody());
    w.loadCard("geats");
    w.stage->event([&holder] { holder.gotoAndStop(2); });
    auto& ridecard = w.at<platform::Container>("areaDecadriver.areaUnit.kamenriser.areaRiser.areaCard.ridecard");
    platform::DisplayObject* before = ridecard.getChildAt(0);
    // Two ways to have no face are tried in turn: a known card without a clip here, and no loaded
    // card below. Both must end in the same exception type.
    w.loadCard("tycoonFN");  // in the catalogue, without a card clip
    EXPECT_THROW(w.body().changeCardFace(ridecard), std::runtime_error);
    // The pointers are compared, so it has to be the very same child and not an equal new one.
    // This holds only if the new face is found before the old one is taken out; removing first
    // would leave the holder empty after the throw.
    EXPECT_EQ(ridecard.getChildAt(0), before);
    w.root().clearDataCardLeft();
    EXPECT_THROW(w.body().changeCardFace(ridecard), std::runtime_error);
    EXPECT_EQ(ridecard.getChildAt(0), before);
}

}  // namespace
}  // namespace belts_test
