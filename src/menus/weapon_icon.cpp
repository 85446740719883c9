/*
 * Lets the weapon icon open the weapon chooser on "none" and take the weapon away on "remove".
 */
#include "menus/weapon_icon.h"

#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

WeaponIcon::WeaponIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    expectChild("removeButton");
    onFrame("none", [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) {
            root::appRoot(*this).openWeaponChooser();
        });
    });
    onFrame("remove", [this] {
        child<platform::DisplayObject>("removeButton").onTap([this](platform::PointerEvent&) { takeWeaponAway(); });
    });
}

void WeaponIcon::takeWeaponAway() {
    stage().stopAll();
    auto& root = root::appRoot(*this);
    root.clearDataOther();
    root.hideLegendWeapon();
    // Going back to "none" makes the next tap on the icon open the chooser again.
    gotoAndStop("none");
}

}  // namespace menus
