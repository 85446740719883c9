#pragma once
// A PNG read back for the tests of the drawings, as 0xRRGGBB pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sdltest {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    [[nodiscard]] uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)] & 0xffffff; }
};

// Empty (0 x 0) when the file cannot be read.
inline Picture readPng(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        p.px.insert(p.px.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

}  // namespace sdltest
