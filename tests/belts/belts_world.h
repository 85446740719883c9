#pragma once
// A headless run of the shipped application for the belts' tests: the shipped library and every
// behaviour, launched and taken to the main screen through the splash's play button. Cards,
// belts and units are picked the way the card menu and the item chooser pick them, through the
// root and the belt holder, so that the tests stand on the belts alone.
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/behaviours.h"
#include "belts/belt_clip.h"
#include "belts/belt_face.h"
#include "belts/belt_holder.h"
#include "belts/card_slot_clip.h"
#include "platform/headless/headless_backend.h"
#include "support/headless_app.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts_test {

// The splash's play button answers from its frame 84 on.
inline constexpr int64_t kMainScreenMs = 3500;

struct World : test_support::HeadlessApp {

    World() {
        app::registerBehaviours(library);
        library.loadFolder(CARDBELT_LIBRARY_DIR);
        openStage();
        stage->setObserver(&log);
        stage->start("AppRoot");
        stage->runUntil(kMainScreenMs * 1000);
        tap("playButton");
        if (root().currentFrame() != 2) throw std::runtime_error("the main screen did not come");
    }

    root::AppRoot& root() const { return root::appRoot(*stage->root()); }
    root::RiderMember& rider() const { return root().riderMember; }
    belts::BeltHolder& holder() const { return at<belts::BeltHolder>("areaHenshinBelt"); }
    belts::BeltClip& belt() const { return *holder().belt(); }

    // The object at a dotted path of instance names below `from` (the root by default).
    template <class T = platform::Clip>
    T& at(const std::string& dotted, const platform::Container* from = nullptr) const {
        const platform::DisplayObject* o = from ? from : stage->root();
        std::stringstream parts(dotted);
        std::string part;
        while (o && std::getline(parts, part, '.')) {
            auto* c = dynamic_cast<const platform::Container*>(o);
            o = c ? c->getChildByName(part) : nullptr;
        }
        auto* t = dynamic_cast<T*>(const_cast<platform::DisplayObject*>(o));
        if (!t) throw std::runtime_error("nothing of the expected kind at " + dotted);
        return *t;
    }
    // Below the belt clip on show: "henshinBelt.areaDriver".
    template <class T = platform::Clip>
    T& inBelt(const std::string& dotted) const {
        return at<T>(dotted, &belt());
    }

    // A tap with that clip as the target; false when it cannot take one.
    bool tap(const std::string& dotted) { return stage->tapOn(at<platform::DisplayObject>(dotted)); }
    bool tapBelt(const std::string& dotted) { return stage->tapOn(inBelt<platform::DisplayObject>(dotted)); }
    void waitMs(int64_t ms) { stage->advanceMs(ms); }
    // Waits until the virtual clock shows `ms`.
    void waitUntil(int64_t ms) { stage->runUntil(ms * 1000); }

    // The item chooser's belt pick.
    void pickBelt(const std::string& beltName) {
        stage->stopAll();
        root().clearDataCardLeft();
        rider().unitName = "";
        rider().henshinBelt = beltName;
        holder().beltReload(beltName);
        bool diend = beltName == "diend" || beltName == "diend09";
        holder().setMenuCardMode(diend ? "none" : "disable");
    }
    // The item chooser's unit pick (without the unit's start sound).
    void pickUnit(const std::string& unit) {
        if (rider().unitName == unit) return;
        stage->stopAll();
        rider().unitName = unit;
        holder().reloadUnit(unit);
    }
    // The card menu's pick of a catalogue card.
    bool loadCard(const std::string& card) {
        rider().isHenshin = false;
        if (rider().isFinish) {
            stage->stopAll();
            rider().isFinish = false;
        }
        bool found = root().findInArray(card, true);
        if (found) {
            root().clearDataDecade();
            holder().reloadCard(rider().itemLeft.name);
        }
        holder().setMenuCardMode("remove");
        return found;
    }

    // A place in the event log, and the lines after it without the connectivity probe's.
    [[nodiscard]] size_t mark() const { return log.lines.size(); }
    [[nodiscard]] std::vector<std::string> since(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < log.lines.size(); ++i)
            if (log.lines[i].find(" http.") == std::string::npos) out.push_back(log.lines[i]);
        return out;
    }
    // The sounds played after `from`, in order: each its name, with " x<n>" after one played with
    // repeat count n (a loop), so that a test sees the repeat count as well.
    [[nodiscard]] std::vector<std::string> playedSince(size_t from) const { return soundsStartedSince(from); }
};

// Paths of the Decade-family belt clip's parts.
inline const char* kUprightSlot = "henshinBelt.areaDriver.legendDriver.areaCard";
inline const char* kHorizontalSlot = "henshinBelt.areaDriver.legendDriverHozital.areaCard";
inline const char* kHorizontalBase = "henshinBelt.areaDriver.legendDriverHozital.baseDriver";
inline const char* kLeftHandle = "henshinBelt.buttonLeftOver";

}  // namespace belts_test
