#include "mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <stdexcept>

#include "../clip_class.h"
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
    Mix_SetPostMix(&MixerAudio::afterMix, this);
    if (voices_)
        voices_->onReady([this](const std::string& name, const std::filesystem::path& file) { voiceMade(name, file.string()); });
}

MixerAudio::~MixerAudio() {
    if (voices_) voices_->onReady({});
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& s : slots_) release(s);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::sounding() const { return Mix_Playing(-1); }

std::shared_ptr<MixerAudio::Period> MixerAudio::fitted(const uint8_t* pcm, size_t bytes, int64_t durationMs) const {
    auto p = std::make_shared<Period>();
    size_t frameBytes = static_cast<size_t>(2 * outChannels_);
    size_t want = static_cast<size_t>(durationMs) * static_cast<size_t>(rate_) / 1000 * frameBytes;
    p->pcm.assign(want, 0);
    std::memcpy(p->pcm.data(), pcm, std::min(want, bytes - bytes % frameBytes));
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

std::shared_ptr<MixerAudio::Period> MixerAudio::decode(const std::string& file, int64_t durationMs) const {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 0) : nullptr;
    if (in) SDL_RWclose(in);
    if (!chunk) return nullptr;
    auto p = fitted(chunk->abuf, chunk->alen, durationMs);
    Mix_FreeChunk(chunk);
    return p;
}

std::shared_ptr<MixerAudio::Period> MixerAudio::decodeVoice(const std::string& file, int64_t durationMs) const {
    // A voice is 16-bit PCM at espeak-ng's rate: read as it is and taken to the device's rate by
    // linear interpolation, at a tenth of the time SDL's converter takes, so that a first play of
    // a voice on disk costs well under a millisecond. Anything else goes through SDL_mixer.
    SDL_AudioSpec wav{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buf, &len)) return decode(file, durationMs);
    if (wav.format != AUDIO_S16SYS || format_ != AUDIO_S16SYS || wav.channels < 1 || wav.channels > 2 || wav.freq <= 0) {
        SDL_FreeWAV(buf);
        return decode(file, durationMs);
    }
    auto p = std::make_shared<Period>();
    const size_t outChannels = static_cast<size_t>(outChannels_), inChannels = wav.channels;
    const size_t outFrames = static_cast<size_t>(durationMs) * static_cast<size_t>(rate_) / 1000;
    p->pcm.assign(outFrames * 2 * outChannels, 0);
    std::vector<int16_t> in(len / 2);
    std::memcpy(in.data(), buf, in.size() * 2);
    SDL_FreeWAV(buf);
    const size_t inFrames = in.size() / inChannels;
    std::vector<int16_t> out(outFrames * outChannels);
    // Input position of each output frame in 32.32 fixed point.
    const uint64_t step = (static_cast<uint64_t>(wav.freq) << 32) / static_cast<uint64_t>(rate_);
    uint64_t pos = 0;
    for (size_t i = 0; i < outFrames; ++i, pos += step) {
        size_t j = static_cast<size_t>(pos >> 32);
        if (j + 1 >= inFrames) break;
        auto f = static_cast<int64_t>((pos >> 16) & 0xffff);  // the fraction, in 16 bits
        for (size_t c = 0; c < outChannels; ++c) {
            size_t from = std::min(c, inChannels - 1);
            int64_t a = in[j * inChannels + from], b = in[(j + 1) * inChannels + from];
            out[i * outChannels + c] = static_cast<int16_t>(a + (((b - a) * f) >> 16));
        }
    }
    std::memcpy(p->pcm.data(), out.data(), out.size() * 2);
    return p;
}

std::shared_ptr<const MixerAudio::Period> MixerAudio::periodOf(const SoundClass& sound) {
    auto it = periods_.find(sound.name);
    if (it != periods_.end()) uses_.splice(uses_.begin(), uses_, it->second.use);  // played again: most recent
    if (it != periods_.end() && !it->second.period->placeholder) return it->second.period;

    std::string file = sound.audioFile;
    bool real = !file.empty() && !reported_.count(sound.name);
    bool voice = false;
    if (!real && voices_) {
        if (auto made = voices_->voiceFor(sound.name, sound.durationMs)) file = made->string(), voice = true;
    }
    if (!file.empty()) {
        if (auto p = voice ? decodeVoice(file, sound.durationMs) : decode(file, sound.durationMs)) {
            keep(sound.name, p);
            return p;
        }
        if (real) {
            reported_[sound.name] = true;
            std::cerr << "cardbelt: sound file " << file << " does not decode (" << Mix_GetError()
                      << "); playing a placeholder\n";
        }
    }
    if (it != periods_.end()) return it->second.period;
    auto p = tone(sound.name, sound.durationMs);
    keep(sound.name, p);
    return p;
}

