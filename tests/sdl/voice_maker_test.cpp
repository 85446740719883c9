// The voice maker against a stand-in for espeak-ng (a script that copies a fixed WAV, and can be
// held until the test lets it go, or find the disk full): a cache that heals itself, part files of
// dead starts cleared, things in voices' places and a full disk each said in one line, no lock held
// while a worker waits for its program, and quitting that waits for no program at idle priority.
#include <linux/capability.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "platform/diagnostics.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/voice_maker.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"
#include "sdl_env.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using platform::sdl::VoiceMaker;
namespace fs = std::filesystem;

// A stand-in for espeak-ng in the test's folder: notes the words of each run in runs.txt and
// writes a fixed loud WAV; while the file "hold" exists it writes its id to "started" and waits.
// While the file "output" exists it fails, its output left a link to the path that file names
// (/dev/full: as if the disk were full).
struct StandIn {
    fs::path dir, program;
    explicit StandIn(const fs::path& folder) : dir(folder), program(folder / "speaker") {
        platform::sdl::Pcm square{1, 22050, {}};
        for (int i = 0; i < 22050 / 2; ++i) square.samples.push_back(static_cast<int16_t>((i / 50) % 2 ? 8000 : -8000));
        EXPECT_TRUE(platform::sdl::writeWav(dir / "fixture.wav", square));
        const std::string d = dir.string();
        std::ofstream(program) << "#!/bin/sh\necho \"$6\" >> '" << d << "/runs.txt'\n"
                               << "if [ -e '" << d << "/hold' ]; then echo $$ > '" << d << "/id'; mv '" << d << "/id' '"
                               << d << "/started'; while [ -e '" << d << "/hold' ]; do sleep 0.01; done; fi\n"
                               << "if [ -e '" << d << "/output' ]; then ln -sf \"$(cat '" << d << "/output')\" \"$2\"; exit 1; fi\n"
                               << "cp '" << d << "/fixture.wav' \"$2\"\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    [[nodiscard]] int runs() const {
        std::istringstream in(sdltest::slurp(dir / "runs.txt"));
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }
    // Holds the next run until let go; waits until a worker is waiting for it.
    void hold() const { std::ofstream(dir / "hold") << ""; }
    bool waitStarted() const {
        for (int i = 0; i < 3000 && !fs::exists(dir / "started"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(dir / "started");
    }
    void letGo() const { fs::remove(dir / "hold"); }
    // Fails every run from now on, its output a link to `target`.
    void writeInto(const fs::path& target) const { std::ofstream(dir / "output") << target.string(); }
};

// The lines the voice maker says, kept instead of written to standard error.
class Said {
public:
    Said() {
        platform::diagnostics::setSink([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~Said() { platform::diagnostics::setSink({}); }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A first play as the mixer makes it: the voice's file, decoded by SDL, or the tone (false); a
// file that does not decode is told to the maker.
bool playsVoice(VoiceMaker& voices, const std::string& name) {
    auto file = voices.voiceFor(name);
    if (!file) return false;
    if (platform::sdl::decodeWav(*file)) return true;
    voices.undecodable(name);
    return false;
}

// The voice of `name` made by an earlier start, and its file.
fs::path madeEarlier(const fs::path& folder, const StandIn& speaker, const std::string& name) {
    VoiceMaker voices(sdltest::hints(), folder, speaker.program.string(), 1);
    (void)voices.voiceFor(name);
    voices.waitIdle();
    return voices.voiceFor(name).value_or("");
}

// Takes the file-permission override away from the calling thread while it lives, so that a file
// without read permission is unreadable to it also when the tests run as root.
class NoReadOverride {
public:
    NoReadOverride() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) dropped[cap / 32].effective &= ~(1u << (cap % 32));
        active_ = syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~NoReadOverride() {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }
    NoReadOverride(const NoReadOverride&) = delete;
    NoReadOverride& operator=(const NoReadOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

TEST(VoiceMaker, AVoiceFileThatDoesNotDecodeIsMadeAgainOnceAndSaidOnce) {
    enum class Damage { Empty, Garbage, Unreadable };
    struct Case {
        const char* what;
        Damage damage;
    } cases[] = {{"zero bytes", Damage::Empty}, {"garbage", Damage::Garbage}, {"unreadable", Damage::Unreadable}};
    const std::string name = "beltOpenSoundClass";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = sdltest::scratch() / c.what;
        fs::create_directories(dir);
        StandIn speaker(dir);
        const fs::path file = madeEarlier(dir / "voices", speaker, name);
        ASSERT_FALSE(file.empty());
        auto damage = [&] {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            if (c.damage == Damage::Empty) fs::resize_file(file, 0);
            if (c.damage == Damage::Garbage) std::ofstream(file) << std::string(4000, 'x');
            if (c.damage == Damage::Unreadable) fs::permissions(file, fs::perms::none);
        };
        damage();
        NoReadOverride unreadable;
        Said said;
        {
            VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
            EXPECT_FALSE(playsVoice(voices, name)) << "the damaged voice is the tone";
            voices.waitIdle();
            EXPECT_TRUE(playsVoice(voices, name)) << "made again";
            EXPECT_EQ(speaker.runs(), 2);
            const std::vector<std::string> once = {"cardbelt: the voice file " + file.string() +
                                                   " did not decode: it is made again (so is any other damaged voice "
                                                   "file in this start)"};
            EXPECT_EQ(said.lines(), once);

            // Once made again in this start, a voice that fails again stays the tone, unsaid.
            damage();
            EXPECT_FALSE(playsVoice(voices, name));
            voices.waitIdle();
            EXPECT_FALSE(playsVoice(voices, name));
            EXPECT_EQ(speaker.runs(), 2);
            EXPECT_EQ(said.lines(), once);
        }
        // The next start makes it again.
        VoiceMaker next(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
        EXPECT_FALSE(playsVoice(next, name));
        next.waitIdle();
        EXPECT_TRUE(playsVoice(next, name));
        EXPECT_EQ(speaker.runs(), 3);
    }
}

TEST(VoiceMaker, AVoiceFileOver16MBIsMadeAgainUnreadAndTheNextStartHearsIt) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    const fs::path file = madeEarlier(dir / "voices", speaker, "beltOpenSoundClass");
    ASSERT_FALSE(file.empty());
    fs::resize_file(file, 20u << 20);  // a voice with 20 MB of zeros after it: it would decode
    Said said;
    {
        VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
        EXPECT_FALSE(voices.voiceFor("beltOpenSoundClass")) << "never given to be read";
        voices.waitIdle();
        EXPECT_TRUE(playsVoice(voices, "beltOpenSoundClass"));
        EXPECT_LT(fs::file_size(file), 1u << 20);
        EXPECT_EQ(speaker.runs(), 2);
        EXPECT_EQ(said.lines(), std::vector<std::string>{"cardbelt: the voice file " + file.string() +
                                                         " is over 16 MB: it is made again (so is any other damaged voice "
                                                         "file in this start)"});
    }
    VoiceMaker next(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    EXPECT_TRUE(playsVoice(next, "beltOpenSoundClass")) << "heard at the first play";
    EXPECT_EQ(speaker.runs(), 2);
}

TEST(VoiceMaker, TwoDamagedVoicesInOneStartAreBothMadeAgainAndSaidInOneLine) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    const std::string names[] = {"beltOpenSoundClass", "beltCloseSoundClass"};
    std::vector<std::string> damaged;
    for (const auto& name : names) {
        const fs::path file = madeEarlier(dir / "voices", speaker, name);
        ASSERT_FALSE(file.empty());
        std::ofstream(file) << std::string(4000, 'x');
        damaged.push_back("cardbelt: the voice file " + file.string() +
                          " did not decode: it is made again (so is any other damaged voice file in this start)");
    }
    Said said;
    VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    for (const auto& name : names) EXPECT_FALSE(playsVoice(voices, name)) << name;
    voices.waitIdle();
    for (const auto& name : names) EXPECT_TRUE(playsVoice(voices, name)) << name;
    EXPECT_EQ(speaker.runs(), 4);
    const auto lines = said.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == damaged[0] || lines[0] == damaged[1]) << lines[0];
}

TEST(VoiceMaker, AStartClearsThePartFilesOfStartsThatAreGoneAndKeepsTheLiveOnes) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string gone = std::to_string(dead), alive = std::to_string(getppid()), self = std::to_string(getpid());
    struct Case {
        std::string name;
        bool kept;
    } cases[] = {
        {"aClass.0ms.v2.wav." + gone + ".part", false},
        {"bClass.120ms.v2.wav." + gone + ".part", false},
        {"aClass.0ms.v2.wav." + alive + ".part", true},
        {"aClass.0ms.v2.wav." + self + ".part", true},
        {"notes.part", true},
        {"aClass.0ms.v2.wav.12x.part", true},
        {"aClass.0ms.v2.wav." + gone, true},
    };
    fs::create_directories(dir / "voices");
    for (const auto& c : cases) std::ofstream(dir / "voices" / c.name) << "half a voice";
    fs::create_directories(dir / "voices" / ("folder." + gone + ".part"));
    VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    voices.waitIdle();
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir / "voices" / c.name), c.kept) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / "voices" / ("folder." + gone + ".part")));
}

