// The card lists and addCard: which card each item loads, and which form of addCard binds a clip.
#include <gtest/gtest.h>

#include "menu_world.h"
#include "menus/add_card.h"
#include "menus/list_slot.h"

namespace {

using menus_test::MenuWorld;

struct ItemTap {
    const char* list;  // menuSelect, and the logo page's era
    const char* era;
    const char* item;
    const char* loaded;  // itemLeft.name after the tap; "" when the tap does nothing
    const char* shown;   // the card clip in the Diend belt's slot
};

void PrintTo(const ItemTap& t, std::ostream* os) { *os << t.list << " " << t.item; }

class CardList_ItemTap : public ::testing::TestWithParam<ItemTap> {};

TEST_P(CardList_ItemTap, LoadsTheItemsCard) {
    const ItemTap& t = GetParam();
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    w.rider().menuRideEra = t.era;
    w.rider().menuSelect = t.list;
    w.openMenu();
    w.tap(std::string("areaMenuList.menuBase.areaMenu.menuChildItem.ridecard.") + t.item);
    EXPECT_EQ(w.rider().itemLeft.name, t.loaded);
    EXPECT_EQ(w.cardInSlot("areaCard"), t.shown);
    EXPECT_EQ(w.panel().currentLabel(), std::string(t.loaded).empty() ? "active" : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardList_ItemTap,
    ::testing::Values(ItemTap{"decade", "heisei", "menuItemDecaderiver", "decadriver", "decadriver"},
                      ItemTap{"heisei1Finish", "other", "menuItemDecaderiver", "decadriver", "decadriver"},
                      ItemTap{"showa", "heisei", "menuItemBlackrxrobo", "blackrxRobo", "blackrxRobo"},
                      ItemTap{"showa", "heisei", "menuItemBlackrxbio", "blackrxBio", "blackrxBio"},
                      ItemTap{"decade", "heisei", "menuItemDecadeFA1", "decadeFA", "decadeFA"},
                      ItemTap{"hibiki", "heisei", "menuItemHibikiFA1", "hibikiFA", "hibikiFA"},
                      ItemTap{"ryuki", "heisei", "menuItemRyukiStrike", "ryukiStrike", "ryukiStrike"},
                      ItemTap{"heisei1Finish", "other", "menuItemRyukiStrike", "ryukiStrike", "ryukiStrike"},
                      ItemTap{"zio", "heisei2", "menuItemZioFinal", "zioFinal", "zioFinal"},
                      // Items placed without a card do nothing.
                      ItemTap{"kuuga", "heisei", "menuItemDoubleEX", "", ""},
                      ItemTap{"heisei4Finish", "other", "menuItemZxFA", "", ""}));

TEST(CardList_ItemTap, ThreeDecadeFinalAttackCardsLoadDifferentSoundsAndShowOneClip) {
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    std::vector<platform::SoundPtr> sounds;
    for (const char* item : {"menuItemDecadeFA", "menuItemDecadeFA1", "menuItemDecadeFA2"}) {
        w.openMenu();
        w.tap(std::string("areaMenuList.menuBase.areaMenu.menuChildItem.ridecard.") + item);
        EXPECT_EQ(w.cardInSlot("areaCard"), "decadeFA") << item;
        sounds.push_back(w.rider().itemLeft.henshinSound);
    }
    EXPECT_NE(sounds[0], sounds[1]);
    EXPECT_NE(sounds[1], sounds[2]);
    EXPECT_NE(sounds[0], sounds[2]);
}

TEST(CardList_ItemTap, BeforeTheRequestedSwapGoesThroughAndTheSwapLandsOnNothing) {
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    w.openMenu();
    w.tap("areaMenuList.menuBase.areaLogoSelect.menuSeriKuuga");
    w.waitMs(10);
    w.tap("areaMenuList.menuBase.areaMenu.menuChildItem.ridecard.menuItemDiendBlast");
    EXPECT_EQ(w.panel().currentLabel(), "none");
    w.waitMs(100);
    EXPECT_EQ(w.cardInSlot("areaCard"), "diendBlast");
    EXPECT_EQ(w.rider().menuSelect, "kuuga");
    EXPECT_FALSE(w.has("areaMenuList.menuBase"));
    EXPECT_EQ(w.events("error"), std::vector<std::string>{});
}

// A clip bound by addCard with the form installed at that moment.
std::shared_ptr<platform::Clip> boundClip(MenuWorld& w, const std::string& card) {
    auto clip = w.stage->makeClip("menuitem_kuuga");
    w.root().addChild(clip);
    menus::addCard(*clip, card);
    return clip;
}

TEST(AddCard_Forms, TheMenuBasesFormServesUntilAListArrivesAndCallsTheBaseThatInstalledIt) {
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    w.panel().gotoAndStop("active");
    auto early = boundClip(w, "kuuga");  // bound before the list arrived: the menu base's form
    w.waitMs(60);
    auto late = boundClip(w, "agito");  // bound after: the lists' form
    w.tap("areaMenuList.okButton");
    w.openMenu();
    // A new menu base is open: the early binding still calls the one that was closed, so nothing.
    ASSERT_TRUE(w.stage->tapOn(*early));
    EXPECT_EQ(w.rider().itemLeft.name, "");
    EXPECT_EQ(w.panel().currentLabel(), "active");
    // The lists' form finds the menu base open at the moment of the tap.
    ASSERT_TRUE(w.stage->tapOn(*late));
    EXPECT_EQ(w.rider().itemLeft.name, "agito");
    EXPECT_EQ(w.panel().currentLabel(), "none");
}

TEST(AddCard_Forms, TheEmptyListInstallsTheListsFormToo) {
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    w.panel().gotoAndStop("active");
    w.menuBase().listSlot()->itemReload("none");
    w.waitMs(60);
    EXPECT_EQ(w.listOnShow(), "menuchild_none");
    EXPECT_EQ(w.at("areaMenuList.menuBase.areaMenu.menuChildItem.#0").numChildren(), 0);
    auto late = boundClip(w, "faiz");
    w.tap("areaMenuList.okButton");
    w.openMenu();
    ASSERT_TRUE(w.stage->tapOn(*late));
    EXPECT_EQ(w.rider().itemLeft.name, "faiz");
}

TEST(AddCard_Forms, EachCallAddsOneMoreTapAction) {
    MenuWorld w;
    w.rider().unitName = "menustest";
    w.holder().reloadUnit("menustest");
    auto& unit = w.at<menus_test::RecordingUnit>("areaHenshinBelt.menuChildItem.#0.henshinBelt.areaUnit.#0");
    w.rider().menuSelect = "ktouchmenu";
    w.openMenu();
    auto twice = boundClip(w, "completecard");
    menus::addCard(*twice, "completecard");
    ASSERT_TRUE(w.stage->tapOn(*twice));
    // The first call closed the panel; the second found no menu base open and failed on its own.
    EXPECT_EQ(unit.cards, std::vector<std::string>{"completecard"});
    EXPECT_EQ(w.events("error").size(), 1u);
}

}  // namespace
