#pragma once
// The belt icon menuIconSelect_belt on the main screen: one state; a tap opens the item chooser's
// belt page.
#include "platform/clip.h"

namespace menus {

class BeltIcon : public platform::Clip {
public:
    explicit BeltIcon(platform::ClipInit init);
};

}  // namespace menus
