#pragma once
// The Diend-family belt clips henshinbelt_diend and henshinbelt_diend09: the card goes to the slot
// over the gun whatever unit is named; attaching a unit exchanges the drawing places of the unit
// holder and the belt band.
#include <cstdint>

#include "belts/belt_clip.h"

namespace belts {

class CardSlotClip;

class DiendBeltClip : public BeltClip {
public:
    explicit DiendBeltClip(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    void reloadCard(const std::string& card) override;
    void setUnitToBelt() override;
    // Moves the unit holder to the band's recorded place, then the band to the unit holder's.
    void changePositionUnit() override;
    // Moves the band back to its recorded place, then the unit holder to its own.
    void resetPositionUnit() override;
    void clearBeltData() override;

    // The face's belt band, the slot over the gun and the gun's inner slot.
    [[nodiscard]] platform::Clip& areaDriverBelt() const;
    [[nodiscard]] CardSlotClip& overSlot() const;
    [[nodiscard]] CardSlotClip& innerSlot() const;

    // Drawing-order indices among the face's children, recorded when first shown: the belt band
    // `areaDriverBelt` and the unit holder `areaUnit`.
    int32_t indexMc1 = 0;
    int32_t indexMc2 = 0;

private:
    struct Names;
    void firstShown();
    // The face's gun, which holds the inner slot.
    [[nodiscard]] platform::Clip& gun() const;
};

}  // namespace belts
