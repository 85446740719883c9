#pragma once
// The window holding the stage: scaled to fit and letterboxed, F11 toggles full screen, mouse
// and the first finger of a touch give the stage's press, move and release in stage coordinates,
// L moves the root to its legend screen, Escape is offered to the application first and quits
// when the application leaves it. Each turn of the loop hands HTTP answers
// to the stage, runs the stage up to the real time since the loop began and handles input; it
// draws only when what the stage draws has changed or the window was resized, exposed or put
// in or out of full screen, then sleeps until the next event or the next thing the stage has
// due. With no display (the offscreen or dummy video driver) it draws with SDL's software
// renderer into plain memory rather than through a GL context nobody sees.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "../matrix.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {
class Stage;
}

namespace platform::sdl {

class CurlHttp;
class SdlHints;
class StagePainter;

// The window's size when it opens on a display whose usable area is usableW x usableH: the stage
// scaled to fit nine tenths of it (1024 x 768 when the area is not known, given as 0 x 0).
[[nodiscard]] std::pair<int, int> openingSize(double stageW, double stageH, int usableW, int usableH);
// Stage coordinates to output pixels for an output of outW x outH: scaled to fit, centred.
[[nodiscard]] Matrix fitView(double stageW, double stageH, int outW, int outH);

struct WindowOptions {
    std::string title = "cardbelt";
    std::string fontPath;
    // Close by itself after this long, 0 after the first frame; none: run until closed.
    std::optional<int64_t> quitAfterMs;
    // Escape is handed to this first, inside the loop's turn; returning true keeps the window
    // open. With none, or when it returns false, Escape closes the window.
    std::function<bool()> onEscape = {};
};

class Window {
public:
    // Opens the window, once SDL's hints are set; std::runtime_error with SDL's reason when there
    // is no display.
    Window(const SdlHints& hints, Stage& stage, WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Runs until the window is closed, Escape is pressed and left to the window, or quitAfterMs
    // has passed.
    void run(CurlHttp& http);
    // One turn of the loop at `elapsedUs` since the loop began (the stage's time is then its time
    // at the first turn plus that): answers from `http` (may be null), the stage run up to then,
    // the queued events, and a frame when one is needed. Returns the microseconds until the
    // stage has something due. run() is these turns with the sleeps between them.
    int64_t turn(CurlHttp* http, int64_t elapsedUs);
    [[nodiscard]] bool running() const { return running_; }
    // Draws and presents one frame now, whatever changed (benchmarks).
    void drawFrame();
    // Sleeps up to `us` or until an event arrives or wake() is called. On a display this is
    // SDL's own wait; SDL has none for the offscreen and dummy drivers (it would poll every
    // millisecond), and they deliver no input, so there the loop sleeps until woken.
    void sleep(int64_t us);
    // Ends a sleep early; any thread.
    void wake();
    // Frames drawn and turns of the loop taken so far (tests).
    [[nodiscard]] int64_t framesDrawn() const { return frames_; }
    [[nodiscard]] int64_t turns() const { return turns_; }
    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }

private:
    void handle(const SDL_Event& event);
    [[nodiscard]] Matrix view() const;  // stage -> output pixels, for the current window size
    [[nodiscard]] Point toStage(float windowX, float windowY) const;

    Stage& stage_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StagePainter> painter_;
    bool running_ = true;
    bool headless_ = false;   // the offscreen or dummy driver
    std::mutex wakeMutex_;
    std::condition_variable wakeCv_;
    bool woken_ = false;
    bool redraw_ = true;      // the window needs a frame whatever the stage did
    int64_t base_ = -1;       // the stage's time at the first turn
    int64_t finger_ = -1;  // the touch that drives the pointer, -1 when none
    int64_t frames_ = 0;
    int64_t turns_ = 0;
};

}  // namespace platform::sdl