void MixerAudio::voiceMade(const std::string& soundName, const std::string& file) {
    // On the voice maker's worker: decoded here only when a loop is waiting for it.
    int64_t durationMs = -1;
    {
        std::lock_guard lock(swapMutex_);
        for (const auto& s : swaps_)
            if (s->name == soundName && !s->voice) durationMs = s->durationMs;
    }
    if (durationMs < 0) return;
    std::shared_ptr<const Period> voice = decodeVoice(file, durationMs);
    if (!voice) return;
    std::lock_guard lock(swapMutex_);
    for (const auto& s : swaps_)
        if (s->name == soundName && s->durationMs == durationMs && !s->voice) {
            s->voice = voice;
            swapDue_.store(true, std::memory_order_release);
        }
}

void MixerAudio::afterMix(void* self, uint8_t*, int) {
    // The audio thread, between two buffers: no channel is being mixed, so a chunk's start can
    // change; the mixer reads it again when it begins the next repeat.
    auto* mixer = static_cast<MixerAudio*>(self);
    if (!mixer->swapDue_.load(std::memory_order_acquire)) return;
    std::unique_lock lock(mixer->swapMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;  // held a moment by another thread: the next buffer swaps
    for (const auto& s : mixer->swaps_) {
        if (!s->voice || s->swapped) continue;
        s->chunk->abuf = const_cast<uint8_t*>(s->voice->pcm.data()) + s->skip;
        s->swapped = true;
    }
    mixer->swapDue_.store(false, std::memory_order_relaxed);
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
        if (slots_[i].channel == 0 && slots_[i].period && !Mix_Playing(static_cast<int>(i))) release(slots_[i]);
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

void MixerAudio::release(Slot& slot) {
    if (slot.swap) {
        std::lock_guard lock(swapMutex_);
        std::erase(swaps_, slot.swap);
        slot.swap.reset();
    }
    if (slot.chunk) Mix_FreeChunk(slot.chunk);  // made by QuickLoad: frees only the header
    slot.chunk = nullptr;
    slot.period.reset();
    slot.channel = 0;
}

int MixerAudio::freeSlot() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.channel == 0 && !Mix_Playing(static_cast<int>(i))) {
            release(s);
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
    size_t frameBytes = static_cast<size_t>(2 * outChannels_);
    size_t skip = static_cast<size_t>(std::max<int64_t>(0, offsetMs)) * static_cast<size_t>(rate_) / 1000 * frameBytes;
    if (skip >= period->pcm.size()) return true;  // nothing left to hear; the stage still times it
    int index = freeSlot();
    if (index < 0) return true;
    Slot& slot = slots_[static_cast<size_t>(index)];
    slot.period = period;
    slot.chunk = Mix_QuickLoad_RAW(const_cast<uint8_t*>(period->pcm.data()) + skip,
                                   static_cast<Uint32>(period->pcm.size() - skip));
    if (!slot.chunk || Mix_PlayChannel(index, slot.chunk, std::max(1, repeatCount) - 1) < 0) {
        release(slot);
        return true;
    }
    slot.channel = channel;
    slotOf_[channel] = index;
    if (period->placeholder) ++tonesPlayed_;
    if (period->placeholder && voices_ && repeatCount > 1) {
        auto swap = std::make_shared<Swap>();
        swap->name = sound.name;
        swap->durationMs = sound.durationMs;
        swap->chunk = slot.chunk;
        swap->skip = skip;
        {
            std::lock_guard lock(swapMutex_);
            swaps_.push_back(swap);
        }
        slot.swap = swap;
        // Made between the ask above and now, the voice was told of before this loop listened.
        if (auto file = voices_->voiceFor(sound.name, sound.durationMs)) {
            if (std::shared_ptr<const Period> voice = decodeVoice(file->string(), sound.durationMs)) {
                std::lock_guard lock(swapMutex_);
                swap->voice = std::move(voice);
                swapDue_.store(true, std::memory_order_release);
            }
        }
    }
    return true;
}

void MixerAudio::stop(int channel) {
    auto it = slotOf_.find(channel);
    if (it == slotOf_.end()) return;
    Mix_HaltChannel(it->second);
    release(slots_[static_cast<size_t>(it->second)]);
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