TEST(VoiceMaker, AFolderWhereAVoiceBelongsIsNamedAndItsSoundIsTheTone) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    const fs::path file = madeEarlier(dir / "voices", speaker, "beltOpenSoundClass");
    ASSERT_FALSE(file.empty());
    fs::remove(file);
    fs::create_directories(file / "inside");
    Said said;
    VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    EXPECT_FALSE(voices.voiceFor("beltOpenSoundClass"));
    voices.waitIdle();
    EXPECT_FALSE(voices.voiceFor("beltOpenSoundClass"));
    EXPECT_EQ(said.lines(), std::vector<std::string>{"cardbelt: the folder " + file.string() +
                                                     " stands where a voice belongs; its sound plays as a tone"});
    EXPECT_EQ(speaker.runs(), 1) << "nothing was said for it";
    EXPECT_TRUE(fs::is_directory(file / "inside")) << "the folder is left as it is";
}

TEST(VoiceMaker, ThingsInVoicesPlacesAreSaidInOneLineEachStartTheFirstNamedAndHowMany) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    const std::string names[] = {"aSoundClass", "bSoundClass", "cSoundClass", "dSoundClass"};
    std::vector<fs::path> files;
    for (const auto& name : names) {
        files.push_back(madeEarlier(dir / "voices", speaker, name));
        ASSERT_FALSE(files.back().empty());
        fs::remove(files.back());
    }
    for (size_t i = 0; i < 3; ++i) fs::create_directories(files[i]);
    ASSERT_EQ(mkfifo(files[3].c_str(), 0644), 0);
    const std::vector<std::string> one = {"cardbelt: the folder " + files[0].string() +
                                          " stands where a voice belongs, and so do 3 more folders, fifos or devices; "
                                          "their sounds play as tones"};
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Said said;
        VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
        voices.prefetch({{names[0], 0}, {names[1], 0}, {names[2], 0}, {names[3], 0}});
        voices.waitIdle();
        for (const auto& name : names) EXPECT_FALSE(voices.voiceFor(name)) << name;
        EXPECT_EQ(said.lines(), one);
    }
    EXPECT_EQ(speaker.runs(), 4) << "nothing was said for them";
}

