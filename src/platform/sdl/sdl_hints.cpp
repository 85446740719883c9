#include "sdl_hints.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {
void unwatched(void*, const char*, const char*, const char*) {}
}  // namespace

SdlHints SdlHints::start() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // SDL_CreateRenderer watches SDL_HINT_RENDER_VSYNC and adds the hint's entry the first time
    // a renderer is made. A watch added and removed here adds it now, unset, as SDL would.
    SDL_AddHintCallback(SDL_HINT_RENDER_VSYNC, unwatched, nullptr);
    SDL_DelHintCallback(SDL_HINT_RENDER_VSYNC, unwatched, nullptr);
    // Touches come as finger events; the mouse events SDL would make from them are ignored.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a display a GL renderer would start a GL driver (and compile its shaders) only to
    // draw into memory: SDL's software renderer draws there directly, on a plain surface.
    // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION, when set, still decide.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool nowhere = driver == "offscreen" || driver == "dummy";
    const bool software = nowhere && !SDL_getenv("SDL_RENDER_DRIVER");
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SdlHints(nowhere, software);
}

const SdlHints& SdlHints::set() {
    // A start that throws is tried again at the next call.
    static const SdlHints hints = start();
    return hints;
}

}  // namespace platform::sdl
