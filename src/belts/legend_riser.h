#pragma once
// The riser mounted on the legend driver: the clip kamenriser in the driver's unit holder (pushed
// into the driver and pulled out again), its body Symbol402_kamenriser1 (insert button, attack
// button with its light, the rotating part with the hand) and the body's card holder
// Symbol402_kamenriser3. It keeps no record of its own: the loaded card and the transformation
// and finish flags are the shared ones the legend driver uses too.
#include "belts/sound_chain.h"
#include "platform/clip.h"

namespace belts {

// The repeat count of the riser's final attack ride loop.
inline constexpr int kRiserAttackRideRepeats = 999;

// kamenriser: frame 1 out; the pushing-in run from "active" (frame 2) stops on frame 9; the
// pulling-out run from "unactive" (frames 10 to 14) passes frame 14 and wraps to frame 1.
class RiserClip : public platform::Clip {
public:
    explicit RiserClip(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    static constexpr int kInFrame = 9;
    static constexpr int kStillFrame = 14;

private:
    struct Names;
    [[nodiscard]] platform::Clip& areaRotate() const;
};

// Symbol402_kamenriser1: the riser body.
class RiserBody : public platform::Clip {
public:
    explicit RiserBody(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    void insertTapped();
    void attackTapped();
    void handTapped();
    // The transformation chain, voiced by the card's base and final voices; stops nothing.
    void playHenshinSound();
    // The same, run at a completion: nothing when the loaded card is no longer pushed in.
    void playHenshinSoundIfPushedIn();

    // The riser is pushed into the driver.
    bool isIndriver = false;
    // The riser clip, the body's parent; taken when the body is first shown.
    platform::Clip* parentKamenRiser = nullptr;
    SoundSet sounds;

private:
    struct Names;
    void firstShown();
    // A card is loaded, pushed in, and not yet transformed.
    [[nodiscard]] bool cardReady() const;
    void armAttackRide(std::string_view ride);
    [[nodiscard]] platform::Clip& riser() const;
};

// Symbol402_kamenriser3: the riser's card holder. "none"; frame 2 shows the loaded card's face and
// wires the card tap; "legendIndriver" plays the push and the chemy rise, then the riser's
// transformation when the riser is in, else the chemy rise loop.
class RiserCardHolder : public platform::Clip {
public:
    explicit RiserCardHolder(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    [[nodiscard]] platform::Container& ridecard() const { return child<platform::Container>("ridecard"); }
    SoundSet sounds;  // made anew at each entry of "legendIndriver"

private:
    struct Names;
    void showCard();
    void pushedIn();
    void afterChemyRise();
    [[nodiscard]] RiserBody& body() const;
};

}  // namespace belts
