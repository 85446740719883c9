#pragma once
// The item chooser Symbol39_select (the root's areaChangeItem): closed on "none"; the belt page
// "driver", the unit page "unit" and the weapon page "legendwp", each entered by an icon and
// left by a pick or its close button. A page's script runs each time the page is entered.
#include <array>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/sound.h"

namespace menus {

class ItemChooser : public platform::Clip {
public:
    explicit ItemChooser(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();
    // The close button while a page is open; null while the chooser is closed.
    [[nodiscard]] platform::DisplayObject* closeControl() const;

    // Forgets the loaded card and the unit, stores the belt and swaps in its belt clip.
    void selectHenshinBelt(const std::string& belt);
    // Fits the unit unless it is the one named already, then closes the chooser.
    void selectHenshinKtouch(const std::string& unit);
    // Shows the weapon on the weapon area's label of that name, offers its removal on the weapon
    // icon and closes the chooser.
    void selectWeaponLegend(const std::string& weapon);

    // Start sounds, made anew on each entry of their page.
    platform::SoundPtr kamenriserStartSound, ktouch21StartSound, ktouchStartSound, ridebookStartSound;

    struct BeltChoice {
        const char* button;
        const char* belt;
        const char* form;      // the base form shown after the pick
        const char* cardMode;  // the new belt's card icon: a Decade-family belt is shown closed
    };
    struct UnitChoice {
        const char* button;
        const char* unit;
        platform::SoundPtr ItemChooser::*startSound;
    };
    static const std::array<BeltChoice, 5> beltChoices;
    static const std::array<UnitChoice, 4> unitChoices;

private:
    struct Names;
    void enterDriver();
    void enterUnit();
    void enterWeapon();
    void wireClose();
    void pickBelt(const BeltChoice& choice);
    void pickUnit(const UnitChoice& choice);
    void pickRidebook();

    // buttonClose stays in place from page to page; it gets its tap action once.
    std::weak_ptr<platform::DisplayObject> wiredClose_;
};

}  // namespace menus
