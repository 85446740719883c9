// The window program's word about its spoken placeholders: when none can be made, one line at
// start says that sounds without a file play as tones; when they can, nothing is said; a full disk
// is said once.
#include "sdl_env.h"

namespace {

using sdltest::slurp;

// The lines of standard error that speak of voices or tones.
std::vector<std::string> toneLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.find("tone") != std::string::npos || line.find("espeak") != std::string::npos) lines.push_back(line);
    return lines;
}

// The environment of a run whose espeak-ng is the shell script `script`, put in `dir`/bin, with
// its cache in `cacheHome`.
std::string withStandIn(const std::filesystem::path& dir, const std::string& script, const std::string& cacheHome) {
    std::filesystem::create_directories(dir / "bin");
    std::ofstream(dir / "bin" / "espeak-ng") << "#!/bin/sh\n" << script;
    std::filesystem::permissions(dir / "bin" / "espeak-ng", std::filesystem::perms::owner_all);
    return "XDG_CACHE_HOME='" + cacheHome + "' PATH='" + (dir / "bin").string() +
           ":/usr/bin:/bin' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
}

TEST(VoiceNotice, WhenNoVoiceCanBeMadeOneLineAtStartSaysSoundsPlayAsTones) {
    struct Case {
        bool noEspeak;  // PATH without espeak-ng
        bool noCache;   // neither HOME nor XDG_CACHE_HOME
        const char* says;  // empty: nothing is said
    } cases[] = {
        {true, false, "cardbelt: espeak-ng was not found on PATH, so sounds without a file play as tones"},
        {false, true,
         "cardbelt: neither HOME nor XDG_CACHE_HOME is set (no folder to keep voices in), so sounds without a file play as "
         "tones"},
        {true, true,
         "cardbelt: espeak-ng was not found on PATH and neither HOME nor XDG_CACHE_HOME is set (no folder to keep voices "
         "in), so sounds without a file play as tones"},
        {false, false, ""},
    };
    for (const Case& c : cases) {
        auto dir = sdltest::scratch();
        // The offscreen driver's graphics libraries leave allocations a leak check cannot attribute.
        std::string env;
        if (c.noCache) {
            env = "-u HOME -u XDG_CACHE_HOME ";
        } else {
            env = "XDG_CACHE_HOME='";
            env += dir.string();
            env += "' ";
        }
        env += "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
        if (c.noEspeak) env += " PATH=/nonexistent";
        EXPECT_EQ(sdltest::runProgram(env, "--quit-after 300", dir), 0) << env << ": " << slurp(dir / "err.txt");
        std::vector<std::string> expected;
        if (*c.says) expected.push_back(c.says);
        EXPECT_EQ(toneLines(slurp(dir / "err.txt")), expected) << env;
    }
}

TEST(VoiceNotice, ACachePathHoldingControlCharactersIsShownEscaped) {
    auto dir = sdltest::scratch();
    // A stand-in espeak-ng that fails: the one line of the start names it and the cache folder.
    std::string env = withStandIn(dir, "exit 1\n", dir.string() + "/\x1b[31mX\a");
    EXPECT_EQ(sdltest::runProgram(env, "--quit-after 1500", dir), 0) << slurp(dir / "err.txt");
    const std::string err = slurp(dir / "err.txt");
    EXPECT_EQ(toneLines(err), std::vector<std::string>{"cardbelt: could not make a spoken placeholder with " +
                                                       (dir / "bin" / "espeak-ng").string() + " in " + dir.string() +
                                                       "/\\x1b[31mX\\x07/cardbelt/voices; such sounds play as tones"});
    EXPECT_EQ(err.find_first_of("\x1b\a"), std::string::npos) << "a control character reached the terminal raw";
}

TEST(VoiceNotice, AFullDiskIsSaidOnceInAStart) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    auto dir = sdltest::scratch();
    // A stand-in espeak-ng whose every output finds no room, as on a full disk.
    std::string env = withStandIn(dir, "ln -sf /dev/full \"$2\"\necho x > \"$2\"\n", dir.string());
    EXPECT_EQ(sdltest::runProgram(env, "--quit-after 1500", dir), 0) << slurp(dir / "err.txt");
    EXPECT_EQ(toneLines(slurp(dir / "err.txt")),
              std::vector<std::string>{"cardbelt: the disk holding " + dir.string() +
                                       "/cardbelt/voices is full (No space left on device): no spoken placeholder can be "
                                       "made; such sounds play as tones"});
}

}  // namespace
