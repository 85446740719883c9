#include "menus/belt_icon.h"

#include "menus/reach.h"

namespace menus {

BeltIcon::BeltIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    onFrame(1, [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) {
            rootChild(*this, "areaChangeItem").gotoAndStop("driver");
        });
    });
}

}  // namespace menus
