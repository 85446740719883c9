#pragma once
// An HTTP server on 127.0.0.1 that answers in one of several bad ways (or well), switchable while
// it runs. Each connection gets a thread of its own, one answer, and is then closed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace robustness {

class MisbehavingServer {
public:
    enum class Mode {
        Good,        // 200 with a short body
        Garbage,     // bytes that are no HTTP at all, then close
        HalfAnswer,  // a 200 header promising 1000 bytes, 10 of them, then close
        ServerError, // 500
        Slow,        // the status line, then one byte every 200 ms, without end
        Silent,      // reads the request and never answers
        Late,        // a good answer, 2500 ms after the request
    };

    explicit MisbehavingServer(Mode mode) : mode_(mode) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 8);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~MisbehavingServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
        for (auto& t : connections_) t.join();
    }
    MisbehavingServer(const MisbehavingServer&) = delete;
    MisbehavingServer& operator=(const MisbehavingServer&) = delete;

    void setMode(Mode mode) { mode_ = mode; }
    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }
    [[nodiscard]] int requests() const { return requests_; }

    // An address on which nothing listens (the server is down).
    static std::string downUrl() {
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

private:
    // False once the client has gone.
    static bool send(int c, const std::string& bytes) {
        return ::send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // Waits up to `ms` unless told to stop; false when stopping.
    bool pause(int ms) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (stop_) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !stop_;
    }

    void serve() {
        while (!stop_) {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            ++requests_;
            connections_.emplace_back([this, c] { answer(c); });
        }
    }

    // Bytes of a TLS greeting and words: no HTTP status line at all.
    static constexpr char garbage[] = "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03 not http at all\r\n\r\n";

    void answer(int c) {
        std::string got;
        char buf[2048];
        while (got.find("\r\n\r\n") == std::string::npos) {
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0) break;
            ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0) break;
            got.append(buf, static_cast<size_t>(n));
        }
        switch (mode_.load()) {
        case Mode::Good:
            send(c, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
            break;
        case Mode::Garbage:
            send(c, std::string(std::begin(garbage), std::end(garbage) - 1));
            break;
        case Mode::HalfAnswer:
            send(c, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n0123456789");
            break;
        case Mode::ServerError:
            send(c, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            break;
        case Mode::Slow:
            if (send(c, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n"))
                while (pause(200) && send(c, "x")) {
                }
            break;
        case Mode::Late:
            if (pause(2500)) send(c, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
            break;
        case Mode::Silent:
            // Until the client gives up (its end reads as closed) or the server stops.
            for (;;) {
                pollfd p{c, POLLIN, 0};
                if (stop_ || (poll(&p, 1, 50) > 0 && read(c, buf, sizeof buf) <= 0)) break;
            }
            break;
        }
        close(c);
    }

    std::atomic<Mode> mode_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
    std::vector<std::thread> connections_;  // touched by the accepting thread only, until it is joined
};

}  // namespace robustness
