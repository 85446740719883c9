#pragma once
// Spoken placeholders for sounds without a file: the words of the sound's name said by espeak-ng
// into a WAV in a cache folder, made once per sound by a worker thread so that asking never
// blocks the run loop.
#include <condition_variable>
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

// The words of a sound's name: "Class" dropped, lowerCamel and digit runs split, lower case, so
// "henshinSound09Class" says "henshin sound 09".
[[nodiscard]] std::string spokenWords(std::string_view soundName);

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
    // prefetched) for the worker and gives nothing; a voice that could not be made is never tried again.
    [[nodiscard]] std::optional<std::filesystem::path> voiceFor(const std::string& soundName);
    // Queues voices to be made ahead of need, behind any asked for by voiceFor.
    void prefetch(const std::vector<std::string>& soundNames);
    // Blocks until every queued voice is made or has failed (tests and screenshots).
    void waitIdle();

private:
    enum class State { Pending, Ready, Failed };
    void work();
    bool speak(const std::string& words, const std::filesystem::path& out);
    [[nodiscard]] std::filesystem::path fileOf(const std::string& soundName) const;

    std::filesystem::path folder_;
    std::string program_;  // resolved path; empty when not found
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::string, State, std::less<>> states_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    bool warned_ = false;
    std::thread worker_;
};

}  // namespace platform::sdl
