// The logo bar: its pages, buttons and logo taps.
#include <gtest/gtest.h>

#include "menu_world.h"

namespace {

using menus_test::MenuWorld;

struct NextButton {
    const char* belt;
    bool shown;
};

// GoogleTest finds this overload through the namespace of its argument and names a failing case by
// its belt instead of dumping the struct's bytes.
void PrintTo(const NextButton& n, std::ostream* os) { *os << n.belt; }

class LogoBar_NextButton : public ::testing::TestWithParam<NextButton> {};

TEST_P(LogoBar_NextButton, IsHiddenOnTheBeltsThatKeepToPageOne) {
    MenuWorld w;
    w.rider().henshinBelt = GetParam().belt;
    w.openMenu();
    // Looking the button up throws when no such clip exists, so the hidden cases also need the
    // button to be on the page: hidden means visible is false, not that the clip is gone.
    EXPECT_EQ(w.at("areaMenuList.menuBase.areaLogoSelect.nextButton").visible, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogoBar_NextButton,
                         ::testing::Values(NextButton{"decadriver", true}, NextButton{"decade", true}, NextButton{"diend", true},
                                           NextButton{"decade09", false}, NextButton{"darkdecade", false},
                                           NextButton{"diend09", false}));

TEST(LogoBar_Pages, NextAndBackStoreTheEraAndMakeThePageAnew) {
    MenuWorld w;
    w.openMenu();
    w.tap("areaMenuList.menuBase.areaLogoSelect.nextButton");
    EXPECT_EQ(w.rider().menuRideEra, "heisei2");
    EXPECT_EQ(w.logoBar().currentFrame(), 2);
    EXPECT_FALSE(w.has("areaMenuList.menuBase.areaLogoSelect.menuSeriDecade"));
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriDouble");
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{"menuSeriDouble"});
    // The tap on menuSeriDouble swaps the list only after 50 ms. Without this wait the Decade list
    // would still be on show when the page goes back, and the check for menuchild_double below
    // would fail.
    w.waitMs(50);
    w.tap("areaMenuList.menuBase.areaLogoSelect.prevButton");
    EXPECT_EQ(w.rider().menuRideEra, "heisei");
    EXPECT_EQ(w.logoBar().currentFrame(), 1);
    // Page 1 is made anew with no logo lit; the list on show stays until a logo is tapped.
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{});
    EXPECT_EQ(w.listOnShow(), "menuchild_double");
    EXPECT_EQ(w.rider().menuSelect, "double");
    // Its buttons and logos work after the re-entry, once per tap.
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriKiva");
    w.waitMs(50);
    EXPECT_EQ(w.listOnShow(), "menuchild_kiva");
    w.tap("areaMenuList.menuBase.areaLogoSelect.nextButton");
    EXPECT_EQ(w.logoBar().currentFrame(), 2);
}

TEST(LogoBar_Pages, PageThreeHasNoWayOut) {
    MenuWorld w;
    w.rider().menuRideEra = "other";
    w.rider().menuSelect = "heisei1Finish";
    w.openMenu();
    // Here the buttons must be absent altogether, unlike on page 1, where a belt can merely hide
    // the next button.
    for (const char* button : {"nextButton", "prevButton"})
        EXPECT_FALSE(w.has(std::string("areaMenuList.menuBase.areaLogoSelect.") + button)) << button;
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriHeisei4");
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{"menuSeriHeisei4"});
    EXPECT_EQ(w.rider().menuSelect, "heisei4Finish");
    EXPECT_EQ(w.rider().menuRideEra, "other");
    w.waitMs(50);
    EXPECT_EQ(w.listOnShow(), "menuchild_heisei4Finish");
}

TEST(LogoBar_LogoTap, LightsOnlyItStoresItsMenuAndTheListFollowsFiftyMillisecondsLater) {
    MenuWorld w;
    w.openMenu();
    // Drops what the opening logged, so that the empty event list at the end speaks for the tap
    // and the list swap alone.
    w.clearLog();
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriShowa");
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{"menuSeriShowa"});
    EXPECT_EQ(w.rider().menuSelect, "showa");
    EXPECT_EQ(w.rider().menuRideEra, "heisei");
    // 49 ms and then 1 ms pin the delay from both sides: the old list must still stand at 49 and
    // the new one at 50.
    w.waitMs(49);
    EXPECT_EQ(w.listOnShow(), "menuchild_decade");
    w.waitMs(1);
    EXPECT_EQ(w.listOnShow(), "menuchild_showa");
    EXPECT_EQ(w.events(), std::vector<std::string>{});  // no sound, no error
}

TEST(LogoBar_LogoTap, TwoTapsWithinFiftyMillisecondsBuildBothListsInTurnAndTheLaterStays) {
    MenuWorld w;
    w.openMenu();
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriKuuga");
    // Counted from the first tap, Agito is tapped at 30 ms, Kuuga's list arrives at 50 and Agito's
    // at 80. The second tap neither cancels nor restarts the first delay, so Kuuga's list does
    // show for a while.
    w.waitMs(30);
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriAgito");
    w.waitMs(20);
    EXPECT_EQ(w.listOnShow(), "menuchild_kuuga");
    w.waitMs(30);
    EXPECT_EQ(w.listOnShow(), "menuchild_agito");
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{"menuSeriAgito"});
    EXPECT_EQ(w.rider().menuSelect, "agito");
}

TEST(LogoBar_LogoTap, OnTheLitLogoMakesANewCopyOfItsList) {
    MenuWorld w;
    w.openMenu();
    // The old and the new list have the same class name, so listOnShow cannot tell them apart. A
    // weak pointer does not keep the first list alive, and its expiry proves that the object was
    // really replaced.
    std::weak_ptr<platform::DisplayObject> first = w.at("areaMenuList.menuBase.areaMenu.menuChildItem.#0").weak_from_this();
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriDecade");
    w.waitMs(50);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(w.listOnShow(), "menuchild_decade");
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{"menuSeriDecade"});
}

}  // namespace
