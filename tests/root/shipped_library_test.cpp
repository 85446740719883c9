// The shipped asset library, as far as the root needs it: it loads, holds every sound and card
// back the root asks for, places the root's children on the screens that need them, and puts the
// legend driver under the zoom point.
#include <gtest/gtest.h>

#include "app/behaviours.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "platform/table.h"
#include "support/headless_app.h"
#include "root/app_root.h"
#include "root/card_backs.h"

namespace {

// Loads the real asset folder into a headless application and holds it against what the root's
// code and tables ask of it. Each test builds its own Shipped, which registers the classes, loads
// the folder and opens the stage but does not start it. The first three tests read just the
// library and the tables; the last two start AppRoot and move it between screens.
struct Shipped : test_support::HeadlessApp {

    Shipped() {
        app::registerBehaviours(library);
        library.loadFolder(CARDBELT_LIBRARY_DIR);
        openStage();
    }
};

TEST(Root_ShippedLibrary, HoldsEveryBankSoundWithItsTableDurationAndTheEntrySound) {
    Shipped s;
    platform::Table bank = platform::readTable(CARDBELT_LIBRARY_DIR "/../tables/sound_bank.tsv");
    for (const auto& row : bank.rows) {
        // The table gives the bare sound name; the library knows it with "Class" appended. The
        // pointer is asserted because the next check reads through it.
        const platform::SoundClass* cls = s.library.soundClass(row[0] + "Class");
        ASSERT_TRUE(cls) << row[0];
        EXPECT_EQ(cls->durationMs, std::stoll(row[1])) << row[0];
    }
    EXPECT_TRUE(s.library.soundClass("legendDriverSoundClass"));
}

TEST(Root_ShippedLibrary, HoldsEveryCardBackTheRootCanAskFor) {
    Shipped s;
    std::set<std::string> listed;
    platform::Table names = platform::readTable(CARDBELT_LIBRARY_DIR "/../tables/animation_names.tsv");
    for (const auto& row : names.rows)
        if (row[1] == "backside") listed.insert(row[0]);
    EXPECT_EQ(listed.size(), 28u);
    // Comparing two sets catches both directions: a listed back that no card reaches, and a card
    // that asks for a back the list lacks.
    std::set<std::string> asked;
    platform::Table catalogue = platform::readTable(CARDBELT_LIBRARY_DIR "/../tables/catalogue.tsv");
    for (const auto& row : catalogue.rows) asked.insert(root::cardBacksideFor(row[0]));
    asked.insert(root::cardBacksideFor(""));
    EXPECT_EQ(asked, listed) << "every listed back is reached by some card, and no other";
    for (const auto& back : listed) EXPECT_TRUE(s.library.clipClass(back)) << back;
}

TEST(Root_ShippedLibrary, PlacesEachChildOnTheScreensThatNeedIt) {
    Shipped s;
    const platform::ClipClass* root = s.library.clipClass("AppRoot");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->frames, 3);
    struct Need {
        const char* child;
        const char* cls;  // null: any drawn clip
        std::vector<int> screens;
    };
    // The screens are a lower bound: a child that also stands on a further screen still passes.
    const Need needs[] = {
        {"playButton", "Symbol2_splash", {1}},
        {"areaNetwork", nullptr, {1, 2, 3}},
        {"areaHenshinBelt", "areaHenshinBeltParent", {2, 3}},
        {"areaMenuList", "areaMenuList_list", {2, 3}},
        {"areaChangeItem", "Symbol39_select", {2}},
        {"areaForm", "Symbol5_legend", {2}},
        {"areaAnimationForm", "areaAnimationForm", {2}},
        {"areaNoti", "Symbol147", {2}},
        {"areaLegendWeapon", nullptr, {2, 3}},
        {"displayLegendWeapon", "menuIconSelect_weapon", {2}},
        {"areaDecadriver", "Symbol1_legend", {3}},
        {"ktouchZoom", nullptr, {3}},
    };
    for (const Need& n : needs) {
        const platform::Placement* p = root->placement(n.child);
        ASSERT_TRUE(p) << n.child;
        if (n.cls) {
            EXPECT_EQ(p->className, n.cls) << n.child;
        }
        for (int screen : n.screens) EXPECT_TRUE(p->covers(screen)) << n.child << " on screen " << screen;
    }
    // Labels the root sends its drawn children to.
    for (const auto& [cls, labels] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {root->placement("areaNetwork")->className, {"none", "active"}},
             {root->placement("ktouchZoom")->className, {"none", "active"}},
             {root->placement("areaLegendWeapon")->className, {"none", "ridebook"}}})
        for (const auto& label : labels) EXPECT_TRUE(s.library.clipClass(cls)->frameOf(label)) << cls << " " << label;
    // The splash's loop turns at frame 123, so a shorter clip would never reach the turn.
    EXPECT_GE(s.library.clipClass("Symbol2_splash")->frames, 123);
}

TEST(Root_ShippedLibrary, StartsAndReachesEveryScreen) {
    Shipped s;
    platform::headless::LineLog log;
    s.stage->setObserver(&log);
    s.stage->start("AppRoot");
    auto& root = dynamic_cast<root::AppRoot&>(*s.stage->root());
    EXPECT_EQ(root.soundBank.size(), 646u);
    EXPECT_EQ(root.BUCKLE.size(), 376u);
    // Anywhere on the start screen but the notice, a tap lands on the splash.
    EXPECT_EQ(s.stage->hitTest({1024, 768}), root.getChildByName("playButton"));
    // Tick 83 at 24 frames a second, 3458333 in integer division. The splash then shows frame 84,
    // the first on which a tap leads on.
    s.stage->runUntil(83 * 1000000 / 24);
    s.stage->press({1024, 768});
    s.stage->release({1024, 768});
    EXPECT_EQ(root.currentFrame(), 2);
    root.gotoAndStop(3);
    EXPECT_EQ(root.currentFrame(), 3);
    // The log was attached before the start, so this covers errors from the start-up as well as
    // from both screen changes.
    for (const auto& l : log.lines) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}

TEST(Root_ShippedLibrary, TheZoomPointLiesOnTheLegendDriver) {
    Shipped s;
    s.stage->start("AppRoot");
    auto& root = *s.stage->root();
    root.gotoAndStop(3);
    platform::DisplayObject* driver = root.getChildByName("areaDecadriver");
    ASSERT_TRUE(driver);
    platform::DisplayObject* hit = s.stage->hitTest(root::AppRoot::zoomPoint);
    bool onDriver = false;
    // The hit may be a clip deep inside the driver, so the walk goes up through the parents and
    // accepts the driver at any level. With no hit the loop does not run and the check fails.
    for (platform::DisplayObject* o = hit; o; o = o->parent()) onDriver |= o == driver;
    EXPECT_TRUE(onDriver) << "hit: " << (hit ? hit->path() : "nothing");
}

}  // namespace
