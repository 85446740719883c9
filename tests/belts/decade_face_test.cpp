// The Decade-family faces' handle taps: refused while the unit "ktouch21" or "kamenriser" is named,
// and what each tap does in each state of the belt.
#include <gtest/gtest.h>

#include "belts_world.h"

namespace belts_test {
namespace {

TEST(DecadeFace, TheHandlesIgnoreTapsWhileKtouch21OrKamenriserIsNamed) {
    struct Case { const char* unit; bool works; };
    for (const Case c : {Case{"", true}, Case{"ktouch", true}, Case{"ktouchdiend", true}, Case{"ktouch21", false},
                         Case{"kamenriser", false}}) {
        SCOPED_TRACE(std::string("unit \"") + c.unit + "\"");
        World w;
        w.pickUnit(c.unit);
        auto& face = w.belt().henshinBelt();
        // Closed, then open (through clearBeltData, which ignores the unit): a tap in either state.
        for (bool open : {false, true}) {
            if (open) w.holder().clearBeltData();
            size_t m = w.mark();
            EXPECT_TRUE(w.tapBelt(kLeftHandle));
            EXPECT_EQ(face.isActiveDecade, c.works ? !open : open);
            EXPECT_EQ(w.playedSince(m), c.works ? std::vector<std::string>{"decadriverOpenSound"} : std::vector<std::string>{});
            EXPECT_EQ(w.since(m).empty(), !c.works);  // a refused tap stops nothing either
            if (c.works && !open) {
                EXPECT_TRUE(w.tapBelt(kLeftHandle));  // back to closed
            }
        }
    }
}

TEST(DecadeFace, EveryHandleAndTouchAreaIsTheSameTap) {
    for (const char* handle : {"henshinBelt.buttonLeftOver", "henshinBelt.buttonRightOver", "henshinBelt.activeLeftButton",
                               "henshinBelt.activeRightButton", "henshinBelt.activeRightButton.buttonActive.ledAnimation"}) {
        SCOPED_TRACE(handle);
        World w;
        EXPECT_TRUE(w.tapBelt(handle));
        EXPECT_TRUE(w.belt().henshinBelt().isActiveDecade);
        EXPECT_TRUE(w.tapBelt(handle));
        EXPECT_FALSE(w.belt().henshinBelt().isActiveDecade);
    }
}

TEST(DecadeFace, OpeningAndClosingMoveTheHandlesTheBuckleAndTheUnitIcon) {
    World w;
    auto& face = w.belt().henshinBelt();
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    EXPECT_EQ(face.activeLeftButton().currentLabel(), "active");
    EXPECT_EQ(face.activeRightButton().currentLabel(), "active");
    EXPECT_EQ(face.areaDriver().currentLabel(), "active");
    EXPECT_TRUE(w.belt().selectUnit().visible);
    w.waitMs(500);
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    EXPECT_EQ(face.activeLeftButton().currentLabel(), "none");
    EXPECT_FALSE(face.activeLeftButton().isPlaying());
    EXPECT_EQ(face.activeRightButton().currentLabel(), "none");
    EXPECT_EQ(face.areaDriver().currentLabel(), "unactive");
    EXPECT_FALSE(w.belt().selectUnit().visible);
}

TEST(DecadeFace, WithACardLoadedTheHandlesLeaveTheCardIconAlone) {
    World w;
    ASSERT_TRUE(w.loadCard("kuuga"));  // the card icon goes to "remove"; the belt is opened
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.tapBelt(kLeftHandle));  // closes
    EXPECT_FALSE(w.belt().henshinBelt().isActiveDecade);
    EXPECT_EQ(w.belt().selectCard().currentLabel(), "remove");
    EXPECT_TRUE(w.tapBelt(kLeftHandle));  // opens
    EXPECT_EQ(w.belt().selectCard().currentLabel(), "remove");
}

}  // namespace
}  // namespace belts_test
