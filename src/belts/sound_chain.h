#pragma once
// The two helpers every belt chain is made of: sound objects made once by name, and a play whose
// completion starts the next link. Each link reads the shared record when it runs, so a chain
// follows whatever card is loaded at that moment.
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound.h"
#include "root/rider_member.h"

namespace platform {
class DisplayObject;
}

namespace belts {

// The repeat count of every standby loop of the belts: it plays until something stops all sound.
inline constexpr int kStandbyRepeats = 9999;

// Plays `sound` (repeatCount times in all; 0 counts as 1) and runs `next` when it completes, on
// `owner`'s behalf: dropped with the owner, never run for a stopped channel. An empty sound plays
// nothing and `next` never runs: the chain ends there, silently. True when a play was asked for.
bool playThen(platform::DisplayObject& owner, const platform::SoundPtr& sound, std::function<void()> next = {},
              int repeatCount = 0);

// The voices that follow a card's name call, read from the loaded card at each link: its second
// name call and then its transformation voice; without a second name call, its 2009 voice when
// `voice2009` accepts the card, else its transformation voice, else `endSound`.
void playVoiceTail(platform::DisplayObject& owner, const platform::SoundPtr& endSound,
                   const std::function<bool(const root::LoadedCard&)>& voice2009 = {});

// Sound objects of one clip, made through the application root's sound factory and kept for the
// clip's life.
class SoundSet {
public:
    // Makes one object per name; a name the library lacks throws (AssetNotFound) and ends the
    // caller's step there, with the names before it made.
    void make(const platform::DisplayObject& owner, std::initializer_list<std::string_view> names);
    void make(const platform::DisplayObject& owner, const std::vector<std::string>& names);
    void make(const platform::DisplayObject& owner, std::span<const std::string_view> names);
    void make(const platform::DisplayObject& owner, std::string_view name);
    // The object made under the name; empty when none was.
    [[nodiscard]] platform::SoundPtr operator[](std::string_view name) const;

private:
    std::map<std::string, platform::SoundPtr, std::less<>> sounds_;
};

// The shared record of the application the clip is on (read again at every call).
root::RiderMember& rider(const platform::DisplayObject& anyClip);

}  // namespace belts
