#pragma once
// A headless world for the root's tests: a small fixture library with the root's own classes and
// stand-ins for the belt holder and the legend driver that behave as the root expects of them,
// the bank's sounds taken from the shipped sound table, and helpers to tap and wait.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/headless/headless_backend.h"
#include "support/headless_app.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "platform/table.h"
#include "root/app_root.h"
#include "root/register.h"
#include "root/services.h"

namespace root_test {

// The belt holder stand-in: counts its clearBeltData calls.
class FixtureBeltHolder : public platform::Clip, public root::BeltClearing {
public:
    using Clip::Clip;
    void clearBeltData() override { ++clears; }
    int clears = 0;
};

// The legend driver stand-in: counts its clearLegendData calls.
class FixtureLegendFace : public platform::Clip, public root::LegendClearing {
public:
    using Clip::Clip;
    void clearLegendData() override { ++clears; }
    int clears = 0;
};

// The legend driver's card slot: entering "none" closes it.
class FixtureLegendSlot : public platform::Clip {
public:
    explicit FixtureLegendSlot(platform::ClipInit init) : Clip(std::move(init)) {
        onFrame("none", [this] { isActiveCard = false; });
    }
    bool isActiveCard = false;
};

struct FixtureOptions {
    bool playButton = true;             // the play button is the splash; else a plain clip
    bool ripple = true;                 // the library has symClick
    bool entrySound = true;             // the library has legendDriverSoundClass
    std::string missingSound;           // a bank sound the library lacks
    bool allBacksides = true;           // every card back; else only the default one
};

inline std::string fixtureJson(const FixtureOptions& o) {
    std::string children = R"({"name": "playButton", "class": ")";
    children += o.playButton ? "Symbol2_splash" : "twoState";
    children += R"(", "frames": [1, 1], "x": 100, "y": 100},
        {"name": "areaHenshinBelt", "class": "areaHenshinBeltParent", "frames": [2, 3], "x": 300, "y": 200},
        {"name": "areaDecadriver", "class": "Symbol1_legend", "frames": [3, 3], "x": 524, "y": 400},
        {"name": "areaLegendWeapon", "class": "weaponArea", "frames": [2, 3]},
        {"name": "ktouchZoom", "class": "zoomToggle", "frames": [3, 3], "x": 1840, "y": 1340},
        {"name": "areaNetwork", "class": "notice", "frames": [1, 3]})";
    // The children other clips reach through the root, which it declares: stand-ins without a
    // drawing on the legend screen.
    for (const char* name :
         {"areaForm", "areaAnimationForm", "areaMenuList", "areaChangeItem", "areaNoti", "displayLegendWeapon", "iconCardLegend"})
        children += std::string(",\n        {\"name\": \"") + name + R"(", "class": "standIn", "frames": [3, 3]})";
    std::string clips = R"(
      "AppRoot": {"frames": 3, "children": [)" + children + R"(]},
      "Symbol2_splash": {"frames": 123, "draw": [{"shape": "rect", "w": 400, "h": 300}]},
      "areaHenshinBeltParent": {"draw": [{"shape": "rect", "w": 1200, "h": 1000}]},
      "Symbol1_legend": {"draw": [{"shape": "rect", "w": 1000, "h": 1000}], "children": [
        {"name": "activeLeftButton", "class": "twoState"}, {"name": "activeRightButton", "class": "twoState"},
        {"name": "areaDriver", "class": "driverHolder"}]},
      "driverHolder": {"frames": 7, "labels": {"active": 2, "unactive": 5}, "stops": [1, 4, 7],
        "children": [{"name": "legendDriver", "class": "Symbol3_legend"}]},
      "Symbol3_legend": {"children": [
        {"name": "legendDoor1", "class": "twoState"}, {"name": "legendDoor2", "class": "twoState"},
        {"name": "areaCard", "class": "Symbol248_legend"}]},
      "Symbol248_legend": {"frames": 3, "labels": {"none": 1, "legendOpen": 2, "legendIndriver": 3}, "stops": [1, 2, 3],
        "children": [{"name": "cardBackside", "class": "backHolder"}]},
      "backHolder": {"children": [{"name": "rider", "class": "backside_kamenrider"}]},
      "twoState": {"frames": 2, "labels": {"none": 1, "active": 2}, "stops": [1, 2]},
      "weaponArea": {"frames": 2, "labels": {"none": 1, "ridebook": 2}, "stops": [1, 2]},
      "zoomToggle": {"frames": 2, "labels": {"none": 1, "active": 2}, "stops": [1, 2],
        "draw": [{"shape": "rect", "w": 160, "h": 140}]},
      "notice": {"frames": 2, "labels": {"none": 1, "active": 2}, "stops": [1, 2]},
      "standIn": {"frames": 7, "labels": {"none": 1, "active": 2, "insect": 3, "driver": 4, "unit": 5, "legendwp": 6, "remove": 7},
        "stops": [1, 2, 3, 4, 5, 6, 7]})";
    if (o.ripple) clips += R"(, "symClick": {"frames": 6, "stops": [6], "draw": [{"shape": "ellipse", "x": -20, "y": -20, "w": 40, "h": 40}]})";
    if (!o.allBacksides) clips += R"(, "backside_kamenrider": {})";
    std::string sounds = o.entrySound ? R"("legendDriverSoundClass": {"durationMs": 3000})" : "";
    return "{\"clips\": {" + clips + "}, \"sounds\": {" + sounds + "}}";
}

