#pragma once
// Draws the display tree with an SDL renderer: from the stage root, children in order, each
// object's matrix composed with its parents', invisible objects skipped; each clip's placeholder
// shapes shown on its current frame (rects and ellipses filled and stroked, text with SDL2_ttf),
// with alpha. Rotation is not drawn: matrices are taken as scale and translation.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "../matrix.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {
class Stage;
class DisplayObject;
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
    void drawObject(const DisplayObject& object, const Matrix& parent, double alpha);
    void drawShape(const Shape& shape, const Matrix& m, double alpha, const std::string& className);
    void fillRect(float x0, float y0, float x1, float y1, uint32_t rgb, double alpha);
    void ellipse(float cx, float cy, float rx, float ry, float inner, uint32_t rgb, double alpha);
    const Text* text(const std::string& s, int pixels, uint32_t rgb);

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    std::string fontError_;
    std::unordered_map<std::string, Text> texts_;
    std::vector<DrawnText>* record_ = nullptr;
};

}  // namespace platform::sdl
