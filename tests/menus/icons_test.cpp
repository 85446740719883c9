// The icons' states and taps, and the information notice.
#include <gtest/gtest.h>

#include "clips/symbol5_legend.h"
#include "menu_world.h"
#include "menus/card_icon.h"

namespace {

using menus_test::MenuWorld;

// The belt, era and list before the tap, then the era and list expected after it.
struct Choice {
    bool unitInBelt;
    const char* era;
    const char* menu;
    const char* eraAfter;
    const char* menuAfter;
};

void PrintTo(const Choice& c, std::ostream* os) { *os << (c.unitInBelt ? "unit " : "") << c.era << " " << c.menu; }

class CardIcon_Open : public ::testing::TestWithParam<Choice> {};

// With a unit in the belt the icon moves to "other" and "heisei1Finish" whatever was chosen
// before. Without one, an era left at "other" falls back to "heisei" and "decade", and the
// remaining cases keep their choice. So no unit with "other" and "heisei3Finish" ends on
// "menuchild_decade".
TEST_P(CardIcon_Open, ChoosesTheEraAndListThenOpensTheMenuOnThem) {
    const Choice& c = GetParam();
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    // The flag is set by hand with no unit fitted, so the flag alone must steer the choice.
    w.belt().isUnitInBelt = c.unitInBelt;
    w.rider().menuRideEra = c.era;
    w.rider().menuSelect = c.menu;
    w.tap("areaHenshinBelt.menuChildItem.#0.selectCard.activeButton");
    EXPECT_EQ(w.panel().currentLabel(), "active");
    EXPECT_EQ(w.rider().menuRideEra, c.eraAfter);
    EXPECT_EQ(w.rider().menuSelect, c.menuAfter);
    // The list arrives a little after the panel opens, so its class is read after a wait.
    w.waitMs(50);
    EXPECT_EQ(w.listOnShow(), std::string("menuchild_") + c.menuAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardIcon_Open,
                         ::testing::Values(Choice{true, "heisei", "kuuga", "other", "heisei1Finish"},
                                           Choice{true, "other", "heisei3Finish", "other", "heisei1Finish"},
                                           Choice{false, "other", "heisei3Finish", "heisei", "decade"},
                                           Choice{false, "heisei", "kuuga", "heisei", "kuuga"},
                                           Choice{false, "heisei2", "legend", "heisei2", "legend"}));

TEST(CardIcon_States, DisableTakesNoTaps) {
    MenuWorld w;
    ASSERT_EQ(w.cardIcon().currentLabel(), "disable");
    // The belt is opened first and the icon then put back to "disable", so a closed belt cannot be
    // the reason that the tap has no effect.
    w.openDecadeBelt();
    w.cardIcon().gotoAndStop("disable");
    w.clearLog();
    w.tap("areaHenshinBelt.menuChildItem.#0.selectCard.disableButton");
    EXPECT_EQ(w.panel().currentLabel(), "none");
    EXPECT_EQ(w.cardIcon().currentLabel(), "disable");
    EXPECT_EQ(w.events(), std::vector<std::string>{});
}

// One removal: the belt, whether a card is in the record and pushed in, then the exact event log
// and the icon's label afterwards. The events count from the tap, not from the setup.
struct TakeOut {
    const char* beltButton;
    bool cardLoaded;
    bool pushedIn;
    std::vector<std::string> events;
    const char* iconAfter;
};

void PrintTo(const TakeOut& t, std::ostream* os) { *os << t.beltButton << (t.cardLoaded ? " card" : " no card") << (t.pushedIn ? " pushed in" : ""); }

class CardIcon_Remove : public ::testing::TestWithParam<TakeOut> {};

TEST_P(CardIcon_Remove, TakesALoadedCardOutAndPlaysTheOutSoundOnlyForAPushedInCard) {
    const TakeOut& t = GetParam();
    MenuWorld w;
    w.pickBelt(t.beltButton);
    // The Decade belts start with this icon disabled and need opening before a card can be chosen;
    // the Diend belts do not.
    if (w.cardIcon().currentLabel() == "disable") w.openDecadeBelt();
    w.openMenu();
    // Choosing the card through the menu fills the record and the slot and brings the icon to
    // "remove" by the normal path.
    w.menuBase().selectAndPlayCard("kuuga");
    ASSERT_EQ(w.cardIcon().currentLabel(), "remove");
    // Empties the record while the icon stays on "remove", so the tap finds no card. That case
    // expects no events at all and an unchanged icon.
    if (!t.cardLoaded) w.root().clearDataCardLeft();
    w.rider().itemLeft.indriver = t.pushedIn;
    // Set to true so that the check for false below shows a change made by the tap.
    w.rider().isHenshin = true;
    // Drops whatever the setup logged, since the expected lists hold just what the tap causes.
    w.clearLog();
    w.tap("areaHenshinBelt.menuChildItem.#0.selectCard.removeButton");
    EXPECT_EQ(w.events(), t.events);
    EXPECT_EQ(w.cardIcon().currentLabel(), t.iconAfter);
    if (t.cardLoaded) {
        EXPECT_EQ(w.rider().itemLeft.name, "");
        EXPECT_FALSE(w.rider().isHenshin);
        // The Diend belts hold the card slot directly, while the others keep it inside the legend
        // driver, so the path depends on the button's name.
        EXPECT_EQ(w.cardInSlot(std::string(t.beltButton).starts_with("menuItemDiend") ? "areaCard" : "areaDriver.legendDriver.areaCard"), "");
        EXPECT_EQ(w.at("areaHenshinBelt.menuChildItem.#0.henshinBelt.areaAnimation.animationEffect.#0").className(), "animation_none");
    }
}

// The second and third rows differ in the card being pushed in: the Diend belts then add the out
// sound after the stop. The channel is part of the logged text, 1 on "menuItemDiend09" and 2 on
// "menuItemDecade", so a change of channel fails too.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardIcon_Remove,
    ::testing::Values(TakeOut{"menuItemDiend", false, false, {}, "remove"},
                      TakeOut{"menuItemDiend", true, false, {"sound.stopall"}, "none"},
                      TakeOut{"menuItemDiend09", true, true, {"sound.stopall", "sound.play decadriverOutSound offset=0 repeat=0 ch=1"}, "none"},
                      TakeOut{"menuItemDecade", true, true, {"sound.stopall", "sound.play decadriverOutSound offset=0 repeat=0 ch=2"}, "none"},
                      TakeOut{"menuItemDarkDecade", true, false, {"sound.stopall"}, "none"}));

TEST(CardIcon_Remove, MakesItsOutSoundAnewOnEachEntry) {
    MenuWorld w;
    // The cast to a reference throws if the clip is not a CardIcon, so a wrong class fails here
    // and not at the field below.
    auto& icon = dynamic_cast<menus::CardIcon&>(w.cardIcon());
    icon.gotoAndStop("remove");
    auto first = icon.decadriverOutSound;
    icon.gotoAndStop("none");
    icon.gotoAndStop("remove");
    // Both sounds must exist first, because a missing one would also count as different from the
    // other.
    ASSERT_TRUE(first && icon.decadriverOutSound);
    EXPECT_NE(first, icon.decadriverOutSound);
}

// One removal of a unit: the belt and unit, whether the unit was attached to the belt and whether
// a card was loaded before the tap.
struct UnitOff {
    const char* beltButton;
    const char* unit;
    bool attached;
    bool withCard;
    const char* form;  // the base form shown after
};

void PrintTo(const UnitOff& u, std::ostream* os) { *os << u.beltButton << " " << u.unit << (u.attached ? " attached" : "") << (u.withCard ? " card" : ""); }

class UnitIcon_Remove : public ::testing::TestWithParam<UnitOff> {};

TEST_P(UnitIcon_Remove, DetachesForgetsTheCardPutsTheEmptyUnitInAndShowsTheBaseForm) {
    const UnitOff& u = GetParam();
    MenuWorld w;
    w.pickBelt(u.beltButton);
    bool diend = std::string(u.beltButton).starts_with("menuItemDiend");
    if (!diend) w.openDecadeBelt();
    auto& r = w.rider();
    // The name and the clip are set separately here, without the item chooser, so no start sound
    // or page change comes into the test.
    r.unitName = u.unit;
    w.holder().reloadUnit(u.unit);
    auto& faceChildren = w.face();
    // Gives the stacking positions of the belt and the unit on the face. It is called for the
    // Diend belts alone, whose face has a child named "areaDriverBelt"; the others use
    // "areaDriver".
    auto order = [&] {
        return std::make_pair(faceChildren.getChildIndex(*faceChildren.getChildByName("areaDriverBelt")),
                              faceChildren.getChildIndex(*faceChildren.getChildByName("areaUnit")));
    };
    std::pair<int, int> firstOrder{0, 0};
    // Must be read before the unit is attached, as the last checks compare the order after removal
    // with this one.
    if (diend) firstOrder = order();
    if (u.withCard) {
        w.openMenu();
        w.menuBase().selectAndPlayCard("agito");
    }
    if (u.attached) w.holder().setUnitToBelt();
    ASSERT_EQ(w.belt().isUnitInBelt, u.attached);
    // The horizontal slot is noted so that the removal can be shown to empty the other slot and
    // leave this one as it was.
    std::string horizontalBefore = diend ? "" : w.cardInSlot("areaDriver.legendDriverHozital.areaCard");
    // Puts up a form that no case expects at the end, so the base form found later must come from
    // the removal.
    w.at<clips::Symbol5_legend>("areaForm").formBaseReload("decadelegendary");
    ASSERT_EQ(w.unitIcon().currentLabel(), "remove");
    w.clearLog();

    w.tap("areaHenshinBelt.menuChildItem.#0.selectUnit.removeButton");
    // Just the first event is fixed: sounds are stopped before anything else is logged.
    EXPECT_EQ(w.events().front(), "sound.stopall");
    EXPECT_FALSE(w.belt().isUnitInBelt);
    // Two truth values are compared, so the check works both ways. An attached unit must leave the
    // belt part on "ununit", and a unit that was not attached must leave it on another label.
    EXPECT_EQ(w.at(std::string("areaHenshinBelt.menuChildItem.#0.henshinBelt.") + (diend ? "areaDriverBelt" : "areaDriver")).currentLabel() == "ununit",
              u.attached);
    // The holder is not left empty: the blank unit takes the place of the removed one.
    EXPECT_EQ(w.at("areaHenshinBelt.menuChildItem.#0.henshinBelt.areaUnit.#0").className(), "unit_blank");
    EXPECT_EQ(w.cardIcon().currentLabel(), "none");
    EXPECT_EQ(w.at("areaForm.areaFormBase.#0").className(), std::string("formbase_") + u.form);
    EXPECT_EQ(r.unitName, "");
    EXPECT_EQ(w.unitIcon().currentLabel(), "none");
    EXPECT_EQ(r.itemLeft.name, "");
    if (u.withCard) {
        EXPECT_EQ(w.at("areaHenshinBelt.menuChildItem.#0.henshinBelt.areaAnimation.animationEffect.#0").className(), "animation_none");
        EXPECT_EQ(w.cardInSlot(diend ? "areaCard" : "areaDriver.legendDriver.areaCard"), "");
        if (!diend) {
            EXPECT_EQ(w.cardInSlot("areaDriver.legendDriverHozital.areaCard"), horizontalBefore);
        }
    }
    // The stacking order and the two side buttons are checked on the Diend belts only.
    if (diend) {
        EXPECT_EQ(order(), firstOrder);
        EXPECT_EQ(w.at("areaHenshinBelt.menuChildItem.#0.henshinBelt.activeLeftButton").currentLabel(), "none");
        EXPECT_EQ(w.at("areaHenshinBelt.menuChildItem.#0.henshinBelt.activeRightButton").currentLabel(), "none");
    }
}

// The base form follows the belt's family and not its exact name: "menuItemDecade09" returns to
// "decade" and "menuItemDiend09" to "diend".
INSTANTIATE_TEST_SUITE_P(Cases, UnitIcon_Remove,
                         ::testing::Values(UnitOff{"menuItemDecade", "ktouch", false, false, "decade"},
                                           UnitOff{"menuItemDecade09", "kamenriser", true, true, "decade"},
                                           UnitOff{"menuItemDarkDecade", "ktouch21", true, false, "darkdecade"},
                                           UnitOff{"menuItemDiend", "ktouchdiend", false, true, "diend"},
                                           UnitOff{"menuItemDiend09", "kamenriser", true, true, "diend"}));

// With "decadriver" as the belt name, the Decade belt still returns to its own base form, while
// the Diend belt leaves the form on show untouched.
TEST(UnitIcon_Remove, OnTheDiendFamilyTheStartValueShowsNoForm) {
    for (const char* button : {"menuItemDecade", "menuItemDiend"}) {
        MenuWorld w;
        w.pickBelt(button);
        if (w.cardIcon().currentLabel() == "disable") w.openDecadeBelt();
        // Has to come after the pick, which writes the belt's own name into this field.
        w.rider().henshinBelt = "decadriver";
        w.rider().unitName = "ktouch";
        w.holder().reloadUnit("ktouch");
        w.at<clips::Symbol5_legend>("areaForm").formBaseReload("decadecomplete");
        w.tap("areaHenshinBelt.menuChildItem.#0.selectUnit.removeButton");
        // One side is made a std::string so that the texts are compared and not the addresses of
        // two literals.
        EXPECT_EQ(w.at("areaForm.areaFormBase.#0").className(),
                  button == std::string("menuItemDiend") ? "formbase_decadecomplete" : "formbase_decade") << button;
        EXPECT_EQ(w.unitIcon().currentLabel(), "none");
    }
}

TEST(UnitIcon_None, OpensTheUnitPage) {
    MenuWorld w;
    w.pickBelt("menuItemDiend");
    w.tap("areaHenshinBelt.menuChildItem.#0.selectUnit.activeButton");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "unit");
}

