/*
 * Runs a stage inside an SDL window. The constructor brings up video, window, renderer and painter
 * in that order, and the destructor takes them down in reverse. run() alternates turn(), which
 * advances the stage, handles queued events and draws if needed, with sleep() for the time turn()
 * returned. Drawing and pointer input share the matrix from view(), one way and inverted, so a
 * click lands on what is drawn under it. Only woken_ is guarded by a mutex; wake() is the entry
 * meant for other threads, the rest belongs to the loop's thread.
 */
#include "window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "../diagnostics.h"
#include "../stage.h"
#include "curl_http.h"
#include "sdl_hints.h"
#include "stage_painter.h"

namespace platform::sdl {

namespace {
// Why no display answered: the one the environment names when it names one.
std::string noDisplay() {
    // Gives the variable's value in quotes, or an empty string when it is unset or blank, so the
    // empty() tests below mean "not named".
    auto named = [](const char* variable) {
        const char* v = SDL_getenv(variable);
        std::string out;
        if (v && *v) {
            out += '"';
            out += v;
            out += '"';
        }
        return out;
    };
    const std::string xDisplay = named("DISPLAY"), wayland = named("WAYLAND_DISPLAY");
    std::string why;
    if (!xDisplay.empty() && !wayland.empty()) {
        why = "neither the display ";
        why += xDisplay;
        why += " nor the Wayland display ";
        why += wayland;
        why += " can be reached";
    } else if (!xDisplay.empty() || !wayland.empty()) {
        why = xDisplay.empty() ? "the Wayland display " : "the display ";
        why += xDisplay.empty() ? wayland : xDisplay;
        why += " cannot be reached";
    } else {
        why = "no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
    }
    return why;
}
}  // namespace

// The tighter direction sets the scale: a stage of 800 x 600 on a usable 2000 x 1000 gives
// min(1800 / 800, 900 / 600) = 1.5, so 1200 x 900.
std::pair<int, int> openingSize(double stageW, double stageH, int usableW, int usableH) {
    if (usableW <= 0 || usableH <= 0) return {1024, 768};
    double fit = std::min(usableW * 0.9 / stageW, usableH * 0.9 / stageH);
    // The minimums apply to each side separately, so on a tiny display the window may lose the
    // stage's proportions; fitView then leaves bars.
    return {std::max(320, static_cast<int>(stageW * fit)), std::max(240, static_cast<int>(stageH * fit))};
}

Matrix fitView(double stageW, double stageH, int outW, int outH) {
    // The smaller ratio keeps the whole stage visible. For 800 x 600 in 1920 x 1080, s is 1.8 and
    // the stage is 1440 wide, leaving a bar of 240 at each side. The shift is in output pixels, so
    // scaling has to apply before it.
    double s = std::min(outW / stageW, outH / stageH);
    return Matrix::translation((outW - stageW * s) / 2, (outH - stageH * s) / 2) * Matrix::scaling(s, s);
}

// Keeps a reference to the stage, which must outlive the window. A constructor that throws gets no
// destructor call, so the failure checks below release by hand what was opened before them.
Window::Window(const SdlHints& hints, Stage& stage, WindowOptions options) : stage_(stage), options_(std::move(options)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // With no display SDL falls back to a driver that draws nowhere; that is only wanted when asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that draws nowhere is accepted only if SDL_VIDEODRIVER names exactly the driver in
    // use. SDL reported no error in this case, so the reason is built by noDisplay().
    if (hints.drawsNowhere() && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::string message = "cannot open a window: ";
        message += noDisplay();
        throw std::runtime_error(message);
    }
    SDL_Rect usable{0, 0, 0, 0};
    // A failed query becomes 0 x 0, which openingSize answers with its fixed size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    auto [w, h] = openingSize(stage_.options().width, stage_.options().height, usable.w, usable.h);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        // The text is copied before the cleanup, since later SDL calls may replace it.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + why);
    }
    headless_ = hints.drawsNowhere();
    // Without a display, SDL's software renderer draws into plain memory (SdlHints says when).
    if (hints.softwareRenderer()) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // Each further attempt runs only while there is no renderer yet: accelerated and synchronised
    // to the display first, then software as the last resort.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot draw in the window: " + why);
    }
    painter_ = std::make_unique<StagePainter>(renderer_, options_.fontPath);
    // A font problem is reported but does not keep the window from opening.
    if (!painter_->fontError().empty()) diagnostics::say(painter_->fontError());
}

