// Touch, the input the window program is made for: finger events pushed into the offscreen window
// reach the stage as presses, moves and releases of the first finger, at the stage points under
// the window's letterboxing; a second finger is ignored while the first is down.
#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/library.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"
#include "sdl_env.h"

namespace {

// back: a plate over the whole stage; left and right: two 400 px squares on it.
const char* kLib = R"({"clips": {
  "plate": {"draw": [{"shape": "rect", "w": 2048, "h": 1536}]},
  "square": {"draw": [{"shape": "rect", "w": 400, "h": 400}]},
  "touchRoot": {"children": [{"name": "back", "class": "plate"},
                             {"name": "left", "class": "square", "x": 200, "y": 300},
                             {"name": "right", "class": "square", "x": 1400, "y": 300}]}
}})";

const char* kTitle = "cardbelt touch test";

// Opening a window on the offscreen driver loads graphics libraries into this process that SDL
// unloads again, leaving allocations the sanitizers' leak check cannot attribute (the window
// program's own tests turn the leak check off for the same reason): what is allocated while the
// window opens is not checked for leaks; everything after is.
struct UncheckedForLeaks {
#if defined(__SANITIZE_ADDRESS__)
    UncheckedForLeaks() { __lsan_disable(); }
    ~UncheckedForLeaks() { __lsan_enable(); }
#endif
};

std::unique_ptr<platform::sdl::Window> openWindow(platform::Stage& stage) {
    [[maybe_unused]] UncheckedForLeaks unchecked;
    return std::make_unique<platform::sdl::Window>(sdltest::hints(), stage, platform::sdl::WindowOptions{kTitle, CARDBELT_FONT, 300});
}

SDL_Window* windowTitled(const char* title) {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::string(SDL_GetWindowTitle(w)) == title) return w;
    return nullptr;
}

TEST(Touch, TheFirstFingerDrivesTheStageAtStagePointsUnderLetterboxing) {
    sdltest::useHeadlessDrivers();

    platform::Library library;
    library.loadString(kLib, "touch.json");
    platform::SilentAudio audio;
    platform::sdl::CurlHttp http;
    platform::Stage stage(library, audio, http);
    library.validate(stage);
    auto& root = stage.start("touchRoot");

    // Every event a clip or the stage gets: "<clip>:<what>@<target> <x>,<y>" in stage px.
    std::vector<std::string> got;
    auto record = [&](const std::string& who, const char* what) {
        return [&got, who, what](platform::PointerEvent& e) {
            got.push_back(who + ":" + what + "@" + (e.target ? e.target->name : "-") + " " +
                          std::to_string(std::lround(e.stagePoint.x)) + "," + std::to_string(std::lround(e.stagePoint.y)));
        };
    };
    for (const char* name : {"left", "right"}) {
        auto* clip = root.getChildByName(name);
        ASSERT_TRUE(clip);
        clip->onPress(record(name, "press"));
        clip->onRelease(record(name, "release"));
        clip->onTap(record(name, "tap"));
        clip->onEnter(record(name, "enter"));
    }
    stage.addStageListener(root, platform::PointerType::Press, record("stage", "press"));
    stage.addStageListener(root, platform::PointerType::Release, record("stage", "release"));

    auto window = openWindow(stage);
    SDL_Window* sdlWindow = windowTitled(kTitle);
    ASSERT_TRUE(sdlWindow);
    // A wide window: the 4:3 stage is scaled to its height and centred between two bars.
    const int ww = 1000, wh = 500;
    SDL_SetWindowSize(sdlWindow, ww, wh);
    SDL_PumpEvents();
    int ow = 0, oh = 0;
    SDL_GetWindowSize(sdlWindow, &ow, &oh);
    ASSERT_EQ(ow, ww);
    ASSERT_EQ(oh, wh);
    const double scale = wh / 1536.0, bar = (ww - 2048 * scale) / 2;

    // Finger events carry window coordinates from 0 to 1.
    auto finger = [&](Uint32 type, SDL_FingerID id, double stageX, double stageY) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>((bar + stageX * scale) / ww);
        e.tfinger.y = static_cast<float>(stageY * scale / wh);
        e.tfinger.pressure = 1;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    // Finger 1 down on the left square; finger 2 comes and goes on the right one meanwhile;
    // finger 1 slides onto the right square and lifts there (no tap: it did not lift where it
    // came down). Then finger 2, now the only one, taps the left square.
    finger(SDL_FINGERDOWN, 1, 400, 500);
    finger(SDL_FINGERDOWN, 2, 1600, 500);
    finger(SDL_FINGERMOTION, 2, 1610, 510);
    finger(SDL_FINGERUP, 2, 1610, 510);
    finger(SDL_FINGERMOTION, 1, 1000, 500);
    finger(SDL_FINGERMOTION, 1, 1600, 600);
    finger(SDL_FINGERUP, 1, 1600, 600);
    finger(SDL_FINGERDOWN, 2, 300, 400);
    finger(SDL_FINGERUP, 2, 310, 410);
    // A touch on the bar left of the stage is a press and a release at a point off the stage.
    finger(SDL_FINGERDOWN, 3, -100, 800);
    finger(SDL_FINGERUP, 3, -100, 800);
    window->run(http);

    EXPECT_EQ(got, (std::vector<std::string>{
                       "left:enter@left 400,500", "left:press@left 400,500", "stage:press@left 400,500",
                       "right:enter@right 1600,600",
                       "right:release@right 1600,600", "stage:release@right 1600,600",
                       "left:enter@left 300,400", "left:press@left 300,400", "stage:press@left 300,400",
                       "left:release@left 310,410", "stage:release@left 310,410", "left:tap@left 310,410",
                       "stage:press@- -100,800", "stage:release@- -100,800",
                   }));
}

}  // namespace
