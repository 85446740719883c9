// The connectivity probe over the real HTTP transport against a local server that is down, slow,
// late, answers garbage or closes mid-answer: every bad answer is an io-error, the run loop is
// never held up by it, and the no-network notice follows only the answers heard in time.
#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <thread>

#include "app/behaviours.h"
#include "misbehaving_server.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/sdl_hints.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace {

using robustness::MisbehavingServer;
using Mode = MisbehavingServer::Mode;
using Clock = std::chrono::steady_clock;
using platform::sdl::CurlHttp;

std::string urlFor(MisbehavingServer& server, bool down) { return down ? MisbehavingServer::downUrl() : server.url(); }

TEST(Robustness_CurlHttp, EveryBadAnswerIsAnIoErrorThatComesWithoutHoldingTheCaller) {
    MisbehavingServer server(Mode::Good);
    struct Case {
        const char* what;
        Mode mode;
        bool down;
        bool ok;
    } cases[] = {
        {"good", Mode::Good, false, true},
        {"down", Mode::Good, true, false},
        {"garbage", Mode::Garbage, false, false},
        {"closes mid-answer", Mode::HalfAnswer, false, false},
        {"server error", Mode::ServerError, false, false},
        {"slow past the timeout", Mode::Slow, false, false},
        {"silent", Mode::Silent, false, false},
        {"late past the timeout", Mode::Late, false, false},
    };
    for (const Case& c : cases) {
        server.setMode(c.mode);
        CurlHttp http(400);
        auto before = Clock::now();
        http.get(5, urlFor(server, c.down));
        EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(20)) << c.what << ": get returns at once";
        std::vector<CurlHttp::Answer> got;
        for (auto end = Clock::now() + std::chrono::seconds(3); got.empty() && Clock::now() < end;) {
            auto t = Clock::now();
            got = http.takeAnswers();
            EXPECT_LT(Clock::now() - t, std::chrono::milliseconds(20)) << c.what << ": taking answers never waits";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(got[0].ok, c.ok) << c.what;
    }
}

const platform::Library& shippedLibrary() {
    static const auto library = [] {
        auto lib = std::make_unique<platform::Library>();
        app::registerBehaviours(*lib);
        lib->loadFolder(CARDBELT_LIBRARY_DIR);
        return lib;
    }();
    return *library;
}

// The application on the real clock with the program's HTTP transport, its loop run as the
// window runs it (answers handed over, then the stage run up to now), without drawing.
struct RealClockApp {
    platform::SilentAudio audio;
    CurlHttp http;  // the program's own timeout
    platform::headless::LineLog log;
    platform::Stage stage{shippedLibrary(), audio, http};
    Clock::time_point t0 = Clock::now();
    int64_t worstStepUs = 0;

    explicit RealClockApp(const std::string& url) {
        stage.setObserver(&log);
        stage.start("AppRoot");
        root().urlRequest = url;
    }
    root::AppRoot& root() { return dynamic_cast<root::AppRoot&>(*stage.root()); }
    std::string notice() { return root().child<platform::Clip>("areaNetwork").currentLabel(); }

    // Runs the loop until `ms` after the start.
    void runUntil(int64_t ms) {
        for (;;) {
            auto now = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
            if (now > ms * 1000) return;
            auto step = Clock::now();
            http.deliver(stage);
            stage.runUntil(now);
            worstStepUs = std::max<int64_t>(worstStepUs, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - step).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    }
    // The answers, each "<event> heard" when it came while the probe listened (within 2000 ms of
    // the request sent last, at 2000 + 4000 k ms), else "<event> late".
    std::vector<std::string> answers() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines) {
            std::string event = l.substr(l.find(' ') + 1);
            if (event != "http.complete" && event != "http.ioerror") continue;
            int64_t ms = std::stoll(l);
            int64_t sent = 2000 + (ms - 2000) / 4000 * 4000;
            out.push_back(event + (ms - sent < 2000 ? " heard" : " late"));
        }
        return out;
    }
};

// The loop's steps stay far below a frame of a 60 Hz display whatever the server does.
constexpr int64_t kStepBudgetUs = 16000;

struct BadServer {
    const char* name;
    Mode mode;
    bool down;
};

