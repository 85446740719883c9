#pragma once
// Spoken placeholders for sounds without a file: the words of the sound's name said by espeak-ng
// into a WAV in a cache folder, made once per sound by a worker thread so that asking never
// blocks the run loop. A voice is cut of its silence at both ends and, when still longer than the
// sound's duration, said again faster (up to kFastestRate words a minute), so it is heard whole.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
    explicit VoiceMaker(std::filesystem::path folder, std::string program = "espeak-ng");
    ~VoiceMaker();
    VoiceMaker(const VoiceMaker&) = delete;
    VoiceMaker& operator=(const VoiceMaker&) = delete;

    // The voice file of the sound once it exists. Otherwise queues it (once, ahead of voices only
    // prefetched) for the worker and gives nothing; a voice that could not be made is never tried
    // again. `durationMs` is the sound's length that the voice is fitted to (0: not fitted).
    [[nodiscard]] std::optional<std::filesystem::path> voiceFor(const std::string& soundName, int64_t durationMs = 0);
    // Queues voices to be made ahead of need, behind any asked for by voiceFor.
    struct Wanted {
        std::string soundName;
        int64_t durationMs = 0;
    };
    void prefetch(const std::vector<Wanted>& sounds);
    // Blocks until every queued voice is made or has failed (tests and screenshots).
    void waitIdle();

private:
    enum class State { Pending, Ready, Failed };
    void work();
    bool make(const Wanted& sound, const std::filesystem::path& out);
    bool speak(const std::string& words, int rate, const std::filesystem::path& out);
    [[nodiscard]] std::filesystem::path fileOf(const Wanted& sound) const;

    std::filesystem::path folder_;
    std::string program_;  // resolved path; empty when not found
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    struct Entry {
        State state = State::Pending;
        int64_t durationMs = 0;
    };
    std::map<std::string, Entry, std::less<>> states_;
    std::deque<Wanted> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    bool warned_ = false;
    std::thread worker_;
};

}  // namespace platform::sdl
