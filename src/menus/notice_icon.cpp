#include "menus/notice_icon.h"

#include "menus/reach.h"

namespace menus {

NoticeIcon::NoticeIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    onFrame(1, [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) {
            rootChild(*this, "areaNoti").gotoAndStop("active");
        });
    });
}

}  // namespace menus
