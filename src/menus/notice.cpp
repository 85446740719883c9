#include "menus/notice.h"

namespace menus {

Notice::Notice(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("buttonClose");
    onFrame("active", [this] {
        child<platform::DisplayObject>("buttonClose").onTap([this](platform::PointerEvent&) { gotoAndStop("none"); });
    });
}

platform::FixedNames Notice::fixedNames() { return platform::FixedNames().labels({"none"}); }

}  // namespace menus
