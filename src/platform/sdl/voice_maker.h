#pragma once
// Spoken placeholders for sounds without a file: the words of the sound's name said by espeak-ng
// into a WAV in a cache folder, made once per machine so that asking never blocks the run loop.
// Each worker thread takes jobs at normal priority and runs espeak-ng for each under SCHED_IDLE
// (nearly all of the work), so making voices takes little time but what no one else wants; the
// lock that the stage thread takes is never held across slow work. No thread of the maker runs at
// idle priority: a process ends only once each of its threads has, which one at idle priority on a
// busy machine may not do for a second. So quitting kills the espeak-ng runs and waits for none.
// A voice is cut of its silence at both ends and, when still longer than the sound's duration,
// said again faster (up to kFastestRate words a minute), so it is heard whole. A voice file that
// does not decode, or is over kLargestVoiceBytes, is removed and made again, once per start.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
class Library;
}

namespace platform::sdl {

class SdlHints;

// The words of a sound's name: "Class" dropped, lowerCamel and digit runs split, lower case, then
// the family prefix (the leading lower-case word and digits joined to it) and every "sound"
// dropped, so "ridecardAttackRide09SoundClass" says "attack ride 09". A name with nothing left
// after that keeps its prefix ("henshinSoundClass" says "henshin").
[[nodiscard]] std::string spokenWords(std::string_view soundName);

// Words a minute: the pace a voice is said at, and the fastest that a fitted voice is said at
// while it stays intelligible.
inline constexpr int kSpeakingRate = 165;
inline constexpr int kFastestRate = 300;

// Sound as 16-bit samples: `channels` interleaved, `rate` frames a second.
struct Pcm {
    uint16_t channels = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};
// The sound of a WAV file as SDL reads it (any format SDL_LoadWAV takes, brought to 16 bits by
// SDL's converter); nothing when it does not decode or the converter cannot take it (see
// sound_format.h). Needs no SDL_Init; any thread once SDL's hints are set (SdlHints), as
// SDL_LoadWAV reads them.
[[nodiscard]] std::optional<Pcm> decodeWav(const std::filesystem::path& file);
// Writes the sound as a 16-bit PCM WAV and puts it on disk (fsync) before it says true, so that a
// file renamed after it is never found empty after a power cut; else `ec` tells why.
bool writeWav(const std::filesystem::path& file, const Pcm& pcm, std::error_code& ec);
inline bool writeWav(const std::filesystem::path& file, const Pcm& pcm) {
    std::error_code ec;
    return writeWav(file, pcm, ec);
}
// The length in ms of the sound of a WAV file; nothing when it does not decode.
[[nodiscard]] std::optional<double> wavLengthMs(const std::filesystem::path& file);

// $XDG_CACHE_HOME/cardbelt/voices, else ~/.cache/cardbelt/voices; empty when neither is known.
[[nodiscard]] std::filesystem::path voiceCacheFolder();

// Its workers read voices through SDL_LoadWAV, which reads SDL's hints: a maker is made only once
// they are set (SdlHints), so no voice is read while the hint table is written.
class VoiceMaker {
public:
    // Voices go to `folder` (made when needed); `program` is looked up on PATH when not a path.
    // `workers` threads make them (0: one for each core but one, at most kMostWorkers).
    VoiceMaker(const SdlHints& hints, std::filesystem::path folder, std::string program = "espeak-ng", int workers = 0);
    ~VoiceMaker();
    VoiceMaker(const VoiceMaker&) = delete;
    VoiceMaker& operator=(const VoiceMaker&) = delete;
    static constexpr int kMostWorkers = 4;
    // A voice file larger than this is damaged (the longest voice is some 100 KB) and is made
    // again without being read.
    static constexpr std::uintmax_t kLargestVoiceBytes = 16u << 20;

    // Why no voice can be made at all (no cache folder, no espeak-ng), as one sentence; empty
    // when voices can be made.
    [[nodiscard]] const std::string& unavailable() const { return unavailable_; }

