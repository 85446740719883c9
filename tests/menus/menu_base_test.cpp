// The card menu panel and the menu base: what an opening shows, what a pick does, the legend pages.
#include <gtest/gtest.h>

#include "menu_world.h"
#include "menus/list_slot.h"

namespace {

using menus_test::MenuWorld;

struct Opening {
    const char* era;
    const char* menu;
    const char* barLabel;  // the bar's frame label after the opening ("-" for pages 1 and 2)
    int barFrame;
    const char* lit;       // the lit logo, "" for none
    const char* list;      // the list shown 50 ms later
    const char* eraAfter;  // what the opening leaves in menuRideEra
};

void PrintTo(const Opening& o, std::ostream* os) { *os << o.era << " " << o.menu; }

class MenuBase_Opening : public ::testing::TestWithParam<Opening> {};

TEST_P(MenuBase_Opening, ShowsTheStoredEraAndListAndReadsTheEraBeforeThePageCanChangeIt) {
    const Opening& o = GetParam();
    MenuWorld w;
    w.rider().menuRideEra = o.era;
    w.rider().menuSelect = o.menu;
    w.panel().gotoAndStop("active");
    EXPECT_EQ(w.logoBar().currentFrame(), o.barFrame);
    EXPECT_EQ(w.logoBar().currentLabel(), std::string(o.barLabel) == "-" ? "" : o.barLabel);
    EXPECT_EQ(w.litLogos(), std::string(o.lit).empty() ? std::vector<std::string>{} : std::vector<std::string>{o.lit});
    EXPECT_EQ(w.rider().menuRideEra, o.eraAfter);
    EXPECT_EQ(w.rider().menuSelect, o.menu);
    // The list arrives 50 ms after the opening, not before.
    w.waitMs(49);
    EXPECT_EQ(w.listOnShow(), "areaMenuList_waiting");
    w.waitMs(1);
    EXPECT_EQ(w.listOnShow(), o.list);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBase_Opening,
    ::testing::Values(
        Opening{"heisei", "decade", "-", 1, "menuSeriDecade", "menuchild_decade", "heisei"},
        Opening{"heisei", "showa", "-", 1, "menuSeriShowa", "menuchild_showa", "heisei"},
        Opening{"heisei2", "zio", "-", 2, "menuSeriZio", "menuchild_zio", "heisei2"},
        Opening{"other", "heisei3Finish", "other", 3, "menuSeriHeisei3", "menuchild_heisei3Finish", "other"},
        // A list of another page lights nothing.
        Opening{"heisei", "legend", "-", 1, "", "menuchild_legend", "heisei"},
        Opening{"heisei2", "decade", "-", 2, "", "menuchild_decade", "heisei2"},
        // The unit menus: the touch-panel list hides the bar on every era; the riser list shows page 3 on "other".
        Opening{"heisei", "ktouchmenu", "none", 4, "", "menuchild_ktouchmenu", "heisei"},
        Opening{"heisei2", "ktouchmenu", "none", 4, "", "menuchild_ktouchmenu", "heisei2"},
        Opening{"other", "ktouchmenu", "none", 4, "", "menuchild_ktouchmenu", "other"},
        Opening{"heisei", "kamenrisermenu", "none", 4, "", "menuchild_kamenriser", "heisei"},
        Opening{"heisei2", "kamenrisermenu", "none", 4, "", "menuchild_kamenriser", "heisei2"},
        Opening{"other", "kamenrisermenu", "other", 3, "", "menuchild_kamenriser", "other"}));

TEST(MenuBase_Opening, AgainWhileOpenRebuildsNothingAndReadsNoSetting) {
    MenuWorld w;
    w.openMenu();
    auto* base = &w.menuBase();
    w.rider().menuSelect = "kuuga";
    w.panel().gotoAndStop("active");
    w.waitMs(60);
    EXPECT_EQ(&w.menuBase(), base);
    EXPECT_EQ(w.listOnShow(), "menuchild_decade");
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{"menuSeriDecade"});
}

