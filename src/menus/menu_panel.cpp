/*
 * Opens and closes the card menu: entering "active" wires the OK button, and its tap sends the
 * panel to "none". The wiring is repeated on each entry because the button is placed only while
 * the panel is open.
 */
#include "menus/menu_panel.h"

#include "menus/menu_base.h"
#include "root/app_root.h"

namespace menus {

// What the panel reaches by fixed names, in one place: its code and its fixedNames() read these.
struct MenuPanel::Names {
    static constexpr std::string_view kNone = "none";
    static constexpr std::string_view kOkButton = "okButton";
};

MenuPanel::MenuPanel(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild(Names::kOkButton);
    expectChild("menuBase");
    onFrame("active", [this] { enterActive(); });
}

platform::FixedNames MenuPanel::fixedNames() { return platform::FixedNames().labels({Names::kNone}).child(Names::kOkButton); }

// Looked up afresh on each call, since every opening brings a new menu base and a kept pointer
// would go stale.
MenuBase* MenuPanel::menuBase() const { return dynamic_cast<MenuBase*>(getChildByName("menuBase")); }

platform::DisplayObject* MenuPanel::closeControl() const { return getChildByName(Names::kOkButton); }

void MenuPanel::enterActive() {
    child<platform::DisplayObject>(Names::kOkButton).onTap([this](platform::PointerEvent&) { okTapped(); });
}

void MenuPanel::okTapped() { gotoAndStop(Names::kNone); }

MenuPanel& menuPanel(const platform::DisplayObject& anyClip) {
    return root::appRoot(anyClip).area<MenuPanel>(root::AppRoot::Area::CardMenu);
}

}  // namespace menus
