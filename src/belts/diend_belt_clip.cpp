#include "belts/diend_belt_clip.h"

#include "belts/belt_face.h"
#include "belts/card_slot_clip.h"
#include "belts/sound_chain.h"
#include "root/app_root.h"

namespace belts {

DiendBeltClip::DiendBeltClip(platform::ClipInit init) : BeltClip(std::move(init)) {
    (void)areaDriverBelt();
    (void)overSlot();
    (void)innerSlot();
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames DiendBeltClip::fixedNames() {
    return BeltClip::fixedNames()
        .child("henshinBelt.areaDriverBelt", {"unit", "ununit"})
        .child("henshinBelt.areaDriver", {"unactive"})
        .child("henshinBelt.activeLeftButton", {"active", "none"})
        .child("henshinBelt.activeRightButton", {"active", "none"});
}

platform::Clip& DiendBeltClip::areaDriverBelt() const { return henshinBelt().child<platform::Clip>("areaDriverBelt"); }
CardSlotClip& DiendBeltClip::overSlot() const { return henshinBelt().child<CardSlotClip>("areaCard"); }
CardSlotClip& DiendBeltClip::innerSlot() const {
    return henshinBelt().areaDriver().child<platform::Clip>("legendDriver").child<CardSlotClip>("areaCard");
}

void DiendBeltClip::firstShown() {
    BeltFace& face = henshinBelt();
    indexMc1 = face.getChildIndex(areaDriverBelt());
    indexMc2 = face.getChildIndex(face.areaUnit());
    isUnitInBelt = false;
}

void DiendBeltClip::reloadCard(const std::string& card) { overSlot().itemReload(card); }

void DiendBeltClip::setUnitToBelt() {
    BeltFace& face = henshinBelt();
    areaDriverBelt().gotoAndPlay("unit");
    face.setUnitToBelt();
    changePositionUnit();
    if (rider(*this).unitName != "kamenriser") {
        root::appRoot(*this).clearDataCardLeft();
        // The belt has forgotten its card: the slots keep their clips but draw none.
        overSlot().letGoOfCard();
        innerSlot().letGoOfCard();
    }
    face.activeLeftButton().gotoAndPlay("active");
    face.activeRightButton().gotoAndPlay("active");
    selectCard().gotoAndStop("none");
    isUnitInBelt = true;
}

void DiendBeltClip::changePositionUnit() {
    BeltFace& face = henshinBelt();
    face.setChildIndex(face.areaUnit(), indexMc1);
    face.setChildIndex(areaDriverBelt(), indexMc2);
}

void DiendBeltClip::resetPositionUnit() {
    BeltFace& face = henshinBelt();
    face.setChildIndex(areaDriverBelt(), indexMc1);
    face.setChildIndex(face.areaUnit(), indexMc2);
}

void DiendBeltClip::clearBeltData() {
    BeltFace& face = henshinBelt();
    if (face.isActiveDecade) {
        face.areaDriver().gotoAndPlay("unactive");
        face.isActiveDecade = false;
    }
    innerSlot().gotoAndStop("none");
    overSlot().gotoAndStop("none");
}

}  // namespace belts
