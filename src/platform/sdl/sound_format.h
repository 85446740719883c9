#pragma once
// The sound that SDL 2's converter takes, checked before it sees a file's: the mixer's resampler
// (SDL_AudioStream), the voice maker's converter (SDL_AudioCVT), and the one SDL_mixer's decoders
// use for an .ogg file. SDL 2.26 checks none of it itself: past 4,194,210 Hz into 48 kHz the
// resampler's filter length overflows an int (a calloc of a negative size), and below 1,000 Hz the
// 512 frames that its filter holds back cost a first play up to 0.7 s and 200 MB (at 1 Hz).
#include <string_view>

struct SDL_AudioSpec;

namespace platform::sdl {

inline constexpr int kLowestRate = 1000;
inline constexpr int kHighestRate = 4000000;  // below the overflow for any device rate up to 99 MHz
inline constexpr int kMostChannels = 8;

// Whether SDL's converter takes sound of this format, channel count and rate; when not, false,
// with the reason in SDL_GetError on this thread ("a sample rate of 5000000 Hz: ...").
[[nodiscard]] bool convertible(const SDL_AudioSpec& sound);

// The same for every stream of an Ogg file, as its identification headers (Vorbis or Opus) say,
// before SDL_mixer's decoders hand it to the converter. A file that does not begin as an Ogg
// stream is refused too: SDL_mixer would take it to a decoder of another kind (AIFF, VOC and
// more), whose rates are not looked at here.
[[nodiscard]] bool convertibleOgg(std::string_view bytes);

}  // namespace platform::sdl
