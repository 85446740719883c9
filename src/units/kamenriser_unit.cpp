/*
 * Keeps the unit's own card record and passes cards on to the body inside it. A card arrives
 * through reloadCard(), which fills the record from the catalogue BUCKLE; the body then changes
 * that same record's flags as its taps and sound chains run, so both classes share one state.
 */
#include "units/kamenriser_unit.h"

#include "root/app_root.h"
#include "units/kamenriser_unit_body.h"

namespace units {

// What the unit reaches by fixed names, in one place: its code and its fixedNames() read these.
struct KamenriserUnit::Names {
    static constexpr std::string_view kCardIcon = "selectCard", kRemove = "remove";
};

KamenriserUnit::KamenriserUnit(platform::ClipInit init) : Clip(std::move(init)) {
    (void)itemUnit();
    expectChild(Names::kCardIcon);
    // The body plays both runs by label, so a drawing without them is refused as soon as a clip is
    // made.
    for (const char* label : {"active", "unactive"})
        if (!clipClass().frameOf(label))
            throw platform::LibraryError("class " + className() + ": the unit needs the label \"" + label + "\"");
    onFrame(1, [this] { legendMember = LegendMember{}; });
}

platform::FixedNames KamenriserUnit::fixedNames() { return platform::FixedNames().child(Names::kCardIcon, {Names::kRemove}); }

KamenriserUnitBody& KamenriserUnit::itemUnit() const { return child<KamenriserUnitBody>("itemUnit"); }
platform::Clip& KamenriserUnit::selectCard() const { return child<platform::Clip>(Names::kCardIcon); }

void KamenriserUnit::reloadCard(const std::string& card) {
    // Comes first because it clears the push-in flag, which makes the body play its insert chain
    // instead of returning early, and because that chain later reads the voices stored here.
    findInArray(card);
    itemUnit().reloadCard(card);
    selectCard().gotoAndStop(Names::kRemove);
}

void KamenriserUnit::setUnitToBelt() { gotoAndPlay("active"); }

bool KamenriserUnit::findInArray(const std::string& name) {
    for (const root::CardEntry& entry : root::appRoot(*this).BUCKLE) {
        if (entry.name != name) continue;
        root::LoadedCard& card = legendMember.itemLeft;
        card.indriver = false;
        card.name = name;
        card.legendFinalNameSound = entry.legendFinalNameSound;
        card.legendFinalHenshinSound = entry.legendFinalHenshinSound;
        card.legendFinalAttackSound = entry.legendFinalAttackSound;
        return true;
    }
    return false;
}

void KamenriserUnit::clearData() {
    legendMember.isHenshin = false;
    legendMember.isFinish = false;
    root::LoadedCard& card = legendMember.itemLeft;
    card.indriver = false;
    card.name.clear();
    card.legendFinalNameSound = nullptr;
    card.legendFinalHenshinSound = nullptr;
    card.legendFinalAttackSound = nullptr;
}

}  // namespace units
