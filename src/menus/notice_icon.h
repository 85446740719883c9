#pragma once
// The notice icon menuIconSelect_noti on the main screen: one state; a tap opens the information
// notice (it stays open when it is open already).
#include "platform/clip.h"

namespace menus {

class NoticeIcon : public platform::Clip {
public:
    explicit NoticeIcon(platform::ClipInit init);
};

}  // namespace menus