TEST(WeaponIcon, OpensTheWeaponPageAndTakesTheWeaponAway) {
    MenuWorld w;
    w.tap("displayLegendWeapon.activeButton");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "legendwp");
    w.tap("areaChangeItem.menuItemRidebook");
    // The record is filled by hand so that the empty strings expected after the removal show a
    // real change.
    w.rider().itemOther.cardName = "something";
    w.rider().itemOther.originType = "legend";
    w.clearLog();
    w.tap("displayLegendWeapon.removeButton");
    // Unlike a card that is pushed in, a weapon leaves without an out sound.
    EXPECT_EQ(w.events(), std::vector<std::string>{"sound.stopall"});
    EXPECT_EQ(w.rider().itemOther.cardName, "");
    EXPECT_EQ(w.rider().itemOther.originType, "");
    EXPECT_EQ(w.at("areaLegendWeapon").currentLabel(), "none");
    EXPECT_EQ(w.at("displayLegendWeapon").currentLabel(), "none");
}

TEST(ScreenIcons, TheBeltIconOpensTheBeltPageFromAnyState) {
    MenuWorld w;
    // Another page is already open, so the icon must switch pages directly, without a close in
    // between.
    w.at("areaChangeItem").gotoAndStop("unit");
    w.tap("iconBelt.activeButton");
    EXPECT_EQ(w.at("areaChangeItem").currentLabel(), "driver");
}

