#pragma once
// The shipped application on the main screen with the Kamen Riser unit fitted to a belt, and
// short names for the unit's parts and its taps.
#include <string>
#include <vector>

#include "belts/belts_world.h"
#include "units/kamenriser_unit.h"
#include "units/kamenriser_unit_body.h"

namespace kamenriser_test {

struct RiserWorld : belts_test::World {
    explicit RiserWorld(const std::string& beltName = "decade") {
        pickBelt(beltName);
        pickUnit("kamenriser");
    }

    units::KamenriserUnit& unit() const { return inBelt<units::KamenriserUnit>("henshinBelt.areaUnit.unitDriver"); }
    units::KamenriserUnitBody& body() const { return unit().itemUnit(); }
    units::LegendMember& record() const { return unit().legendMember; }

    bool tapBase() { return stage->tapOn(body().child<platform::DisplayObject>("baseKtouch")); }
    bool tapHand() { return stage->tapOn(body().handTouch()); }
    // A pick in the unit's card list, as the belt holder hands it on.
    void pickCard(const std::string& card) { holder().reloadCardOnUnit(card); }

    // The sounds started after `from`, each as its name, with "x<n>" after a repeated one.
    [[nodiscard]] std::vector<std::string> startedSince(size_t from) const { return soundsStartedSince(from); }
    [[nodiscard]] bool stoppedAllSince(size_t from) const {
        for (size_t i = from; i < log.lines.size(); ++i)
            if (log.lines[i].find(" sound.stopall") != std::string::npos) return true;
        return false;
    }
};

// The name of a catalogue voice as the event log shows it; empty for none.
inline std::string voiceName(const root::SoundRef& sound) { return sound ? sound->displayName() : ""; }

// The first catalogue record of that name.
inline const root::CardEntry& entryOf(const root::AppRoot& root, const std::string& name) {
    for (const auto& e : root.BUCKLE)
        if (e.name == name) return e;
    throw std::runtime_error("no catalogue record " + name);
}

}  // namespace kamenriser_test
