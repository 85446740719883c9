// The Diend-family slots: the over slot hands its card to the gun's inner slot at the end of its
// push-in run; the inner slot holds every card clip on the card's frame 7.
#include <gtest/gtest.h>

#include "belts/diend_belt_clip.h"
#include "belts_world.h"
#include "clips/card_clip.h"

namespace belts_test {
namespace {

TEST(DiendSlots, TheInnerSlotHoldsTheCardOnItsGunFrame) {
    World w;
    w.pickBelt("diend");
    auto& inner = dynamic_cast<belts::DiendBeltClip&>(w.belt()).innerSlot();
    inner.itemReload("kuuga");
    EXPECT_EQ(inner.currentLabel(), "ready");
    EXPECT_EQ(inner.cardOnShow()->currentFrame(), clips::CardClip::kGunFrame);
    EXPECT_FALSE(inner.cardOnShow()->isPlaying());
    inner.openRideCard();  // opens nothing: the card stays on the same still
    w.waitMs(500);
    EXPECT_EQ(inner.cardOnShow()->currentFrame(), clips::CardClip::kGunFrame);
}

TEST(DiendSlots, AtTheEndOfItsRunTheOverSlotHandsTheLoadedCardToTheInnerSlot) {
    World w;
    w.pickBelt("diend09");
    ASSERT_TRUE(w.loadCard("kuugaGrowing"));
    auto& b = dynamic_cast<belts::DiendBeltClip&>(w.belt());
    auto& over = b.overSlot();
    over.isActiveCard = true;
    over.gotoAndStop("open");  // frame 3: the card opens
    EXPECT_EQ(over.cardOnShow()->currentLabel(), "active");
    over.gotoAndPlay("active");
    w.waitMs(500);
    EXPECT_EQ(over.currentLabel(), "none");
    EXPECT_FALSE(over.isActiveCard);
    EXPECT_EQ(b.innerSlot().currentLabel(), "ready");
    EXPECT_EQ(b.innerSlot().cardOnShow()->className(), "kuugaGrowing");
    EXPECT_EQ(b.innerSlot().cardOnShow()->currentFrame(), clips::CardClip::kGunFrame);
}

TEST(DiendSlots, AHandOverTheGunCannotShowLeavesTheOverSlotStoppedOnItsLastFrameStillOpen) {
    for (const char* card : {"tycoon", ""}) {
        SCOPED_TRACE(std::string("card \"") + card + "\"");
        World w;
        w.pickBelt("diend");
        auto& b = dynamic_cast<belts::DiendBeltClip&>(w.belt());
        b.innerSlot().itemReload("agito");
        auto& over = b.overSlot();
        over.itemReload("kuuga");
        w.rider().itemLeft.name = card;
        over.isActiveCard = true;
        over.gotoAndPlay("active");
        w.waitMs(500);
        EXPECT_EQ(over.currentFrame(), belts::DiendOverSlot::kHandOverFrame);
        EXPECT_FALSE(over.isPlaying());
        EXPECT_TRUE(over.isActiveCard);
        EXPECT_EQ(b.innerSlot().cardOnShow()->className(), "agito");
    }
}

}  // namespace
}  // namespace belts_test
