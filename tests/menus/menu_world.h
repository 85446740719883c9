#pragma once
// A headless world for the menus' tests: the shipped library with every behaviour, on the main
// screen, plus a test unit "unit_menustest" that records the cards handed to it and can stand for
// the Kamen Riser unit under its card icon. Helpers reach clips by dotted paths, tap and wait.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/behaviours.h"
#include "belts/belt_clip.h"
#include "belts/belt_holder.h"
#include "belts/belt_unit.h"
#include "menus/menu_base.h"
#include "menus/menu_panel.h"
#include "menus/unit_services.h"
#include "platform/clip.h"
#include "platform/headless/headless_backend.h"
#include "support/headless_app.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace menus_test {

// The test unit: remembers the cards it is given; its own card is "pushed in" on demand.
class RecordingUnit : public platform::Clip, public belts::BeltUnit, public menus::KamenriserCardHost {
public:
    using Clip::Clip;
    void reloadCard(const std::string& card) override { cards.push_back(card); }
    void setUnitToBelt() override {}
    [[nodiscard]] bool isCardIndriver() const override { return cardIndriver; }
    void clearData() override {
        ++clears;
        cardIndriver = false;
    }
    std::vector<std::string> cards;
    bool cardIndriver = false;
    int clears = 0;
};

inline const char* fixtureJson = R"({"clips": {
  "unit_menustest": {"children": [
    {"name": "selectCard", "class": "menuIconSelect_cardkamenriser"},
    {"name": "itemUnit", "class": "menustest_unitBody"}]},
  "menustest_unitBody": {"children": [{"name": "areaCard", "class": "menustest_unitSlot"}]},
  "menustest_unitSlot": {"frames": 2, "labels": {"none": 1, "ready": 2}, "stops": [1, 2]}
}})";

struct MenuWorld : test_support::HeadlessApp {

    MenuWorld() {
        app::registerBehaviours(library);
        library.registerClass<RecordingUnit>("unit_menustest");
        library.loadFolder(CARDBELT_LIBRARY_DIR);
        library.loadString(fixtureJson, CARDBELT_LIBRARY_DIR "/menus_test_fixture.json");
        openStage();
        stage->start("AppRoot");
        root().gotoAndStop("main");
        stage->setObserver(&log);
    }

    root::AppRoot& root() { return dynamic_cast<root::AppRoot&>(*stage->root()); }
    root::RiderMember& rider() { return root().riderMember; }

    // The object at a dotted path of instance names below the root; "#N" picks the child at N.
    template <class T = platform::Clip>
    T& at(const std::string& dottedPath) {
        platform::DisplayObject* o = stage->root();
        size_t from = 0;
        while (o) {
            size_t dot = dottedPath.find('.', from);
            std::string part = dottedPath.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            auto* c = dynamic_cast<platform::Container*>(o);
            o = !c ? nullptr : part.starts_with("#") ? c->getChildAt(std::stoi(part.substr(1))) : c->getChildByName(part);
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        auto* t = dynamic_cast<T*>(o);
        if (!t) throw std::runtime_error("no such clip at " + dottedPath);
        return *t;
    }
    [[nodiscard]] bool has(const std::string& dottedPath) {
        try {
            (void)at<platform::DisplayObject>(dottedPath);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    void tap(const std::string& dottedPath) {
        if (!stage->tapOn(at<platform::DisplayObject>(dottedPath))) throw std::runtime_error("cannot tap " + dottedPath);
    }
    void waitMs(int64_t ms) { stage->advanceMs(ms); }

    // --- the parts of the main screen
    menus::MenuPanel& panel() { return at<menus::MenuPanel>("areaMenuList"); }
    menus::MenuBase& menuBase() { return at<menus::MenuBase>("areaMenuList.menuBase"); }
    platform::Clip& logoBar() { return at("areaMenuList.menuBase.areaLogoSelect"); }
    // The class of the list on show in the list slot.
    std::string listOnShow() { return at("areaMenuList.menuBase.areaMenu.menuChildItem.#0").className(); }
    belts::BeltHolder& holder() { return at<belts::BeltHolder>("areaHenshinBelt"); }
    belts::BeltClip& belt() { return *holder().belt(); }
    platform::Clip& cardIcon() { return belt().selectCard(); }
    platform::Clip& unitIcon() { return belt().selectUnit(); }
    platform::Clip& face() { return at("areaHenshinBelt.menuChildItem.#0.henshinBelt"); }
    // The card clip class in the slot that the belt takes a menu card in; "" when it shows none.
    std::string cardInSlot(const std::string& slotPath = "areaDriver.legendDriver.areaCard") {
        auto& slot = at("areaHenshinBelt.menuChildItem.#0.henshinBelt." + slotPath);
        if (slot.currentLabel() == "none") return "";
        return at("areaHenshinBelt.menuChildItem.#0.henshinBelt." + slotPath + ".itemSentai.#0").className();
    }
    // The names of the lit logos of the bar, in drawing order.
    std::vector<std::string> litLogos() {
        std::vector<std::string> out;
        for (const auto& c : logoBar().children())
            if (auto* logo = dynamic_cast<platform::Clip*>(c.get()); logo && logo->currentLabel() == "active") out.push_back(logo->name);
        return out;
    }

    // Opens the card menu as the card icons do, and lets the list arrive.
    void openMenu(int64_t thenWaitMs = 60) {
        panel().gotoAndStop("active");
        waitMs(thenWaitMs);
    }
    // Picks a belt in the item chooser, as the belt icon and a belt button do.
    void pickBelt(const std::string& button) {
        tap("iconBelt.activeButton");
        tap("areaChangeItem." + button);
    }
    // Opens a closed Decade-family belt with its left handle.
    void openDecadeBelt() { tap("areaHenshinBelt.menuChildItem.#0.henshinBelt.buttonLeftOver"); }

    // The log lines that contain `needle`, without their times.
    [[nodiscard]] std::vector<std::string> events(const std::string& needle = "") const {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.find(needle) != std::string::npos) out.push_back(l.substr(l.find(' ') + 1));
        return out;
    }
    void clearLog() { log.lines.clear(); }
};

}  // namespace menus_test
