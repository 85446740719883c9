// The Diend-family belt clip: the slot over the gun takes every menu card, clearBeltData closes an
// open slide and empties both slots, attaching a unit exchanges the drawing places of the unit
// holder and the belt band.
#include <gtest/gtest.h>

#include "belts/diend_belt_clip.h"
#include "belts_world.h"

namespace belts_test {
namespace {

// The cast is to a reference, so a belt of another type throws std::bad_cast here instead of
// giving the test a wrong object.
belts::DiendBeltClip& diendBelt(World& w) { return dynamic_cast<belts::DiendBeltClip&>(w.belt()); }

// Copies the names in child order, so a list taken before an exchange stays unchanged and can be
// compared with one taken after it.
std::vector<std::string> faceOrder(World& w) {
    std::vector<std::string> names;
    for (const auto& c : w.belt().henshinBelt().children()) names.push_back(c->name);
    return names;
}

TEST(DiendBeltClip, WhenFirstShownRecordsTheDrawingPlacesAndLeavesTheIconsAlone) {
    World w;
    for (const char* belt : {"diend", "diend09"}) {
        SCOPED_TRACE(belt);
        w.holder().beltReload(belt);
        auto& b = diendBelt(w);
        auto& face = b.henshinBelt();
        // Both indexes are compared before any exchange, while the recorded places and the live
        // places must still agree. The exchange tests below use them to tell where each part has
        // to end up.
        EXPECT_EQ(b.indexMc1, face.getChildIndex(b.areaDriverBelt()));
        EXPECT_EQ(b.indexMc2, face.getChildIndex(face.areaUnit()));
        // With equal indexes the expected swap further down would change nothing, and those tests
        // would pass without any part moving.
        EXPECT_NE(b.indexMc1, b.indexMc2);
        EXPECT_FALSE(b.isUnitInBelt);
        EXPECT_TRUE(b.selectUnit().visible);
        EXPECT_EQ(b.selectCard().currentFrame(), 1);
        EXPECT_FALSE(face.isActiveDecade);
    }
}

TEST(DiendBeltClip, TheMenuCardGoesOverTheGunWhateverUnitIsNamed) {
    for (const char* unit : {"", "ktouch", "kamenriser"}) {
        SCOPED_TRACE(unit);
        World w;
        w.pickBelt("diend");
        w.pickUnit(unit);
        ASSERT_TRUE(w.loadCard("kuuga"));
        EXPECT_EQ(diendBelt(w).overSlot().currentLabel(), "ready");
        EXPECT_EQ(diendBelt(w).overSlot().cardOnShow()->className(), "kuuga");
        EXPECT_EQ(diendBelt(w).innerSlot().currentLabel(), "none");
    }
}

TEST(DiendBeltClip, ClearingClosesAnOpenSlideAndEmptiesBothSlots) {
    for (bool slideOpen : {false, true}) {
        SCOPED_TRACE(slideOpen ? "slide open" : "slide closed");
        World w;
        w.pickBelt("diend");
        auto& b = diendBelt(w);
        auto& face = b.henshinBelt();
        if (slideOpen) {
            // The open state lives in two places, the flag and the frame of the clip. Both are set
            // by hand, because a tap on the gun would also play its open sound.
            face.isActiveDecade = true;
            face.areaDriver().gotoAndStop("active");
        }
        b.overSlot().itemReload("kuuga");
        b.innerSlot().itemReload("kuuga");
        b.overSlot().isActiveCard = true;
        // The mark comes after the set-up, so the log compared at the end holds only what the
        // clearing itself does.
        size_t m = w.mark();
        w.holder().clearBeltData();
        EXPECT_FALSE(face.isActiveDecade);
        // Only an open slide is sent to "unactive". With the flag false the clip keeps the frame
        // it had, which has no label, hence the empty string.
        EXPECT_EQ(face.areaDriver().currentLabel(), slideOpen ? "unactive" : "");
        EXPECT_EQ(b.overSlot().currentLabel(), "none");
        EXPECT_FALSE(b.overSlot().isActiveCard);
        EXPECT_EQ(b.innerSlot().currentLabel(), "none");
        EXPECT_EQ(w.since(m), std::vector<std::string>{});
    }
}

TEST(DiendBeltClip, TheUnitHolderAndTheBandExchangePlacesAndComeBack) {
    World w;
    w.pickBelt("diend");
    auto& b = diendBelt(w);
    const auto first = faceOrder(w);
    b.resetPositionUnit();  // without an exchange: nothing moves
    EXPECT_EQ(faceOrder(w), first);
    w.holder().changePositionUnit();
    auto exchanged = first;
    // The expected order is the first one with just two entries swapped. If the places were 1 and
    // 3, a b c d would become a d c b, so any other child that shifts fails the comparison.
    std::swap(exchanged[b.indexMc1], exchanged[b.indexMc2]);
    EXPECT_EQ(faceOrder(w), exchanged);
    // The exchange is a state and not a toggle: a second call that swapped again would restore the
    // first order and fail the next line.
    w.holder().changePositionUnit();  // again: nothing more moves
    EXPECT_EQ(faceOrder(w), exchanged);
    w.holder().resetPositionUnit();
    EXPECT_EQ(faceOrder(w), first);
}

TEST(DiendBeltClip, AttachingAUnitMovesTheBandTheHandlesAndTheDrawingOrder) {
    for (const char* unit : {"ktouchdiend", "kamenriser"}) {
        SCOPED_TRACE(unit);
        World w;
        w.pickBelt("diend");
        w.pickUnit(unit);
        ASSERT_TRUE(w.loadCard("kuuga"));
        auto& b = diendBelt(w);
        auto& face = b.henshinBelt();
        const auto first = faceOrder(w);
        size_t m = w.mark();
        w.holder().setUnitToBelt();
        EXPECT_EQ(b.areaDriverBelt().currentLabel(), "unit");
        // Checked crosswise: the unit holder now stands at the place recorded for the band, and
        // the band at the one recorded for the unit holder.
        EXPECT_EQ(face.getChildIndex(face.areaUnit()), b.indexMc1);
        EXPECT_EQ(face.getChildIndex(b.areaDriverBelt()), b.indexMc2);
        EXPECT_EQ(face.activeLeftButton().currentLabel(), "active");
        EXPECT_EQ(face.activeRightButton().currentLabel(), "active");
        EXPECT_EQ(b.selectCard().currentLabel(), "none");
        EXPECT_TRUE(b.isUnitInBelt);
        // Only the kamenriser row keeps the loaded card's name in the record, while ktouchdiend
        // leaves it empty. The over slot goes on showing the card in both rows, so the clip on
        // show does not tell what the record holds.
        EXPECT_EQ(w.rider().itemLeft.name, std::string(unit) == "kamenriser" ? "kuuga" : "");
        EXPECT_EQ(b.overSlot().cardOnShow()->className(), "kuuga");
        EXPECT_EQ(w.since(m), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace belts_test
