#pragma once
// The shared state record and its nested records. Sound references are the sound bank's own
// objects; an empty reference (null) means no sound.
#include <string>

#include "platform/sound.h"

namespace root {

using SoundRef = platform::SoundPtr;

// The voices of a card: the belts' voices, then the legend voices.
struct CardVoices {
    SoundRef onlyNameSound, extraNameSound, henshinSound, henshin09Sound;
    SoundRef legendNameSound, legendHenshinSound, legendMagnumSound, legendFinishNameSound;
    SoundRef legendFinalNameSound, legendFinalHenshinSound, legendFinalAttackSound;
};

// The card loaded into the belt or the legend driver.
struct LoadedCard : CardVoices {
    bool indriver = false;
    std::string name;
    std::string base;
    std::string cardType;
    std::string originType;
};

// The legend weapon's secondary card; nothing fills it.
struct OtherCard {
    std::string cardName;
    std::string originType;
    SoundRef onlyNameSound;
    SoundRef legendMagnumSound;
};

struct RiderMember {
    std::string henshinBelt = "decadriver";
    bool isHenshin = false;
    bool isFinish = false;
    std::string unitName;
    std::string menuRideEra = "heisei";
    std::string menuSelect = "decade";
    LoadedCard itemLeft;
    OtherCard itemOther;
};

// One record of the card catalogue.
struct CardEntry : CardVoices {
    std::string name;
    std::string base;
    std::string cardType;
    std::string originType;
};

}  // namespace root
