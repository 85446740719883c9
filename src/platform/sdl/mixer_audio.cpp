#include "mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <stdexcept>

#include "../clip_class.h"
#include "../diagnostics.h"
#include "sound_format.h"
#include "voice_maker.h"

namespace platform::sdl {

namespace {
constexpr int kToneMs = 160;
}  // namespace

MixerAudio::MixerAudio(VoiceMaker* voices, size_t budgetBytes) : voices_(voices), budget_(budgetBytes) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(why);
    }
    int channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels);
    format_ = format;
    outChannels_ = channels;
    slots_.resize(static_cast<size_t>(Mix_AllocateChannels(32)));
    if (voices_)
        voices_->onReady([this](const std::string& name, const std::filesystem::path& file) { voiceMade(name, file.string()); });
}

MixerAudio::~MixerAudio() {
    if (voices_) voices_->onReady({});
    for (size_t i = 0; i < slots_.size(); ++i) release(i);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::sounding() const { return Mix_Playing(-1); }

size_t MixerAudio::bytesOf(int64_t ms) const {
    return static_cast<size_t>(std::max<int64_t>(0, ms)) * static_cast<size_t>(rate_) / 1000 * frameBytes();
}

std::shared_ptr<MixerAudio::Period> MixerAudio::fitted(const uint8_t* pcm, size_t bytes, int64_t durationMs) const {
    auto p = std::make_shared<Period>();
    const size_t want = bytesOf(durationMs);
    p->pcm.assign(want, 0);
    std::memcpy(p->pcm.data(), pcm, std::min(want, bytes - bytes % frameBytes()));
    return p;
}

std::shared_ptr<const MixerAudio::Period> MixerAudio::tone(const std::string& name, int64_t durationMs) const {
    // A pitch of its own per name, on a two-octave scale, with soft edges.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    double freq = 330.0 * std::pow(2.0, static_cast<double>(h % 24) / 12.0);
    size_t frames = static_cast<size_t>(std::min<int64_t>(kToneMs, durationMs)) * static_cast<size_t>(rate_) / 1000;
    std::vector<int16_t> pcm(frames * static_cast<size_t>(outChannels_));
    size_t edge = std::max<size_t>(1, static_cast<size_t>(rate_) / 200);
    for (size_t i = 0; i < frames; ++i) {
        double env = std::min({1.0, static_cast<double>(i) / edge, static_cast<double>(frames - i) / edge});
        auto v = static_cast<int16_t>(6000 * env * std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / rate_));
        for (int c = 0; c < outChannels_; ++c) pcm[i * static_cast<size_t>(outChannels_) + static_cast<size_t>(c)] = v;
    }
    auto p = fitted(reinterpret_cast<const uint8_t*>(pcm.data()), pcm.size() * sizeof(int16_t), durationMs);
    p->placeholder = true;
    return p;
}

std::shared_ptr<MixerAudio::Period> MixerAudio::converted(const SDL_AudioSpec& source, const uint8_t* pcm, size_t bytes,
                                                          int64_t durationMs) const {
    if (!convertible(source)) return nullptr;  // before SDL's resampler sees a rate it cannot take
    const size_t frameBytes = this->frameBytes();
    const size_t want = bytesOf(durationMs);
    const size_t inFrameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(source.format) / 8) * source.channels;
    // Only what the duration keeps is converted, and a few ms past it for the resampler's filter.
    const size_t keep = (static_cast<size_t>(durationMs) + 5) * static_cast<size_t>(source.freq) / 1000 * inFrameBytes;
    const size_t take = std::min(bytes - bytes % inFrameBytes, keep);
    SDL_AudioStream* stream = SDL_NewAudioStream(source.format, source.channels, source.freq, format_,
                                                 static_cast<Uint8>(outChannels_), rate_);
    if (!stream) return nullptr;
    auto p = std::make_shared<Period>();
    p->pcm.resize(want);
    // The stream holds back the last frames for its filter until more input comes, also through a
    // flush after one large put: silence follows the sound until all of it is out.
    const size_t expected = std::min(want, (take / inFrameBytes * static_cast<size_t>(rate_) / static_cast<size_t>(source.freq)) * frameBytes);
    const std::vector<Uint8> silence(256 * inFrameBytes, SDL_AUDIO_ISSIGNED(source.format) ? 0 : 0x80);
    int got = -1;
    if (SDL_AudioStreamPut(stream, pcm, static_cast<int>(take)) == 0) {
        for (int more = 0; static_cast<size_t>(SDL_AudioStreamAvailable(stream)) < expected && more < 64; ++more)
            SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size()));
        const int ready = SDL_AudioStreamFlush(stream) == 0 ? SDL_AudioStreamAvailable(stream) : 0;
        got = SDL_AudioStreamGet(stream, p->pcm.data(), static_cast<int>(std::min<size_t>(want, static_cast<size_t>(ready))));
    }
    SDL_FreeAudioStream(stream);
    if (got < 0) return nullptr;
    std::fill(p->pcm.begin() + got, p->pcm.end(), 0);  // padded with silence to the duration
    return p;
}

