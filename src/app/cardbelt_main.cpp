// cardbelt: the simulator in a window. Starts the application as cardbelt-run does, then runs it
// on the real clock with sound, the HTTP probe, mouse and touch. With --screenshot it instead runs
// an optional scenario script on the virtual clock and writes a PNG of the stage.
// Exit 0 when done; 2 when the arguments, the script or the asset library cannot be used; 1 when
// no window can be opened or the picture cannot be written.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/launch.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/voice_maker.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

#ifndef CARDBELT_LIBRARY_DIR
#define CARDBELT_LIBRARY_DIR "assets/library"
#endif
#ifndef CARDBELT_FONT
#define CARDBELT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace {

struct Args {
    std::string library = CARDBELT_LIBRARY_DIR;
    std::string root = "AppRoot";
    std::string screenshot;
    std::string script;
    int64_t quitAfterMs = 0;
};

int usage() {
    std::cerr << "usage: cardbelt [--library <folder>] [--root <class>] [--quit-after <ms>]\n"
                 "       cardbelt [--library <folder>] [--root <class>] --screenshot <out.png> [--script <scenario-file>]\n";
    return 2;
}

// Prints the event log as the scenario runner does, without keeping it.
class PrintLog : public platform::EventObserver {
public:
    void event(int64_t ms, const std::string& line) override { std::cout << ms << ' ' << line << std::endl; }
};

int screenshot(const Args& args) {
    app::Script script;
    if (!args.script.empty()) script = app::readScript(args.script);
    platform::Library library;
    app::loadLibrary(library, args.library);
    platform::SilentAudio audio;
    std::string error;
    app::runHeadless(library, audio, script, args.root, std::cout, [&](platform::Stage& stage) {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        error = platform::sdl::writeScreenshot(stage, args.screenshot, CARDBELT_FONT);
        IMG_Quit();
        TTF_Quit();
    });
    if (!error.empty()) {
        std::cerr << "cardbelt: " << error << '\n';
        return 1;
    }
    return 0;
}

int window(const Args& args) {
    platform::Library library;
    app::loadLibrary(library, args.library);

    // Spoken placeholders for the sounds without a file are made in the background when first
    // played (a tone stands in meanwhile) and kept on disk; none is made ahead, so a window left
    // open costs nothing.
    platform::sdl::VoiceMaker voices(platform::sdl::voiceCacheFolder());
    std::unique_ptr<platform::AudioOut> audio;
    try {
        audio = std::make_unique<platform::sdl::MixerAudio>(&voices);
    } catch (const std::exception& e) {
        std::cerr << "cardbelt: no audio device (" << e.what() << "); running silent\n";
        audio = std::make_unique<platform::SilentAudio>();
    }
    platform::sdl::CurlHttp http;
    platform::Stage stage(library, *audio, http);
    library.validate(stage);

    std::unique_ptr<platform::sdl::Window> win;
    try {
        win = std::make_unique<platform::sdl::Window>(stage, platform::sdl::WindowOptions{"cardbelt", CARDBELT_FONT, args.quitAfterMs});
    } catch (const std::exception& e) {
        std::cerr << "cardbelt: " << e.what() << '\n';
        return 1;
    }
    PrintLog log;
    stage.setObserver(&log);
    stage.start(args.root);
    win->run(http);
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--library" && more) args.library = argv[++i];
        else if (a == "--root" && more) args.root = argv[++i];
        else if (a == "--screenshot" && more) args.screenshot = argv[++i];
        else if (a == "--script" && more) args.script = argv[++i];
        else if (a == "--quit-after" && more) {
            try {
                args.quitAfterMs = std::stoll(argv[++i]);
            } catch (const std::exception&) {
                return usage();
            }
        } else return usage();
    }
    if (!args.script.empty() && args.screenshot.empty()) return usage();

    int code = 0;
    try {
        code = args.screenshot.empty() ? window(args) : screenshot(args);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << e.what() << '\n';
        code = 2;
    }
    SDL_Quit();
    return code;
}
