#pragma once
// Feeds one file of the user's sounds folder to the real backend (see harness.h for the contract).
#include <string>
#include <string_view>

namespace harness {

// The first byte of the input picks the file's name (a sound's name with .wav or .ogg, which the
// library takes up, or a name or kind it must pass over); the rest is the file's content. The
// library is loaded with that sounds folder and validated, then the mixer (SDL's dummy audio
// driver unless another is set) plays and stops the sound: a file that does not decode must give
// the placeholder, and nothing may crash or hang.
std::string feedSoundFile(std::string_view data);

}  // namespace harness
