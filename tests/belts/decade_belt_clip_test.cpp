// The Decade-family belt clip: which slot takes the menu card and which one clearBeltData empties,
// the silent opening of a closed belt, attaching a unit.
#include <gtest/gtest.h>

#include "belts/decade_belt_clip.h"
#include "belts_world.h"

namespace belts_test {
namespace {

// Checks how a Decade-family belt treats its two card slots and its unit, by comparing clip
// labels, flags and logged sounds. Where a unit matters, its name is put in place first; the
// action then goes through holder() and the belt clip is read back. Where silence matters, the log
// is read from a mark taken before the action, so an empty list means that the action made no
// sound. The cast that gives access to the slots throws std::bad_cast if the World wears another
// kind of belt.
belts::DecadeBeltClip& decadeBelt(World& w) { return dynamic_cast<belts::DecadeBeltClip&>(w.belt()); }

TEST(DecadeBeltClip, WhenFirstShownHidesTheUnitIconAndDisablesTheCardIcon) {
    World w;
    for (const char* belt : {"decade", "decade09", "darkdecade"}) {
        w.pickBelt(belt);
        w.holder().beltReload(belt);  // without the chooser's card icon mode after it
        EXPECT_FALSE(w.belt().selectUnit().visible) << belt;
        EXPECT_EQ(w.belt().selectCard().currentLabel(), "disable") << belt;
        EXPECT_FALSE(w.belt().isUnitInBelt) << belt;
        EXPECT_FALSE(w.belt().henshinBelt().isActiveDecade) << belt;
    }
}

TEST(DecadeBeltClip, TheMenuCardGoesUprightWithoutAUnitAndTheEmptiedSlotAlsoLooksAtTheAttachment) {
    struct Case { const char* unit; bool attached; bool cardHorizontal; bool clearHorizontal; };
    // The card goes by the unit's name alone, the clearing by the name and the attached flag
    // together. With "ktouch" not attached, the card lands in the horizontal slot while
    // clearBeltData empties the upright one; once attached, both use the horizontal slot. The row
    // with an empty name and the flag set shows that the flag alone moves nothing.
    const Case cases[] = {
        {"", false, false, false},          {"", true, false, false},
        {"ktouch", false, true, false},     {"ktouch21", false, true, false},
        {"ktouchdiend", false, true, false}, {"kamenriser", false, true, false},
        {"ktouch", true, true, true},       {"kamenriser", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("unit \"") + c.unit + (c.attached ? "\" attached" : "\" not attached"));
        World w;
        auto& belt = decadeBelt(w);
        w.rider().unitName = c.unit;
        belt.isUnitInBelt = c.attached;
        w.holder().reloadCard("kuuga");
        auto& upright = belt.uprightSlot();
        auto& horizontal = belt.horizontalSlot();
        auto& loaded = c.cardHorizontal ? horizontal : upright;
        auto& other = c.cardHorizontal ? upright : horizontal;
        EXPECT_EQ(loaded.currentLabel(), "ready");
        EXPECT_EQ(loaded.cardOnShow()->className(), "kuuga");
        EXPECT_EQ(other.currentLabel(), "none");
        // Both slots showing a card: clearBeltData empties exactly one.
        upright.itemReload("agito");
        horizontal.itemReload("agito");
        w.holder().clearBeltData();
        EXPECT_EQ(upright.currentLabel(), c.clearHorizontal ? "ready" : "none");
        EXPECT_EQ(horizontal.currentLabel(), c.clearHorizontal ? "none" : "ready");
    }
}

TEST(DecadeBeltClip, ClearingAClosedBeltOpensItWithoutASound) {
    World w;
    auto& belt = decadeBelt(w);
    auto& face = belt.henshinBelt();
    ASSERT_FALSE(face.isActiveDecade);
    size_t m = w.mark();
    w.holder().clearBeltData();
    EXPECT_TRUE(face.isActiveDecade);
    EXPECT_TRUE(belt.selectUnit().visible);
    EXPECT_EQ(face.areaDriver().currentLabel(), "active");
    EXPECT_EQ(face.activeLeftButton().currentLabel(), "active");
    EXPECT_EQ(face.activeRightButton().currentLabel(), "active");
    w.waitMs(1000);
    EXPECT_EQ(face.areaDriver().currentLabel(), "active");  // its opening run has ended open
    // On an open belt only the slot is emptied: nothing runs again.
    int buckleFrame = face.areaDriver().currentFrame();
    // The slot has to hold a card again here, otherwise the label "none" below would not show that
    // the second call emptied it.
    belt.uprightSlot().itemReload("kuuga");
    w.holder().clearBeltData();
    EXPECT_EQ(face.areaDriver().currentFrame(), buckleFrame);
    EXPECT_EQ(belt.uprightSlot().currentLabel(), "none");
    EXPECT_EQ(w.since(m), std::vector<std::string>{});
}

TEST(DecadeBeltClip, AttachingAUnitForgetsTheLoadedCardUnlessTheUnitIsTheKamenRiser) {
    for (const char* unit : {"ktouch", "ktouch21", "ktouchdiend", "kamenriser"}) {
        SCOPED_TRACE(unit);
        World w;
        w.pickUnit(unit);
        // The load must succeed for the rest to mean anything: with no card loaded, the empty name
        // expected for the three ktouch units would not show that attaching forgot it.
        ASSERT_TRUE(w.loadCard("kuuga"));
        auto& belt = decadeBelt(w);
        size_t m = w.mark();
        w.holder().setUnitToBelt();
        bool keeps = std::string(unit) == "kamenriser";
        EXPECT_EQ(w.rider().itemLeft.name, keeps ? "kuuga" : "");
        // The card clip stays in its slot either way.
        EXPECT_EQ(belt.horizontalSlot().cardOnShow()->className(), "kuuga");
        EXPECT_EQ(belt.henshinBelt().areaDriver().currentLabel(), "unit");
        EXPECT_EQ(belt.selectCard().currentLabel(), "none");
        EXPECT_TRUE(belt.isUnitInBelt);
        EXPECT_EQ(w.since(m), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace belts_test
