#pragma once
// The card circles in a Decade-family buckle. The upright circle `legendDriver` takes the menu
// card while no unit is named: a first tap on its slot opens it, the next pushes the card in and
// plays the insert chain (insert sound, the card kind's call, the standby loop). The horizontal
// circle `legendDriverHozital` takes it while a unit is named: every tap on its slot pushes the
// card in and starts one more insert chain, and a tap on its base plays the card's voices.
#include <string>
#include <utility>
#include <vector>

#include "belts/card_kinds.h"
#include "belts/sound_chain.h"
#include "platform/clip.h"

namespace belts {

class CardSlotClip;

// The sounds of a circle's insert chain.
struct InsertChainSounds {
    std::string insertSound;
    std::string loopSound;
    KindCallSet kindCalls = KindCallSet::Ridecard;
};

class CardCircle : public platform::Clip {
public:
    CardCircle(platform::ClipInit init, InsertChainSounds chain);
    // What the circle of that chain reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames(const InsertChainSounds& chain);

    [[nodiscard]] CardSlotClip& areaCard() const;

    const InsertChainSounds chain;
    SoundSet sounds;

protected:
    struct Names;
    // The insert sound, then (at its completion) the kind call of the card kind loaded then,
    // then the standby loop with a repeat count of 9999.
    void playInsertChain();
    void makeChainSounds();

private:
    void playKindCall();
};

// decadriver09_cricle (decade and decade09 faces) and darkdecade_cricle (the dark face).
class UprightCircle : public CardCircle {
public:
    UprightCircle(platform::ClipInit init, InsertChainSounds chain);
    // What the circle of that chain reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames(const InsertChainSounds& chain);

    // The belt face, the parent of the buckle: taken on the first frame.
    platform::Container* faceBelt = nullptr;

    void slotTapped();

    // The two upright circle classes by name.
    static const std::vector<std::pair<std::string, InsertChainSounds>>& circles();

private:
    void firstShown();
};

// darkdecade_cricle1: the horizontal circle, the same on all three faces.
class HorizontalCircle : public CardCircle {
public:
    explicit HorizontalCircle(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    void slotTapped();
    void baseTapped();

private:
    struct Names;
    void firstShown();
};

}  // namespace belts
