#pragma once
// What the rest of the application sees of a belt: the belt clip henshinbelt_<belt> with its face
// `henshinBelt`, card icon `selectCard`, unit icon `selectUnit` and unit flag, and the operations
// the belt holder forwards to it. None of them catches a failure: the holder does.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace belts {

class BeltFace;
class CardSlotClip;

class BeltClip : public platform::Clip {
public:
    explicit BeltClip(platform::ClipInit init);

    // The fitted unit has been attached (its setUnitToBelt has run); false when first shown.
    bool isUnitInBelt = false;

    [[nodiscard]] BeltFace& henshinBelt() const;
    [[nodiscard]] platform::Clip& selectCard() const;
    [[nodiscard]] platform::Clip& selectUnit() const;

    // Shows the card in the slot this belt takes a menu card in.
    virtual void reloadCard(const std::string& card) = 0;
    // Has the face put "unit_<unit>" in its unit holder, then sets the unit icon to "remove".
    void reloadUnit(const std::string& unit);
    // Attaches the fitted unit.
    virtual void setUnitToBelt() = 0;
    // Only the Diend family reorders its unit holder and belt band; elsewhere these do nothing.
    virtual void changePositionUnit() {}
    virtual void resetPositionUnit() {}
    // Hands the card to the fitted unit, through the face.
    void reloadCardOnUnit(const std::string& card);
    // Empties the belt's slots (the Decade family opens a closed belt first, the Diend family
    // closes an open slide).
    virtual void clearBeltData() = 0;
    // The card icon goes to the label `mode` and stops.
    void setMenuCardMode(const std::string& mode);

protected:
    struct Names;
    // What every belt reaches by fixed names, with the family's own labels of the card icon.
    static platform::FixedNames fixedNames(std::initializer_list<std::string_view> cardIconLabels);
    // The end of every family's attach: the card icon goes to "none" and the unit is in the belt.
    void unitAttached();
    // The attach of every unit but the Kamen Riser forgets the loaded card. Both slots keep their
    // card clips and the card-kind animation holder its animation, at their frames, but none of
    // them is drawn: the slots draw their placeholders, the holder its empty animation.
    void forgetCardOnAttach(CardSlotClip& one, CardSlotClip& other);
};

}  // namespace belts