TEST(Notice, OpensByItsIconStaysOpenOnAnotherTapAndClosesByItsButton) {
    MenuWorld w;
    EXPECT_EQ(w.at("areaNoti").currentLabel(), "none");
    w.tap("iconNoti.activeButton");
    EXPECT_EQ(w.at("areaNoti").currentLabel(), "active");
    // The icon opens but does not toggle: a second tap leaves the notice as it is.
    w.tap("iconNoti.activeButton");
    EXPECT_EQ(w.at("areaNoti").currentLabel(), "active");
    w.tap("areaNoti.buttonClose");
    EXPECT_EQ(w.at("areaNoti").currentLabel(), "none");
    // The log is not cleared in this test, so this covers the opening, the second tap and the
    // closing together.
    EXPECT_EQ(w.events(), std::vector<std::string>{});
}

// The Kamen Riser card icon, in the test unit standing for unit_kamenriser.
TEST(KamenriserCardIcon, OpensTheUnitsListAndTakesTheUnitsCardOutWithOrWithoutOne) {
    for (bool pushedIn : {false, true}) {
        MenuWorld w;
        w.rider().unitName = "menustest";
        w.holder().reloadUnit("menustest");
        const std::string unitPath = "areaHenshinBelt.menuChildItem.#0.henshinBelt.areaUnit.#0";
        auto& unit = w.at<menus_test::RecordingUnit>(unitPath);
        // An era other than the one in which the icon opens by default, so the check below can
        // tell that the tap changes the list and keeps the era.
        w.rider().menuRideEra = "heisei2";
        w.tap(unitPath + ".selectCard.activeButton");
        EXPECT_EQ(w.rider().menuSelect, "kamenrisermenu");
        EXPECT_EQ(w.rider().menuRideEra, "heisei2");
        EXPECT_EQ(w.panel().currentLabel(), "active");
        // Closes the panel that the first half opened before the removal is tried.
        w.tap("areaMenuList.okButton");

        // The icon and the unit's slot are moved by hand, with no card chosen through the menu, so
        // the removal must work from these states alone.
        w.at(unitPath + ".selectCard").gotoAndStop("remove");
        w.at(unitPath + ".itemUnit.areaCard").gotoAndStop("ready");
        unit.cardIndriver = pushedIn;
        w.rider().itemLeft.name = "kuuga";
        w.clearLog();
        w.tap(unitPath + ".selectCard.removeButton");
        // The stop comes first in both passes; the out sound follows it when the card was pushed
        // in.
        std::vector<std::string> expected{"sound.stopall"};
        if (pushedIn) expected.push_back("sound.play kamenriserCardOutSound offset=0 repeat=0 ch=1");
        EXPECT_EQ(w.events(), expected);
        // A new world is built for each pass, so the count starts again and one tap means one
        // clear.
        EXPECT_EQ(unit.clears, 1);
        EXPECT_EQ(w.at(unitPath + ".itemUnit.areaCard").currentLabel(), "none");
        EXPECT_EQ(w.at(unitPath + ".selectCard").currentLabel(), "none");
        EXPECT_EQ(w.rider().itemLeft.name, "kuuga");  // the shared record is not touched
    }
}

