/*
 * Runs the chooser's pages: entering one wires its close button and its item buttons, and entering
 * the unit or weapon page also fetches the start sounds. A pick passes from its button through a
 * table row, or a fixed name for the ride book, to a select method that updates the root's
 * riderMember or the weapon area and swaps the clip on show. Picks end by sending the chooser to
 * "none". Sounds start after the select method returns, because that method may stop everything
 * playing.
 */
#include "menus/item_chooser.h"

#include <array>

#include "belts/belt_holder.h"
#include "clips/symbol5_legend.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

// Columns are button, belt, form and card icon mode. Belt and form can differ: menuItemDiend09
// loads the belt "diend09" but shows the form "diend", and leaves the card icon on "none".
const std::array<ItemChooser::BeltChoice, 5> ItemChooser::beltChoices = {{
    {"menuItemDecade", "decade", "decade", "disable"},
    {"menuItemDarkDecade", "darkdecade", "darkdecade", "disable"},
    {"menuItemDecade09", "decade09", "decade", "disable"},
    {"menuItemDiend", "diend", "diend", "none"},
    {"menuItemDiend09", "diend09", "diend", "none"},
}};

// The last column is a pointer to member, not a sound, so a row finds whatever sound the field
// holds at the moment of the tap. Both "ktouch" and "ktouchdiend" use ktouchStartSound.
const std::array<ItemChooser::UnitChoice, 4> ItemChooser::unitChoices = {{
    {"menuItemKamenriser", "kamenriser", &ItemChooser::kamenriserStartSound},
    {"menuItemKtouch21", "ktouch21", &ItemChooser::ktouch21StartSound},
    {"menuItemKtouch", "ktouch", &ItemChooser::ktouchStartSound},
    {"menuItemKtouchDiend", "ktouchdiend", &ItemChooser::ktouchStartSound},
}};

namespace {

// The belt holder; ChildNotFound when the screen on show has none.
belts::BeltHolder& holderOf(const platform::DisplayObject& clip) {
    auto* holder = belts::beltHolder(clip);
    if (!holder) throw platform::ChildNotFound("the screen on show has no belt holder areaHenshinBelt");
    return *holder;
}

}  // namespace

// What the chooser reaches by fixed names, in one place: its code and its fixedNames() read these.
struct ItemChooser::Names {
    static constexpr std::string_view kButtonClose = "buttonClose";
    static constexpr std::string_view kKamenriserStartSound = "kamenriserStartSound";
    static constexpr std::string_view kKtouch21StartSound = "ktouch21StartSound";
    static constexpr std::string_view kKtouchStartSound = "ktouchStartSound";
    static constexpr std::string_view kRidebookStartSound = "ridebookStartSound";
    static constexpr std::array kSounds{kKamenriserStartSound, kKtouch21StartSound, kKtouchStartSound, kRidebookStartSound};
};

ItemChooser::ItemChooser(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild(Names::kButtonClose);
    expectChild("menuItemLegendMagnum");
    expectChild("menuItemRidebook");
    for (const auto& b : beltChoices) expectChild(b.button);
    for (const auto& u : unitChoices) expectChild(u.button);
    onFrame("none", [this] { stop(); });
    onFrame("driver", [this] { enterDriver(); });
    onFrame("unit", [this] { enterUnit(); });
    onFrame("legendwp", [this] { enterWeapon(); });
}

platform::FixedNames ItemChooser::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, Names::kSounds).child(Names::kButtonClose);
}

platform::DisplayObject* ItemChooser::closeControl() const { return getChildByName(Names::kButtonClose); }

void ItemChooser::wireClose() {
    auto& close = child<platform::DisplayObject>(Names::kButtonClose);
    // Entering another page with the same button still in place returns here, so one tap does not
    // run several close actions. The weak pointer makes this test reliable: once the old button is
    // destroyed, lock() gives null, and a new button is wired even if it sits at the same address.
    if (wiredClose_.lock().get() == &close) return;
    wiredClose_ = close.weak_from_this();
    close.onTap([this](platform::PointerEvent&) { gotoAndStop("none"); });
}