TEST(MenuBase_Opening, OkButtonClosesAndTheNextOpeningShowsTheSame) {
    MenuWorld w;
    w.rider().menuRideEra = "heisei2";
    w.rider().menuSelect = "ghost";
    w.openMenu();
    std::weak_ptr<platform::DisplayObject> first = w.menuBase().weak_from_this();
    w.tap("areaMenuList.okButton");
    EXPECT_EQ(w.panel().currentLabel(), "none");
    EXPECT_FALSE(w.has("areaMenuList.menuBase"));
    EXPECT_EQ(w.rider().menuRideEra, "heisei2");
    w.openMenu();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(w.logoBar().currentFrame(), 2);
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{"menuSeriGhost"});
    EXPECT_EQ(w.listOnShow(), "menuchild_ghost");
}

TEST(MenuBase_Opening, ClosedWithinFiftyMillisecondsTheLateSwapChangesNothing) {
    MenuWorld w;
    w.panel().gotoAndStop("active");
    w.waitMs(20);
    w.tap("areaMenuList.okButton");
    w.waitMs(100);
    EXPECT_EQ(w.panel().currentLabel(), "none");
    EXPECT_FALSE(w.has("areaMenuList.menuBase"));
    EXPECT_EQ(w.events("error"), std::vector<std::string>{});
    // The next opening starts afresh: the placeholder first, the list 50 ms later.
    w.panel().gotoAndStop("active");
    EXPECT_EQ(w.listOnShow(), "areaMenuList_waiting");
    w.waitMs(50);
    EXPECT_EQ(w.listOnShow(), "menuchild_decade");
}

// What a pick leaves behind, on a Diend belt (which takes a card at once).
struct Pick {
    const char* menu;
    const char* card;
    bool finishing;
    const char* loaded;    // itemLeft.name after the pick
    const char* shown;     // the card clip in the slot over the gun, "" for none
    const char* cardIcon;  // the card icon's label after the pick
    const char* menuAfter;
    bool stopsAll;
};

void PrintTo(const Pick& p, std::ostream* os) { *os << p.menu << " " << p.card << (p.finishing ? " finishing" : ""); }

class MenuBase_Pick : public ::testing::TestWithParam<Pick> {};

TEST_P(MenuBase_Pick, LoadsTheCardOrHandsItToTheUnitThenEmptiesTheSlotAndCloses) {
    const Pick& p = GetParam();
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    w.rider().menuSelect = p.menu;
    w.openMenu();
    w.rider().isHenshin = true;
    w.rider().isFinish = p.finishing;
    w.rider().itemLeft.name = "before";
    w.clearLog();
    w.menuBase().selectAndPlayCard(p.card);
    EXPECT_EQ(w.rider().itemLeft.name, p.loaded);
    EXPECT_EQ(w.cardInSlot("areaCard"), p.shown);
    EXPECT_EQ(w.cardIcon().currentLabel(), p.cardIcon);
    EXPECT_EQ(w.rider().menuSelect, p.menuAfter);
    bool unitMenu = std::string(p.menu).ends_with("menu");
    EXPECT_EQ(w.rider().isHenshin, unitMenu);  // a unit pick leaves the flags alone
    EXPECT_EQ(w.rider().isFinish, unitMenu && p.finishing);
    EXPECT_EQ(w.events("sound.stopall").size(), p.stopsAll ? 1u : 0u);
    EXPECT_EQ(w.panel().currentLabel(), "none");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBase_Pick,
    ::testing::Values(Pick{"decade", "kuuga", false, "kuuga", "kuuga", "remove", "decade", false},
                      Pick{"decade", "kuuga", true, "kuuga", "kuuga", "remove", "decade", true},
                      // Looked up under its own name, loaded and shown under the "FA" name.
                      Pick{"heisei1Finish", "decadeFA2", false, "decadeFA", "decadeFA", "remove", "heisei1Finish", false},
                      // A name the catalogue lacks: the belt and the loaded card stay, the icon offers removal.
                      Pick{"decade", "nosuchcard", true, "before", "", "remove", "decade", true},
                      // A catalogue card without a card clip: loaded, and the slot stays empty.
                      Pick{"legend", "gavvEX", false, "gavvEX", "", "remove", "legend", false},
                      // The unit menus hand the card on and touch neither the loaded card nor the icon.
                      Pick{"ktouchmenu", "completecard", true, "before", "", "none", "decade", false},
                      Pick{"kamenrisermenu", "zioEX", false, "before", "", "none", "decade", false}));

