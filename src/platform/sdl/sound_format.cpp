#include "sound_format.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform::sdl {

namespace {

bool takes(SDL_AudioFormat format, int64_t channels, int64_t rate) {
    static constexpr SDL_AudioFormat kFormats[] = {AUDIO_U8,     AUDIO_S8,     AUDIO_U16LSB, AUDIO_S16LSB, AUDIO_U16MSB,
                                                   AUDIO_S16MSB, AUDIO_S32LSB, AUDIO_S32MSB, AUDIO_F32LSB, AUDIO_F32MSB};
    if (std::find(std::begin(kFormats), std::end(kFormats), format) == std::end(kFormats)) {
        SDL_SetError("a sample format (0x%04x) that SDL's converter does not take", static_cast<unsigned>(format));
        return false;
    }
    if (channels < 1 || channels > kMostChannels) {
        SDL_SetError("%lld channels: SDL's converter takes 1 to %d", static_cast<long long>(channels), kMostChannels);
        return false;
    }
    if (rate < kLowestRate || rate > kHighestRate) {
        SDL_SetError("a sample rate of %lld Hz: SDL's converter takes %d to %d Hz", static_cast<long long>(rate), kLowestRate,
                     kHighestRate);
        return false;
    }
    return true;
}

uint32_t le32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

}  // namespace

bool convertible(const SDL_AudioSpec& sound) { return takes(sound.format, sound.channels, sound.freq); }

bool convertibleOgg(std::string_view bytes) {
    if (!bytes.starts_with("OggS")) {
        SDL_SetError("not an Ogg stream");
        return false;
    }
    // Both decoders take a stream's identification header whole from one page, so its bytes lie
    // together in the file: a plain search finds every one they could read (and perhaps more).
    constexpr std::string_view vorbis{"\x01vorbis", 7}, opus{"OpusHead", 8};
    for (size_t at = bytes.find(vorbis); at != std::string_view::npos && at + 16 <= bytes.size(); at = bytes.find(vorbis, at + 1))
        if (!takes(AUDIO_S16SYS, static_cast<unsigned char>(bytes[at + 11]), le32(bytes, at + 12))) return false;
    // Opus is always decoded at 48 kHz, whatever rate its header notes.
    for (size_t at = bytes.find(opus); at != std::string_view::npos && at + 10 <= bytes.size(); at = bytes.find(opus, at + 1))
        if (!takes(AUDIO_S16SYS, static_cast<unsigned char>(bytes[at + 9]), 48000)) return false;
    return true;
}

}  // namespace platform::sdl
