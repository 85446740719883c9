// The Kamen Riser unit with the belt and the icon around it: the Diend family's drawing order at
// every attach and detach, the first attach through the belt, and the card taken out with the
// unit's card icon.
#include <gtest/gtest.h>

#include "kamenriser_world.h"

namespace {

using kamenriser_test::RiserWorld;

// On the Diend family the unit is drawn in front of the belt band while attached, at the first
// attach (through the belt) and at every later one (the unit's own run), and behind it after each
// detach.
TEST(Kamenriser_Belts, OnTheDiendFamilyEveryAttachDrawsTheUnitInFrontOfTheBand) {
    for (const char* beltName : {"diend", "diend09"}) {
        SCOPED_TRACE(beltName);
        RiserWorld w(beltName);
        auto& face = w.belt().henshinBelt();
        auto inFront = [&] {
            return face.getChildIndex(face.areaUnit()) > face.getChildIndex(w.inBelt("henshinBelt.areaDriverBelt"));
        };
        ASSERT_FALSE(inFront());
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(w.tapBase());
            EXPECT_TRUE(inFront()) << "attach " << round + 1;
            ASSERT_TRUE(w.tapBase());
            EXPECT_FALSE(inFront()) << "detach " << round + 1;
        }
    }
}

// The first attach goes through the belt: its unit pose and unit flag, its card icon to "none";
// a later attach plays only the unit's own run, and a detach tells the belt nothing.
TEST(Kamenriser_Belts, OnlyTheFirstAttachGoesThroughTheBelt) {
    RiserWorld w("decade");
    auto& buckle = w.inBelt("henshinBelt.areaDriver");
    w.belt().selectCard().gotoAndStop("remove");
    ASSERT_TRUE(w.tapBase());
    EXPECT_EQ(buckle.currentLabel(), "unit");
    EXPECT_TRUE(w.belt().isUnitInBelt);
    EXPECT_EQ(w.belt().selectCard().currentLabel(), "none");
    w.waitMs(1000);
    EXPECT_EQ(w.unit().currentFrame(), units::KamenriserUnit::kOnBeltFrame);
    ASSERT_TRUE(w.tapBase());
    w.waitMs(1000);
    EXPECT_EQ(w.unit().currentFrame(), units::KamenriserUnit::kOffBeltFrame);
    EXPECT_TRUE(w.belt().isUnitInBelt) << "a detach leaves the belt's flag set";
    w.belt().selectCard().gotoAndStop("remove");
    buckle.gotoAndStop(1);
    ASSERT_TRUE(w.tapBase());
    w.waitMs(1000);
    EXPECT_EQ(buckle.currentFrame(), 1);
    EXPECT_EQ(w.belt().selectCard().currentLabel(), "remove");
    EXPECT_EQ(w.unit().currentFrame(), units::KamenriserUnit::kOnBeltFrame);
}

// The card icon takes the unit's card out with or without a card in: all sound stops, the card-out
// sound only for a card in, the record and the slot emptied; the shared record stays as it was,
// and so do the body's own flags.
TEST(Kamenriser_Belts, TheCardIconTakesTheCardOutAndLeavesTheSharedRecord) {
    for (bool cardIn : {true, false}) {
        SCOPED_TRACE(cardIn ? "card in" : "no card in");
        RiserWorld w("decade");
        ASSERT_TRUE(w.loadCard("kuuga"));
        const std::string beltCard = w.rider().itemLeft.name;
        ASSERT_TRUE(w.tapBase());  // the first attach
        if (cardIn) {
            ASSERT_TRUE(w.tapBase());
            w.pickCard("agitoEX");
            ASSERT_TRUE(w.tapHand());
            ASSERT_TRUE(w.body().isReady);
        } else {
            w.unit().selectCard().gotoAndStop("remove");
        }
        w.waitMs(500);
        size_t mark = w.mark();
        ASSERT_TRUE(w.stage->tapOn(w.unit().selectCard().child<platform::DisplayObject>("removeButton")));
        EXPECT_TRUE(w.stoppedAllSince(mark));
        EXPECT_EQ(w.startedSince(mark),
                  cardIn ? std::vector<std::string>{"kamenriserCardOutSound"} : std::vector<std::string>{});
        EXPECT_EQ(w.record().itemLeft.name, "");
        EXPECT_FALSE(w.record().itemLeft.indriver || w.record().isHenshin || w.record().isFinish);
        EXPECT_EQ(w.body().areaCard().currentLabel(), "none");
        EXPECT_EQ(w.unit().selectCard().currentLabel(), "none");
        EXPECT_EQ(w.rider().itemLeft.name, beltCard);
        EXPECT_TRUE(w.body().isFirst);
        EXPECT_EQ(w.body().isReady, cardIn) << "the hand's turn outlives the card";
    }
}

}  // namespace
