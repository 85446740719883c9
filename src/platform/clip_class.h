#pragma once
// The data of one library clip class: its timeline, placed children and placeholder drawing.
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Where a placed child stands from one frame on.
struct ChildKey {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    bool visible = true;
};

// A child the timeline places on frames first..last; keys are sorted by frame, the first at `first`.
struct Placement {
    std::string name;
    std::string className;
    int first = 1;
    int last = 1;
    std::vector<ChildKey> keys;

    [[nodiscard]] bool covers(int frame) const { return frame >= first && frame <= last; }
    [[nodiscard]] const ChildKey& keyAt(int frame) const;
};

// One shape of a placeholder drawing, shown on frames first..last.
struct Shape {
    enum class Kind { Rect, Ellipse, Text };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, w = 0, h = 0;
    std::optional<uint32_t> fill;    // 0xRRGGBB
    std::optional<uint32_t> stroke;  // 0xRRGGBB
    std::string text;                // Text only; w/h bound it for hits and layout
    double size = 16;                // Text only: font size in stage units
    bool hit = true;                 // false: drawn only, pointer input passes through it
    int first = 1;
    int last = INT_MAX;

    [[nodiscard]] bool shownOn(int frame) const { return frame >= first && frame <= last; }
};

struct ClipClass {
    std::string name;
    std::string file;        // the data file it came from, for messages
    std::string behaviour;   // registered behaviour; empty: the class name's own, else a plain clip
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::set<int> stops;     // frames on which the timeline stops by itself
    std::vector<Placement> placements;
    std::vector<Shape> shapes;

    [[nodiscard]] std::optional<int> frameOf(std::string_view label) const;
    // The label on `frame` or the nearest before it; empty when none.
    [[nodiscard]] std::string labelAt(int frame) const;
    [[nodiscard]] const Placement* placement(std::string_view instanceName) const;
};

struct SoundClass {
    std::string name;
    std::string file;         // data file, for messages
    int64_t durationMs = 0;
    std::string audioFile;    // a real sound file to play, when the asset folder has one
};

}  // namespace platform
