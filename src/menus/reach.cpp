/*
 * Finds shared parts of the application from any clip by going through its root, and maps belt
 * names to base forms. rootChild throws for a missing child, while beltHolder gives null.
 */
#include "menus/reach.h"

#include "belts/belt_holder.h"
#include "root/app_root.h"

namespace menus {

platform::Clip& rootChild(const platform::DisplayObject& anyClip, const std::string& name) {
    return root::appRoot(anyClip).child<platform::Clip>(name);
}

// A child of this name that is not a BeltHolder also gives null.
belts::BeltHolder* beltHolder(const platform::DisplayObject& anyClip) {
    return dynamic_cast<belts::BeltHolder*>(root::appRoot(anyClip).getChildByName("areaHenshinBelt"));
}

std::string baseForm(const std::string& belt) {
    if (belt == "decade" || belt == "decade09" || belt == "decadriver") return "decade";
    if (belt == "darkdecade") return "darkdecade";
    if (belt == "diend" || belt == "diend09") return "diend";
    return {};
}

}  // namespace menus
