/*
 * Registers a frame 1 script that gives activeButton a tap handler, which calls the root's
 * openBeltChooser.
 */
#include "menus/belt_icon.h"

#include "root/app_root.h"

namespace menus {

BeltIcon::BeltIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    onFrame(1, [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) {
            root::appRoot(*this).openBeltChooser();
        });
    });
}

}  // namespace menus
