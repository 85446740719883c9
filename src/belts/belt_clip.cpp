#include "belts/belt_clip.h"

#include "belts/belt_face.h"
#include "belts/card_slot_clip.h"
#include "clips/area_animation_parrent.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

// What every belt reaches by fixed names, in one place: its code and its fixedNames() read these.
// The menus also send the card icon to "remove". The empty card-kind animation is the one the
// animation holder shows for "none".
struct BeltClip::Names {
    static constexpr std::string_view kCardIcon = "selectCard", kUnitIcon = "selectUnit";
    static constexpr std::string_view kNone = "none", kRemove = "remove";
    static constexpr std::string_view kEmptyAnimation = "animation_none";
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
    return names.clip(Names::kEmptyAnimation);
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

void BeltClip::forgetCardOnAttach(CardSlotClip& one, CardSlotClip& other) {
    root::appRoot(*this).clearDataCardLeft();
    one.letGoOfCard();
    other.letGoOfCard();
    if (platform::Clip* animation = henshinBelt().areaAnimation().content())
        animation->drawAs(stage().library().clipClass(Names::kEmptyAnimation));
}

void BeltClip::unitAttached() {
    selectCard().gotoAndStop(Names::kNone);
    isUnitInBelt = true;
}

}  // namespace belts
