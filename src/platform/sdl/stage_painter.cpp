#include "stage_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../clip.h"
#include "../stage.h"

namespace platform::sdl {

namespace {
constexpr double kStroke = 3;      // stroke width in stage units (at least one pixel)
constexpr size_t kMaxTexts = 4000;  // cached text textures before the cache is emptied

SDL_Color colour(uint32_t rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
}
}  // namespace

StagePainter::StagePainter(SDL_Renderer* renderer, const std::string& fontPath) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!TTF_WasInit() && TTF_Init() != 0) {
        fontError_ = std::string("text cannot be drawn: ") + TTF_GetError();
        return;
    }
    font_ = TTF_OpenFont(fontPath.c_str(), 16);
    if (!font_) fontError_ = "font " + fontPath + " cannot be loaded (" + TTF_GetError() + "); text is left out";
}

StagePainter::~StagePainter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    if (font_) TTF_CloseFont(font_);
}

void StagePainter::draw(const Stage& stage, const Matrix& view) {
    if (const Clip* root = stage.root()) drawObject(*root, view, 1.0);
}

void StagePainter::drawObject(const DisplayObject& object, const Matrix& parent, double alpha) {
    if (!object.visible) return;
    Matrix m = parent * object.matrix;
    double a = alpha * object.alpha;
    if (a <= 0) return;
    if (auto* clip = dynamic_cast<const Clip*>(&object))
        for (const Shape& s : clip->clipClass().shapes)
            if (s.shownOn(clip->currentFrame())) drawShape(s, m, a, clip->clipClass().name);
    if (auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children()) drawObject(*child, m, a);
}

void StagePainter::fillRect(float x0, float y0, float x1, float y1, uint32_t rgb, double alpha) {
    SDL_Color c = colour(rgb, alpha);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    SDL_RenderFillRectF(renderer_, &r);
}

// A filled ellipse when inner is 0, else a ring whose inner edge lies `inner` pixels within.
void StagePainter::ellipse(float cx, float cy, float rx, float ry, float inner, uint32_t rgb, double alpha) {
    SDL_Color c = colour(rgb, alpha);
    int n = std::clamp(static_cast<int>(std::max(rx, ry) / 2), 16, 96);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto at = [&](int i, float shrink) {
        double t = 2 * std::numbers::pi * i / n;
        return SDL_Vertex{{cx + std::max(0.f, rx - shrink) * static_cast<float>(std::cos(t)),
                           cy + std::max(0.f, ry - shrink) * static_cast<float>(std::sin(t))},
                          c,
                          {0, 0}};
    };
    if (inner <= 0) {
        v.push_back({{cx, cy}, c, {0, 0}});
        for (int i = 0; i < n; ++i) v.push_back(at(i, 0));
        for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
    } else {
        for (int i = 0; i < n; ++i) {
            v.push_back(at(i, 0));
            v.push_back(at(i, inner));
        }
        for (int i = 0; i < n; ++i) {
            int o0 = 2 * i, i0 = o0 + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
            idx.insert(idx.end(), {o0, i0, o1, o1, i0, i1});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

const StagePainter::Text* StagePainter::text(const std::string& s, int pixels, uint32_t rgb) {
    std::string key = std::to_string(pixels) + ":" + std::to_string(rgb) + ":" + s;
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    if (texts_.size() >= kMaxTexts) {
        for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
        texts_.clear();
    }
    Text t;
    TTF_SetFontSize(font_, pixels);
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, s.c_str(), colour(rgb, 1.0))) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        t.w = surface->w;
        t.h = surface->h;
        SDL_FreeSurface(surface);
    }
    return &(texts_[key] = t);  // a failed render is remembered too, as an empty entry
}

void StagePainter::drawShape(const Shape& s, const Matrix& m, double alpha, const std::string& className) {
    Point p0 = m.apply({s.x, s.y});
    Point p1 = m.apply({s.x + s.w, s.y + s.h});
    auto x0 = static_cast<float>(std::min(p0.x, p1.x)), x1 = static_cast<float>(std::max(p0.x, p1.x));
    auto y0 = static_cast<float>(std::min(p0.y, p1.y)), y1 = static_cast<float>(std::max(p0.y, p1.y));
    double scale = std::max(std::abs(m.a), std::abs(m.d));
    float line = static_cast<float>(std::max(1.0, kStroke * scale));
    switch (s.kind) {
    case Shape::Kind::Rect:
        if (s.fill) fillRect(x0, y0, x1, y1, *s.fill, alpha);
        if (record_ && s.fill && alpha >= 1) {
            // Texts wholly under an opaque rect no longer show; one whose letters (the box less
            // the line's spacing above and below) it crosses in part is marked.
            std::erase_if(*record_, [&](const DrawnText& t) {
                return t.x >= x0 && t.y >= y0 && t.x + t.w <= x1 && t.y + t.h <= y1;
            });
            for (DrawnText& t : *record_) {
                float top = t.y + t.h * 0.2f, bottom = t.y + t.h * 0.8f;
                if (t.className != className && t.coveredBy.empty() && x0 < t.x + t.w - 2 && x1 > t.x + 2 && y0 < bottom &&
                    y1 > top)
                    t.coveredBy = className;
            }
        }
        if (s.stroke) {
            float lx = std::min(line, (x1 - x0) / 2), ly = std::min(line, (y1 - y0) / 2);
            fillRect(x0, y0, x1, y0 + ly, *s.stroke, alpha);
            fillRect(x0, y1 - ly, x1, y1, *s.stroke, alpha);
            fillRect(x0, y0 + ly, x0 + lx, y1 - ly, *s.stroke, alpha);
            fillRect(x1 - lx, y0 + ly, x1, y1 - ly, *s.stroke, alpha);
        }
        break;
    case Shape::Kind::Ellipse: {
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
        if (s.fill) ellipse(cx, cy, rx, ry, 0, *s.fill, alpha);
        if (s.stroke) ellipse(cx, cy, rx, ry, line, *s.stroke, alpha);
        break;
    }
    case Shape::Kind::Text: {
        if (!font_ || s.text.empty()) break;
        int pixels = static_cast<int>(std::lround(s.size * std::abs(m.d)));
        if (pixels < 4) break;  // too small to read
        uint32_t rgb = s.fill.value_or(s.stroke.value_or(0xffffff));
        const Text* t = text(s.text, pixels, rgb);
        // Text wider than its box is set smaller until it fits, so a label never runs into its
        // neighbours.
        float boxW = x1 - x0;
        if (t->texture && boxW > 0 && static_cast<float>(t->w) > boxW) {
            int smaller = static_cast<int>(static_cast<float>(pixels) * boxW / static_cast<float>(t->w));
            if (smaller >= 4) {
                t = text(s.text, smaller, rgb);
                pixels = smaller;
            }
        }
        if (!t->texture) break;
        // Left-aligned at the box's left edge, centred on its height when it has one.
        float top = y1 > y0 ? (y0 + y1 - static_cast<float>(t->h)) / 2 : y0;
        SDL_FRect dst{x0, top, static_cast<float>(t->w), static_cast<float>(t->h)};
        if (record_) record_->push_back({s.text, className, pixels, dst.x, dst.y, dst.w, dst.h, ""});
        SDL_SetTextureAlphaMod(t->texture, colour(0, alpha).a);
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        break;
    }
    }
}

}  // namespace platform::sdl
