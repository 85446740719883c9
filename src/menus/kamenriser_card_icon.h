#pragma once
// The Kamen Riser card icon menuIconSelect_cardkamenriser (selectCard of unit_kamenriser):
// "none" opens the unit's own card list; "remove" takes the unit's card out (with or without a
// card on the unit) and returns to "none". The shared record is not touched.
#include "platform/clip.h"
#include "platform/sound.h"

namespace menus {

class KamenriserCardIcon : public platform::Clip {
public:
    explicit KamenriserCardIcon(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    platform::SoundPtr kamenriserCardOutSound;  // made anew each time the icon enters "remove"

private:
    struct Names;
    void openUnitMenu();
    void takeUnitCardOut();
};

}  // namespace menus
