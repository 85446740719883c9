/*
 * Runs the two kinds of card circle: a tap on the card slot marks or pushes in the loaded card and
 * starts a chain of sounds, each begun by the completion of the one before. The chain's names come
 * from the InsertChainSounds given at construction, and the same names feed fixedNames and the
 * sound set. On its first frame a circle makes its sounds and only then attaches its tap handlers,
 * so a tap finds them ready. The card and unit are read from the shared rider record at the time
 * of the tap or callback.
 */
#include "belts/card_circle.h"

#include <array>

#include "belts/card_slot_clip.h"
#include "clips/area_animation_parrent.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

namespace {
// Used by the horizontal circle and by one of the two upright ones.
const InsertChainSounds kDecadriverChain{"decadriverInsertSound", "decadriverLoopSound", KindCallSet::Ridecard};
}  // namespace

// What the circles reach by fixed names besides their insert chains, in one place: their code and
// their fixedNames() read these.
struct CardCircle::Names {
    static constexpr std::string_view kAreaCard = "areaCard";
};

struct HorizontalCircle::Names {
    static constexpr std::string_view kOpenSound = "decadriverOpenSound";
    static constexpr std::string_view kEndSound = "decadriverHenshinEndSound";
    // Both fixedNames and firstShown read this list, so a sound added here is declared and made
    // together.
    static constexpr std::array kSounds{kOpenSound, kEndSound};
    static constexpr std::string_view kActive = "active";
};

// ---------------------------------------------------------------- both circles

CardCircle::CardCircle(platform::ClipInit init, InsertChainSounds chain_) : Clip(std::move(init)), chain(std::move(chain_)) {
    (void)areaCard();
}

platform::FixedNames CardCircle::fixedNames(const InsertChainSounds& chain) {
    platform::FixedNames names;
    // Adds to names in place, which is why the result can be ignored here and returned on the next
    // line.
    root::addCommonSounds(names, {chain.insertSound, chain.loopSound});
    return root::addCommonSounds(names, kindCallNames(chain.kindCalls));
}

CardSlotClip& CardCircle::areaCard() const { return child<CardSlotClip>(Names::kAreaCard); }

void CardCircle::makeChainSounds() {
    sounds.make(*this, {chain.insertSound, chain.loopSound});
    sounds.make(*this, kindCallNames(chain.kindCalls));
}

void CardCircle::playInsertChain() {
    playThen(*this, sounds[chain.insertSound], [this] { playKindCall(); });
}

// Runs when the insert sound completes, so a card kind that changed since the tap decides the
// call. A kind without a call ends the chain here, with no standby loop.
void CardCircle::playKindCall() {
    std::string call = kindCallName(chain.kindCalls, rider(*this).itemLeft.cardType);
    if (call.empty()) return;
    playThen(*this, sounds[call], [this] { playThen(*this, sounds[chain.loopSound], {}, kStandbyRepeats); });
}

// ---------------------------------------------------------------- upright circle

const std::vector<std::pair<std::string, InsertChainSounds>>& UprightCircle::circles() {
    static const std::vector<std::pair<std::string, InsertChainSounds>> table = {
        {"decadriver09_cricle", kDecadriverChain},
        {"darkdecade_cricle", {"darkdecadeInsertSound", "darkdecadeLoopSound", KindCallSet::Darkdecade}},
    };
    return table;
}

UprightCircle::UprightCircle(platform::ClipInit init, InsertChainSounds chain_) : CardCircle(std::move(init), std::move(chain_)) {
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames UprightCircle::fixedNames(const InsertChainSounds& chain) {
    return CardSlotClip::declareOpenOrPushIn(CardCircle::fixedNames(chain), CardCircle::Names::kAreaCard);
}

void UprightCircle::firstShown() {
    // The parent is the buckle and its parent the face. Without a parent this stays null, which
    // slotTapped tests before use.
    faceBelt = parent() ? parent()->parent() : nullptr;
    makeChainSounds();
    areaCard().onTap([this](platform::PointerEvent&) { slotTapped(); });
}

void UprightCircle::slotTapped() {
    // A tap that only opens the slot gives false and ends here; the animation and the sounds
    // belong to the push.
    if (!openOrPushIn(areaCard())) return;
    if (!faceBelt) throw platform::ChildNotFound(path() + " is in no belt face");
    faceBelt->child<clips::areaAnimation_parrent>("areaAnimation").itemReload(rider(*this).itemLeft.cardType);
    playInsertChain();
}

// ---------------------------------------------------------------- horizontal circle

HorizontalCircle::HorizontalCircle(platform::ClipInit init) : CardCircle(std::move(init), kDecadriverChain) {
    expectChild("baseDriver");
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames HorizontalCircle::fixedNames() {
    platform::FixedNames names = CardCircle::fixedNames(kDecadriverChain);
    return root::addCommonSounds(names, Names::kSounds).child(CardCircle::Names::kAreaCard, {Names::kActive});
}

void HorizontalCircle::firstShown() {
    makeChainSounds();
    sounds.make(*this, Names::kSounds);
    areaCard().onTap([this](platform::PointerEvent&) { slotTapped(); });
    child<platform::DisplayObject>("baseDriver").onTap([this](platform::PointerEvent&) { baseTapped(); });
}

void HorizontalCircle::slotTapped() {
    root::RiderMember& r = rider(*this);
    // Without a named unit the tap does nothing. There is no test of indriver, so a card already
    // in can be pushed again.
    if (r.unitName.empty()) return;
    r.itemLeft.indriver = true;
    areaCard().gotoAndPlay(Names::kActive);
    playInsertChain();
}

void HorizontalCircle::baseTapped() {
    const root::RiderMember& r = rider(*this);
    // The voices need both a named unit and a card that slotTapped has marked as in the driver.
    if (r.unitName.empty() || !r.itemLeft.indriver) return;
    // Has to come before the two sounds below, or it would reach them as well. Those start
    // together, and the end sound waits for the card's voice, not for the open sound.
    stage().stopAll();
    playThen(*this, sounds[Names::kOpenSound]);
    playThen(*this, r.itemLeft.onlyNameSound, [this] { playVoiceTail(*this, sounds[Names::kEndSound]); });
}

}  // namespace belts
