/*
 * Stores sounds in a vector in insertion order, while a map takes each name to its vector position
 * for lookups by name.
 */
#include "root/sound_bank.h"

namespace root {

void SoundBank::add(const std::string& name, platform::SoundPtr sound) {
    if (index_.count(name)) return;  // made once: the first object stays
    index_.emplace(name, entries_.size());
    entries_.emplace_back(name, std::move(sound));
}

platform::SoundPtr SoundBank::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : entries_[it->second].second;
}

}  // namespace root
