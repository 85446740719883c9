// The item chooser: belt, unit and weapon picks, and its close button.
#include <gtest/gtest.h>

#include "menu_world.h"
#include "menus/item_chooser.h"

namespace {

using menus_test::MenuWorld;

// The names are stored without their class prefixes: belt "decade09" stands for the class
// "henshinbelt_decade09" and form "decade" for "formbase_decade".
struct BeltPick {
    const char* button;
    const char* belt;
    const char* form;
    const char* cardIcon;
};

void PrintTo(const BeltPick& p, std::ostream* os) { *os << p.belt; }

class ItemChooser_Belt : public ::testing::TestWithParam<BeltPick> {};

// Fills the rider's record with leftovers, picks a belt, and expects each of them back at its
// starting value. A field that a pick should reset belongs in both halves, or the test cannot
// notice it being left behind.
TEST_P(ItemChooser_Belt, StartsAfreshOnTheBeltWithItsBaseFormAndCardIconMode) {
    const BeltPick& p = GetParam();
    MenuWorld w;
    auto& r = w.rider();
    r.unitName = "ktouch";
    r.isHenshin = r.isFinish = true;
    r.itemLeft.name = "kuuga";
    // Both differ from the "heisei" and "decade" expected below, so the reset is visible.
    r.menuRideEra = "other";
    r.menuSelect = "heisei2Finish";
    w.tap("iconBelt.activeButton");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "driver");
    // The log is cleared after the page is open, so the single stop expected at the end belongs to
    // the pick.
    w.clearLog();
    w.tap(std::string("areaChangeItem.") + p.button);
    EXPECT_EQ(r.henshinBelt, p.belt);
    EXPECT_EQ(w.belt().className(), std::string("henshinbelt_") + p.belt);
    // The belt's clip is named "ridecard" whichever belt it is, so a lookup by that name keeps
    // working after a swap.
    EXPECT_EQ(w.belt().name, "ridecard");
    EXPECT_FALSE(w.belt().isUnitInBelt);
    EXPECT_EQ(w.at("areaForm.areaFormBase.#0").className(), std::string("formbase_") + p.form);
    EXPECT_EQ(w.cardIcon().currentLabel(), p.cardIcon);
    EXPECT_EQ(r.unitName, "");
    EXPECT_EQ(r.itemLeft.name, "");
    EXPECT_FALSE(r.isHenshin || r.isFinish);
    EXPECT_EQ(r.menuRideEra, "heisei");
    EXPECT_EQ(r.menuSelect, "decade");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "none");
    EXPECT_EQ(w.events(), std::vector<std::string>{"sound.stopall"});  // plays nothing
}

// The form and the icon follow the family: the three Decade belts start with the card icon
// disabled and the two Diend belts with it ready. The "09" belts have their own class but share
// the base form of the plain ones.
INSTANTIATE_TEST_SUITE_P(Cases, ItemChooser_Belt,
                         ::testing::Values(BeltPick{"menuItemDecade", "decade", "decade", "disable"},
                                           BeltPick{"menuItemDarkDecade", "darkdecade", "darkdecade", "disable"},
                                           BeltPick{"menuItemDecade09", "decade09", "decade", "disable"},
                                           BeltPick{"menuItemDiend", "diend", "diend", "none"},
                                           BeltPick{"menuItemDiend09", "diend09", "diend", "none"}));

TEST(ItemChooser_Belt, PickingTheBeltOnShowBuildsItAgainAndLeavesTheWeaponAlone) {
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    // A weak pointer watches the old belt without keeping it alive. It expires once nothing owns
    // the clip, so the test shows both that a new belt was built and that the old one was
    // released.
    std::weak_ptr<platform::DisplayObject> old = w.belt().weak_from_this();
    // The weapon is taken between the two picks, so it is the second pick that has to leave it
    // alone.
    w.tap("displayLegendWeapon.activeButton");
    w.tap("areaChangeItem.menuItemRidebook");
    w.pickBelt("menuItemDiend");
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(w.at("areaLegendWeapon").currentLabel(), "ridebook");
    EXPECT_EQ(w.at("displayLegendWeapon").currentLabel(), "remove");
}

// The sound is listed apart from the unit because the names do not always match: "ktouchdiend"
// starts with "ktouchStartSound".
struct UnitPick {
    const char* button;
    const char* unit;
    const char* sound;
};

void PrintTo(const UnitPick& p, std::ostream* os) { *os << p.unit; }

class ItemChooser_Unit : public ::testing::TestWithParam<UnitPick> {};

