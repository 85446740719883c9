#pragma once
// The window holding the stage: scaled to fit and letterboxed, F11 toggles full screen, mouse
// and the first finger of a touch give the stage's press, move and release in stage coordinates,
// L moves the root to its legend screen, Escape quits. Each frame (at the display's rate) hands
// HTTP answers to the stage, runs the stage up to the real time since the loop began, handles
// input and draws.
#include <cstdint>
#include <memory>
#include <string>

#include "../matrix.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {
class Stage;
}

namespace platform::sdl {

class CurlHttp;
class StagePainter;

struct WindowOptions {
    std::string title = "cardbelt";
    std::string fontPath;
    int64_t quitAfterMs = 0;  // close by itself after this long (0: run until closed)
};

class Window {
public:
    // Opens the window; std::runtime_error with SDL's reason when there is no display.
    Window(Stage& stage, WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Runs until the window is closed, Escape is pressed or quitAfterMs has passed.
    void run(CurlHttp& http);
    // Frames drawn so far.
    [[nodiscard]] int64_t framesDrawn() const { return frames_; }

private:
    void handle(const SDL_Event& event);
    [[nodiscard]] Matrix view() const;  // stage -> output pixels, for the current window size
    [[nodiscard]] Point toStage(float windowX, float windowY) const;
    void drawFrame();

    Stage& stage_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StagePainter> painter_;
    bool vsync_ = false;
    int refreshHz_ = 60;
    bool running_ = true;
    int64_t finger_ = -1;  // the touch that drives the pointer, -1 when none
    int64_t frames_ = 0;
};

}  // namespace platform::sdl