    // The voice file of the sound when it exists: made in this run, or found on disk at the
    // first ask (one stat; a voice made by an earlier start plays at once). Otherwise queues it
    // ahead of every voice only prefetched and gives nothing; a voice that could not be made is
    // never tried again. `durationMs` is the sound's length that the voice is fitted to (0: not
    // fitted).
    [[nodiscard]] std::optional<std::filesystem::path> voiceFor(const std::string& soundName, int64_t durationMs = 0);
    // Queues voices to be made ahead of need, in the order given, behind any asked for by voiceFor.
    struct Wanted {
        std::string soundName;
        int64_t durationMs = 0;
    };
    void prefetch(const std::vector<Wanted>& sounds);
    // Told by the player that the voice file voiceFor gave does not decode. The first time in a
    // start it is removed and made again by a worker, ahead of every other voice (the first such
    // file of a start is named in one line); after that the sound has no voice in this start.
    // Does no file I/O: any thread, the stage's too.
    void undecodable(const std::string& soundName);
    // Blocks until every queued voice is made or has failed, and the part files that earlier
    // starts left behind are cleared (tests and screenshots).
    void waitIdle();
    // Called on a worker thread, at normal priority and with no lock of the maker held, each time
    // a voice has become ready there, with the sound's name and the file; one call at a time. An
    // empty function stops the calls: once onReady returns, no call reaches the listener it
    // replaced (it waits for one under way, which runs at normal priority).
    using Listener = std::function<void(const std::string& soundName, const std::filesystem::path& file)>;
    void onReady(Listener listener);

private:
    enum class State { Pending, Ready, Failed };
    // What a worker is asked to do with a voice, and what came of it.
    struct Job {
        std::string soundName;
        int64_t durationMs = 0;
        bool remake = false;  // its file on disk is damaged: removed first
    };
    struct Made {
        bool ok = false;
        std::string remade;     // why a damaged file was removed, as said of it
        std::string warning;    // espeak-ng, the folder or the disk failed: the start's one such line
        std::string misplaced;  // what stands where the voice belongs, as named
    };
    void work(bool sweep);
    Made produce(const Job& job);
    void sweepParts();
    bool make(const Job& sound, const std::filesystem::path& out, std::error_code& ec);
    // Runs espeak-ng under SCHED_IDLE and waits for it, or kills it when the maker stops (false);
    // on a failure `ec` is set when the disk is full.
    bool speak(const std::string& words, int rate, const std::filesystem::path& out, std::error_code& ec);
    // The start's one line for a voice that could not be made (the folder: it could not be made).
    [[nodiscard]] std::string failure(const std::error_code& ec, bool folder) const;
    [[nodiscard]] std::filesystem::path fileOf(const std::string& soundName, int64_t durationMs) const;
    void queueFirst(const std::string& soundName);
    // Ends a worker's turn: the line about things in voices' places when the queue is through
    // (said with the lock let go meanwhile), then waitIdle woken when nothing is under way.
    void finishTurn(std::unique_lock<std::mutex>& lock);
    // Wakes waitIdle when nothing is queued or under way; mutex_ held.
    void notifyIfIdle();
    void tell(const std::string& soundName, const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::string program_;  // resolved path; empty when not found
    std::string unavailable_;
    // Held by the stage thread and by workers only at normal priority, never across slow work.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    struct Entry {
        State state = State::Pending;
        int64_t durationMs = 0;
        bool looked = false;   // its file was looked for on disk by voiceFor
        bool queued = false;   // waiting in queue_
        bool making = false;   // a worker is on it
        bool remake = false;   // to be removed and made again
        bool remade = false;   // already made again in this start
    };
    std::map<std::string, Entry, std::less<>> states_;
    std::deque<std::string> queue_;
    int busy_ = 0;  // workers on a job (the sweep of part files counts as one)
    bool stopping_ = false;
    bool warned_ = false;
    bool toldRemake_ = false;
    // Things that are not files in voices' places: the first as named, and how many.
    std::string misplaced_;
    int misplacedCount_ = 0;
    bool toldMisplaced_ = false;
    // The listener is held while called, so that onReady can wait for a call to end; callMutex_
    // keeps calls one at a time and is taken by workers only.
    std::mutex listenerMutex_;
    std::condition_variable listenerFree_;
    std::shared_ptr<const Listener> listener_;
    std::mutex callMutex_;
    int stop_ = -1;  // an eventfd, readable once the destructor stops the espeak-ng runs
    std::vector<std::thread> workers_;
};

// The sounds of the library that have no file, in the library's order: the voices that the window
// program has made ahead of need.
[[nodiscard]] std::vector<VoiceMaker::Wanted> placeholderSounds(const Library& library);

}  // namespace platform::sdl