TEST(VoiceMaker, AFullDiskIsSaidInOneLineNamingTheFolder) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // The writer's own failure is told as the disk's.
    std::error_code ec;
    EXPECT_FALSE(platform::sdl::writeWav("/dev/full", platform::sdl::Pcm{1, 22050, std::vector<int16_t>(100)}, ec));
    EXPECT_EQ(ec, std::errc::no_space_on_device);

    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    speaker.writeInto("/dev/full");  // as espeak-ng finds a full disk
    Said said;
    VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    voices.prefetch({{"beltOpenSoundClass", 0}, {"beltCloseSoundClass", 0}});
    voices.waitIdle();
    EXPECT_FALSE(voices.voiceFor("beltOpenSoundClass"));
    EXPECT_EQ(speaker.runs(), 2);
    EXPECT_EQ(said.lines(), std::vector<std::string>{"cardbelt: the disk holding " + (dir / "voices").string() +
                                                     " is full (No space left on device): no spoken placeholder can be "
                                                     "made; such sounds play as tones"});
    for (const auto& entry : fs::directory_iterator(dir / "voices")) ADD_FAILURE() << "left behind: " << entry.path();
}

// Runs `f` on another thread; false when it has not returned within a generous bound (it waits
// for a lock that a worker holds while its program is held), after which `unblock` lets it end.
template <class F, class U>
bool returns(F f, U unblock) {
    auto done = std::async(std::launch::async, f);
    bool returned = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    unblock();
    done.wait();
    return returned;
}

