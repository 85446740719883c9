#pragma once
// Draws the display tree with an SDL renderer, walked as the stage walks it for hits (walkDrawn):
// from the stage root, children in order, each object's matrix composed with its parents',
// invisible and fully transparent objects skipped; each clip's placeholder shapes shown on its
// current frame (rects and ellipses filled and stroked, text with SDL2_ttf), with alpha. Rotation
// is not drawn: matrices are taken as scale and translation.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_render.h>

#include "../matrix.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {
class Stage;
struct Shape;
}  // namespace platform

namespace platform::sdl {

// One text as drawn: its string, the class whose drawing holds it, the pixel size it was set at
// (after shrinking to fit) and the box its letters cover, in output pixels.
struct DrawnText {
    std::string text;
    std::string className;
    int pixels = 0;
    float x = 0, y = 0, w = 0, h = 0;
    std::string coveredBy;  // the class of an opaque rect drawn later over part of its letters
};

class StagePainter {
public:
    // Text uses the font file; when it cannot be loaded text is left out and fontError() says why.
    StagePainter(SDL_Renderer* renderer, const std::string& fontPath);
    ~StagePainter();
    StagePainter(const StagePainter&) = delete;
    StagePainter& operator=(const StagePainter&) = delete;

    // Draws the stage's tree through `view` (stage coordinates to output pixels). Does not clear
    // or present.
    void draw(const Stage& stage, const Matrix& view);
    [[nodiscard]] const std::string& fontError() const { return fontError_; }
    // When set, every text drawn from then on is added to `texts` (for tests of the drawings), and
    // taken off again when an opaque rect drawn later covers it whole: the list is what shows.
    // One covered in part is kept, with the covering class in `coveredBy`.
    void recordTexts(std::vector<DrawnText>* texts) { record_ = texts; }

private:
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // One shape to draw, with its object's matrix to output pixels and its alpha.
    struct Item {
        const Shape* shape;
        Matrix matrix;
        double alpha;
        const std::string* className;  // the class whose drawing holds it
    };
    [[nodiscard]] bool covers(const Item& item) const;
    void drawShape(const Shape& shape, const Matrix& m, double alpha, const std::string& className);
    void useColour(SDL_Color c);
    void fillRect(float x0, float y0, float x1, float y1, uint32_t rgb, double alpha);
    void ellipse(float cx, float cy, float rx, float ry, float inner, uint32_t rgb, double alpha);
    const Text* text(const std::string& s, int pixels, uint32_t rgb);

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    std::string fontError_;
    std::unordered_map<std::string, Text> texts_;
    std::vector<DrawnText>* record_ = nullptr;
    std::string key_;  // the text cache's key being looked up, kept to spare an allocation a text
    bool blending_ = true;
    std::vector<Item> items_;  // the frame's shapes in drawing order, kept between frames
    struct {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    } area_;  // the stage in output pixels, for the frame being drawn
    std::map<int, std::vector<std::pair<float, float>>> circles_;  // unit circles by step count
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform::sdl
