#pragma once
// The names a behaviour class reaches by fixed names, declared where the class is registered.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What a behaviour reaches by fixed names, checked against the data of every class that uses it
// when the library is validated: the sounds it plays, the clip classes it makes or draws as, and
// the children and labels it goes to.
// Names the behaviour looks up from data at run time (a table's cells, a card's name) are not
// here; a missing one fails where it is used. A behaviour class keeps its fixed names as
// constants in one struct (`Names`), which both its code and its fixedNames() read.
struct FixedNames {
    // A child by path (instance names joined by "."; empty: the class itself) and labels of its
    // timeline. The path goes through the classes' placements on any frame.
    struct Reach {
        std::string path;
        std::vector<std::string> labels;
    };
    std::vector<std::string> sounds;  // library sound names
    std::vector<std::string> clips;   // library clip class names
    std::vector<Reach> reaches;

    FixedNames& sound(std::string name) {
        sounds.push_back(std::move(name));
        return *this;
    }
    FixedNames& clip(std::string_view className) {
        clips.emplace_back(className);
        return *this;
    }
    FixedNames& child(std::string_view path, std::initializer_list<std::string_view> labels = {}) {
        reaches.push_back({std::string(path), {labels.begin(), labels.end()}});
        return *this;
    }
    FixedNames& labels(std::initializer_list<std::string_view> own) { return child("", own); }

    // A path of instance names, joined by ".".
    static std::string path(std::initializer_list<std::string_view> names) {
        std::string out;
        for (std::string_view name : names) {
            if (!out.empty()) out += '.';
            out += name;
        }
        return out;
    }
};

}  // namespace platform
