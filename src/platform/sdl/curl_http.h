#pragma once
// HTTP GETs on libcurl in a worker thread, one at a time, with a short timeout and no body kept.
// Answers wait in a queue until the run loop takes them; a cancelled request's answer is dropped
// (and a transfer in flight is abandoned), so nothing ever blocks the run loop.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../backend.h"

namespace platform {
class Stage;
}

namespace platform::sdl {

class CurlHttp : public HttpTransport {
public:
    struct Answer {
        int request = 0;
        bool ok = false;  // a 2xx/3xx response; anything else is an io-error
    };

    explicit CurlHttp(long timeoutMs = 3000);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void get(int request, const std::string& url) override;
    void cancel(int request) override;

    // The answers that arrived since the last call, cancelled ones left out. Any thread.
    [[nodiscard]] std::vector<Answer> takeAnswers();
    // Hands the arrived answers to the stage at its current time; call on the run loop's thread.
    void deliver(Stage& stage);
    // Called on the worker thread whenever an answer arrives (to wake a sleeping run loop);
    // empty to stop.
    void setWake(std::function<void()> onAnswer);

private:
    struct Job {
        int request;
        std::string url;
    };
    void work();
    bool fetch(const std::string& url);

    long timeoutMs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Answer> answers_;
    std::set<int> cancelled_;
    int current_ = 0;
    std::atomic<bool> abandon_ = false;  // the transfer in flight was cancelled or we are closing
    bool stopping_ = false;
    std::function<void()> onAnswer_;
    std::thread worker_;
};

}  // namespace platform::sdl
