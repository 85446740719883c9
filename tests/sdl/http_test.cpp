#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/sdl/curl_http.h"
#include "sdl_env.h"

namespace {

using platform::sdl::CurlHttp;
using Clock = std::chrono::steady_clock;

// A one-port server on 127.0.0.1: answers each request with 200, or holds it unanswered.
class TinyServer {
public:
    explicit TinyServer(bool answer) : answer_(answer) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 4);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~TinyServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }

private:
    void serve() {
        while (!stop_) {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            std::string got;
            while (got.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0) break;
                got.append(buf, static_cast<size_t>(n));
            }
            if (answer_) {
                const char reply[] = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello";
                (void)!write(c, reply, sizeof reply - 1);
            } else {
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            close(c);
        }
    }
    bool answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// A port that nothing listens on.
std::string closedPortUrl() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/probe";
}

// Polls for answers as the run loop would, for at most `limit`.
std::vector<CurlHttp::Answer> pollFor(CurlHttp& http, std::chrono::milliseconds limit, size_t want = 1) {
    std::vector<CurlHttp::Answer> got;
    auto end = Clock::now() + limit;
    while (got.size() < want && Clock::now() < end) {
        for (auto& a : http.takeAnswers()) got.push_back(a);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return got;
}

TEST(CurlHttp, AnswersCompleteOrIoErrorWithoutBlockingTheCaller) {
    TinyServer up(true);
    TinyServer silent(false);
    struct Case {
        const char* what;
        std::string url;
        bool ok;
    } cases[] = {
        {"server up", up.url(), true},
        {"closed port", closedPortUrl(), false},
        {"server silent past the timeout", silent.url(), false},
    };
    for (const Case& c : cases) {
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
    TinyServer silent(false);
    TinyServer up(true);
    CurlHttp http(3000);
    http.get(1, silent.url());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // in flight
    http.cancel(1);
    http.get(2, up.url());
    http.get(3, up.url());
    http.cancel(3);  // cancelled before it starts
    auto got = pollFor(http, std::chrono::milliseconds(2500), 2);
    ASSERT_EQ(got.size(), 1u) << "only the request left standing answers, before the first one's timeout";
    EXPECT_EQ(got[0].request, 2);
    EXPECT_TRUE(got[0].ok);
}

}  // namespace
