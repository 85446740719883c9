// The command line of both programs as a user meets it: help and version on standard output,
// every refusal one message naming what is wrong, the display's error before any sound noise.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sdl_env.h"

namespace {

namespace fs = std::filesystem;
using sdltest::slurp;

struct Outcome {
    int exit = -1;
    std::string out, err;
};

// Runs `program` with `args` (shell words) under `env` changes, standard input from `input`.
Outcome run(const std::string& program, const std::string& args, const fs::path& dir, const std::string& input = "",
        const std::string& env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy") {
    std::ofstream(dir / "in.txt", std::ios::binary) << input;
    std::string cmd = "env " + env + " XDG_CACHE_HOME='" + dir.string() + "' ASAN_OPTIONS=detect_leaks=0 '" + program + "' " +
                      args + " <'" + (dir / "in.txt").string() + "' >'" + (dir / "out.txt").string() + "' 2>'" +
                      (dir / "err.txt").string() + "'";
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
}

const std::string window = CARDBELT_PROGRAM;
const std::string runner = CARDBELT_RUNNER;

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndExit0) {
    auto dir = sdltest::scratch();
    for (const auto& [program, name] : {std::pair{window, std::string("cardbelt")}, std::pair{runner, std::string("cardbelt-run")}}) {
        for (const char* help : {"--help", "-h"}) {
            Outcome r = run(program, help, dir);
            EXPECT_EQ(r.exit, 0) << name << ' ' << help;
            EXPECT_EQ(r.out.rfind("usage: " + name + " ", 0), 0u) << r.out;
            EXPECT_NE(r.out.find("--library <folder>"), std::string::npos) << r.out;
            EXPECT_EQ(r.err, "");
        }
        Outcome v = run(program, "--root X --version", dir);
        EXPECT_EQ(v.exit, 0);
        EXPECT_EQ(v.out, name + " " + CARDBELT_VERSION + "\n");
        EXPECT_EQ(v.err, "");
    }
}

TEST(CommandLine, ABadArgumentIsNamedAndExits2) {
    auto dir = sdltest::scratch();
    std::ofstream(dir / "s.txt") << "wait 10\n";
    std::string script = "'";  // appended, not concatenated: GCC 12 at -O3 misreads the latter
    script += (dir / "s.txt").string();
    script += "'";
    struct Case {
        const std::string& program;
        std::string args;
        std::string message;  // the first line of standard error
    } cases[] = {
        {window, "--fly", "cardbelt: unknown option \"--fly\""},
        {window, "--screenshot a.png -x", "cardbelt: unknown option \"-x\""},
        {window, "--library", "cardbelt: --library needs a folder"},
        {window, "--quit-after soon", "cardbelt: --quit-after \"soon\" is not a time in ms"},
        {window, "--quit-after -5", "cardbelt: --quit-after \"-5\" is not a time in ms"},
        {window, "--script " + script, "cardbelt: --script goes with --screenshot"},
        {runner, "--fly " + script, "cardbelt-run: unknown option \"--fly\""},
        {runner, "\"$(printf '\\055-\\033[2J')\"", "cardbelt-run: unknown option \"--\\x1b[2J\""},
        {runner, "--root", "cardbelt-run: --root needs a class name"},
        {runner, "", "cardbelt-run: no scenario file given"},
        {runner, script + " " + script, "cardbelt-run: one scenario file only"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.program, c.args, dir);
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')).rfind(c.message, 0), 0u) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find("\nusage: "), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST(CommandLine, AScriptOfRandomBytesIsShownEscaped) {
    auto dir = sdltest::scratch();
    std::string bytes = "\x1b[2J\x1b]0;title\x07\x9b" "31m\xff\n";
    Outcome r = run(runner, "-", dir, bytes);
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err, "<stdin>:1: unknown command \"\\x1b[2J\\x1b]0;title\\x07\\x9b31m\\xff\"\n");
}

// The folder above the library, a folder with no library files, and a library folder whose
// tables are not beside it: each says which folder is wanted, and nothing starts.
TEST(CommandLine, ALibraryFolderIsTheOneWithTheLibraryFilesAndItsTablesBesideIt) {
    auto dir = sdltest::scratch();
    std::ofstream(dir / "s.txt") << "wait 10\n";
    const std::string script = " '" + (dir / "s.txt").string() + "'";
    const fs::path shipped = CARDBELT_LIBRARY_DIR;
    const std::string assets = shipped.parent_path().string();
    fs::create_directories(dir / "empty");
    // A library of its own whose root reads the catalogue and sound tables, with no tables beside.
    fs::create_directories(dir / "mine" / "library");
    // (the clips scenarios' fixture, its one table path made absolute since it lies elsewhere now).
    std::string data = slurp(fs::path(CARDBELT_TEST_DIR) / "scenarios" / "clips" / "library" / "clips_fixture.json");
    const std::string relative = "../../../../assets/tables/";
    ASSERT_NE(data.find(relative), std::string::npos);
    data.replace(data.find(relative), relative.size(), (shipped.parent_path() / "tables").string() + "/");
    std::ofstream(dir / "mine" / "library" / "clips_fixture.json") << data;
    struct Case {
        const std::string& program;
        std::string args;
        std::string message;
    } cases[] = {
        {runner, "--library '" + assets + "'" + script,
         assets + ": not a library folder (it holds no .json library files); the library folder is " + shipped.string()},
        {window, "--library '" + assets + "' --screenshot '" + (dir / "x.png").string() + "'",
         assets + ": not a library folder (it holds no .json library files); the library folder is " + shipped.string()},
        {runner, "--library '" + (dir / "empty").string() + "'" + script,
         (dir / "empty").string() + ": not a library folder (it holds no .json library files); give the folder that holds them"},
        {runner, "--library '" + (dir / "mine" / "library").string() + "'" + script,
         (dir / "mine" / "library").string() + ": the library's tables are missing: " + (dir / "mine" / "tables").string() +
             " must hold catalogue.tsv and sound_bank.tsv"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.program, c.args, dir);
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one message: " << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "x.png"));
    // With its tables beside it, the same library runs.
    fs::copy(fs::path(CARDBELT_TEST_DIR) / "scenarios" / "clips" / "tables", dir / "mine" / "tables");
    Outcome r = run(runner, "--library '" + (dir / "mine" / "library").string() + "'" + script, dir);
    EXPECT_EQ(r.exit, 0) << r.err;
}

// No display: the window's error is the only line, with no noise from the sound or display
// libraries before it; no sound device: one line saying so, and the program runs silent.
TEST(CommandLine, TheDisplayErrorComesFirstAndAloneAndAMissingSoundDeviceIsOneLine) {
    auto dir = sdltest::scratch();
    for (const char* env : {"-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:97",
                            "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY SDL_AUDIODRIVER=dummy"}) {
        Outcome r = run(window, "--quit-after 2000", dir, "", env);
        EXPECT_EQ(r.exit, 1) << env;
        EXPECT_EQ(r.err.rfind("cardbelt: cannot open a window: ", 0), 0u) << env << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << env << ": " << r.err;
        EXPECT_EQ(r.out, "") << "nothing started";
    }
    Outcome r = run(window, "--quit-after 200", dir, "", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.err.rfind("cardbelt: no audio device (", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.out.find("0 advert.request"), std::string::npos) << "the start-up ran";
}

}  // namespace
