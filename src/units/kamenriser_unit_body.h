#pragma once
// The Kamen Riser unit body kamenriserunit_area (the unit clip's `itemUnit`): the card slot
// `areaCard`, the base `baseKtouch`, whose taps attach the unit to the belt and detach it in turn,
// and the rotating part `areaRotate` with the hand, the unit's attack control. It works on the
// unit clip's own record (`areaUnit->legendMember`); of the shared record it reads only the belt's
// name, for the Diend family's drawing order.
//
// Every tap stops all sound, except a detach that arms no finish. Chains read the record at each
// link, so they follow the card as it stands when the link runs.
#include <functional>
#include <string>

#include "belts/sound_chain.h"
#include "platform/clip.h"

namespace belts {
class CardSlotClip;
}

namespace units {

class KamenriserUnit;
struct LegendMember;

// The repeat count of the unit's three loops.
inline constexpr int kUnitLoopRepeats = 999;

class KamenriserUnitBody : public platform::Clip {
public:
    explicit KamenriserUnitBody(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // --- set by the first-frame script
    KamenriserUnit* areaUnit = nullptr;  // the unit clip the body sits in
    bool unitInBelt = false;             // the unit is on the belt
    bool isFirst = false;                // the unit has been put onto the belt at least once
    bool isReady = false;                // the hand turned once with a card in and no transformation
    bool isHenshinAnimation = false;     // the form-change animation and form picture were shown
    std::string cardName;                // the card last shown in the slot
    belts::SoundSet sounds;              // the body's 14 sounds, made once

    // The card goes into the unit: the slot shows it (not guarded), then, unless a card is already
    // in, all sound stops and the insert chain plays: on the belt it ends in the transformation,
    // off it in the card-in loop.
    void reloadCard(const std::string& card);
    // The transformation chain; the first one of the body also shows the form-change animation
    // and the form picture.
    void playHenshinSound();
    // The base: detach when on the belt, attach when off it.
    void baseTapped();
    // The hand: the ready sequence, the final attack or the plain attack sound.
    void handTapped();

    [[nodiscard]] belts::CardSlotClip& areaCard() const;
    [[nodiscard]] platform::Clip& areaRotate() const;
    [[nodiscard]] platform::Clip& hand() const;       // areaRotate.areaHand.activeButton
    [[nodiscard]] platform::Clip& handTouch() const;  // areaRotate.areaHand.activeButtonOver
    // The unit clip's record; ChildNotFound when the body is in no unit clip.
    [[nodiscard]] LegendMember& record() const;

private:
    struct Names;
    void firstShown();
    void attach();
    void detach();
    [[nodiscard]] bool onDiendBelt() const;
    void playLink(std::string_view sound, std::function<void()> next = {}, int repeatCount = 0);
};

}  // namespace units
