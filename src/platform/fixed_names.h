#pragma once
// The names a behaviour class reaches by fixed names, declared where the class is registered.
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What a behaviour reaches by fixed names, checked against the data of every class that uses it
// when the library is validated: the sounds it plays and the children and labels it goes to.
// Names the behaviour looks up from data at run time (a table's cells, a card's name) are not
// here; a missing one fails where it is used.
struct FixedNames {
    // A child by path (instance names joined by "."; empty: the class itself) and labels of its
    // timeline. The path goes through the classes' placements on any frame.
    struct Reach {
        std::string path;
        std::vector<std::string> labels;
    };
    std::vector<std::string> sounds;  // library sound names
    std::vector<Reach> reaches;

    FixedNames& sound(std::string name) {
        sounds.push_back(std::move(name));
        return *this;
    }
    FixedNames& child(std::string path, std::vector<std::string> labels = {}) {
        reaches.push_back({std::move(path), std::move(labels)});
        return *this;
    }
    FixedNames& labels(std::vector<std::string> own) { return child("", std::move(own)); }
};

}  // namespace platform
