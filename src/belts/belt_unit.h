#pragma once
// What a belt face asks of the unit clip in its unit holder `areaUnit`. Unit clips implement it;
// the empty unit ("unit_blank") and the layout's placeholder do not, and the face then does nothing.
#include <string>

namespace belts {

class BeltUnit {
public:
    // Shows and remembers the unit's card.
    virtual void reloadCard(const std::string& card) = 0;
    // Plays the unit's attach run.
    virtual void setUnitToBelt() = 0;

protected:
    ~BeltUnit() = default;
};

}  // namespace belts
