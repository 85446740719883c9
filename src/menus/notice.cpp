#include "menus/notice.h"

namespace menus {

// What the notice reaches by fixed names, in one place: its code and its fixedNames() read these.
struct Notice::Names {
    static constexpr std::string_view kNone = "none";
};

Notice::Notice(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("buttonClose");
    onFrame("active", [this] {
        child<platform::DisplayObject>("buttonClose").onTap([this](platform::PointerEvent&) { gotoAndStop(Names::kNone); });
    });
}

platform::FixedNames Notice::fixedNames() { return platform::FixedNames().labels({Names::kNone}); }

}  // namespace menus
