#include "menus/weapon_icon.h"

#include "menus/reach.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

WeaponIcon::WeaponIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    expectChild("removeButton");
    onFrame("none", [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) {
            rootChild(*this, "areaChangeItem").gotoAndStop("legendwp");
        });
    });
    onFrame("remove", [this] {
        child<platform::DisplayObject>("removeButton").onTap([this](platform::PointerEvent&) { takeWeaponAway(); });
    });
}

void WeaponIcon::takeWeaponAway() {
    stage().stopAll();
    root::appRoot(*this).clearDataOther();
    rootChild(*this, "areaLegendWeapon").gotoAndStop("none");
    gotoAndStop("none");
}

}  // namespace menus
