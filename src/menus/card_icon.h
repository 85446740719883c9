#pragma once
// The belt's card icon menuIconSelect_card (selectCard of every belt clip): "disable" takes no
// taps; "none" opens the card menu on the era and list the belt calls for; "remove" takes the
// loaded card out and returns to "none". Other clips move it between its states.
#include <string>

#include "platform/clip.h"
#include "platform/sound.h"

namespace belts {
class BeltClip;
}

namespace menus {

class CardIcon : public platform::Clip {
public:
    explicit CardIcon(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    platform::SoundPtr decadriverOutSound;  // made anew each time the icon enters "remove"

    // The era and menu the card menu opens on, from the stored ones and whether a unit is
    // attached to the belt: {era, menu}.
    [[nodiscard]] static std::pair<std::string, std::string> openingChoice(bool unitInBelt, const std::string& era,
                                                                            const std::string& menu);

private:
    struct Names;
    void enterNone();
    void enterRemove();
    void openMenu();
    void takeCardOut();
    [[nodiscard]] belts::BeltClip& belt() const;
};

// The belt clip that holds an icon; ChildNotFound when its parent is none.
belts::BeltClip& beltOfIcon(const platform::Clip& icon);

}  // namespace menus
