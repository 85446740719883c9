// cardbelt: the simulator in a window. Starts the application as cardbelt-run does, then runs it
// on the real clock with sound, the HTTP probe, mouse and touch. With --screenshot it instead runs
// an optional scenario script on the virtual clock and writes a PNG of the stage.
// Exit 0 when done (and for --help and --version); 2 when the arguments, the script or the asset
// library cannot be used; 1 when no window can be opened or the picture cannot be written.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/launch.h"
#include "menus/open_panel.h"
#include "platform/diagnostics.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_hints.h"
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
    std::optional<int64_t> quitAfterMs;
};

const char* const kUsage =
    "usage: cardbelt [--library <folder>] [--root <class>] [--quit-after <ms>]\n"
    "       cardbelt [--library <folder>] [--root <class>] --screenshot <out.png> [--script <scenario-file>]\n";

void help() {
    std::cout << kUsage
              << "Opens the simulator in a window (mouse or first finger; L: legend screen, F11: full screen,\n"
                 "Escape: closes the card menu, a chooser or the notice as its close control would, or quits\n"
                 "when none is open) and prints the event log on standard output.\n"
                 "  --library <folder>     the asset library folder (default " CARDBELT_LIBRARY_DIR ")\n"
                 "  --root <class>         the class to start instead of AppRoot\n"
                 "  --quit-after <ms>      closes the window by itself after that long (0: after the first frame)\n"
                 "  --screenshot <out.png> opens no window: runs the script on the virtual clock as\n"
                 "                         cardbelt-run does, then writes a 2048 x 1536 PNG of the stage\n"
                 "  --script <file>        the scenario script for --screenshot (\"-\" reads standard input)\n"
                 "  --help                 shows this text\n"
                 "  --version              shows the program's version\n"
                 "Exit 0 when done; 2 when the arguments, the script or the library cannot be used; 1 when\n"
                 "no window can be opened or the picture cannot be written.\n";
}

using platform::diagnostics::say;

int refuse(const std::string& why) {
    say(why);
    std::cerr << kUsage;
    return 2;
}

// Runs `f` with standard error sent to /dev/null, then gives it back. The sound and display
// libraries print lines of their own while SDL probes for a device; SDL's reason is what we tell.
template <class F>
void withStderrMuted(F&& f) {
    std::cerr.flush();
    std::fflush(stderr);
    int saved = dup(2);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
    struct Restore {
        int fd;
        ~Restore() {
            if (fd < 0) return;
            std::fflush(stderr);
            dup2(fd, 2);
            close(fd);
        }
    } restore{saved};
    f();
}

// Sound for the stage: silent until the device is opened, which is done after the window.
class DeviceAudio : public platform::AudioOut {
public:
    void use(std::unique_ptr<platform::AudioOut> device) { device_ = std::move(device); }
    bool play(int channel, const platform::SoundClass& sound, int64_t offsetMs, int repeatCount) override {
        return device_->play(channel, sound, offsetMs, repeatCount);
    }
    void stop(int channel) override { device_->stop(channel); }
    void finished(int channel) override { device_->finished(channel); }

private:
    std::unique_ptr<platform::AudioOut> device_ = std::make_unique<platform::SilentAudio>();
};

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
        say(error);
        return 1;
    }
    return 0;
}

int window(const Args& args) {
    platform::Library library;
    app::loadLibrary(library, args.library);
    // Spoken placeholders for the sounds without a file, kept on disk; made once SDL's hints are
    // set. Outlives the sound device, which asks it for voices.
    std::optional<platform::sdl::VoiceMaker> voices;
    DeviceAudio audio;
    platform::sdl::CurlHttp http;
    platform::Stage stage(library, audio, http);
    app::validateLibrary(library, stage);
    app::checkRoot(library, args.root);

    // The window before the sound device, so that a missing display is the first thing said. SDL's
    // video start, with its hints, is muted (display libraries print lines of their own while it
    // probes); its reason is told here or by the window.
    const platform::sdl::SdlHints* hints = nullptr;
    std::string noVideo;
    withStderrMuted([&] {
        try {
            hints = &platform::sdl::SdlHints::set();
        } catch (const std::exception& e) {
            noVideo = e.what();
        }
    });
    if (!hints) {
        say("cannot open a window: " + noVideo);
        return 1;
    }
    std::unique_ptr<platform::sdl::Window> win;
    try {
        // Escape closes the open panel, by a tap on its close control, before it quits.
        win = std::make_unique<platform::sdl::Window>(*hints, stage, platform::sdl::WindowOptions{"cardbelt", CARDBELT_FONT, args.quitAfterMs,
                                                                 [&stage] { return menus::closeTopPanel(stage); }});
    } catch (const std::exception& e) {
        say(e);
        return 1;
    }

    voices.emplace(*hints, platform::sdl::voiceCacheFolder());
    std::string noDevice;
    withStderrMuted([&] {
        try {
            audio.use(std::make_unique<platform::sdl::MixerAudio>(&*voices));
        } catch (const std::exception& e) {
            noDevice = e.what();
        }
    });
    if (!noDevice.empty()) {
        say("no audio device (" + noDevice + "); running silent");
    } else if (!voices->unavailable().empty()) {
        say(voices->unavailable() + ", so sounds without a file play as tones");
    } else {
        // Every voice the library may play is made now, on time no one else wants, so that a
        // first start says them too; on later starts each one is only looked for on disk.
        voices->prefetch(platform::sdl::placeholderSounds(library));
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
    platform::diagnostics::setProgram("cardbelt");
    Args args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            help();
            return 0;
        }
        if (a == "--version") {
            std::cout << "cardbelt " << app::kVersion << '\n';
            return 0;
        }
        struct Valued {
            const char* option;
            std::string* into;
            const char* what;
        };
        const Valued valued[] = {{"--library", &args.library, "a folder"},
                                 {"--root", &args.root, "a class name"},
                                 {"--screenshot", &args.screenshot, "the PNG file to write"},
                                 {"--script", &args.script, "a scenario file"},
                                 {"--quit-after", nullptr, "a time in ms"}};
        const Valued* option = nullptr;
        for (const auto& v : valued)
            if (a == v.option) option = &v;
        if (!option) return refuse("unknown option \"" + a + "\"");
        // An empty value is no value: `--screenshot ''` would otherwise open the window.
        if (!more || !*argv[i + 1]) return refuse(a + " needs " + option->what);
        std::string value = argv[++i];
        if (option->into) {
            *option->into = value;
            continue;
        }
        auto ms = app::wholeNumber(value, INT64_MAX);
        if (!ms) return refuse("--quit-after \"" + value + "\" is not a time in ms");
        args.quitAfterMs = *ms;
    }
    if (!args.script.empty() && args.screenshot.empty()) return refuse("--script goes with --screenshot");

    int code = 0;
    try {
        code = args.screenshot.empty() ? window(args) : screenshot(args);
    } catch (const std::exception& e) {
        // Every refusal is said under the program's name, whatever refused.
        std::cout.flush();
        say(e);
        code = 2;
    }
    SDL_Quit();
    return code;
}
