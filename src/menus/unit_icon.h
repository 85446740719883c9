#pragma once
// The belt's unit icon (selectUnit of every belt clip): menuIconSelect_unit on the Decade-family
// belts, menuIconSelect_unitdiend on the Diend family. "none" opens the item chooser's unit page;
// "remove" takes the unit off: it detaches it, forgets a loaded card, puts the empty unit in,
// frees the card icon, shows the belt's base form and returns to "none".
#include "platform/clip.h"

namespace menus {

class UnitIcon : public platform::Clip {
public:
    enum class Family { Decade, Diend };

    UnitIcon(platform::ClipInit init, Family family);

    const Family family;

private:
    void enterNone();
    void enterRemove();
    void takeUnitOff();
};

}  // namespace menus
