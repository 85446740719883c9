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

TEST(Window, OnTheOffscreenDriverTheLoopRunsAndQuitsWhenTold) {
    auto dir = sdltest::scratch();
    // The offscreen driver's graphics libraries are loaded and unloaded by SDL and leave
    // allocations that a leak check under the sanitizers cannot attribute; only leaks are let go.
    EXPECT_EQ(sdltest::runProgram("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 XDG_CACHE_HOME='" +
                      dir.string() + "'",
                  "--quit-after 300", dir),
              0)
        << slurp(dir / "err.txt");
    EXPECT_NE(slurp(dir / "out.txt").find("0 advert.request"), std::string::npos) << "the start-up ran";
}

}  // namespace
