#include "belts/belt_clip.h"

#include "belts/belt_face.h"

namespace belts {

BeltClip::BeltClip(platform::ClipInit init) : Clip(std::move(init)) {
    (void)henshinBelt();
    (void)selectCard();
    (void)selectUnit();
    expectChild("beltArea");
}

platform::FixedNames BeltClip::fixedNames() {
    return platform::FixedNames().child("selectCard", {"none", "remove"}).child("selectUnit", {"remove"});
}

BeltFace& BeltClip::henshinBelt() const { return child<BeltFace>("henshinBelt"); }
platform::Clip& BeltClip::selectCard() const { return child<platform::Clip>("selectCard"); }
platform::Clip& BeltClip::selectUnit() const { return child<platform::Clip>("selectUnit"); }

void BeltClip::reloadUnit(const std::string& unit) {
    henshinBelt().changeUnitDriver(unit);
    selectUnit().gotoAndStop("remove");
}

void BeltClip::reloadCardOnUnit(const std::string& card) { henshinBelt().reloadCard(card); }

void BeltClip::setMenuCardMode(const std::string& mode) { selectCard().gotoAndStop(mode); }

}  // namespace belts
