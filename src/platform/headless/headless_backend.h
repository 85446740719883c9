#pragma once
// The deterministic backend: a sound device that records what it is asked, an HTTP responder
// answering as scripted, and an observer that collects the event log. Time is the stage's own
// virtual clock, moved on by Stage::runUntil.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "../backend.h"

namespace platform {
class Stage;
}

namespace platform::headless {

class RecordingAudio : public AudioOut {
public:
    struct Call {
        std::string what;  // "play", "stop", "finished"
        int channel;
        std::string sound;
    };
    bool play(int channel, const SoundClass& sound, int64_t offsetMs, int repeatCount) override;
    void stop(int channel) override { calls.push_back({"stop", channel, {}}); }
    void finished(int channel) override { calls.push_back({"finished", channel, {}}); }

    std::vector<Call> calls;
    bool refuse = false;  // when set, no play can start
};

// Answers every GET after `delayMs`, ok or failing as last scripted (ok with no delay at first).
class ScriptedHttp : public HttpTransport {
public:
    void attach(Stage& stage) { stage_ = &stage; }
    void script(bool ok, int64_t delayMs) {
        ok_ = ok;
        delayMs_ = delayMs;
    }
    void get(int request, const std::string& url) override;
    void cancel(int) override {}

private:
    Stage* stage_ = nullptr;
    bool ok_ = true;
    int64_t delayMs_ = 0;
};

// Keeps the event log as lines "<ms> <event>", and writes each to a stream when given one.
class LineLog : public EventObserver {
public:
    explicit LineLog(std::ostream* out = nullptr) : out_(out) {}
    void event(int64_t ms, const std::string& line) override;

    std::vector<std::string> lines;

private:
    std::ostream* out_;
};

}  // namespace platform::headless
