#pragma once
// The legend card icon menuIconSelect_card_legend on the legend screen: "none" opens the card
// menu on the list "legend"; "remove" takes the loaded card out of the legend driver (or of the
// riser mounted on it), empties the riser's card holder and returns to "none". A pick on the
// legend screen sets it to "remove".
#include "platform/clip.h"
#include "platform/sound.h"

namespace menus {

class LegendCardIcon : public platform::Clip {
public:
    explicit LegendCardIcon(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    platform::SoundPtr legendriverOutCardSound;  // made anew each time the icon enters "remove"

private:
    struct Names;
    void openLegendMenu();
    void takeCardOut();
};

}  // namespace menus
