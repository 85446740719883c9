#include "menus/notice.h"

namespace menus {

// What the notice reaches by fixed names, in one place: its code and its fixedNames() read these.
struct Notice::Names {
    static constexpr std::string_view kNone = "none";
    static constexpr std::string_view kButtonClose = "buttonClose";
};

Notice::Notice(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild(Names::kButtonClose);
    onFrame("active", [this] {
        child<platform::DisplayObject>(Names::kButtonClose).onTap([this](platform::PointerEvent&) { gotoAndStop(Names::kNone); });
    });
}

platform::FixedNames Notice::fixedNames() { return platform::FixedNames().labels({Names::kNone}).child(Names::kButtonClose); }

platform::DisplayObject* Notice::closeControl() const { return getChildByName(Names::kButtonClose); }

}  // namespace menus