struct RootWorld : test_support::HeadlessApp {

    explicit RootWorld(const FixtureOptions& o = {}) {
        root::registerBehaviours(library);
        library.registerClass<FixtureBeltHolder>("areaHenshinBeltParent");
        library.registerClass<FixtureLegendFace>("Symbol1_legend");
        library.registerClass<FixtureLegendSlot>("Symbol248_legend");
        // Named as a file of the shipped library, so the root finds the shipped tables.
        library.loadString(fixtureJson(o), CARDBELT_LIBRARY_DIR "/root_fixture.json");
        if (o.allBacksides) library.loadFile(CARDBELT_LIBRARY_DIR "/root_backsides.json");
        platform::Table bank = platform::readTable(CARDBELT_LIBRARY_DIR "/../tables/sound_bank.tsv");
        for (const auto& row : bank.rows)
            if (row[0] != o.missingSound) library.addSound({row[0] + "Class", "sound_bank.tsv", std::stoll(row[1]), {}});
        openStage();
        stage->setObserver(&log);
    }

    root::AppRoot& start() {
        stage->start("AppRoot");
        return root();
    }
    root::AppRoot& root() { return dynamic_cast<root::AppRoot&>(*stage->root()); }

    // The clip at a dotted path of instance names below the root.
    template <class T = platform::Clip>
    T& at(const std::string& dottedPath) {
        platform::DisplayObject* o = stage->root();
        size_t from = 0;
        for (;;) {
            size_t dot = dottedPath.find('.', from);
            auto* c = dynamic_cast<platform::Container*>(o);
            o = c ? c->getChildByName(dottedPath.substr(from, dot == std::string::npos ? std::string::npos : dot - from)) : nullptr;
            if (!o || dot == std::string::npos) break;
            from = dot + 1;
        }
        auto* t = dynamic_cast<T*>(o);
        if (!t) throw std::runtime_error("no clip at " + dottedPath);
        return *t;
    }
    [[nodiscard]] bool has(const std::string& name) { return stage->root()->getChildByName(name) != nullptr; }

    void tapAt(platform::Point p) {
        stage->press(p);
        stage->release(p);
    }
    void waitMs(int64_t ms) { stage->advanceMs(ms); }
    // Runs up to and including frame tick n (tick 0 is the start).
    void waitForTick(int n) { stage->runUntil(n * int64_t{1000000} / stage->options().frameRate); }

    // The log lines that contain `needle`, without their times.
    [[nodiscard]] std::vector<std::string> events(const std::string& needle) const {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.find(needle) != std::string::npos) out.push_back(l.substr(l.find(' ') + 1));
        return out;
    }
    [[nodiscard]] std::vector<std::string> ripples() const {
        std::vector<std::string> out;
        for (const auto& c : stage->root()->children())
            if (c->name == "symClick") out.push_back(std::to_string(static_cast<int>(c->matrix.tx)) + "," + std::to_string(static_cast<int>(c->matrix.ty)));
        return out;
    }
};

}  // namespace root_test