std::shared_ptr<MixerAudio::Period> MixerAudio::decode(const std::string& file, int64_t durationMs) const {
    // WAV files (every voice) are read by SDL and converted by its resampler.
    SDL_AudioSpec source{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(file.c_str(), &source, &buf, &len)) {
        auto p = converted(source, buf, len, durationMs);
        SDL_FreeWAV(buf);
        return p;
    }
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".wav") return nullptr;
    // Other files (.ogg): SDL_mixer's loader, which decodes them to the device's format, once the
    // rates and channels that the file's headers give its converter are known to pass. Its
    // chunk's sound is copied out here, once, before anything plays it: the only place the mixer
    // looks into a chunk.
    size_t size = 0;
    std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(file.c_str(), &size), SDL_free);
    if (!bytes || !convertibleOgg({static_cast<const char*>(bytes.get()), size})) return nullptr;
    // Closed here, never by the loader: SDL_mixer 2.6 leaves a stream of 4 to 11 bytes open.
    SDL_RWops* in = size <= INT_MAX ? SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)) : nullptr;
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 0) : nullptr;
    if (in) SDL_RWclose(in);
    if (!chunk) return nullptr;
    auto p = fitted(chunk->abuf, chunk->alen, durationMs);
    Mix_FreeChunk(chunk);
    return p;
}

std::shared_ptr<const MixerAudio::Period> MixerAudio::periodOf(const SoundClass& sound) {
    keepVoicesMadeForLoops();
    auto it = periods_.find(sound.name);
    if (it != periods_.end()) uses_.splice(uses_.begin(), uses_, it->second.use);  // played again: most recent
    if (it != periods_.end() && !it->second.period->placeholder) return it->second.period;

    std::string file = sound.audioFile;
    const bool real = !file.empty() && !reported_.count(sound.name);
    bool voice = false;
    if (!real) file.clear();
    if (!real && voices_) {
        if (auto made = voices_->voiceFor(sound.name, sound.durationMs)) file = made->string(), voice = true;
    }
    if (!file.empty()) {
        std::string why;  // a file of the library's that plays the placeholder: why, said once
        std::shared_ptr<Period> p;
        std::error_code ec;
        if (voice) p = decodeVoice(sound.name, file, sound.durationMs);
        else if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMostFileBytes)
            why = "is " + std::to_string(size) + " bytes, more than the " + std::to_string(kMostFileBytes) +
                  " that a sound file may hold";
        else if (!(p = decode(file, sound.durationMs)))
            why = std::string("does not decode (") + SDL_GetError() + ")";
        if (p) {
            keep(sound.name, p);
            return p;
        }
        if (!why.empty()) {
            reported_[sound.name] = true;
            diagnostics::say("sound file " + file + " " + why + "; playing a placeholder");
        }
    }
    if (it != periods_.end()) return it->second.period;
    auto p = tone(sound.name, sound.durationMs);
    keep(sound.name, p);
    return p;
}

