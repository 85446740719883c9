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
    blending_ = true;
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
    Point a = view.apply({0, 0}), b = view.apply({stage.options().width, stage.options().height});
    area_ = {static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
             static_cast<float>(std::max(a.x, b.x)), static_cast<float>(std::max(a.y, b.y))};
    items_.clear();
    if (const Clip* root = stage.root())
        walkDrawn(*root, view, DrawnReach::Seen, DrawnOrder::BottomFirst, [&](const DrawnItem& d) {
            d.forEachShape([&](const Shape& s) { items_.push_back({&s, d.matrix, d.alpha, &d.cls->name}); });
            return true;
        });
    // What lies under an opaque rectangle covering the whole stage is never seen: drawing starts
    // at the topmost such rectangle.
    size_t first = 0;
    for (size_t i = items_.size(); i-- > 0;)
        if (covers(items_[i])) {
            first = i;
            break;
        }
    for (size_t i = first; i < items_.size(); ++i) drawShape(*items_[i].shape, items_[i].matrix, items_[i].alpha, *items_[i].className);
}

bool StagePainter::covers(const Item& item) const {
    const Shape& s = *item.shape;
    if (s.kind != Shape::Kind::Rect || !s.fill || colour(0, item.alpha).a < 255) return false;
    Point p0 = item.matrix.apply({s.x, s.y}), p1 = item.matrix.apply({s.x + s.w, s.y + s.h});
    return std::min(p0.x, p1.x) <= area_.x0 && std::min(p0.y, p1.y) <= area_.y0 && std::max(p0.x, p1.x) >= area_.x1 &&
           std::max(p0.y, p1.y) >= area_.y1;
}

void StagePainter::useColour(SDL_Color c) {
    // Opaque colour is written, not blended: on a software renderer blending costs a
    // read-modify-write of every pixel.
    bool blend = c.a < 255;
    if (blend != blending_) {
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        blending_ = blend;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void StagePainter::fillRect(float x0, float y0, float x1, float y1, uint32_t rgb, double alpha) {
    SDL_Color c = colour(rgb, alpha);
    if (c.a == 0) return;
    useColour(c);
    SDL_FRect r{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    SDL_RenderFillRectF(renderer_, &r);
}

// A filled ellipse when inner is 0, else a ring whose inner edge lies `inner` pixels within.
void StagePainter::ellipse(float cx, float cy, float rx, float ry, float inner, uint32_t rgb, double alpha) {
    SDL_Color c = colour(rgb, alpha);
    if (c.a == 0) return;
    useColour(c);
    int n = std::clamp(static_cast<int>(std::max(rx, ry) / 2), 16, 96);
    // The unit circle of n steps is worked out once per n; vertices and indices reuse their buffers.
    std::vector<std::pair<float, float>>& unit = circles_[n];
    if (unit.empty())
        for (int i = 0; i < n; ++i) {
            double t = 2 * std::numbers::pi * i / n;
            unit.emplace_back(static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)));
        }
    vertices_.clear();
    indices_.clear();
    auto at = [&](int i, float shrink) {
        return SDL_Vertex{{cx + std::max(0.f, rx - shrink) * unit[static_cast<size_t>(i)].first,
                           cy + std::max(0.f, ry - shrink) * unit[static_cast<size_t>(i)].second},
                          c,
                          {0, 0}};
    };
    if (inner <= 0) {
        vertices_.push_back({{cx, cy}, c, {0, 0}});
        for (int i = 0; i < n; ++i) vertices_.push_back(at(i, 0));
        for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    } else {
        for (int i = 0; i < n; ++i) {
            vertices_.push_back(at(i, 0));
            vertices_.push_back(at(i, inner));
        }
        for (int i = 0; i < n; ++i) {
            int o0 = 2 * i, i0 = o0 + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
            indices_.insert(indices_.end(), {o0, i0, o1, o1, i0, i1});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

const StagePainter::Text* StagePainter::text(const std::string& s, int pixels, uint32_t rgb) {
    // The key is built in a kept buffer, so a text already made costs no allocation.
    key_.clear();
    key_ += std::to_string(pixels);
    key_ += ':';
    key_ += std::to_string(rgb);
    key_ += ':';
    key_ += s;
    if (auto it = texts_.find(key_); it != texts_.end()) return &it->second;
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
    return &(texts_[key_] = t);  // a failed render is remembered too, as an empty entry
}

void StagePainter::drawShape(const Shape& s, const Matrix& m, double alpha, const std::string& className) {
    Point p0 = m.apply({s.x, s.y});
    Point p1 = m.apply({s.x + s.w, s.y + s.h});
    auto x0 = static_cast<float>(std::min(p0.x, p1.x)), x1 = static_cast<float>(std::max(p0.x, p1.x));
    auto y0 = static_cast<float>(std::min(p0.y, p1.y)), y1 = static_cast<float>(std::max(p0.y, p1.y));
    // What lies wholly outside the stage is not seen: it is not drawn. (Text may run past its
    // box; it is tested where it is placed.)
    if (s.kind != Shape::Kind::Text && (x1 < area_.x0 || y1 < area_.y0 || x0 > area_.x1 || y0 > area_.y1)) return;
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
        // Left-aligned at the box's left edge, centred on its height when it has one, at whole
        // pixels and at the texture's size: copied one to one at any scale, as the software
        // renderer does anyway. An accelerated renderer resamples a texture placed at a fraction of
        // a pixel, and its letters look doubled.
        float top = y1 > y0 ? (y0 + y1 - static_cast<float>(t->h)) / 2 : y0;
        SDL_FRect dst{std::floor(x0), std::floor(top), static_cast<float>(t->w), static_cast<float>(t->h)};
        if (dst.x > area_.x1 || dst.y > area_.y1 || dst.x + dst.w < area_.x0 || dst.y + dst.h < area_.y0) break;
        if (record_) record_->push_back({s.text, className, pixels, dst.x, dst.y, dst.w, dst.h, ""});
        SDL_SetTextureAlphaMod(t->texture, colour(0, alpha).a);
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        break;
    }
    }
}

}  // namespace platform::sdl
