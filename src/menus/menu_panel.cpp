#include "menus/menu_panel.h"

#include "menus/menu_base.h"
#include "root/app_root.h"

namespace menus {

// What the panel reaches by fixed names, in one place: its code and its fixedNames() read these.
struct MenuPanel::Names {
    static constexpr std::string_view kNone = "none";
};

MenuPanel::MenuPanel(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("okButton");
    expectChild("menuBase");
    onFrame("active", [this] { enterActive(); });
}

platform::FixedNames MenuPanel::fixedNames() { return platform::FixedNames().labels({Names::kNone}); }

MenuBase* MenuPanel::menuBase() const { return dynamic_cast<MenuBase*>(getChildByName("menuBase")); }

void MenuPanel::enterActive() {
    child<platform::DisplayObject>("okButton").onTap([this](platform::PointerEvent&) { okTapped(); });
}

void MenuPanel::okTapped() { gotoAndStop(Names::kNone); }

MenuPanel& menuPanel(const platform::DisplayObject& anyClip) {
    return root::appRoot(anyClip).child<MenuPanel>("areaMenuList");
}

}  // namespace menus
