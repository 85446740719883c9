#pragma once
// What a backend gives the stage: where sound goes, how HTTP loads travel, and who hears the
// event log. The stage keeps time and decides when things happen; backends only carry them out.
#include <cstdint>
#include <string>

namespace platform {

struct SoundClass;

// Receives every event a user would see or hear, one formatted, printable line each (see Stage::log).
class EventObserver {
public:
    virtual ~EventObserver() = default;
    virtual void event(int64_t ms, const std::string& line) = 0;
};

// Plays sound. Completions are timed by the stage from the sound's duration, never by the device.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Starts a channel; returns false when the play cannot start (then no channel exists).
    virtual bool play(int channel, const SoundClass& sound, int64_t offsetMs, int repeatCount) = 0;
    virtual void stop(int channel) = 0;
    // The channel played out; the device may free it.
    virtual void finished(int channel) = 0;
};

// Carries HTTP GETs. Answers come back through Stage::answerHttp, from the run loop's thread.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void get(int request, const std::string& url) = 0;
    virtual void cancel(int request) = 0;
};

// A device that plays nothing.
class SilentAudio : public AudioOut {
public:
    bool play(int, const SoundClass&, int64_t, int) override { return true; }
    void stop(int) override {}
    void finished(int) override {}
};

}  // namespace platform
