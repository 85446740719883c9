#pragma once
// What the rest of the application sees of a belt: the belt clip henshinbelt_<belt> with its face,
// icons and unit flag, and the operations the belt holder forwards to it.
#include <string>

#include "platform/clip.h"

namespace belts {

class BeltClip : public platform::Clip {
public:
    using Clip::Clip;

    // The fitted unit has been attached (its setUnitToBelt has run).
    bool isUnitInBelt = false;

    virtual void reloadCard(const std::string& card) = 0;
    virtual void reloadUnit(const std::string& unit) = 0;
    virtual void setUnitToBelt() = 0;
    // Only the Diend family reorders its unit holder and belt band; elsewhere these do nothing.
    virtual void changePositionUnit() {}
    virtual void resetPositionUnit() {}
    virtual void reloadCardOnUnit(const std::string& card) = 0;
    virtual void clearBeltData() = 0;
    // The card icon goes to the label `mode` and stops.
    virtual void setMenuCardMode(const std::string& mode) = 0;
};

}  // namespace belts
