#pragma once
// Sound on SDL2_mixer. A sound plays its real file when the library gives it one, otherwise a
// placeholder: its name spoken (VoiceMaker), or a short tone of a pitch of its own while the voice
// is being made or when none can be. A loop that began on the tone says the voice from the repeat
// after the voice is made. Every repeat lasts exactly the library's duration (the file or voice
// cut or padded with silence), so what is heard ends when the stage says it completes.
// Decoded sounds are kept in a cache of a fixed budget of bytes: when a new one passes it, the
// least recently played are let go first; a sound that is playing is never let go.
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../backend.h"

struct Mix_Chunk;
struct SDL_AudioSpec;

namespace platform::sdl {

class VoiceMaker;

class MixerAudio : public AudioOut {
public:
    static constexpr size_t kDefaultBudgetBytes = size_t{32} << 20;  // about 170 s of sound
    // The largest sound file of the library's that is read (87 s of 48 kHz 16-bit stereo WAV); a
    // larger one is reported once and plays the placeholder, unread.
    static constexpr uintmax_t kMostFileBytes = uintmax_t{16} << 20;

    // Opens the default audio device (48 kHz, 1024-frame buffer). Throws std::runtime_error with
    // SDL's reason when there is none. `voices` may be null (placeholders are then tones); the
    // mixer listens to it for voices made while a loop plays their tone (one mixer per maker).
    explicit MixerAudio(VoiceMaker* voices, size_t budgetBytes = kDefaultBudgetBytes);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool play(int channel, const SoundClass& sound, int64_t offsetMs, int repeatCount) override;
    void stop(int channel) override;
    void finished(int channel) override;

    // Mixer channels now sounding (tests).
    [[nodiscard]] int sounding() const;
    // The cache (tests and the session tool): bytes of decoded sound held, whether a sound is
    // held, and how many decodes (files, voices or tones) have been made in all.
    [[nodiscard]] size_t cachedBytes() const { return cachedBytes_; }
    [[nodiscard]] bool cached(const std::string& soundName) const { return periods_.count(soundName) != 0; }
    [[nodiscard]] int64_t decodes() const { return decodes_; }
    // Plays that sounded the tone, not the voice or file (tests and the session tool).
    [[nodiscard]] int64_t tonesPlayed() const { return tonesPlayed_; }
    // Voice files that did not decode, each told to the voice maker (tests).
    [[nodiscard]] int64_t undecodableVoices() const { return undecodableVoices_; }

private:
    // One repeat of a sound in the device's format; shared by the channels playing it.
    struct Period {
        std::vector<uint8_t> pcm;
        bool placeholder = false;  // a tone standing in until the voice is ready
    };
    // A loop playing a tone, waiting for its voice. An effect on its channel sees the play's bytes
    // in order; from the first repeat that begins once the voice is published it writes the
    // voice's bytes in place of the tone's (the two are cut to the same length).
    struct Loop {
        std::string name;
        int64_t durationMs = 0;
        size_t offset = 0;                          // bytes of the period before the play's start
        size_t repeatBytes = 0;                     // bytes of one repeat of the play
        std::shared_ptr<const Period> voice;        // set once, under loopMutex_; kept until let go
        std::atomic<const Period*> ready{nullptr};  // the voice, published to the audio thread
        // The audio thread's own: bytes of the play mixed so far, and the voice it says from
        // which byte of the play on.
        uint64_t played = 0;
        const Period* saying = nullptr;
        uint64_t voiceFrom = 0;
    };
    struct Slot {
        int channel = 0;  // the stage's channel; 0 when free
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const Period> period;
        std::shared_ptr<Loop> loop;
    };

    struct Cached {
        std::shared_ptr<const Period> period;
        std::list<std::string>::iterator use;  // its place in uses_
    };

    std::shared_ptr<const Period> periodOf(const SoundClass& sound);
    // Bytes of `ms` of sound in the device's format: a repeat's length, for every kind of sound
    // alike, and a play's offset.
    [[nodiscard]] size_t bytesOf(int64_t ms) const;
    [[nodiscard]] size_t frameBytes() const { return static_cast<size_t>(2 * outChannels_); }
    // The sound of a file in the device's format, fitted to the duration; null when it does not
    // decode (SDL's reason is then in SDL_GetError on this thread). Any thread.
    std::shared_ptr<Period> decode(const std::string& file, int64_t durationMs) const;
    // A voice's sound; one that does not decode is told to the voice maker.
    std::shared_ptr<Period> decodeVoice(const std::string& soundName, const std::string& file, int64_t durationMs) const;
    std::shared_ptr<Period> converted(const SDL_AudioSpec& source, const uint8_t* pcm, size_t bytes, int64_t durationMs) const;
    std::shared_ptr<Period> fitted(const uint8_t* pcm, size_t bytes, int64_t durationMs) const;
    std::shared_ptr<const Period> tone(const std::string& name, int64_t durationMs) const;
    void voiceMade(const std::string& soundName, const std::string& file);
    // Takes the voices that workers decoded for waiting loops into the cache; the stage thread.
    void keepVoicesMadeForLoops();
    // Gives a loop its voice; loopMutex_ held.
    static void publish(Loop& loop, std::shared_ptr<const Period> voice);
    static void sayVoice(int channel, void* stream, int len, void* loop);
    void keep(const std::string& name, std::shared_ptr<const Period> period);
    void trim();
    int freeSlot();
    void release(size_t index);

    VoiceMaker* voices_;
    int rate_ = 48000;
    int outChannels_ = 2;
    uint16_t format_ = 0;
    size_t budget_;
    std::map<std::string, Cached, std::less<>> periods_;
    std::list<std::string> uses_;  // cached names, most recently played first
    size_t cachedBytes_ = 0;
    int64_t decodes_ = 0;
    std::map<std::string, bool, std::less<>> reported_;  // files that did not decode, told once
    int64_t tonesPlayed_ = 0;
    mutable std::atomic<int64_t> undecodableVoices_{0};  // also counted on the voice maker's workers
    std::vector<Slot> slots_;
    std::map<int, int> slotOf_;  // stage channel -> slot
    // The loops waiting for a voice, shared by the stage thread and the voice maker's workers,
    // each holding it only for a look or a pointer's change. The audio thread takes no lock.
    std::mutex loopMutex_;
    std::vector<std::shared_ptr<Loop>> loops_;
    std::vector<std::pair<std::string, std::shared_ptr<const Period>>> madeForLoops_;  // to be kept in the cache
};

}  // namespace platform::sdl
