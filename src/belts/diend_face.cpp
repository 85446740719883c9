/*
 * Runs the gun: the two-tap insert, the sliding open and shut, and the trigger. Tapping the over
 * slot pushes the card in, tapping the gun opens it and announces the card's kind, and the trigger
 * either transforms the rider or fires a plain shot. These paths meet in the rider's loaded card,
 * whose indriver flag lets the gun move, and in isHenshin, which the first successful trigger
 * sets. Each sound chain is built from playThen callbacks that read the card again when they run.
 */
#include "belts/diend_face.h"

#include <array>

#include "belts/card_kinds.h"
#include "belts/card_slot_clip.h"
#include "clips/area_animation_parrent.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

// What the face reaches by fixed names, in one place: its code and its fixedNames() read these.
// It also plays the kind calls of the card kinds (kindCallNames).
struct DiendFace::Names {
    static constexpr std::string_view kInsert = "diendriverInsertCardSound";
    static constexpr std::string_view kOpen = "diendriverOpenSound";
    static constexpr std::string_view kOpenWithCard = "diendriverOpenWithCardSound";
    static constexpr std::string_view kLoop = "diendriverLoopSound";
    static constexpr std::string_view kSummon = "diendriverSummonSound";
    static constexpr std::string_view kTrigger = "diendriverTriggerSound";
    static constexpr std::string_view kDiendName = "ridecardDiendDiendNameSound";
    static constexpr std::string_view kAttack = "diendriverAttackSound";
    static constexpr std::array kSounds{kInsert, kOpen, kOpenWithCard, kLoop, kSummon, kTrigger, kDiendName, kAttack};
    static constexpr std::string_view kTriggerButton = "activeButton", kOverSlot = "areaCard";
    static constexpr std::string_view kGunInside = "legendDriver";  // in the gun
    static constexpr std::array kEffects{std::string_view("effectGun1"), std::string_view("effectGun2")};  // in kGunInside
    static constexpr std::string_view kActive = "active", kUnactive = "unactive";
};