std::shared_ptr<MixerAudio::Period> MixerAudio::decodeVoice(const std::string& soundName, const std::string& file,
                                                            int64_t durationMs) const {
    auto p = decode(file, durationMs);
    if (!p) {
        ++undecodableVoices_;
        voices_->undecodable(soundName);  // made again, or the tone from now on
    }
    return p;
}

void MixerAudio::voiceMade(const std::string& soundName, const std::string& file) {
    // On the voice maker's worker: decoded here, outside the lock, only when a loop is waiting.
    int64_t durationMs = -1;
    {
        std::lock_guard lock(loopMutex_);
        for (const auto& l : loops_)
            if (l->name == soundName && !l->voice) durationMs = l->durationMs;
    }
    if (durationMs < 0) return;
    std::shared_ptr<const Period> voice = decodeVoice(soundName, file, durationMs);
    if (!voice) return;  // the loop keeps its tone
    std::lock_guard lock(loopMutex_);
    for (const auto& l : loops_)
        if (l->name == soundName && l->durationMs == durationMs) publish(*l, voice);
    madeForLoops_.emplace_back(soundName, std::move(voice));
}

void MixerAudio::keepVoicesMadeForLoops() {
    std::vector<std::pair<std::string, std::shared_ptr<const Period>>> made;
    {
        std::lock_guard lock(loopMutex_);
        made.swap(madeForLoops_);
    }
    for (auto& [name, voice] : made) keep(name, std::move(voice));
}

void MixerAudio::publish(Loop& loop, std::shared_ptr<const Period> voice) {
    // Tone and voice are one length (bytesOf the duration); the test keeps the audio thread's
    // reads inside the voice whatever comes.
    if (loop.voice || voice->pcm.size() != loop.offset + loop.repeatBytes) return;
    loop.voice = std::move(voice);
    loop.ready.store(loop.voice.get(), std::memory_order_release);
}

void MixerAudio::sayVoice(int, void* stream, int len, void* data) {
    // The audio thread: SDL_mixer hands the channel's sound over piece by piece, in play order,
    // each repeat of the play starting at its offset.
    auto& loop = *static_cast<Loop*>(data);
    const uint64_t from = loop.played, to = from + static_cast<uint64_t>(std::max(0, len));
    loop.played = to;
    if (!loop.saying) {
        loop.saying = loop.ready.load(std::memory_order_acquire);
        if (!loop.saying) return;
        // The next repeat: the play began on the tone when it was started, though the device may
        // mix its first bytes only after the voice came.
        loop.voiceFrom = std::max<uint64_t>(1, (from + loop.repeatBytes - 1) / loop.repeatBytes) * loop.repeatBytes;
    }
    auto* out = static_cast<uint8_t*>(stream);
    for (uint64_t at = std::max(from, loop.voiceFrom); at < to;) {
        const size_t within = static_cast<size_t>(at % loop.repeatBytes);
        const size_t n = static_cast<size_t>(std::min<uint64_t>(loop.repeatBytes - within, to - at));
        std::memcpy(out + (at - from), loop.saying->pcm.data() + loop.offset + within, n);
        at += n;
    }
}

void MixerAudio::keep(const std::string& name, std::shared_ptr<const Period> period) {
    ++decodes_;
    auto it = periods_.find(name);
    if (it != periods_.end()) {
        cachedBytes_ -= it->second.period->pcm.size();
        it->second.period = std::move(period);
    } else {
        uses_.push_front(name);
        it = periods_.emplace(name, Cached{std::move(period), uses_.begin()}).first;
    }
    cachedBytes_ += it->second.period->pcm.size();
    trim();
}

void MixerAudio::trim() {
    if (cachedBytes_ <= budget_) return;
    // Channels that have fallen silent let go of their sound first, so it can be evicted.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].channel == 0 && slots_[i].period && !Mix_Playing(static_cast<int>(i))) release(i);
    // Oldest first; a sound still held by a channel (use_count > 1) is playing and stays. The
    // sound just decoded is the newest and is about to play, so it stays too.
    for (auto use = std::prev(uses_.end()); cachedBytes_ > budget_ && use != uses_.begin();) {
        auto it = periods_.find(*use);
        auto older = std::prev(use);
        if (it->second.period.use_count() == 1) {
            cachedBytes_ -= it->second.period->pcm.size();
            periods_.erase(it);
            uses_.erase(use);
        }
        use = older;
    }
}

