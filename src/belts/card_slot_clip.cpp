/*
 * Puts card clips into a slot, moves the slot through its labels and, for the slot over the gun,
 * passes the card on. The constructor notes what the container held at first; entering frame 1
 * closes the slot and brings that look back. Taps go through openOrPushIn, which reads the slot's
 * open flag and the rider's loaded card, and the frame scripts of the subclasses then do the timed
 * steps.
 */
#include "belts/card_slot_clip.h"

#include "belts/sound_chain.h"
#include "clips/card_clip.h"
#include "clips/symbol_reload.h"
#include "platform/stage.h"

namespace belts {

// What the slots reach by fixed names, in one place: their code and their fixedNames() read these.
struct CardSlotClip::Names {
    static constexpr std::string_view kNone = "none", kReady = "ready";
    // The two-tap insert's (openOrPushIn).
    static constexpr std::string_view kOpen = "open", kActive = "active";
};

CardSlotClip::CardSlotClip(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("itemSentai");
    // The closing script below hangs on frame 1, so a "none" label elsewhere would leave the slot
    // open after it is emptied.
    if (clipClass().frameOf(Names::kNone) != 1)
        throw platform::LibraryError("class " + className() + ": a card slot needs \"none\" on frame 1");
    // Read before any load, so this is the class of the original content. With an empty container
    // it stays null and letGoOfCard does nothing.
    if (const platform::Clip* first = cardOnShow()) placeholder_ = &first->clipClass();
    onFrame(1, [this] { enterNone(); });
}

platform::FixedNames CardSlotClip::fixedNames() { return platform::FixedNames().labels({Names::kNone, Names::kReady}); }

platform::FixedNames CardSlotClip::declareOpenOrPushIn(platform::FixedNames names, std::string_view slotPath) {
    names.child(slotPath, {Names::kOpen, Names::kActive});
    return names;
}

void CardSlotClip::enterNone() {
    stop();
    isActiveCard = false;
    gavvBelt = parent();
    letGoOfCard();
}

void CardSlotClip::letGoOfCard() {
    if (platform::Clip* card = cardOnShow(); card && placeholder_ && &card->clipClass() != placeholder_)
        card->drawAs(placeholder_);
}

platform::Clip& CardSlotClip::itemSentai() const { return child<platform::Clip>("itemSentai"); }

platform::Clip* CardSlotClip::cardOnShow() const { return dynamic_cast<platform::Clip*>(itemSentai().getChildAt(0)); }

void CardSlotClip::itemReload(const std::string& cardName) {
    // The swap comes before the frame change, so when it throws the slot keeps its old frame.
    clips::symbolReload(itemSentai(), cardName, "ridecard");
    gotoAndStop(Names::kReady);
}

void CardSlotClip::openRideCard() {
    if (auto* card = dynamic_cast<clips::CardClip*>(cardOnShow())) card->openRideCard();
}

bool openOrPushIn(CardSlotClip& slot) {
    // The first tap depends on this flag alone; the loaded card is not looked at until the slot is
    // open.
    if (!slot.isActiveCard) {
        slot.isActiveCard = true;
        slot.gotoAndStop(CardSlotClip::Names::kOpen);
        return false;
    }
    root::LoadedCard& card = rider(slot).itemLeft;
    if (card.indriver) return false;
    slot.stage().stopAll();
    // Written through a reference to the rider's own card, so the belt face sees it too, and a
    // further tap returns false at the check above.
    card.indriver = true;
    slot.gotoAndPlay(CardSlotClip::Names::kActive);
    return true;
}

UprightCardSlot::UprightCardSlot(platform::ClipInit init) : CardSlotClip(std::move(init)) {
    onFrame(3, [this] { openRideCard(); });
    onFrame(6, [this] { stop(); });
}

platform::FixedNames UprightCardSlot::fixedNames() { return declareOpenOrPushIn(CardSlotClip::fixedNames(), ""); }

HorizontalCardSlot::HorizontalCardSlot(platform::ClipInit init) : CardSlotClip(std::move(init)) {
    onFrame(11, [this] { stop(); });
}

platform::FixedNames HorizontalCardSlot::fixedNames() { return CardSlotClip::fixedNames().labels({Names::kActive}); }

DiendOverSlot::DiendOverSlot(platform::ClipInit init) : CardSlotClip(std::move(init)) {
    onFrame(3, [this] { openRideCard(); });
    onFrame(kHandOverFrame, [this] { handOver(); });
}

platform::FixedNames DiendOverSlot::fixedNames() { return declareOpenOrPushIn(CardSlotClip::fixedNames(), ""); }

void DiendOverSlot::handOver() {
    stop();
    // Not guarded: a card the gun cannot show leaves this slot stopped here, still open.
    if (!gavvBelt) throw platform::ChildNotFound(path() + " is in no belt face");
    // The call is virtual: where the inner slot is a DiendInnerSlot, its override also holds the
    // new clip on the gun frame.
    auto& inner = gavvBelt->child<platform::Clip>("areaDriver").child<platform::Clip>("legendDriver").child<CardSlotClip>("areaCard");
    inner.itemReload(rider(*this).itemLeft.name);
    // Entering "none" clears isActiveCard. A later tap can open this slot again, but the tap after
    // that returns false while the card is still marked as pushed in.
    gotoAndStop(Names::kNone);
}

void DiendInnerSlot::itemReload(const std::string& cardName) {
    clips::symbolReload(itemSentai(), cardName, "ridecard");
    // The reload has put in a new clip, so the hold has to be applied after it, on each load.
    holdInGun();
    gotoAndStop(Names::kReady);
}

void DiendInnerSlot::openRideCard() { holdInGun(); }

void DiendInnerSlot::holdInGun() {
    if (auto* card = dynamic_cast<clips::CardClip*>(cardOnShow())) card->gotoAndStop(clips::CardClip::kGunFrame);
}

}  // namespace belts
