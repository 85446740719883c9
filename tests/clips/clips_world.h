#pragma once
// A headless stage for the card and animation clips: the shipped clip data (every clips*.json of
// the library folder) with a small application root of its own, so the tests depend on no other
// subsystem's data. The root places the two form holders the application root shows.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "clips/register.h"
#include "platform/clip.h"
#include "platform/headless/headless_backend.h"
#include "support/headless_app.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"
#include "root/register.h"

namespace clips_test {

// The children the root declares (AppRoot::fixedNames) but for those in `placed`, which the
// fixture places itself: stand-ins on the legend screen, which these tests never show, so the
// start-up still ends at wiring the play button.
inline std::string rootParts(std::initializer_list<std::string_view> placed = {}) {
    std::string parts;
    for (std::string_view name : {"playButton", "areaHenshinBelt", "areaDecadriver", "areaLegendWeapon", "ktouchZoom", "areaNetwork",
                                  "areaForm", "areaAnimationForm", "areaMenuList", "areaChangeItem", "areaNoti",
                                  "displayLegendWeapon", "iconCardLegend"}) {
        if (std::find(placed.begin(), placed.end(), name) != placed.end()) continue;
        if (!parts.empty()) parts += ", ";
        parts += R"({"name": ")" + std::string(name) + R"(", "class": "rootPart", "frames": [3, 3]})";
    }
    return parts;
}
inline const std::string kRootPartClass =
    R"("rootPart": {"frames": 7, "labels": {"none": 1, "active": 2, "insect": 3, "driver": 4, "unit": 5, "legendwp": 6, "remove": 7},
        "stops": [1, 2, 3, 4, 5, 6, 7]})";

inline const std::string kFixtureRoot = R"({"clips": {
  "AppRoot": {"frames": 3, "stops": [1, 2, 3], "children": [
    {"name": "areaForm", "class": "Symbol5_legend", "frames": [1, 3]},
    {"name": "areaAnimationForm", "class": "areaAnimationForm", "frames": [1, 3]},
    )" + rootParts({"areaForm", "areaAnimationForm"}) +
                                        "]},\n  " + kRootPartClass + "\n}}";

// A root with none but those children, for fixtures that bring their own holders.
inline const std::string kBareRoot =
    R"({"clips": {"AppRoot": {"frames": 3, "stops": [1, 2, 3], "children": [)" + rootParts() + "]}, " + kRootPartClass + "}}";

// Loads the shipped clip data files into `library`.
inline void loadClipData(platform::Library& library) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(CARDBELT_LIBRARY_DIR)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("clips") && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) library.loadFile(f);
}

struct World : test_support::HeadlessApp {

    // `extra` is further fixture data; without `clipData` only the root data and `extra` load.
    explicit World(const std::string& extra = "", const std::string& rootData = kFixtureRoot, bool clipData = true) {
        root::registerBehaviours(library);
        clips::registerBehaviours(library);
        if (clipData) loadClipData(library);
        library.loadString(rootData, "fixture_root.json");
        if (!extra.empty()) library.loadString(extra, "fixture.json");
        openStage();
        stage->setObserver(&log);
        stage->start("AppRoot");
    }

    root::AppRoot& root() { return root::appRoot(*stage->root()); }
    root::RiderMember& rider() { return root().riderMember; }

    // Makes a clip of the class and puts it on top of the root, running its first frame.
    template <class T = platform::Clip>
    T& add(const std::string& className) {
        auto clip = stage->makeClip(className);
        auto* typed = dynamic_cast<T*>(clip.get());
        if (!typed) throw std::runtime_error(className + " is not of the expected behaviour");
        stage->root()->addChild(clip);
        return *typed;
    }

    // Runs the next `n` frame ticks.
    void ticks(int n = 1) {
        for (int i = 0; i < n; ++i) {
            const int rate = stage->options().frameRate;
            stage->runUntil((stage->ticksDone() + 1) * 1000000 / rate);
        }
    }

    // A place in the event log, and the error lines written after it (the root's own start-up
    // may write some of its own before).
    [[nodiscard]] size_t mark() const { return log.lines.size(); }
    [[nodiscard]] std::vector<std::string> errorsSince(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < log.lines.size(); ++i)
            if (log.lines[i].find(" error ") != std::string::npos) out.push_back(log.lines[i]);
        return out;
    }
};

}  // namespace clips_test
