#pragma once
// Spoken placeholders for sounds without a file: the words of the sound's name said by espeak-ng
// into a WAV in a cache folder, made once per machine by worker threads at the lowest priority
// (SCHED_IDLE, espeak-ng too), so that making them takes only time no one else wants and asking
// never blocks the run loop. A voice is cut of its silence at both ends and, when still longer
// than the sound's duration, said again faster (up to kFastestRate words a minute), so it is
// heard whole.
#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {
class Library;
}

namespace platform::sdl {

// The words of a sound's name: "Class" dropped, lowerCamel and digit runs split, lower case, then
// the family prefix (the leading lower-case word and digits joined to it) and every "sound"
// dropped, so "ridecardAttackRide09SoundClass" says "attack ride 09". A name with nothing left
// after that keeps its prefix ("henshinSoundClass" says "henshin").
[[nodiscard]] std::string spokenWords(std::string_view soundName);

// Words a minute: the pace a voice is said at, and the fastest that a fitted voice is said at
// while it stays intelligible.
inline constexpr int kSpeakingRate = 165;
inline constexpr int kFastestRate = 300;

// The length in ms of the sound in a 16-bit PCM WAV file; nothing when it is not one.
[[nodiscard]] std::optional<double> wavLengthMs(const std::filesystem::path& file);

// $XDG_CACHE_HOME/cardbelt/voices, else ~/.cache/cardbelt/voices; empty when neither is known.
[[nodiscard]] std::filesystem::path voiceCacheFolder();

class VoiceMaker {
public:
    // Voices go to `folder` (made when needed); `program` is looked up on PATH when not a path.
    // `workers` threads make them (0: one for each core but one, at most kMostWorkers).
    explicit VoiceMaker(std::filesystem::path folder, std::string program = "espeak-ng", int workers = 0);
    ~VoiceMaker();
    VoiceMaker(const VoiceMaker&) = delete;
    VoiceMaker& operator=(const VoiceMaker&) = delete;
    static constexpr int kMostWorkers = 4;

    // Why no voice can be made at all (no cache folder, no espeak-ng), as one sentence; empty
    // when voices can be made.
    [[nodiscard]] const std::string& unavailable() const { return unavailable_; }

    // The voice file of the sound when it exists: made in this run, or found on disk at the
    // first ask (one stat; a voice made by an earlier start plays at once). Otherwise queues it
    // ahead of every voice only prefetched and gives nothing; a voice that could not be made is
    // never tried again. `durationMs` is the sound's length that the voice is fitted to (0: not
    // fitted).
    [[nodiscard]] std::optional<std::filesystem::path> voiceFor(const std::string& soundName, int64_t durationMs = 0);
    // The voice file of the sound does not decode: the file is removed and the voice made again
    // once per start, said once on stderr; after a second failure in one start the sound stays
    // the tone.
    void undecodable(const std::string& soundName);
    // Queues voices to be made ahead of need, in the order given, behind any asked for by voiceFor.
    struct Wanted {
        std::string soundName;
        int64_t durationMs = 0;
    };
    void prefetch(const std::vector<Wanted>& sounds);
    // Blocks until every queued voice is made or has failed (tests and screenshots).
    void waitIdle();
    // Called on a worker thread each time a voice has become ready there, with the sound's name
    // and the file; an empty function stops the calls (and waits for one under way to end).
    using Listener = std::function<void(const std::string& soundName, const std::filesystem::path& file)>;
    void onReady(Listener listener);

private:
    enum class State { Pending, Ready, Failed };
    void work();
    bool make(const Wanted& sound, const std::filesystem::path& out);
    bool speak(const std::string& words, int rate, const std::filesystem::path& out);
    [[nodiscard]] std::filesystem::path fileOf(const Wanted& sound) const;

    std::filesystem::path folder_;
    std::string program_;  // resolved path; empty when not found
    std::string unavailable_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    struct Entry {
        State state = State::Pending;
        int64_t durationMs = 0;
        bool looked = false;  // its file was looked for on disk by voiceFor
        bool queued = false;  // waiting in queue_
        bool making = false;  // a worker is on it
    };
    std::map<std::string, Entry, std::less<>> states_;
    std::deque<std::string> queue_;
    std::set<pid_t> children_;  // espeak-ng runs not yet reaped
    int busy_ = 0;  // workers making a voice
    bool stopping_ = false;
    bool warned_ = false;
    std::mutex listenerMutex_;
    Listener listener_;
    std::vector<std::thread> workers_;
};

// The sounds of the library that have no file, in the library's order: the voices that the window
// program has made ahead of need.
[[nodiscard]] std::vector<VoiceMaker::Wanted> placeholderSounds(const Library& library);

}  // namespace platform::sdl
