#pragma once
// Draws the stage once, at its full logical size, with SDL's software renderer (no display
// needed) and writes the picture as a PNG.
#include <string>
#include <vector>

#include "stage_painter.h"

namespace platform {
class Stage;
}

namespace platform::sdl {

// Returns an empty string on success, else what went wrong, naming the file.
// With `texts`, every text drawn is listed there too.
[[nodiscard]] std::string writeScreenshot(const Stage& stage, const std::string& pngPath, const std::string& fontPath,
                                          std::vector<DrawnText>* texts = nullptr);

}  // namespace platform::sdl