TEST(MenuBase_Pick, FromAUnitMenuReachesTheFittedUnitUnchanged) {
    MenuWorld w;
    w.rider().unitName = "menustest";
    w.holder().reloadUnit("menustest");
    auto& unit = w.at<menus_test::RecordingUnit>("areaHenshinBelt.menuChildItem.#0.henshinBelt.areaUnit.#0");
    for (const char* menu : {"ktouchmenu", "kamenrisermenu"}) {
        w.rider().menuSelect = menu;
        w.openMenu();
        w.menuBase().selectAndPlayCard(menu == std::string("ktouchmenu") ? "complete21card" : "legendEX");
    }
    EXPECT_EQ(unit.cards, (std::vector<std::string>{"complete21card", "legendEX"}));
    EXPECT_EQ(w.rider().itemLeft.name, "");
}

TEST(MenuBase_Pick, AfterAUnitMenuPickTheNextOpeningShowsTheEraPageWithTheDecadeList) {
    MenuWorld w;
    w.rider().menuRideEra = "heisei2";
    w.rider().menuSelect = "ktouchmenu";
    w.openMenu();
    w.tap("areaMenuList.menuBase.areaMenu.menuChildItem.ridecard.menuItemComplete");
    w.openMenu();
    EXPECT_EQ(w.logoBar().currentFrame(), 2);
    EXPECT_EQ(w.litLogos(), std::vector<std::string>{});
    EXPECT_EQ(w.listOnShow(), "menuchild_decade");
}

TEST(MenuBase_LegendPages, BindTheirItemsAndMoveByTheirButtons) {
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    w.openMenu();
    w.tap("areaMenuList.menuBase.legendPageButton");
    EXPECT_EQ(w.menuBase().currentLabel(), "legend");
    EXPECT_FALSE(w.has("areaMenuList.menuBase.areaMenu"));
    w.tap("areaMenuList.menuBase.nextLegendFinalButton");
    w.tap("areaMenuList.menuBase.nextOtherLegendButton");
    EXPECT_EQ(w.menuBase().currentLabel(), "legendOther");
    w.tap("areaMenuList.menuBase.prevLegendFinalButton");
    w.tap("areaMenuList.menuBase.prevLegendButton");
    EXPECT_EQ(w.menuBase().currentLabel(), "legend");
    // Each entry made the page's items anew, so one tap is one pick.
    w.tap("areaMenuList.menuBase.menuItemKuugaEX");
    EXPECT_EQ(w.rider().itemLeft.name, "kuugaEX");
    EXPECT_EQ(w.cardInSlot("areaCard"), "kuugaEX");
    EXPECT_EQ(w.cardIcon().currentLabel(), "remove");
    EXPECT_EQ(w.panel().currentLabel(), "none");
}

struct LegendItem {
    const char* page;
    const char* item;
    const char* card;
};

void PrintTo(const LegendItem& l, std::ostream* os) { *os << l.page << " " << l.item; }

class MenuBase_LegendItems : public ::testing::TestWithParam<LegendItem> {};

TEST_P(MenuBase_LegendItems, LoadTheirCard) {
    const LegendItem& l = GetParam();
    MenuWorld w;
    w.openMenu();
    w.menuBase().gotoAndStop(l.page);
    w.tap(std::string("areaMenuList.menuBase.") + l.item);
    EXPECT_EQ(w.rider().itemLeft.name, l.card);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuBase_LegendItems,
                         ::testing::Values(LegendItem{"legend", "menuItemGavv", "gavvEX"},
                                           LegendItem{"legend", "menuItemNigo", "nigo"},
                                           LegendItem{"legendFinal", "menuItemGeatsIX", "geatsFN"},
                                           LegendItem{"legendFinal", "menuItemKuugaFN", "kuugaFN"},
                                           LegendItem{"legendOther", "menuItemNagofantasy", "nagoFN"},
                                           LegendItem{"legendOther", "menuItemKyuun", "kyuun"}));

}  // namespace