DiendFace::DiendFace(platform::ClipInit init, bool voice2009_) : BeltFace(std::move(init)), voice2009(voice2009_) {
    (void)overSlot();
    (void)gunInside().child<CardSlotClip>("areaCard");
    // Touching both effects here makes a wrong path show up at construction instead of at the
    // first plain shot.
    for (std::string_view effect : Names::kEffects) (void)gunInside().child<platform::Clip>(effect);
    for (const char* name : {"activeButtonOver", "activeButton", "areaDriverBelt"}) expectChild(name);
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames DiendFace::fixedNames() {
    platform::FixedNames names =
        CardSlotClip::declareOpenOrPushIn(BeltFace::fixedNames({Names::kActive, Names::kUnactive}), Names::kOverSlot);
    root::addCommonSounds(names, Names::kSounds);
    // This is the list firstShown makes the sounds from, and it covers each non-empty name
    // kindCallName gives for this set, so the call picked in openSlide is declared and made.
    root::addCommonSounds(names, kindCallNames(KindCallSet::Ridecard));
    names.child(Names::kTriggerButton, {Names::kActive});
    for (std::string_view effect : Names::kEffects)
        names.child(inDriver(platform::FixedNames::path({Names::kGunInside, effect})), {Names::kActive});
    return names;
}

// Tells apart the cards that get their own name and henshin voice at the trigger; others end with
// the summon sound.
bool DiendFace::isDiendName(const std::string& cardName) {
    return cardName == "diend" || cardName == "diendPower" || cardName == "diendFinal";
}

CardSlotClip& DiendFace::overSlot() const { return child<CardSlotClip>(Names::kOverSlot); }
platform::Clip& DiendFace::gunInside() const { return areaDriver().child<platform::Clip>(Names::kGunInside); }

void DiendFace::firstShown() {
    sounds.make(*this, Names::kSounds);
    sounds.make(*this, kindCallNames(KindCallSet::Ridecard));
    overSlot().onTap([this](platform::PointerEvent&) { overSlotTapped(); });
    areaDriver().onTap([this](platform::PointerEvent&) { playSoundCard(); });
    child<platform::DisplayObject>("activeButtonOver").onTap([this](platform::PointerEvent&) { triggerTapped(); });
}

// ---------------------------------------------------------------- over slot

void DiendFace::overSlotTapped() {
    // The slot's own frames finish the insert: the card opens, then goes into the gun.
    if (openOrPushIn(overSlot())) playThen(*this, sounds[Names::kInsert]);
}

// ---------------------------------------------------------------- gun

void DiendFace::playSoundCard() {
    const root::LoadedCard& card = rider(*this).itemLeft;
    // A card still waiting over the gun blocks the slide in both directions. An empty gun can be
    // opened and closed freely.
    if (!card.name.empty() && !card.indriver) return;
    playThen(*this, sounds[Names::kOpen]);
    if (!isActiveDecade) {
        openSlide();
    } else {
        areaDriver().gotoAndPlay(Names::kUnactive);
        isActiveDecade = false;
    }
}

// Opens the gun in any case, but announces the card only when its kind is in the table and the
// rider has not transformed yet. An empty gun has no kind, so it opens with just the open sound.
void DiendFace::openSlide() {
    isActiveDecade = true;
    areaDriver().gotoAndPlay(Names::kActive);
    const root::RiderMember& r = rider(*this);
    // The kind call is chosen now; the links after it read the card as they run.
    std::string call = kindCallName(KindCallSet::Ridecard, r.itemLeft.cardType);
    if (call.empty() || r.isHenshin) return;
    areaAnimation().itemReload(r.itemLeft.cardType);
    // The call is captured by value, since the callbacks run after this method has returned. For
    // "attackride" the chain is the open-with-card sound, "ridecardAttackRideSound", the card's
    // names and then the loop.
    playThen(*this, sounds[Names::kOpenWithCard], [this, call] { playThen(*this, sounds[call], [this] { playOpeningTail(); }); });
}

// Chooses what follows the kind call. The kinds "kamenride" and "finalform" go straight to the
// loop, because their names are kept for the trigger; "formride" says its names and ends on the
// summon sound without a loop; the remaining table kinds say their names and then loop.
void DiendFace::playOpeningTail() {
    const std::string& kind = rider(*this).itemLeft.cardType;
    if (kind == "formride")
        playNamesThen([this] { playThen(*this, sounds[Names::kSummon]); });
    else if (kind == "attackride" || kind == "finalattackride" || kind == "finalformride" || kind == "finalkamenattackformride")
        playNamesThen([this] { playLoop(); });
    else if (kind == "kamenride" || kind == "finalform")
        playLoop();
}

// The empty callback means nothing follows the repeats; a transforming trigger tap silences the
// loop earlier through stopAll.
void DiendFace::playLoop() { playThen(*this, sounds[Names::kLoop], {}, kStandbyRepeats); }

// Plays the card's name, then its extra name if it has one, then runs the given step. The step is
// copied into the callbacks because they outlive this call.
void DiendFace::playNamesThen(std::function<void()> last) {
    playThen(*this, rider(*this).itemLeft.onlyNameSound, [this, last] {
        // Looked up only when the first name has ended, so a null extra name skips straight to the
        // last step.
        const platform::SoundPtr& second = rider(*this).itemLeft.extraNameSound;
        if (second)
            playThen(*this, second, last);
        else
            last();
    });
}

// ---------------------------------------------------------------- trigger

void DiendFace::triggerTapped() {
    // The button moves on every tap, before it is decided what the shot does.
    child<platform::Clip>(Names::kTriggerButton).gotoAndPlay(Names::kActive);
    root::RiderMember& r = rider(*this);
    // No card, a card not pushed in, or a rider already transformed all give a plain shot. With a
    // pushed-in "kamenride" card, the first tap transforms and the second just fires.
    if (r.itemLeft.name.empty() || !r.itemLeft.indriver || r.isHenshin) {
        plainShot();
        return;
    }
    stage().stopAll();
    // Set before the chain starts, so a tap during the voices counts as a plain shot and does not
    // start a second transformation.
    r.isHenshin = true;
    playTransformation(r.itemLeft.cardType);
}

// Nothing is stopped here, so sounds that are already running are not cut by a plain shot.
void DiendFace::plainShot() {
    for (std::string_view effect : Names::kEffects) gunInside().child<platform::Clip>(effect).gotoAndPlay(Names::kActive);
    playThen(*this, sounds[Names::kAttack]);
}

// Every branch starts with the trigger sound and differs in what comes after it. The last branch
// takes "kamenride", "finalform" and "finalkamenattackformride", along with any kind outside the
// table.
void DiendFace::playTransformation(const std::string& cardType) {
    if (cardType == "formride") {
        playThen(*this, sounds[Names::kTrigger]);
    } else if (cardType == "attackride") {
        playThen(*this, sounds[Names::kTrigger], [this] { playThen(*this, sounds[Names::kSummon]); });
    } else if (cardType == "finalattackride" || cardType == "finalformride") {
        // The henshinSound is read when the trigger sound ends, not when the button is tapped.
        playThen(*this, sounds[Names::kTrigger], [this] { playThen(*this, rider(*this).itemLeft.henshinSound); });
    } else {
        root::LoadedCard& card = rider(*this).itemLeft;
        // Replaces the name in the rider's card itself, and must be done before playNamesThen
        // reads it. For "diendPower" the chain becomes trigger, Diend name, extra name if present,
        // then the card's own voice.
        if (isDiendName(card.name)) card.onlyNameSound = sounds[Names::kDiendName];
        playThen(*this, sounds[Names::kTrigger], [this] { playNamesThen([this] { playTransformationVoice(); }); });
    }
}

// Ends the name chain. A card outside the Diend names gets the summon sound; a Diend card gets its
// 2009 voice when this face uses those and the card has one, and otherwise its ordinary
// henshinSound.
void DiendFace::playTransformationVoice() {
    const root::LoadedCard& card = rider(*this).itemLeft;
    if (!isDiendName(card.name))
        playThen(*this, sounds[Names::kSummon]);
    else if (voice2009 && card.henshin09Sound)
        playThen(*this, card.henshin09Sound);
    else
        playThen(*this, card.henshinSound);
}

}  // namespace belts
