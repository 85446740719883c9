#pragma once
// How menu clips reach the application's shared parts: the root's placed children by name.
#include <string>

#include "platform/clip.h"

namespace belts {
class BeltHolder;
}

namespace menus {

// The root's placed child of that name as a clip; ChildNotFound when the screen on show lacks it.
platform::Clip& rootChild(const platform::DisplayObject& anyClip, const std::string& name);

// The belt holder `areaHenshinBelt`, or null when the screen on show has none.
belts::BeltHolder* beltHolder(const platform::DisplayObject& anyClip);

// The form picture shown for a belt while no unit form is on show: "decade" for "decade",
// "decade09" and the start value "decadriver", "darkdecade" for "darkdecade", "diend" for "diend"
// and "diend09"; empty for any other name.
std::string baseForm(const std::string& belt);

}  // namespace menus
