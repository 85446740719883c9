#pragma once
// The outermost clip: start-up, screens, and the shared record, sound bank and catalogue that
// every other clip reaches through it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "root/rider_member.h"

namespace root {

class AppRoot : public platform::Clip {
public:
    explicit AppRoot(platform::ClipInit init);

    RiderMember riderMember;
    std::vector<CardEntry> BUCKLE;

    // The sound factory: a new sound object of the asset class "<name>Class". AssetNotFound when
    // the library has no such entry; null when the entry is not a sound.
    platform::SoundPtr commonSound(const std::string& soundName);
    platform::SoundPtr commonSoundNeo(const std::string& soundName) { return commonSound(soundName); }
};

// The application root of the stage that `anyClip` is on; ChildNotFound when the stage root is
// not an AppRoot (a clip made outside the application).
AppRoot& appRoot(const platform::DisplayObject& anyClip);

}  // namespace root
