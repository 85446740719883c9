/*
 * Turns a tap on activeButton into the root's openNotice call, with the button wired on entering
 * frame 1.
 */
#include "menus/notice_icon.h"

#include "root/app_root.h"

namespace menus {

NoticeIcon::NoticeIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    onFrame(1, [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) {
            root::appRoot(*this).openNotice();
        });
    });
}

}  // namespace menus