class Robustness_ProbeBadAnswer : public ::testing::TestWithParam<BadServer> {};

TEST_P(Robustness_ProbeBadAnswer, ShowsTheNoNetworkNoticeAtTheFirstProbe) {
    MisbehavingServer server(GetParam().mode);
    RealClockApp app(urlFor(server, GetParam().down));
    app.runUntil(1900);
    EXPECT_EQ(app.notice(), "none") << "nothing heard yet";
    app.runUntil(2700);
    EXPECT_EQ(app.answers(), std::vector<std::string>{"http.ioerror heard"});
    EXPECT_EQ(app.notice(), "active");
    EXPECT_LT(app.worstStepUs, kStepBudgetUs);
}

INSTANTIATE_TEST_SUITE_P(Servers, Robustness_ProbeBadAnswer,
                         ::testing::Values(BadServer{"Down", Mode::Good, true}, BadServer{"Garbage", Mode::Garbage, false},
                                           BadServer{"ClosesMidAnswer", Mode::HalfAnswer, false},
                                           BadServer{"ServerError", Mode::ServerError, false}),
                         [](const ::testing::TestParamInfo<BadServer>& info) { return std::string(info.param.name); });

TEST(Robustness_Probe, AnIoErrorPastTheListeningWindowLeavesTheNoticeAsItWas) {
    MisbehavingServer server(Mode::Good);
    RealClockApp app(server.url());
    app.runUntil(3000);
    ASSERT_EQ(app.answers(), std::vector<std::string>{"http.complete heard"});
    server.setMode(Mode::Slow);  // the request at 6 s times out at 9 s, after its window closed at 8 s
    app.runUntil(9600);
    EXPECT_EQ(app.answers(), (std::vector<std::string>{"http.complete heard", "http.ioerror late"}));
    EXPECT_EQ(app.notice(), "none");
    EXPECT_LT(app.worstStepUs, kStepBudgetUs);
}

TEST(Robustness_Probe, ALateCompletionLeavesTheNoticeAsItWasAndOnlineAgainHidesIt) {
    MisbehavingServer server(Mode::Late);  // answers well, 2.5 s after each request
    RealClockApp app(MisbehavingServer::downUrl());
    app.runUntil(3000);
    ASSERT_EQ(app.notice(), "active");
    app.root().urlRequest = server.url();
    app.runUntil(9000);  // the request at 6 s is answered at 8.5 s, after its window
    EXPECT_EQ(app.answers(), (std::vector<std::string>{"http.ioerror heard", "http.complete late"}));
    EXPECT_EQ(app.notice(), "active");
    server.setMode(Mode::Good);
    app.runUntil(10600);  // the request at 10 s is answered in time
    EXPECT_EQ(app.notice(), "none");
    EXPECT_LT(app.worstStepUs, kStepBudgetUs);
}

// The window itself, on SDL's offscreen driver: while every probe hangs on a silent server its
// loop still takes a turn at every frame tick (24 a second) and draws the splash as it moves.
TEST(Robustness_Probe, TheWindowKeepsItsPaceWhileTheProbeHangs) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
#ifdef __SANITIZE_ADDRESS__
    // The offscreen driver's graphics libraries leave allocations behind that the leak check
    // cannot attribute once they are unloaded; this thread's allocations are let go.
    __lsan::ScopedDisabler graphicsLibrariesLeak;
#endif
    MisbehavingServer server(Mode::Silent);
    platform::SilentAudio audio;
    CurlHttp http;
    platform::Stage stage(shippedLibrary(), audio, http);
    platform::sdl::Window window(platform::sdl::SdlHints::set(), stage, {"cardbelt", CARDBELT_FONT, 4500});
    stage.start("AppRoot");
    dynamic_cast<root::AppRoot&>(*stage.root()).urlRequest = server.url();
    window.run(http);  // two probes, both hanging
    EXPECT_GE(window.turns(), 24 * 45 / 10 * 8 / 10) << window.turns() << " turns in 4.5 s";
    EXPECT_GE(window.framesDrawn(), 24 * 2) << window.framesDrawn() << " frames in 4.5 s";
}

}  // namespace
