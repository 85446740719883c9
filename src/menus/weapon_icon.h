#pragma once
// The weapon icon menuIconSelect_weapon (the root's displayLegendWeapon): "none" opens the item
// chooser's weapon page; "remove" takes the weapon away and returns to "none".
#include "platform/clip.h"

namespace menus {

class WeaponIcon : public platform::Clip {
public:
    explicit WeaponIcon(platform::ClipInit init);

private:
    void takeWeaponAway();
};

}  // namespace menus
