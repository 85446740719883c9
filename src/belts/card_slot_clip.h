#pragma once
// A card slot: shows one card clip, by the card's name, in its container `itemSentai`, and walks
// through the labels "none" (its first frame: stopped, closed), "ready" (card shown), "open"
// (opened) and "active" (the push-in run). Owners empty a slot by sending it to "none". The card
// clip stays in `itemSentai` until the next load replaces it, but from "none" on it is drawn as
// the placeholder the container held before any card, so an emptied slot opened or pushed looks
// as an empty one does.
//
// The members of the family differ in their frame scripts:
//   Symbol248_decade        upright slot    3: the card opens; 6: stop
//   Symbol248_decadehozital horizontal slot 11: stop (the card is never opened)
//   Symbol248_diendOver     over the gun    3: the card opens; 8: stop, hand the card to the
//                                           gun's inner slot, go to "none"
//   Symbol248_diend         inside the gun  its card clip is held on the card's frame 7
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace belts {

class CardSlotClip : public platform::Clip {
public:
    explicit CardSlotClip(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // Swaps in a new clip of the class named `cardName` (instance name "ridecard") in place of the
    // first child of `itemSentai`, then goes to "ready" and stops. The open flag is left as it is.
    // A name without a card clip throws before anything changes.
    virtual void itemReload(const std::string& cardName);
    // The card clip on show plays its opening run; nothing when what is on show is no card clip.
    virtual void openRideCard();
    // The card clip on show is drawn as the placeholder from now until the next load replaces it;
    // it stays where it is, and the slot's frame does not change. Entering "none" does this.
    void letGoOfCard();

    // The slot has been opened by a first tap; false on the first frame.
    bool isActiveCard = false;
    // The slot's parent, taken on the first frame.
    platform::Container* gavvBelt = nullptr;

    [[nodiscard]] platform::Clip& itemSentai() const;
    // The clip on show (first child of itemSentai), or null.
    [[nodiscard]] platform::Clip* cardOnShow() const;

    // `names` with what openOrPushIn goes to on the slot at `slotPath` (empty: the slot itself),
    // for the fixed names of a class that calls it.
    static platform::FixedNames declareOpenOrPushIn(platform::FixedNames names, std::string_view slotPath);

protected:
    struct Names;

private:
    friend bool openOrPushIn(CardSlotClip& slot);
    void enterNone();

    const platform::ClipClass* placeholder_ = nullptr;  // the class itemSentai first held
};

// The two-tap insert of the upright circle and of the Diend over slot. A first tap opens the slot
// ("open", silently). The next one, while the loaded card is not pushed in, stops all sound, marks
// the card pushed in and plays the slot from "active": then the caller plays its insert chain
// (true). Any later tap does nothing (false).
bool openOrPushIn(CardSlotClip& slot);

// Symbol248_decade: the upright circle's slot.
class UprightCardSlot : public CardSlotClip {
public:
    explicit UprightCardSlot(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();
};

// Symbol248_decadehozital: the horizontal circle's slot.
class HorizontalCardSlot : public CardSlotClip {
public:
    explicit HorizontalCardSlot(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();
};

// Symbol248_diendOver: the slot over the Diend gun; at the end of its push-in run it hands the
// loaded card to the gun's inner slot.
class DiendOverSlot : public CardSlotClip {
public:
    explicit DiendOverSlot(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    static constexpr int kHandOverFrame = 8;

private:
    void handOver();
};

// Symbol248_diend: the slot inside the Diend gun; its card clip stands still on the card's frame 7.
class DiendInnerSlot : public CardSlotClip {
public:
    using CardSlotClip::CardSlotClip;

    void itemReload(const std::string& cardName) override;
    void openRideCard() override;

private:
    void holdInGun();
};

}  // namespace belts
