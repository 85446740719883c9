#pragma once
// The belt holder areaHenshinBeltParent: shows one belt clip in its container menuChildItem and
// passes every request on to it, dropping every failure.
#include <functional>
#include <string>

#include "platform/clip.h"
#include "root/services.h"

namespace belts {

class BeltClip;

class BeltHolder : public platform::Clip, public root::BeltClearing {
public:
    explicit BeltHolder(platform::ClipInit init);

    // Swaps in a new belt clip "henshinbelt_<belt>" (instance name "ridecard"); an unknown belt
    // leaves the one on show.
    void beltReload(const std::string& belt);
    void reloadCard(const std::string& card);
    void reloadUnit(const std::string& unit);
    void setUnitToBelt();
    void changePositionUnit();
    void resetPositionUnit();
    void reloadCardOnUnit(const std::string& card);
    void clearBeltData() override;
    void setMenuCardMode(const std::string& mode);

    // The belt clip on show, or null when the container holds none.
    [[nodiscard]] BeltClip* belt() const;

private:
    void forward(const std::function<void(BeltClip&)>& call);
};

// The belt holder of the application that `anyClip` is on (the root's areaHenshinBelt), or null
// when the screen on show has none.
BeltHolder* beltHolder(const platform::DisplayObject& anyClip);

}  // namespace belts
