/*
 * Paints the stage into a surface in memory through a renderer bound to it, then encodes that
 * surface, which therefore outlives the renderer.
 */
#include "screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "../diagnostics.h"
#include "../stage.h"
#include "stage_painter.h"

namespace platform::sdl {

std::string writeScreenshot(const Stage& stage, const std::string& pngPath, const std::string& fontPath,
                            std::vector<DrawnText>* texts) {
    // Rounded to the nearest whole pixel, so a width of 640.5 gives 641.
    int w = static_cast<int>(std::lround(stage.options().width));
    int h = static_cast<int>(std::lround(stage.options().height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
    std::string error;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner block ends the painter first: its destructor destroys cached textures,
            // which belong to the renderer destroyed after it.
            StagePainter painter(renderer, fontPath);
            // A font failure is only reported; the picture is still saved, without its texts.
            if (!painter.fontError().empty()) diagnostics::say(painter.fontError());
            painter.recordTexts(texts);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            painter.draw(stage, Matrix{});
            // Carries out any drawing still queued, so the surface is complete before it is saved.
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
        if (IMG_SavePNG(surface, pngPath.c_str()) != 0) error = pngPath + ": cannot be written (" + IMG_GetError() + ")";
    } else {
        error = std::string("cannot draw a picture: ") + SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return error;
}

}  // namespace platform::sdl
