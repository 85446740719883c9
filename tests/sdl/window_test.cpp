// The window program as a user starts it: it needs a display, and with one it runs its loop.
#include "sdl_env.h"

namespace {

using sdltest::slurp;

TEST(Window, WithoutADisplayTheProgramExits1WithAMessage) {
    auto dir = sdltest::scratch();
    EXPECT_EQ(sdltest::runProgram("-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy XDG_CACHE_HOME='" + dir.string() + "'",
                  "--quit-after 2000", dir),
              1);
    EXPECT_NE(slurp(dir / "err.txt").find("cannot open a window"), std::string::npos) << slurp(dir / "err.txt");
}

// --quit-after 0 closes after the first frame; `timeout` makes a window that stays open a failure
// (exit 124) rather than a test that never ends.
TEST(Window, OnTheOffscreenDriverTheLoopRunsAndQuitsWhenTold) {
    for (const char* after : {"300", "0"}) {
        auto dir = sdltest::scratch();
        // The offscreen driver's graphics libraries are loaded and unloaded by SDL and leave
        // allocations that a leak check under the sanitizers cannot attribute; only leaks are let go.
        EXPECT_EQ(sdltest::runProgram("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 XDG_CACHE_HOME='" +
                          dir.string() + "' timeout 60",
                      std::string("--quit-after ") + after, dir),
                  0)
            << after << ": " << slurp(dir / "err.txt");
        EXPECT_NE(slurp(dir / "out.txt").find("0 advert.request"), std::string::npos) << after << ": the start-up ran";
    }
}

}  // namespace

// The loop's turns driven by hand on the offscreen driver, with time given by the test: a frame
// is drawn when what the stage draws changed or the window asks for one, never otherwise.
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr const char* kStill = R"J({"clips": {
  "Root": {"frames": 1, "children": [{"name": "lamp", "class": "Lamp", "frames": [1, 1], "x": 100, "y": 100},
                                     {"name": "spinner", "class": "Spinner", "frames": [1, 1], "x": 600, "y": 100}],
           "draw": [{"shape": "rect", "w": 2048, "h": 1536, "fill": "#202030"}]},
  "Lamp": {"frames": 2, "stops": [1, 2], "draw": [{"shape": "ellipse", "w": 200, "h": 200, "fill": "#404040", "frames": [1, 1]},
                                                  {"shape": "ellipse", "w": 200, "h": 200, "fill": "#ffd040", "frames": [2, 2]},
                                                  {"shape": "text", "y": 220, "w": 200, "h": 40, "text": "Lamp", "size": 32}]},
  "Spinner": {"frames": 4, "draw": [{"shape": "rect", "w": 80, "h": 80, "fill": "#80ff80", "frames": [1, 2]},
                                    {"shape": "rect", "w": 80, "h": 80, "fill": "#ff8080", "frames": [3, 4]}]}}})J";

class WindowTurns : public testing::Test {
protected:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        library.loadString(kStill, "window.json");
        stage = std::make_unique<platform::Stage>(library, audio, http);
        window = std::make_unique<platform::sdl::Window>(sdltest::hints(), *stage, platform::sdl::WindowOptions{"cardbelt", CARDBELT_FONT, std::nullopt});
        stage->start("Root");
    }
    platform::Clip& child(const char* name) { return stage->root()->child<platform::Clip>(name); }
    // Turns at every frame tick from `fromMs` up to `toMs`, as the loop takes them.
    void turnsUntil(int64_t fromMs, int64_t toMs) {
        for (int64_t us = fromMs * 1000; us <= toMs * 1000; us += 1000000 / 24) window->turn(nullptr, us);
    }

#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler graphicsLibrariesLeak;  // as in the program's test above
#endif
    platform::Library library;
    platform::SilentAudio audio;
    platform::headless::ScriptedHttp http;
    std::unique_ptr<platform::Stage> stage;
    std::unique_ptr<platform::sdl::Window> window;
};

