#include "belts/decade_belt_clip.h"

#include <array>

#include "belts/belt_face.h"
#include "belts/card_slot_clip.h"
#include "belts/sound_chain.h"
#include "root/app_root.h"

namespace belts {

// What the belt reaches by fixed names besides every belt's, in one place: its code and its
// fixedNames() read these. The unit icon also sends the buckle to "ununit" when it takes the unit
// off through its parent, the belt.
struct DecadeBeltClip::Names {
    static constexpr std::string_view kDisable = "disable";
    static constexpr std::string_view kBuckle = "henshinBelt.areaDriver";
    static constexpr std::array kHandles{std::string_view("henshinBelt.activeLeftButton"),
                                         std::string_view("henshinBelt.activeRightButton")};
    static constexpr std::string_view kUnit = "unit", kActive = "active";
};

DecadeBeltClip::DecadeBeltClip(platform::ClipInit init) : BeltClip(std::move(init)) {
    (void)uprightSlot();
    (void)horizontalSlot();
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames DecadeBeltClip::fixedNames() {
    platform::FixedNames names = BeltClip::fixedNames({Names::kDisable});
    names.child(Names::kBuckle, {Names::kUnit, "ununit", Names::kActive});
    for (std::string_view handle : Names::kHandles) names.child(handle, {Names::kActive});
    return names;
}

void DecadeBeltClip::firstShown() {
    selectUnit().visible = false;
    isUnitInBelt = false;
    selectCard().gotoAndStop(Names::kDisable);
}

platform::Clip& DecadeBeltClip::buckle() const { return descendant<platform::Clip>(Names::kBuckle); }

CardSlotClip& DecadeBeltClip::uprightSlot() const {
    return buckle().child<platform::Clip>("legendDriver").child<CardSlotClip>("areaCard");
}

CardSlotClip& DecadeBeltClip::horizontalSlot() const {
    return buckle().child<platform::Clip>("legendDriverHozital").child<CardSlotClip>("areaCard");
}

void DecadeBeltClip::reloadCard(const std::string& card) {
    CardSlotClip& slot = rider(*this).unitName.empty() ? uprightSlot() : horizontalSlot();
    slot.itemReload(card);
}

void DecadeBeltClip::setUnitToBelt() {
    buckle().gotoAndPlay(Names::kUnit);
    henshinBelt().setUnitToBelt();
    if (rider(*this).unitName != "kamenriser") forgetCardOnAttach(uprightSlot(), horizontalSlot());
    unitAttached();
}

void DecadeBeltClip::clearBeltData() {
    BeltFace& face = henshinBelt();
    if (!face.isActiveDecade) {
        // Opens the belt without a sound, so that the next card can be pushed in.
        for (std::string_view handle : Names::kHandles) descendant<platform::Clip>(handle).gotoAndPlay(Names::kActive);
        buckle().gotoAndPlay(Names::kActive);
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
