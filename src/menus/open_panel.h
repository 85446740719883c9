#pragma once
// The panels that cover the screen (the card menu, the item chooser and the notice) and the
// control that closes each: what Escape closes in the window.
namespace platform {
class Clip;
class DisplayObject;
class Stage;
}  // namespace platform

namespace menus {

// The close control of the topmost open panel among the root's children (the card menu's OK, the
// chooser's or the notice's close button); null when none is open. A panel is open while it is
// visible and its close control is placed, on any of the root's screens.
[[nodiscard]] platform::DisplayObject* topPanelClose(const platform::Clip& root);

// Taps the close control of the topmost open panel as a pointer tap on it would be handled (the
// same handlers, sounds and log lines); false when no panel is open. An open panel whose control
// takes no tap (it or an ancestor hidden or with input off) stays open, and true is returned.
bool closeTopPanel(platform::Stage& stage);

}  // namespace menus