void ItemChooser::enterDriver() {
    wireClose();
    // The handler refers to the row itself, not to the loop variable; this holds because
    // beltChoices is static and outlives the buttons.
    for (const auto& b : beltChoices)
        child<platform::DisplayObject>(b.button).onTap([this, &b](platform::PointerEvent&) { pickBelt(b); });
}

void ItemChooser::enterUnit() {
    wireClose();
    auto& root = root::appRoot(*this);
    // Fetched before the buttons are wired, so pickUnit finds the fields already set when a tap
    // arrives.
    kamenriserStartSound = root.commonSoundNeo(Names::kKamenriserStartSound);
    ktouch21StartSound = root.commonSoundNeo(Names::kKtouch21StartSound);
    ktouchStartSound = root.commonSoundNeo(Names::kKtouchStartSound);
    for (const auto& u : unitChoices)
        child<platform::DisplayObject>(u.button).onTap([this, &u](platform::PointerEvent&) { pickUnit(u); });
}

void ItemChooser::enterWeapon() {
    wireClose();
    ridebookStartSound = root::appRoot(*this).commonSoundNeo(Names::kRidebookStartSound);
    child<platform::DisplayObject>("menuItemRidebook").onTap([this](platform::PointerEvent&) { pickRidebook(); });
}

// The record gets the new belt and an empty unit name before beltReload, so anything that reads it
// during the swap sees the new state. Emptying the unit name also lets the same unit be fitted
// again on the new belt, as selectHenshinKtouch skips a unit already named.
void ItemChooser::selectHenshinBelt(const std::string& belt) {
    auto& root = root::appRoot(*this);
    stage().stopAll();
    root.clearDataCardLeft();
    root.riderMember.unitName = "";
    root.riderMember.henshinBelt = belt;
    holderOf(*this).beltReload(belt);
}

void ItemChooser::pickBelt(const BeltChoice& choice) {
    selectHenshinBelt(choice.belt);
    auto& root = root::appRoot(*this);
    root.area<clips::Symbol5_legend>(root::AppRoot::Area::FormPicture).formBaseReload(choice.form);
    // Whichever belt is picked, the stored era and menu go back to "heisei" and "decade".
    root.riderMember.menuRideEra = "heisei";
    root.riderMember.menuSelect = "decade";
    // Comes after the belt swap so that the mode reaches the new belt's card icon and not the old
    // one's.
    holderOf(*this).setMenuCardMode(choice.cardMode);
    gotoAndStop("none");
}

void ItemChooser::selectHenshinKtouch(const std::string& unit) {
    auto& r = root::appRoot(*this).riderMember;
    // Picking the unit already named neither stops sounds nor reloads it, but the chooser still
    // closes.
    if (r.unitName != unit) {
        stage().stopAll();
        r.unitName = unit;
        holderOf(*this).reloadUnit(unit);
    }
    gotoAndStop("none");
}

void ItemChooser::pickUnit(const UnitChoice& choice) {
    selectHenshinKtouch(choice.unit);
    // Also plays when the unit was already fitted; a null sound is skipped.
    if (const auto& sound = this->*choice.startSound) sound->play(0, 0);
}

void ItemChooser::selectWeaponLegend(const std::string& weapon) {
    stage().stopAll();
    auto& root = root::appRoot(*this);
    // The weapon name doubles as the frame label, so it must match a label of the weapon area.
    root.area(root::AppRoot::Area::LegendWeapon).gotoAndStop(weapon);
    root.offerLegendWeaponRemoval();
    gotoAndStop("none");
}

void ItemChooser::pickRidebook() {
    // Runs first because it stops all sounds, which would silence the start sound.
    selectWeaponLegend("ridebook");
    if (ridebookStartSound) ridebookStartSound->play(0, 0);
}

}  // namespace menus
