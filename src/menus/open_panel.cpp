#include "menus/open_panel.h"

#include "menus/item_chooser.h"
#include "menus/menu_panel.h"
#include "menus/notice.h"
#include "platform/stage.h"

namespace menus {

namespace {

// The close control of `panel` when it is an open panel; null otherwise.
platform::DisplayObject* closeOf(const platform::DisplayObject& panel) {
    if (!panel.visible) return nullptr;
    if (auto* p = dynamic_cast<const MenuPanel*>(&panel)) return p->closeControl();
    if (auto* p = dynamic_cast<const ItemChooser*>(&panel)) return p->closeControl();
    if (auto* p = dynamic_cast<const Notice*>(&panel)) return p->closeControl();
    return nullptr;
}

}  // namespace

platform::DisplayObject* topPanelClose(const platform::Clip& root) {
    // The last child is drawn on top.
    for (int i = root.numChildren() - 1; i >= 0; --i)
        if (auto* close = closeOf(*root.getChildAt(i))) return close;
    return nullptr;
}

bool closeTopPanel(platform::Stage& stage) {
    auto* close = stage.root() ? topPanelClose(*stage.root()) : nullptr;
    if (!close) return false;
    stage.tapOn(*close);
    return true;
}

}  // namespace menus
