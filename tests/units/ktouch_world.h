#pragma once
// A headless world for the touch-panel units' tests: the shipped library with every behaviour, on
// the main screen, with a belt picked and a touch-panel unit fitted through the application's own
// road. Helpers reach the unit, its body and its panel, tap and sweep, and read the sounds played.
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/launch.h"
#include "belts/belt_holder.h"
#include "platform/stage.h"
#include "root/app_root.h"
#include "support/headless_app.h"
#include "units/ktouch_unit.h"
#include "units/led_panel.h"

namespace ktouch_test {

struct KtouchWorld : test_support::HeadlessApp {
    KtouchWorld() {
        app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
        openStage();
        stage->start("AppRoot");
        stage->event([&] { root().gotoAndStop("main"); });
        stage->setObserver(&log);
    }

    root::AppRoot& root() { return dynamic_cast<root::AppRoot&>(*stage->root()); }

    // Picks the belt and fits the unit as the item chooser does.
    void fit(const std::string& belt, const std::string& unit) {
        stage->event([&] {
            auto& holder = root().child<belts::BeltHolder>("areaHenshinBelt");
            root().riderMember.henshinBelt = belt;
            holder.beltReload(belt);
            root().riderMember.unitName = unit;
            holder.reloadUnit(unit);
        });
    }

    units::KtouchUnitClip& unit() {
        auto& holder = root().child<platform::Container>("areaHenshinBelt");
        auto& belt = holder.child<platform::Container>("menuChildItem").childAt<platform::Container>(0);
        return belt.child<platform::Container>("henshinBelt").child<platform::Container>("areaUnit").childAt<units::KtouchUnitClip>(0);
    }
    units::KtouchUnitBody& body() { return unit().itemUnit(); }
    units::LedTouchPanel& panel() {
        auto* p = dynamic_cast<units::LedTouchPanel*>(body().areaLed().onShow());
        if (!p) throw std::runtime_error("no panel on show");
        return *p;
    }

    // Fits the unit, hands it the card as the unit's list does and taps the slot.
    units::LedTouchPanel& openPanel(const std::string& belt, const std::string& unitName, const std::string& card) {
        fit(belt, unitName);
        stage->event([&] { root().child<belts::BeltHolder>("areaHenshinBelt").reloadCardOnUnit(card); });
        tap(body().areaCard());
        stage->advanceMs(2000);
        return panel();
    }

    bool tap(platform::DisplayObject& o) { return stage->tapOn(o); }
    bool tap(const std::string& child) { return tap(panel().child<platform::DisplayObject>(child)); }
    void press(const std::string& child) { stage->press(stage->drawnCentre(panel().child<platform::DisplayObject>(child))); }
    void move(const std::string& child) { stage->move(stage->drawnCentre(panel().child<platform::DisplayObject>(child))); }
    void release() { stage->release({2000, 40}); }

    std::string label(const std::string& child) { return panel().child<platform::Clip>(child).currentLabel(); }
    std::string ledOnShow() {
        auto* led = panel().areaLed().onShow();
        return led ? led->className() : "";
    }
    std::vector<std::string> lit() {
        std::vector<std::string> names;
        for (const auto& c : panel().children())
            if (auto* clip = dynamic_cast<platform::Clip*>(c.get()); clip && clip->currentLabel() == "active")
                names.push_back(clip->name);
        return names;
    }

    // The sounds started since the log had `mark` lines ("name", or "name x<repeat>" for a loop),
    // with "stopall" where all sound was stopped.
    std::vector<std::string> plays(size_t mark = 0) const { return soundsStartedSince(mark, true); }
    size_t mark() const { return log.lines.size(); }
};

}  // namespace ktouch_test
