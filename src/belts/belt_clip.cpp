#include "belts/belt_clip.h"

#include "belts/belt_face.h"

namespace belts {

// What every belt reaches by fixed names, in one place: its code and its fixedNames() read these.
// The menus also send the card icon to "remove".
struct BeltClip::Names {
    static constexpr std::string_view kCardIcon = "selectCard", kUnitIcon = "selectUnit";
    static constexpr std::string_view kNone = "none", kRemove = "remove";
};

BeltClip::BeltClip(platform::ClipInit init) : Clip(std::move(init)) {
    (void)henshinBelt();
    (void)selectCard();
    (void)selectUnit();
    expectChild("beltArea");
}

platform::FixedNames BeltClip::fixedNames(std::initializer_list<std::string_view> cardIconLabels) {
    platform::FixedNames names;
    names.child(Names::kCardIcon, {Names::kNone, Names::kRemove}).child(Names::kUnitIcon, {Names::kRemove});
    if (cardIconLabels.size() > 0) names.child(Names::kCardIcon, cardIconLabels);
    return names;
}

BeltFace& BeltClip::henshinBelt() const { return child<BeltFace>("henshinBelt"); }
platform::Clip& BeltClip::selectCard() const { return child<platform::Clip>(Names::kCardIcon); }
platform::Clip& BeltClip::selectUnit() const { return child<platform::Clip>(Names::kUnitIcon); }

void BeltClip::reloadUnit(const std::string& unit) {
    henshinBelt().changeUnitDriver(unit);
    selectUnit().gotoAndStop(Names::kRemove);
}

void BeltClip::reloadCardOnUnit(const std::string& card) { henshinBelt().reloadCard(card); }

void BeltClip::setMenuCardMode(const std::string& mode) { selectCard().gotoAndStop(mode); }

void BeltClip::unitAttached() {
    selectCard().gotoAndStop(Names::kNone);
    isUnitInBelt = true;
}

}  // namespace belts
