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
