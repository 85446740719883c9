#pragma once
// The ridebook weapon, shown by the weapon area at "ridebook": the weapon body holds the controls
// Symbol17 (mode button, lever, blade part), which keep the mode. A mode tap switches between gun
// and sword mode and plays the runs of the body, the lever and the blade part; a lever tap plays
// the attack of the mode. Neither stops a sound.
#include "platform/clip.h"
#include "platform/sound.h"

namespace belts {

// The controls Symbol17, the weapon body's child.
class RidebookControls : public platform::Clip {
public:
    explicit RidebookControls(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    void modeTapped();
    void leverTapped();

    [[nodiscard]] platform::Clip& leverButton() const;
    [[nodiscard]] platform::Clip& areaBlade() const;

    bool isGunMode = true;
    platform::Clip* ridebook = nullptr;  // the weapon body, the controls' parent; set when first shown
    platform::SoundPtr ridebookStartSound, ridebookGunAttackSound, ridebookSlashAttackSound;

private:
    struct Names;
    void firstShown();
};

// The blade part Symbol21 (the controls' areaBlade): folded and stopped on frame 1; its "active"
// run unfolds the blade and stops on frame 6; its "unactive" run folds it back, playing on to its
// last frame and wrapping to frame 1, which stops it. Each run starts the button bladeButton's
// run of the same name.
class RidebookBladePart : public platform::Clip {
public:
    explicit RidebookBladePart(platform::ClipInit init);

    [[nodiscard]] platform::Clip& bladeButton() const;  // areaBlade.bladeButton
};

}  // namespace belts
