#include "belts/decade_belt_clip.h"

#include "belts/belt_face.h"
#include "belts/card_slot_clip.h"
#include "belts/sound_chain.h"
#include "root/app_root.h"

namespace belts {

DecadeBeltClip::DecadeBeltClip(platform::ClipInit init) : BeltClip(std::move(init)) {
    (void)uprightSlot();
    (void)horizontalSlot();
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames DecadeBeltClip::fixedNames() {
    return BeltClip::fixedNames()
        .child("selectCard", {"disable"})
        .child("henshinBelt.areaDriver", {"unit", "ununit", "active"})
        .child("henshinBelt.activeLeftButton", {"active"})
        .child("henshinBelt.activeRightButton", {"active"});
}

void DecadeBeltClip::firstShown() {
    selectUnit().visible = false;
    isUnitInBelt = false;
    selectCard().gotoAndStop("disable");
}

CardSlotClip& DecadeBeltClip::uprightSlot() const {
    return henshinBelt().areaDriver().child<platform::Clip>("legendDriver").child<CardSlotClip>("areaCard");
}

CardSlotClip& DecadeBeltClip::horizontalSlot() const {
    return henshinBelt().areaDriver().child<platform::Clip>("legendDriverHozital").child<CardSlotClip>("areaCard");
}

void DecadeBeltClip::reloadCard(const std::string& card) {
    CardSlotClip& slot = rider(*this).unitName.empty() ? uprightSlot() : horizontalSlot();
    slot.itemReload(card);
}

void DecadeBeltClip::setUnitToBelt() {
    BeltFace& face = henshinBelt();
    face.areaDriver().gotoAndPlay("unit");
    face.setUnitToBelt();
    if (rider(*this).unitName != "kamenriser") {
        root::appRoot(*this).clearDataCardLeft();
        // The belt has forgotten its card: the slots keep their clips but draw none.
        uprightSlot().letGoOfCard();
        horizontalSlot().letGoOfCard();
    }
    selectCard().gotoAndStop("none");
    isUnitInBelt = true;
}

void DecadeBeltClip::clearBeltData() {
    BeltFace& face = henshinBelt();
    if (!face.isActiveDecade) {
        // Opens the belt without a sound, so that the next card can be pushed in.
        face.activeLeftButton().gotoAndPlay("active");
        face.activeRightButton().gotoAndPlay("active");
        face.areaDriver().gotoAndPlay("active");
        face.isActiveDecade = true;
        selectUnit().visible = true;
    }
    const bool unitOnBelt = !rider(*this).unitName.empty() && isUnitInBelt;
    (unitOnBelt ? horizontalSlot() : uprightSlot()).gotoAndStop("none");
    // The other slot keeps its frame and its card clip, but that card is no longer the belt's (it
    // is taken out, or the next card goes to the slot just emptied or replaces it): not drawn.
    (unitOnBelt ? uprightSlot() : horizontalSlot()).letGoOfCard();
}

}  // namespace belts
