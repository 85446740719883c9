/*
 * Checks that the HTTP client reports success or failure for a request without holding up its
 * caller, and that cancelled requests stay unanswered. Requests go out under a number, and the
 * tests match answers to that number after pollFor has drained the client.
 */
#include <chrono>
#include <thread>

#include "platform/sdl/curl_http.h"
#include "robustness/sdl/misbehaving_server.h"
#include "sdl_env.h"

namespace {

using platform::sdl::CurlHttp;
using Clock = std::chrono::steady_clock;

using Server = robustness::MisbehavingServer;

// Polls for answers as the run loop would, for at most `limit`.
std::vector<CurlHttp::Answer> pollFor(CurlHttp& http, std::chrono::milliseconds limit, size_t want = 1) {
    std::vector<CurlHttp::Answer> got;
    auto end = Clock::now() + limit;
    // Stops at `want` answers or at the limit, so the result may be short or empty; a batch taken
    // whole may also exceed `want`.
    while (got.size() < want && Clock::now() < end) {
        for (auto& a : http.takeAnswers()) got.push_back(a);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return got;
}

TEST(CurlHttp, AnswersCompleteOrIoErrorWithoutBlockingTheCaller) {
    Server up(Server::Mode::Good);
    Server silent(Server::Mode::Silent);
    struct Case {
        const char* what;
        std::string url;
        bool ok;
    } cases[] = {
        {"server up", up.url(), true},
        {"closed port", Server::downUrl(), false},
        {"server silent past the timeout", silent.url(), false},
    };
    for (const Case& c : cases) {
        // A new client per case lets number 7 be reused; its 400 ms timeout ends well within the 3
        // s polled below.
        CurlHttp http(400);
        auto before = Clock::now();
        http.get(7, c.url);
        EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(50)) << c.what << ": get returns at once";
        auto got = pollFor(http, std::chrono::seconds(3));
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(got[0].request, 7) << c.what;
        EXPECT_EQ(got[0].ok, c.ok) << c.what;
    }
}

TEST(CurlHttp, ACancelledRequestIsNeverAnsweredAndFreesTheWorker) {
    Server silent(Server::Mode::Silent);
    Server up(Server::Mode::Good);
    CurlHttp http(3000);
    http.get(1, silent.url());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // in flight
    http.cancel(1);
    http.get(2, up.url());
    http.get(3, up.url());
    http.cancel(3);  // cancelled before it starts
    // Asking for two when one is due keeps polling the full 2500 ms, so a stray answer would be
    // caught; with the 100 ms sleep that is still under the 3000 ms timeout.
    auto got = pollFor(http, std::chrono::milliseconds(2500), 2);
    ASSERT_EQ(got.size(), 1u) << "only the request left standing answers, before the first one's timeout";
    EXPECT_EQ(got[0].request, 2);
    EXPECT_TRUE(got[0].ok);
}

}  // namespace