// Picks the unit twice. The first pick swaps the clip and stops the sounds; the second finds the
// same unit named and leaves both alone, yet still closes the page and plays the start sound.
TEST_P(ItemChooser_Unit, FitsTheUnitThenPlaysItsStartSound) {
    const UnitPick& p = GetParam();
    MenuWorld w;
    w.pickBelt("menuItemDiend");  // its unit icon is always shown
    // Only the name is written, which is enough to show that fitting a unit does not clear the
    // record as a belt pick does.
    w.rider().itemLeft.name = "kuuga";
    w.tap("areaHenshinBelt.menuChildItem.#0.selectUnit.activeButton");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "unit");
    w.clearLog();
    w.tap(std::string("areaChangeItem.") + p.button);
    const std::string unitPath = "areaHenshinBelt.menuChildItem.#0.henshinBelt.areaUnit.#0";
    EXPECT_EQ(w.rider().unitName, p.unit);
    EXPECT_EQ(w.at(unitPath).className(), std::string("unit_") + p.unit);
    EXPECT_EQ(w.unitIcon().currentLabel(), "remove");
    EXPECT_EQ(w.rider().itemLeft.name, "kuuga");  // the loaded card stays
    EXPECT_FALSE(w.belt().isUnitInBelt);
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "none");
    // The order matters: the stop has to come before the start sound, or it would cut that sound
    // off.
    EXPECT_EQ(w.events(), (std::vector<std::string>{"sound.stopall", std::string("sound.play ") + p.sound + " offset=0 repeat=0 ch=1"}));

    // The unit named already: nothing is stopped or swapped; the start sound plays over what plays.
    std::weak_ptr<platform::DisplayObject> unit = w.at(unitPath).weak_from_this();
    // The page is reopened directly, because the unit icon now stands on "remove" and no longer
    // offers it.
    w.at("areaChangeItem").gotoAndStop("unit");
    w.clearLog();
    w.tap(std::string("areaChangeItem.") + p.button);
    // The watched clip is still alive, so the unit was not rebuilt.
    EXPECT_FALSE(unit.expired());
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "none");
    // Channel 2 and no stop before it: the first start sound keeps channel 1.
    EXPECT_EQ(w.events(), std::vector<std::string>{std::string("sound.play ") + p.sound + " offset=0 repeat=0 ch=2"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemChooser_Unit,
                         ::testing::Values(UnitPick{"menuItemKamenriser", "kamenriser", "kamenriserStartSound"},
                                           UnitPick{"menuItemKtouch21", "ktouch21", "ktouch21StartSound"},
                                           UnitPick{"menuItemKtouch", "ktouch", "ktouchStartSound"},
                                           UnitPick{"menuItemKtouchDiend", "ktouchdiend", "ktouchStartSound"}));

TEST(ItemChooser_Unit, MakesItsStartSoundsAnewOnEachEntry) {
    MenuWorld w;
    auto& chooser = w.at<menus::ItemChooser>("areaChangeItem");
    chooser.gotoAndStop("unit");
    auto first = chooser.ktouchStartSound;
    // Moving to another page and back enters "unit" a second time, which must replace the sound
    // made at the first entry.
    chooser.gotoAndStop("driver");
    chooser.gotoAndStop("unit");
    ASSERT_TRUE(first && chooser.ktouchStartSound);
    EXPECT_NE(first, chooser.ktouchStartSound);
}

// Follows one weapon pick from the icon to the end: the weapon shows, the icon turns to "remove",
// the page closes, and the stop is logged before the start sound.
TEST(ItemChooser_Weapon, ShowsTheRidebookOffersItsRemovalAndPlaysItsStartSound) {
    MenuWorld w;
    w.tap("displayLegendWeapon.activeButton");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "legendwp");
    w.clearLog();
    w.tap("areaChangeItem.menuItemRidebook");
    EXPECT_EQ(w.at("areaLegendWeapon").currentLabel(), "ridebook");
    EXPECT_EQ(w.at("displayLegendWeapon").currentLabel(), "remove");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "none");
    EXPECT_EQ(w.events(), (std::vector<std::string>{"sound.stopall", "sound.play ridebookStartSound offset=0 repeat=0 ch=1"}));
}

TEST(ItemChooser_Close, ClosesEveryPageOnceAndChangesNothingElse) {
    MenuWorld w;
    // This is a copy, not a reference, so the comparisons at the end are against the values from
    // before the taps.
    auto before = w.rider();
    for (const char* page : {"driver", "unit", "legendwp"}) {
        w.at("areaChangeItem").gotoAndStop(page);
        // Moving from page to page keeps the close button; it still closes on one tap.
        w.at("areaChangeItem").gotoAndStop("unit");
        w.at("areaChangeItem").gotoAndStop(page);
        w.clearLog();
        w.tap("areaChangeItem.buttonClose");
        EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "none") << page;
        // Closing logs nothing, not even the stop that a pick causes.
        EXPECT_EQ(w.events(), std::vector<std::string>{}) << page;
    }
    EXPECT_EQ(w.rider().henshinBelt, before.henshinBelt);
    EXPECT_EQ(w.rider().unitName, before.unitName);
    // The belt that the world starts with is still the one on show.
    EXPECT_EQ(w.belt().className(), "henshinbelt_decade");
}

// The item can be tapped, but the page stays open, no weapon appears and nothing is logged.
TEST(ItemChooser_Weapon, TheLegendWeaponItemDoesNothing) {
    MenuWorld w;
    w.at("areaChangeItem").gotoAndStop("legendwp");
    w.clearLog();
    w.tap("areaChangeItem.menuItemLegendMagnum");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "legendwp");
    EXPECT_EQ(w.at("areaLegendWeapon").currentLabel(), "none");
    EXPECT_EQ(w.events(), std::vector<std::string>{});
}

}  // namespace
