/*
 * Opens the unit's card list from "none" and unloads the unit's card from "remove". The take-out
 * works on the parent clip in two roles: as a KamenriserCardHost it answers for the card's data,
 * and as a container it gives access to the card's picture.
 */
#include "menus/kamenriser_card_icon.h"

#include "menus/unit_services.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

// What the card icon reaches by fixed names, in one place: its code and its fixedNames() read these.
struct KamenriserCardIcon::Names {
    static constexpr std::string_view kOutSound = "kamenriserCardOutSound";
};

KamenriserCardIcon::KamenriserCardIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    expectChild("removeButton");
    onFrame("none", [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) { openUnitMenu(); });
    });
    onFrame("remove", [this] {
        kamenriserCardOutSound = root::appRoot(*this).commonSoundNeo(Names::kOutSound);
        child<platform::DisplayObject>("removeButton").onTap([this](platform::PointerEvent&) { takeUnitCardOut(); });
    });
}

platform::FixedNames KamenriserCardIcon::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, {Names::kOutSound});
}

void KamenriserCardIcon::openUnitMenu() {
    auto& root = root::appRoot(*this);
    // Just the menu name is stored; the era in the record stays as it was.
    root.riderMember.menuSelect = "kamenrisermenu";
    root.openCardMenu();
}

void KamenriserCardIcon::takeUnitCardOut() {
    auto* unit = dynamic_cast<platform::Container*>(parent());
    auto* host = dynamic_cast<KamenriserCardHost*>(parent());
    // Both casts are checked before any sound stops or data is cleared, so a wrong parent throws
    // with the unit unchanged.
    if (!unit || !host) throw platform::ChildNotFound(path() + ": the icon is not in the Kamen Riser unit");
    stage().stopAll();
    // Asked before clearData, while the host still has the card's state, and played after stopAll
    // so that it is heard. Without a card in the driver the sound is skipped, yet the clearing
    // below still runs.
    if (host->isCardIndriver() && kamenriserCardOutSound) kamenriserCardOutSound->play(0, 0);
    host->clearData();
    unit->child<platform::Container>("itemUnit").child<platform::Clip>("areaCard").gotoAndStop("none");
    gotoAndStop("none");
}

}  // namespace menus