// The unit's name decides the outcome. A holder frame of 1 means emptied, and 2 means that the
// card's face is still there.
struct LegendTakeOut {
    const char* unit;
    bool cardLoaded;
    std::vector<std::string> events;
    const char* loadedAfter;
    int holderFrameAfter;  // the riser's card holder, which showed the loaded card's face
};

void PrintTo(const LegendTakeOut& t, std::ostream* os) { *os << "unit '" << t.unit << "'" << (t.cardLoaded ? " card" : " no card"); }

class LegendCardIcon_Remove : public ::testing::TestWithParam<LegendTakeOut> {};

// The take-out empties the riser's card holder too, so no face of the card is left to push in.
TEST_P(LegendCardIcon_Remove, TakesTheCardOutOfTheLegendDriverAndTheRiserUnlessTheTouchPanelUnitHoldsIt) {
    const LegendTakeOut& t = GetParam();
    MenuWorld w;
    w.root().gotoAndStop("legend");
    // Only the name is set and no unit is fitted, so the icon's decision must rest on the record.
    w.rider().unitName = t.unit;
    auto& holder = w.at("areaDecadriver.areaUnit.kamenriser.areaRiser.areaCard");
    if (t.cardLoaded) {
        // Loads the card into the record; the holder is then moved to frame 2 by hand, and its
        // "ridecard" child is checked so that its later absence means something.
        ASSERT_TRUE(w.root().findInArray("decadeEX", true));
        holder.gotoAndStop(2);
        ASSERT_NE(holder.getChildByName("ridecard"), nullptr);
    }
    // Forced to "remove" so that the tap also reaches the icon when no card is loaded.
    w.at("iconCardLegend").gotoAndStop("remove");
    w.clearLog();
    w.tap("iconCardLegend.removeButton");
    EXPECT_EQ(w.events(), t.events);
    EXPECT_EQ(w.rider().itemLeft.name, t.loadedAfter);
    EXPECT_EQ(w.at("iconCardLegend").currentLabel(), t.cardLoaded ? "none" : "remove");
    EXPECT_EQ(holder.currentFrame(), t.holderFrameAfter);
    // The frame and the face are checked apart: going back to frame 1 must also take the child
    // away.
    EXPECT_EQ(holder.getChildByName("ridecard") != nullptr, t.holderFrameAfter == 2);
}

// With "ktouch21" named, the sounds stop but no out sound follows, and the card stays in the
// record and the holder. The icon still goes to "none". With "kamenriser" the result is the same
// as with no unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegendCardIcon_Remove,
    ::testing::Values(LegendTakeOut{"", false, {}, "", 1},
                      LegendTakeOut{"", true, {"sound.stopall", "sound.play legendriverOutCardSound offset=0 repeat=0 ch=3"}, "", 1},
                      LegendTakeOut{"kamenriser", true, {"sound.stopall", "sound.play legendriverOutCardSound offset=0 repeat=0 ch=3"}, "", 1},
                      LegendTakeOut{"ktouch21", true, {"sound.stopall"}, "decadeEX", 2}));

TEST(LegendCardIcon_None, OpensTheLegendList) {
    MenuWorld w;
    w.root().gotoAndStop("legend");
    // Starts on another list, so that "legend" must come from the tap.
    w.rider().menuSelect = "decade";
    w.tap("iconCardLegend.activeButton");
    EXPECT_EQ(w.rider().menuSelect, "legend");
    w.waitMs(50);
    EXPECT_EQ(w.listOnShow(), "menuchild_legend");
}

}  // namespace