TEST(VoiceMaker, WhileAWorkerWaitsForItsProgramTheStagesCallsReturnAtOnce) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    const fs::path onDisk = madeEarlier(dir / "voices", speaker, "onDiskSoundClass");
    ASSERT_FALSE(onDisk.empty());
    speaker.hold();
    VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    voices.onReady([](const std::string&, const fs::path&) {});
    voices.prefetch({{"heldSoundClass", 0}});
    ASSERT_TRUE(speaker.waitStarted());
    std::optional<fs::path> found, missing = fs::path("x");
    EXPECT_TRUE(returns(
        [&] {
            found = voices.voiceFor("onDiskSoundClass");
            missing = voices.voiceFor("notYetSoundClass");
            voices.undecodable("heldSoundClass");
            voices.prefetch({{"laterSoundClass", 0}});
            voices.onReady({});
        },
        [&] { speaker.letGo(); }));
    EXPECT_EQ(found, onDisk);
    EXPECT_FALSE(missing);
    voices.waitIdle();
    EXPECT_TRUE(voices.voiceFor("heldSoundClass"));
    EXPECT_TRUE(voices.voiceFor("notYetSoundClass"));
}

TEST(VoiceMaker, WaitIdleWakesWhenTheLastQueuedVoiceWasFoundOnDiskMeanwhile) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    const fs::path onDisk = madeEarlier(dir / "voices", speaker, "onDiskSoundClass");
    speaker.hold();
    VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    voices.prefetch({{"heldSoundClass", 0}, {"onDiskSoundClass", 0}});
    ASSERT_TRUE(speaker.waitStarted());
    EXPECT_EQ(voices.voiceFor("onDiskSoundClass"), onDisk);  // found on disk while still queued
    speaker.letGo();
    // Should it not wake, one more voice made wakes it, so that the test ends.
    EXPECT_TRUE(returns([&] { voices.waitIdle(); }, [&] { voices.prefetch({{"wakeSoundClass", 0}}); }));
}

// The scheduling policy of a task of this machine (SCHED_IDLE is 5), from /proc/<id>/stat; -1 when
// it is gone.
int policyOf(const fs::path& task) {
    std::string stat = sdltest::slurp(task / "stat");
    size_t name = stat.rfind(") ");  // the name may hold spaces
    if (name == std::string::npos) return -1;
    std::istringstream fields(stat.substr(name + 2));
    std::string field;
    for (int i = 3; i <= 41 && fields >> field; ++i) {
    }
    return field.empty() ? -1 : std::stoi(field);
}

TEST(VoiceMaker, EspeakNgRunsAtIdlePriorityAndNoThreadOfTheProgramDoesSoQuittingWaitsForNone) {
    // A process ends only when each of its threads has run to its end, which one at idle priority
    // on a busy machine may not do for a second; a program at idle priority is killed and left.
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    speaker.hold();
    auto voices = std::make_unique<VoiceMaker>(sdltest::hints(), dir / "voices", speaker.program.string(), 2);
    voices->prefetch({{"heldSoundClass", 0}});
    ASSERT_TRUE(speaker.waitStarted());
    for (const auto& task : fs::directory_iterator("/proc/self/task"))
        EXPECT_NE(policyOf(task.path()), SCHED_IDLE) << "thread " << task.path().filename();
    const std::string pid = sdltest::slurp(dir / "started");
    ASSERT_FALSE(pid.empty());
    EXPECT_EQ(policyOf(fs::path("/proc") / pid.substr(0, pid.find('\n'))), SCHED_IDLE) << "the stand-in";
    EXPECT_TRUE(returns([&] { voices.reset(); }, [&] { speaker.letGo(); })) << "the held run was waited for";
}

// SDL's hints are all written before a voice maker is made: a window opened and closed, the first
// of the program, while a worker reads a voice writes none of them. The fault is seen by
// ThreadSanitizer (the tests' build under it), as a race in SDL's hint table.
TEST(VoiceMaker, AWindowOpenedAndClosedWhileAVoiceIsReadLeavesSdlsHintsAsTheyAre) {
    auto dir = sdltest::scratch();
    StandIn speaker(dir);
    speaker.hold();
    VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string(), 1);
    voices.prefetch({{"heldSoundClass", 0}});
    ASSERT_TRUE(speaker.waitStarted());
    {
#ifdef __SANITIZE_ADDRESS__
        __lsan::ScopedDisabler graphicsLibrariesLeak;  // as in the window's tests
#endif
        platform::Library library;
        library.loadString(R"({"clips": {"Root": {"frames": 1}}})", "window.json");
        platform::SilentAudio audio;
        platform::headless::ScriptedHttp http;
        platform::Stage stage(library, audio, http);
        platform::sdl::Window window(sdltest::hints(), stage, {"cardbelt", CARDBELT_FONT, std::nullopt});
        stage.start("Root");
        window.turn(nullptr, 0);
    }
    speaker.letGo();  // the voice is read now, with nothing ordering it after the window
    voices.waitIdle();
    EXPECT_TRUE(playsVoice(voices, "heldSoundClass"));
}

}  // namespace
