#pragma once
// The sound bank: one sound object per sound name that the catalogue names, made once at
// start-up, in table order, and shared by every record that names that sound.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sound.h"

namespace root {

class SoundBank {
public:
    // Holds `sound` under `name` (a null sound included: the library entry was no sound).
    void add(const std::string& name, platform::SoundPtr sound);
    // The object held under the name; null when the bank has none.
    [[nodiscard]] platform::SoundPtr find(std::string_view name) const;
    [[nodiscard]] bool contains(std::string_view name) const { return index_.count(std::string(name)) > 0; }
    [[nodiscard]] size_t size() const { return entries_.size(); }
    // The names and objects in the order they were made.
    [[nodiscard]] const std::vector<std::pair<std::string, platform::SoundPtr>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, platform::SoundPtr>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace root
