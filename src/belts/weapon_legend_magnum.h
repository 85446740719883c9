#pragma once
// The legend weapon Sym_legendMagnum: a gear, a charge button, a trigger (the touch area
// overActiveButton over the drawn trigger activeButton) and a summon button. It keeps its own
// charged flag: a charge stops all sound and plays the charge sound and then its loop; a trigger
// stops all sound and fires the charged shot, which uncharges it, or the plain shot. The gear
// plays its run only; the summon sends the card menu panel to "insect" and changes nothing here.
// The charge button's run ends on its lit last frame, which shows the weapon charged until the
// charged shot sends the button back to its first frame.
#include "platform/clip.h"
#include "platform/sound.h"

namespace belts {

class LegendMagnum : public platform::Clip {
public:
    explicit LegendMagnum(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    void gearTapped();
    void chargeTapped();
    void triggerTapped();
    void summonTapped();

    bool isFinish = false;  // charged; the weapon's own flag, not the shared record's
    platform::SoundPtr legendmagnumSound, legendmagnumAttackSound, legendmagnumRotateSound, legendMagnumRotateLoopSound,
        legendmagnumFinishBBBlashSound;

private:
    struct Names;
    void firstShown();
    [[nodiscard]] platform::Clip& run(const char* childName) const;
};

}  // namespace belts