void MixerAudio::release(size_t index) {
    Slot& slot = slots_[index];
    const int mixerChannel = static_cast<int>(index);
    if (slot.chunk) {
        // Halted first: once the halt returns (it holds the device's lock) the mixer reads neither
        // the chunk nor the sound under it, and has dropped the channel's effects.
        Mix_HaltChannel(mixerChannel);
        Mix_FreeChunk(slot.chunk);  // made by QuickLoad: frees only the header
        slot.chunk = nullptr;
    }
    if (slot.loop) {
        Mix_UnregisterEffect(mixerChannel, &MixerAudio::sayVoice);  // still there when the play never began
        std::lock_guard lock(loopMutex_);
        std::erase(loops_, slot.loop);
    }
    slot.loop.reset();
    slot.period.reset();
    slot.channel = 0;
}

int MixerAudio::freeSlot() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].channel == 0 && !Mix_Playing(static_cast<int>(i))) {
            release(i);
            return static_cast<int>(i);
        }
    }
    // Every channel busy: the pool grows rather than cutting one.
    size_t first = slots_.size();
    slots_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))));
    return first < slots_.size() ? static_cast<int>(first) : -1;
}

bool MixerAudio::play(int channel, const SoundClass& sound, int64_t offsetMs, int repeatCount) {
    auto period = periodOf(sound);
    const size_t skip = bytesOf(offsetMs);
    if (skip >= period->pcm.size()) return true;  // nothing left to hear; the stage still times it
    int index = freeSlot();
    if (index < 0) return true;
    Slot& slot = slots_[static_cast<size_t>(index)];
    slot.period = period;
    slot.chunk = Mix_QuickLoad_RAW(const_cast<uint8_t*>(period->pcm.data()) + skip,
                                   static_cast<Uint32>(period->pcm.size() - skip));
    if (period->placeholder && voices_ && repeatCount > 1 && slot.chunk) {
        // The loop's effect goes on before the play, so that it sees the play's first byte.
        auto loop = std::make_shared<Loop>();
        loop->name = sound.name;
        loop->durationMs = sound.durationMs;
        loop->offset = skip;
        loop->repeatBytes = period->pcm.size() - skip;
        slot.loop = loop;
        if (Mix_RegisterEffect(index, &MixerAudio::sayVoice, nullptr, loop.get()) == 0) slot.loop.reset();
    }
    if (!slot.chunk || Mix_PlayChannel(index, slot.chunk, std::max(1, repeatCount) - 1) < 0) {
        release(static_cast<size_t>(index));
        return true;
    }
    slot.channel = channel;
    slotOf_[channel] = index;
    if (period->placeholder) ++tonesPlayed_;
    if (slot.loop) {
        {
            std::lock_guard lock(loopMutex_);
            loops_.push_back(slot.loop);
        }
        // Made between the ask above and now, the voice was told of before this loop listened.
        if (auto file = voices_->voiceFor(sound.name, sound.durationMs)) {
            if (std::shared_ptr<const Period> voice = decodeVoice(sound.name, file->string(), sound.durationMs)) {
                {
                    std::lock_guard lock(loopMutex_);
                    publish(*slot.loop, voice);
                }
                keep(sound.name, std::move(voice));
            }
        }
    }
    return true;
}

void MixerAudio::stop(int channel) {
    auto it = slotOf_.find(channel);
    if (it == slotOf_.end()) return;
    release(static_cast<size_t>(it->second));
    slotOf_.erase(it);
}

void MixerAudio::finished(int channel) {
    // The last few milliseconds may still be sounding: the slot is freed once it falls silent.
    auto it = slotOf_.find(channel);
    if (it == slotOf_.end()) return;
    slots_[static_cast<size_t>(it->second)].channel = 0;
    slotOf_.erase(it);
}

}  // namespace platform::sdl
