/*
 * Routes cards to the slot over the gun, attaches a unit to the band and returns the belt to its
 * empty state. On frame 1 it records where the band and the unit holder lie among the face's
 * children; attaching and resetting a unit then move both by those two numbers. The unit name
 * comes from the rider, and the open state of the gun is kept in the face's isActiveDecade.
 */
#include "belts/diend_belt_clip.h"

#include <array>

#include "belts/belt_face.h"
#include "belts/card_slot_clip.h"
#include "belts/sound_chain.h"
#include "root/app_root.h"

namespace belts {

// What the belt reaches by fixed names besides every belt's, in one place: its code and its
// fixedNames() read these. The unit icon also sends the band to "ununit" and the handles to "none"
// when it takes the unit off through its parent, the belt.
struct DiendBeltClip::Names {
    static constexpr std::string_view kBand = "henshinBelt.areaDriverBelt", kGun = "henshinBelt.areaDriver";
    static constexpr std::array kHandles{std::string_view("henshinBelt.activeLeftButton"),
                                         std::string_view("henshinBelt.activeRightButton")};
    static constexpr std::string_view kUnit = "unit", kUnactive = "unactive", kActive = "active";
};

// Looks up the band and both slots once at construction, so their paths and types are exercised
// before a card or unit needs them.
DiendBeltClip::DiendBeltClip(platform::ClipInit init) : BeltClip(std::move(init)) {
    (void)areaDriverBelt();
    (void)overSlot();
    (void)innerSlot();
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames DiendBeltClip::fixedNames() {
    platform::FixedNames names = BeltClip::fixedNames({});
    names.child(Names::kBand, {Names::kUnit, "ununit"}).child(Names::kGun, {Names::kUnactive});
    for (std::string_view handle : Names::kHandles) names.child(handle, {Names::kActive, "none"});
    return names;
}

platform::Clip& DiendBeltClip::areaDriverBelt() const { return descendant<platform::Clip>(Names::kBand); }
CardSlotClip& DiendBeltClip::overSlot() const { return henshinBelt().child<CardSlotClip>("areaCard"); }
CardSlotClip& DiendBeltClip::innerSlot() const {
    return gun().child<platform::Clip>("legendDriver").child<CardSlotClip>("areaCard");
}
platform::Clip& DiendBeltClip::gun() const { return descendant<platform::Clip>(Names::kGun); }

void DiendBeltClip::firstShown() {
    BeltFace& face = henshinBelt();
    // Both indices must be read while the two children are still in their original places; read
    // after changePositionUnit, they would make the reset keep the exchanged order.
    indexMc1 = face.getChildIndex(areaDriverBelt());
    indexMc2 = face.getChildIndex(face.areaUnit());
    isUnitInBelt = false;
}

void DiendBeltClip::reloadCard(const std::string& card) { overSlot().itemReload(card); }

void DiendBeltClip::setUnitToBelt() {
    BeltFace& face = henshinBelt();
    areaDriverBelt().gotoAndPlay(Names::kUnit);
    face.setUnitToBelt();
    // Depends on the indices from firstShown, so the belt must have been shown before a unit is
    // attached.
    changePositionUnit();
    // The unit "kamenriser" is the exception: the loaded card is not forgotten when it is
    // attached.
    if (rider(*this).unitName != "kamenriser") forgetCardOnAttach(overSlot(), innerSlot());
    for (std::string_view handle : Names::kHandles) descendant<platform::Clip>(handle).gotoAndPlay(Names::kActive);
    unitAttached();
}

void DiendBeltClip::changePositionUnit() {
    BeltFace& face = henshinBelt();
    // Uses recorded places, not current ones. With the band recorded at 2 and the unit holder at
    // 5, the holder is sent to 2 and then the band to 5; a second call asks for the same places
    // instead of swapping them back.
    face.setChildIndex(face.areaUnit(), indexMc1);
    face.setChildIndex(areaDriverBelt(), indexMc2);
}

void DiendBeltClip::resetPositionUnit() {
    BeltFace& face = henshinBelt();
    // With the same numbers, the band goes to 2 first and the unit holder to 5 after it.
    face.setChildIndex(areaDriverBelt(), indexMc1);
    face.setChildIndex(face.areaUnit(), indexMc2);
}

void DiendBeltClip::clearBeltData() {
    BeltFace& face = henshinBelt();
    // A gun that is already closed does not play its closing run again; the flag is cleared so
    // that the next tap on the gun opens it.
    if (face.isActiveDecade) {
        gun().gotoAndPlay(Names::kUnactive);
        face.isActiveDecade = false;
    }
    // The card may be in either slot, over the gun before its hand-over and inside after it, so
    // both are emptied.
    innerSlot().gotoAndStop("none");
    overSlot().gotoAndStop("none");
}

}  // namespace belts
