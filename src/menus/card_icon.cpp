/*
 * Wires the icon's buttons by state. Entering "none" gives activeButton a tap that settles era and
 * menu, stores them in the root's riderMember and opens the card menu; entering "remove" fetches
 * the out sound and gives removeButton a tap that unloads the card. Both taps rely on the parent
 * being a belt clip: one asks it about an attached unit, the other resets its animation area.
 */
#include "menus/card_icon.h"

#include "belts/belt_clip.h"
#include "clips/area_animation_parrent.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

// What the card icon reaches by fixed names, in one place: its code and its fixedNames() read these.
struct CardIcon::Names {
    static constexpr std::string_view kOutSound = "decadriverOutSound";
};

belts::BeltClip& beltOfIcon(const platform::Clip& icon) {
    auto* belt = dynamic_cast<belts::BeltClip*>(icon.parent());
    if (!belt) throw platform::ChildNotFound(icon.path() + ": the icon is not in a belt clip");
    return *belt;
}

CardIcon::CardIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("disableButton");
    expectChild("activeButton");
    expectChild("removeButton");
    onFrame("none", [this] { enterNone(); });
    onFrame("remove", [this] { enterRemove(); });
}

platform::FixedNames CardIcon::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, {Names::kOutSound});
}

belts::BeltClip& CardIcon::belt() const { return beltOfIcon(*this); }

// The unit test comes first, so an attached unit overrides whatever era is stored. Without a unit,
// a stored "other" falls back to {"heisei", "decade"}, while an era such as "heisei2" comes back
// unchanged with its menu.
std::pair<std::string, std::string> CardIcon::openingChoice(bool unitInBelt, const std::string& era,
                                                            const std::string& menu) {
    if (unitInBelt) return {"other", "heisei1Finish"};
    if (era == "other") return {"heisei", "decade"};
    return {era, menu};
}

void CardIcon::enterNone() {
    child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) { openMenu(); });
}

void CardIcon::enterRemove() {
    decadriverOutSound = root::appRoot(*this).commonSoundNeo(Names::kOutSound);
    child<platform::DisplayObject>("removeButton").onTap([this](platform::PointerEvent&) { takeCardOut(); });
}

void CardIcon::openMenu() {
    auto& root = root::appRoot(*this);
    auto& r = root.riderMember;
    std::tie(r.menuRideEra, r.menuSelect) = openingChoice(belt().isUnitInBelt, r.menuRideEra, r.menuSelect);
    root.openCardMenu();
}

void CardIcon::takeCardOut() {
    auto& root = root::appRoot(*this);
    if (root.riderMember.itemLeft.name.empty()) return;
    // Looked up before anything changes, so a misplaced icon throws with the card still loaded.
    belts::BeltClip& beltClip = belt();
    gotoAndStop("none");
    stage().stopAll();
    // Played after stopAll, which would otherwise cut it off, and before the clearing calls,
    // because the test reads the loaded card's indriver flag.
    if (root.riderMember.itemLeft.indriver && decadriverOutSound) decadriverOutSound->play(0, 0);
    root.clearDataCardLeft();
    root.clearDataDecade();
    beltClip.child<platform::Container>("henshinBelt").child<clips::areaAnimation_parrent>("areaAnimation").itemReload("none");
}

}  // namespace menus
