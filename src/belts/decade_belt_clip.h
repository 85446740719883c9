#pragma once
// The Decade-family belt clips henshinbelt_decade, henshinbelt_decade09 and henshinbelt_darkdecade:
// the card goes to the upright circle's slot, or to the horizontal circle's while a unit is named.
#include "belts/belt_clip.h"

namespace belts {

class CardSlotClip;

class DecadeBeltClip : public BeltClip {
public:
    explicit DecadeBeltClip(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    void reloadCard(const std::string& card) override;
    void setUnitToBelt() override;
    void clearBeltData() override;

    [[nodiscard]] CardSlotClip& uprightSlot() const;
    [[nodiscard]] CardSlotClip& horizontalSlot() const;

private:
    struct Names;
    void firstShown();
    // The face's buckle, which holds both slots.
    [[nodiscard]] platform::Clip& buckle() const;
};

}  // namespace belts