TEST_F(WindowTurns, AStillScreenDrawsOnlyItsFirstFrameAndAChangeDrawsExactlyOne) {
    child("spinner").stop();
    window->turn(nullptr, 0);
    EXPECT_EQ(window->framesDrawn(), 1);
    turnsUntil(0, 10000);  // ten seconds of ticks, nothing moving
    EXPECT_EQ(window->framesDrawn(), 1);
    EXPECT_GE(window->turns(), 240);

    // Each kind of change draws one frame at the next turn, and then nothing more.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    std::vector<Change> changes{
        {"a frame", [&] { child("lamp").gotoAndStop(2); }},
        {"a position", [&] { child("lamp").matrix.tx += 10; }},
        {"a scale", [&] { child("lamp").matrix.a = 2; }},
        {"alpha", [&] { child("spinner").alpha = 0.5; }},
        {"a child added", [&] { stage->root()->addChild(stage->makeClip("Lamp")); }},
        {"a child removed", [&] { stage->root()->removeChildAt(stage->root()->numChildren() - 1); }},
        {"the child order", [&] { stage->root()->swapChildren(child("lamp"), child("spinner")); }},
        {"visibility", [&] { child("lamp").visible = false; }},
    };
    int64_t ms = 10000;
    for (const auto& c : changes) {
        int64_t before = window->framesDrawn();
        stage->event(c.apply);
        turnsUntil(ms, ms + 1000);
        ms += 1000;
        EXPECT_EQ(window->framesDrawn(), before + 1) << c.what;
    }
    // Going to the frame on show, hiding what is already hidden, or moving what is hidden
    // changes nothing drawn.
    int64_t before = window->framesDrawn();
    stage->event([&] {
        child("spinner").gotoAndStop(child("spinner").currentFrame());
        child("lamp").visible = false;
        child("lamp").matrix.tx += 50;
        stage->root()->swapChildren(child("lamp"), child("spinner"));
    });
    turnsUntil(ms, ms + 1000);
    EXPECT_EQ(window->framesDrawn(), before);
}

TEST_F(WindowTurns, AMovingClipDrawsAtItsFramesOnlyAndAResizeRedraws) {
    window->turn(nullptr, 0);
    // The spinner plays: one frame is drawn at each tick, besides the first.
    turnsUntil(0, 1000);
    int64_t moving = window->framesDrawn();
    EXPECT_EQ(moving, 1 + stage->ticksDone());
    EXPECT_GE(stage->ticksDone(), 23);
    child("spinner").stop();
    turnsUntil(1042, 3000);
    int64_t still = window->framesDrawn();
    EXPECT_EQ(still, moving);

    SDL_SetWindowSize(window->sdlWindow(), 640, 480);
    window->turn(nullptr, 3100 * 1000);
    EXPECT_EQ(window->framesDrawn(), still + 1) << "the new size is drawn";
    turnsUntil(3200, 4000);
    EXPECT_EQ(window->framesDrawn(), still + 1);
}

TEST_F(WindowTurns, ATurnSaysHowLongUntilTheNextTickIsDue) {
    // Ticks fall at k/24 s: 41666 us, 83333 us...
    EXPECT_EQ(window->turn(nullptr, 0), 41666);
    EXPECT_EQ(window->turn(nullptr, 41666), 83333 - 41666);
    EXPECT_EQ(window->turn(nullptr, 50000), 83333 - 50000);
    EXPECT_EQ(stage->ticksDone(), 1);
}

}  // namespace

// Escape in the window on the shipped library, pushed as SDL key events: with a panel open it is
// a tap on that panel's close control, so the log is the log of `tap <close control>` and the
// program runs on; with none open it quits.
#include "app/launch.h"
#include "app/scenario.h"
#include "menus/open_panel.h"

