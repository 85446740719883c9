#pragma once
// What every belt face shares: the unit holder `areaUnit` and its hand-off, the card-kind animation
// holder `areaAnimation`, the buckle or gun `areaDriver`, the two handles, and the open flag
// `isActiveDecade` (false when the face is first shown).
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace clips {
class areaAnimation_parrent;
}

namespace belts {

class BeltClip;

class BeltFace : public platform::Clip {
public:
    explicit BeltFace(platform::ClipInit init);

    // The face is open (its handles are out).
    bool isActiveDecade = false;

    // Swaps "unit_<unit>" into the unit holder under the name "unitDriver". Catches nothing: a
    // unit without a class throws before anything changes.
    void changeUnitDriver(const std::string& unit);
    // Asks the unit on show to attach; nothing when it cannot (every failure is dropped).
    void setUnitToBelt();
    // Hands the card to the unit on show; nothing when it cannot (every failure is dropped).
    void reloadCard(const std::string& card);

    // The belt clip the face sits in (its parent).
    [[nodiscard]] BeltClip& beltClip() const;
    [[nodiscard]] platform::Clip& areaUnit() const;
    [[nodiscard]] platform::Clip& areaDriver() const;
    [[nodiscard]] clips::areaAnimation_parrent& areaAnimation() const;
    [[nodiscard]] platform::Clip& activeLeftButton() const;
    [[nodiscard]] platform::Clip& activeRightButton() const;

protected:
    struct Names;
    // What every face reaches by fixed names: the buckle or gun `areaDriver`, with the labels the
    // family goes to on it.
    static platform::FixedNames fixedNames(std::initializer_list<std::string_view> driverLabels);
    // The path of a part inside the buckle or gun, as fixed names give it.
    static std::string inDriver(std::string_view part);
    // Sends both handles to `label`, playing or stopped.
    void handlesPlay(std::string_view label);
    void handlesStop(std::string_view label);
};

}  // namespace belts
