/*
 * Gives belt faces their common parts and passes requests on to whichever unit clip sits first in
 * the unit holder. changeUnitDriver puts that clip there; setUnitToBelt and reloadCard then find
 * it again on each call, so no pointer to a replaced unit is kept.
 */
#include "belts/belt_face.h"

#include "belts/belt_clip.h"
#include "belts/belt_unit.h"
#include "clips/area_animation_parrent.h"
#include "clips/symbol_reload.h"

namespace belts {

// What every face reaches by fixed names, in one place: its code and its fixedNames() read these.
struct BeltFace::Names {
    static constexpr std::string_view kAreaDriver = "areaDriver";
};

BeltFace::BeltFace(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("areaUnit");
    expectChild(Names::kAreaDriver);
    for (const char* name : {"activeLeftButton", "activeRightButton"}) expectChild(name);
    (void)areaAnimation();
    // The frame 1 handler puts the face back to closed.
    onFrame(1, [this] { isActiveDecade = false; });
}

platform::FixedNames BeltFace::fixedNames(std::initializer_list<std::string_view> driverLabels) {
    return platform::FixedNames().child(Names::kAreaDriver, driverLabels);
}

std::string BeltFace::inDriver(std::string_view part) { return platform::FixedNames::path({Names::kAreaDriver, part}); }

// Looks exactly one level up. A face without a parent and one under another kind of clip both end
// in the throw, since the cast gives null for either.
BeltClip& BeltFace::beltClip() const {
    auto* belt = dynamic_cast<BeltClip*>(parent());
    if (!belt) throw platform::ChildNotFound(path() + " is in no belt clip");
    return *belt;
}

platform::Clip& BeltFace::areaUnit() const { return child<platform::Clip>("areaUnit"); }
platform::Clip& BeltFace::areaDriver() const { return child<platform::Clip>(Names::kAreaDriver); }
clips::areaAnimation_parrent& BeltFace::areaAnimation() const { return child<clips::areaAnimation_parrent>("areaAnimation"); }
platform::Clip& BeltFace::activeLeftButton() const { return child<platform::Clip>("activeLeftButton"); }
platform::Clip& BeltFace::activeRightButton() const { return child<platform::Clip>("activeRightButton"); }

// For "blank" the symbol is "unit_blank". A throw from here also makes BeltClip::reloadUnit skip
// its change of the unit icon.
void BeltFace::changeUnitDriver(const std::string& unit) { clips::symbolReload(areaUnit(), "unit_" + unit, "unitDriver"); }

void BeltFace::setUnitToBelt() {
    try {
        // BeltUnit is an interface apart from the display classes, so the cast asks the object
        // itself whether it implements it. What a unit did before throwing is not undone.
        if (auto* unit = dynamic_cast<BeltUnit*>(areaUnit().getChildAt(0))) unit->setUnitToBelt();
    } catch (...) {
    }
}

void BeltFace::reloadCard(const std::string& card) {
    try {
        if (auto* unit = dynamic_cast<BeltUnit*>(areaUnit().getChildAt(0))) unit->reloadCard(card);
    } catch (...) {
    }
}

// The left handle goes first; if it throws, the right one is not moved.
void BeltFace::handlesPlay(std::string_view label) {
    activeLeftButton().gotoAndPlay(label);
    activeRightButton().gotoAndPlay(label);
}

void BeltFace::handlesStop(std::string_view label) {
    activeLeftButton().gotoAndStop(label);
    activeRightButton().gotoAndStop(label);
}

}  // namespace belts