namespace {

// The application started as cardbelt-run starts it, with a script's commands run.
struct AppRun {
    AppRun(const platform::Library& library, const std::string& script) : stage(library, audio, http) {
        http.attach(stage);
        stage.setObserver(&log);
        stage.start("AppRoot");
        app::runScript(app::parseScript(script, "setup"), stage, http);
    }
    platform::SilentAudio audio;
    platform::headless::ScriptedHttp http;
    platform::headless::LineLog log;
    platform::Stage stage;
};

// A key going down, or (`repeat`) the repeat of a held key.
void pushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

constexpr const char* kMain = "wait 3500\ntap playButton\nwait 500\n";
constexpr const char* kOpenBelt = "tap areaHenshinBelt.menuChildItem.ridecard.henshinBelt.buttonLeftOver\nwait 1000\n";

TEST(WindowKeys, EscapeTapsTheTopmostOpenPanelsCloseControlAndQuitsWhenNoneIsOpen) {
    sdltest::useHeadlessDrivers();
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler graphicsLibrariesLeak;
#endif
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    struct Case {
        const char* what;
        std::string open;
        std::vector<std::string> closes;  // what each Escape taps, in order, before one quits
    };
    const std::string main = kMain;
    const std::vector<Case> cases{
        {"the splash screen", "wait 500\n", {}},
        {"the main screen", main, {}},
        {"the card menu", main + kOpenBelt + "tap areaHenshinBelt.menuChildItem.ridecard.selectCard.activeButton\nwait 50\n",
         {"areaMenuList.okButton"}},
        {"the card menu on the legend screen", main + "legend\nwait 3000\ntap iconCardLegend.activeButton\nwait 50\n",
         {"areaMenuList.okButton"}},
        {"the belt chooser", main + "tap iconBelt.activeButton\nwait 500\n", {"areaChangeItem.buttonClose"}},
        {"the unit chooser",
         main + "tap iconBelt.activeButton\ntap areaChangeItem.menuItemDiend\nwait 100\n"
                "tap areaHenshinBelt.menuChildItem.ridecard.selectUnit.activeButton\nwait 500\n",
         {"areaChangeItem.buttonClose"}},
        {"the weapon chooser", main + "tap displayLegendWeapon.activeButton\nwait 500\n", {"areaChangeItem.buttonClose"}},
        {"the notice", main + "tap iconNoti.activeButton\nwait 500\n", {"areaNoti.buttonClose"}},
        // A tap by path reaches the notice's icon under the chooser: the notice, on top, goes first.
        {"the notice over the belt chooser", main + "tap iconBelt.activeButton\ntap iconNoti.activeButton\nwait 500\n",
         {"areaNoti.buttonClose", "areaChangeItem.buttonClose"}},
    };
    for (const auto& c : cases) {
        // The same run with each close control tapped by path, a second apart.
        std::string tapped = c.open;
        for (const auto& close : c.closes) tapped += "tap " + close + "\nwait 1000\n";
        AppRun byPath(library, tapped);

        AppRun byKey(library, c.open);
        platform::sdl::Window window(sdltest::hints(), byKey.stage, {"cardbelt", CARDBELT_FONT, std::nullopt,
                                                   [&] { return menus::closeTopPanel(byKey.stage); }});
        int64_t ms = 0;
        for (const auto& close : c.closes) {
            ASSERT_NE(app::resolvePath(byKey.stage, close), nullptr) << c.what << ": " << close << " is open";
            pushKey(SDLK_ESCAPE);
            pushKey(SDLK_ESCAPE, true);  // held: the repeat neither closes another nor quits
            window.turn(nullptr, ms * 1000);  // the run up to now, then the keys
            EXPECT_TRUE(window.running()) << c.what << ": " << close;
            EXPECT_EQ(app::resolvePath(byKey.stage, close), nullptr) << c.what << ": " << close << " is closed";
            ms += 1000;
        }
        window.turn(nullptr, ms * 1000);
        EXPECT_EQ(byKey.log.lines, byPath.log.lines) << c.what;
        const size_t lines = byKey.log.lines.size();
        pushKey(SDLK_ESCAPE);
        window.turn(nullptr, ms * 1000);
        EXPECT_FALSE(window.running()) << c.what << ": with nothing open Escape quits";
        EXPECT_EQ(byKey.log.lines.size(), lines) << c.what << ": and taps nothing";
    }

    // An open panel whose close control takes no tap stays open, and Escape does nothing.
    AppRun run(library, cases[2].open);
    platform::sdl::Window window(sdltest::hints(), run.stage, {"cardbelt", CARDBELT_FONT, std::nullopt, [&] { return menus::closeTopPanel(run.stage); }});
    auto* ok = app::resolvePath(run.stage, "areaMenuList.okButton");
    ASSERT_NE(ok, nullptr);
    ok->mouseEnabled = false;
    const size_t lines = run.log.lines.size();
    pushKey(SDLK_ESCAPE);
    window.turn(nullptr, 0);
    EXPECT_TRUE(window.running());
    EXPECT_EQ(app::resolvePath(run.stage, "areaMenuList.okButton"), ok);
    EXPECT_EQ(run.log.lines.size(), lines);
}

}  // namespace