Window::~Window() {
    // The painter was given the renderer, so it goes first; left to member destruction it would
    // outlive it.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Worked out afresh on each call, so a resize leaves no stale matrix behind.
Matrix Window::view() const {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return fitView(stage_.options().width, stage_.options().height, ow, oh);
}

Point Window::toStage(float windowX, float windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Window units and output pixels can differ: at x = 100 in a window 800 wide with 1600 pixels
    // of output, the pixel is 200. The result is not clamped, so a point in the bars falls outside
    // the stage.
    return view().inverted().apply({windowX * ow / std::max(1, ww), windowY * oh / std::max(1, wh)});
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        // Only a flag is set; turn() draws after the queue is empty, so a burst of resizes costs
        // one frame.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            redraw_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        // Ignoring repeats keeps a held F11 from flipping the mode over and over.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE) {
            if (!options_.onEscape || !options_.onEscape()) running_ = false;
        } else if (e.key.keysym.sym == SDLK_F11) {
            bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            redraw_ = true;
        } else if (e.key.keysym.sym == SDLK_l) {
            // Shorter roots have no frame 3 and are left alone. The jump goes through event() so
            // that failures are reported and dropped objects freed.
            if (Clip* root = stage_.root(); root && root->totalFrames() >= 3)
                stage_.event([&] { root->gotoAndStop(3); });
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking those too would
        // press twice. A real mouse is ignored while a finger holds the pointer.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0)
            stage_.press(toStage(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0)
            stage_.release(toStage(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0)
            stage_.move(toStage(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // If finger 5 is down when finger 6 lands, 6 is ignored, and stays so after 5 lifts until
        // it touches down again.
        if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = e.tfinger.fingerId;
        if (e.tfinger.fingerId != finger_) break;  // only the first finger counts
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // Touch positions are fractions of the window, so they are scaled to window units for
        // toStage.
        Point p = toStage(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        if (e.type == SDL_FINGERDOWN) stage_.press(p);
        else if (e.type == SDL_FINGERMOTION) stage_.move(p);
        else {
            finger_ = -1;
            stage_.release(p);
        }
        break;
    }
    default:
        break;
    }
}

void Window::drawFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    Matrix m = view();
    Point a = m.apply({0, 0}), b = m.apply({stage_.options().width, stage_.options().height});
    // The corner is truncated and the size rounded to the nearest pixel.
    SDL_Rect area{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x + 0.5),
                  static_cast<int>(b.y - a.y + 0.5)};
    SDL_RenderSetClipRect(renderer_, &area);  // nothing spills into the letterbox bars
    painter_->draw(stage_, m);
    SDL_RenderPresent(renderer_);
    ++frames_;
}

int64_t Window::turn(CurlHttp* http, int64_t elapsedUs) {
    // Taken once, so a stage that had already run keeps its time: with a base of 500000, 20000
    // elapsed means running to 520000.
    if (base_ < 0) base_ = stage_.nowUs();
    ++turns_;
    // Answers go in before the stage runs so this turn can act on them, and input is handled after
    // it has caught up to the present.
    if (http) http->deliver(stage_);
    stage_.runUntil(base_ + elapsedUs);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // The change report is taken every turn, so that it always compares with the last frame.
    if (stage_.takeDrawnChange() || redraw_) {
        redraw_ = false;
        drawFrame();
    }
    return std::max<int64_t>(0, stage_.nextDueUs() - (base_ + elapsedUs));
}

void Window::run(CurlHttp& http) {
    const Uint64 hz = SDL_GetPerformanceFrequency();
    const Uint64 t0 = SDL_GetPerformanceCounter();
    auto elapsedUs = [&] { return static_cast<int64_t>((SDL_GetPerformanceCounter() - t0) * 1000000 / hz); };
    // -1: until closed. 0 ends the loop after its first turn, which draws the first frame.
    const int64_t quitUs = options_.quitAfterMs ? std::min(*options_.quitAfterMs, INT64_MAX / 1000) * 1000 : -1;
    // An answer arriving on the HTTP worker wakes the loop at once rather than at the next due time.
    http.setWake([this] { wake(); });
    while (running_) {
        int64_t at = elapsedUs();
        int64_t due = at + turn(&http, at);
        int64_t now = elapsedUs();
        // Time spent in the turn comes off the sleep: begun at 1000 with 40000 to wait and
        // finished at 16000, it leaves 25000.
        int64_t wait = due - now;
        if (quitUs >= 0) {
            if (now >= quitUs) break;
            // Shortened so that the loop wakes at the closing time even if the stage has nothing
            // due until later.
            wait = std::min(wait, quitUs - now);
        }
        if (wait > 0) sleep(wait);
    }
    // The callback captures this window, so it is withdrawn when the loop ends.
    http.setWake({});
}

// The SDL wait gets whole milliseconds, 16667 becoming 17, and at most one second; waking early
// just costs a turn. Its null event leaves whatever arrived in the queue for turn() to poll.
void Window::sleep(int64_t us) {
    if (headless_) {
        std::unique_lock lock(wakeMutex_);
        // The flag outlives the notification, so a wake() that came before the wait ends it at
        // once.
        wakeCv_.wait_for(lock, std::chrono::microseconds(us), [this] { return woken_; });
        woken_ = false;
        return;
    }
    // Rounded up, so the loop wakes when the thing is due rather than just before and again.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>((us + 999) / 1000, 1000)));
}

// Serves both kinds of sleep: the flag and condition for the headless one, a pushed event for
// SDL's wait. handle() ignores that event. Setting the flag under the mutex stops it slipping
// between the sleeper's check and its wait.
void Window::wake() {
    {
        std::lock_guard lock(wakeMutex_);
        woken_ = true;
    }
    wakeCv_.notify_one();
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

}  // namespace platform::sdl
