#include "belts/diend_face.h"

#include "belts/card_kinds.h"
#include "belts/card_slot_clip.h"
#include "clips/area_animation_parrent.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

namespace {
constexpr const char* kInsert = "diendriverInsertCardSound";
constexpr const char* kOpen = "diendriverOpenSound";
constexpr const char* kOpenWithCard = "diendriverOpenWithCardSound";
constexpr const char* kLoop = "diendriverLoopSound";
constexpr const char* kSummon = "diendriverSummonSound";
constexpr const char* kTrigger = "diendriverTriggerSound";
constexpr const char* kDiendName = "ridecardDiendDiendNameSound";
constexpr const char* kAttack = "diendriverAttackSound";
}  // namespace

DiendFace::DiendFace(platform::ClipInit init, bool voice2009_) : BeltFace(std::move(init)), voice2009(voice2009_) {
    (void)overSlot();
    (void)gunInside().child<CardSlotClip>("areaCard");
    for (const char* name : {"effectGun1", "effectGun2"}) (void)gunInside().child<platform::Clip>(name);
    for (const char* name : {"activeButtonOver", "activeButton", "areaDriverBelt"}) expectChild(name);
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames DiendFace::fixedNames() {
    platform::FixedNames names;
    root::addCommonSounds(names, {kInsert, kOpen, kOpenWithCard, kLoop, kSummon, kTrigger, kDiendName, kAttack});
    root::addCommonSounds(names, kindCallNames(KindCallSet::Ridecard));
    return names.child("areaDriver", {"active", "unactive"})
        .child("activeButton", {"active"})
        .child("areaDriver.legendDriver.effectGun1", {"active"})
        .child("areaDriver.legendDriver.effectGun2", {"active"});
}

bool DiendFace::isDiendName(const std::string& cardName) {
    return cardName == "diend" || cardName == "diendPower" || cardName == "diendFinal";
}

CardSlotClip& DiendFace::overSlot() const { return child<CardSlotClip>("areaCard"); }
platform::Clip& DiendFace::gunInside() const { return areaDriver().child<platform::Clip>("legendDriver"); }

void DiendFace::firstShown() {
    sounds.make(*this, {kInsert, kOpen, kOpenWithCard, kLoop, kSummon, kTrigger, kDiendName, kAttack});
    sounds.make(*this, kindCallNames(KindCallSet::Ridecard));
    overSlot().onTap([this](platform::PointerEvent&) { overSlotTapped(); });
    areaDriver().onTap([this](platform::PointerEvent&) { playSoundCard(); });
    child<platform::DisplayObject>("activeButtonOver").onTap([this](platform::PointerEvent&) { triggerTapped(); });
}

// ---------------------------------------------------------------- over slot

void DiendFace::overSlotTapped() {
    // The slot's own frames finish the insert: the card opens, then goes into the gun.
    if (openOrPushIn(overSlot())) playThen(*this, sounds[kInsert]);
}

// ---------------------------------------------------------------- gun

void DiendFace::playSoundCard() {
    const root::LoadedCard& card = rider(*this).itemLeft;
    if (!card.name.empty() && !card.indriver) return;
    playThen(*this, sounds[kOpen]);
    if (!isActiveDecade) {
        openSlide();
    } else {
        areaDriver().gotoAndPlay("unactive");
        isActiveDecade = false;
    }
}

void DiendFace::openSlide() {
    isActiveDecade = true;
    areaDriver().gotoAndPlay("active");
    const root::RiderMember& r = rider(*this);
    // The kind call is chosen now; the links after it read the card as they run.
    std::string call = kindCallName(KindCallSet::Ridecard, r.itemLeft.cardType);
    if (call.empty() || r.isHenshin) return;
    areaAnimation().itemReload(r.itemLeft.cardType);
    playThen(*this, sounds[kOpenWithCard], [this, call] { playThen(*this, sounds[call], [this] { playOpeningTail(); }); });
}

void DiendFace::playOpeningTail() {
    const std::string& kind = rider(*this).itemLeft.cardType;
    if (kind == "formride")
        playNamesThen([this] { playThen(*this, sounds[kSummon]); });
    else if (kind == "attackride" || kind == "finalattackride" || kind == "finalformride" || kind == "finalkamenattackformride")
        playNamesThen([this] { playLoop(); });
    else if (kind == "kamenride" || kind == "finalform")
        playLoop();
}

void DiendFace::playLoop() { playThen(*this, sounds[kLoop], {}, kStandbyRepeats); }

void DiendFace::playNamesThen(std::function<void()> last) {
    playThen(*this, rider(*this).itemLeft.onlyNameSound, [this, last] {
        const platform::SoundPtr& second = rider(*this).itemLeft.extraNameSound;
        if (second)
            playThen(*this, second, last);
        else
            last();
    });
}

// ---------------------------------------------------------------- trigger

void DiendFace::triggerTapped() {
    child<platform::Clip>("activeButton").gotoAndPlay("active");
    root::RiderMember& r = rider(*this);
    if (r.itemLeft.name.empty() || !r.itemLeft.indriver || r.isHenshin) {
        plainShot();
        return;
    }
    stage().stopAll();
    r.isHenshin = true;
    playTransformation(r.itemLeft.cardType);
}

void DiendFace::plainShot() {
    gunInside().child<platform::Clip>("effectGun1").gotoAndPlay("active");
    gunInside().child<platform::Clip>("effectGun2").gotoAndPlay("active");
    playThen(*this, sounds[kAttack]);
}

void DiendFace::playTransformation(const std::string& cardType) {
    if (cardType == "formride") {
        playThen(*this, sounds[kTrigger]);
    } else if (cardType == "attackride") {
        playThen(*this, sounds[kTrigger], [this] { playThen(*this, sounds[kSummon]); });
    } else if (cardType == "finalattackride" || cardType == "finalformride") {
        playThen(*this, sounds[kTrigger], [this] { playThen(*this, rider(*this).itemLeft.henshinSound); });
    } else {
        root::LoadedCard& card = rider(*this).itemLeft;
        if (isDiendName(card.name)) card.onlyNameSound = sounds[kDiendName];
        playThen(*this, sounds[kTrigger], [this] { playNamesThen([this] { playTransformationVoice(); }); });
    }
}

void DiendFace::playTransformationVoice() {
    const root::LoadedCard& card = rider(*this).itemLeft;
    if (!isDiendName(card.name))
        playThen(*this, sounds[kSummon]);
    else if (voice2009 && card.henshin09Sound)
        playThen(*this, card.henshin09Sound);
    else
        playThen(*this, card.henshinSound);
}

}  // namespace belts
