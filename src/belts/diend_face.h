#pragma once
// The Diend-family belt faces Symbol1_diend and Symbol1_diend09: a gun. Two taps on the slot over
// the gun `areaCard` take the card in (the slot then hands it to the gun's inner slot); a tap on
// the gun `areaDriver` opens or closes its slide, and opening it before the transformation plays
// the card kind's call with the card-kind animation; the trigger `activeButtonOver` fires the
// transformation once per card, then plain shots. Neither the gun nor a plain shot stops a sound.
#include <functional>
#include <string>

#include "belts/belt_face.h"
#include "belts/sound_chain.h"

namespace belts {

class CardSlotClip;

class DiendFace : public BeltFace {
public:
    // `voice2009`: the Diend names transform with the card's 2009 voice when it has one.
    DiendFace(platform::ClipInit init, bool voice2009);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // The gun tap: refused while a loaded card is not pushed in.
    void playSoundCard();
    void overSlotTapped();
    void triggerTapped();

    [[nodiscard]] CardSlotClip& overSlot() const;
    [[nodiscard]] platform::Clip& gunInside() const;  // areaDriver.legendDriver

    // The card names of the belt's own hero.
    [[nodiscard]] static bool isDiendName(const std::string& cardName);

    const bool voice2009;
    SoundSet sounds;

private:
    struct Names;
    void firstShown();
    void openSlide();
    void playOpeningTail();
    void playTransformation(const std::string& cardType);
    // The loaded card's name call, then its second name call if it has one, then `last`.
    void playNamesThen(std::function<void()> last);
    void playTransformationVoice();
    void playLoop();
    void plainShot();
};

}  // namespace belts
