/*
 * Turns taps on the base and the hand, and cards handed over by the unit clip, into runs of the
 * drawing and chains of sounds. Two places hold the state: the body's own flags (on the belt,
 * ready) and the unit clip's record (card in, transformed, finish armed), and the handlers choose
 * a chain by combining them. The usual path is card in, attach, transformation, detach to arm the
 * finish, then the hand to fire it. Flags change before a chain starts, so a tap in the middle of
 * a sound already sees the new state.
 */
#include "units/kamenriser_unit_body.h"

#include <array>

#include "belts/belt_holder.h"
#include "belts/card_slot_clip.h"
#include "clips/area_animation_form.h"
#include "clips/symbol5_legend.h"
#include "platform/stage.h"
#include "root/app_root.h"
#include "units/kamenriser_unit.h"

namespace units {

// What the unit body reaches by fixed names, in one place: its code and its fixedNames() read these.
struct KamenriserUnitBody::Names {
    static constexpr std::string_view kCardInsert = "kamenriserCardInsertSound";
    static constexpr std::string_view kChemyRise = "kamenriserFinalChemyRiseSound";
    static constexpr std::string_view kLoopA = "kamenriserLoopASound";
    static constexpr std::string_view kBeltAttach = "kamenriserBeltAttachSound";
    static constexpr std::string_view kBeltDetach = "kamenriserBeltDetachSound";
    static constexpr std::string_view kFinalAttackRide = "kamenriserLegendFinalAttackRideSound";
    static constexpr std::string_view kLoopFinish = "kamenriserLoopFinishSound";
    static constexpr std::string_view kAccessA = "kamenriserAccessASound";
    static constexpr std::string_view kLoopB = "kamenriserLoopBSound";
    static constexpr std::string_view kAttack = "kamenriserAttackSound";
    static constexpr std::string_view kFinishGorgeous = "kamenriserFinishGGGGorgeousSound";
    static constexpr std::string_view kGorgeous = "kamenriserGGGGorgeousSound";
    static constexpr std::string_view kHenshinEnd = "kamenriserHenshinEndSound";
    static constexpr std::string_view kHenshinLegend = "kamenriserHenshinLegendSound";
    // One list feeds both fixedNames() and sounds.make(), so a sound added here is both checked
    // and made; one used in a chain but left out would be neither.
    static constexpr std::array kSounds{kCardInsert, kChemyRise, kLoopA,  kBeltAttach,     kBeltDetach, kFinalAttackRide, kLoopFinish,
                                        kAccessA,    kLoopB,     kAttack, kFinishGorgeous, kGorgeous,   kHenshinEnd,      kHenshinLegend};
    static constexpr std::string_view kRotate = "areaRotate", kHand = "areaRotate.areaHand.activeButton";
    static constexpr std::string_view kActive = "active", kUnactive = "unactive";
};

KamenriserUnitBody::KamenriserUnitBody(platform::ClipInit init) : Clip(std::move(init)) {
    (void)areaCard();
    expectChild("baseKtouch");
    (void)hand();
    (void)handTouch();
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames KamenriserUnitBody::fixedNames() {
    platform::FixedNames names;
    root::addCommonSounds(names, Names::kSounds);
    return names.child(Names::kRotate, {Names::kActive, Names::kUnactive}).child(Names::kHand, {Names::kActive});
}

belts::CardSlotClip& KamenriserUnitBody::areaCard() const { return child<belts::CardSlotClip>("areaCard"); }
platform::Clip& KamenriserUnitBody::areaRotate() const { return child<platform::Clip>(Names::kRotate); }
platform::Clip& KamenriserUnitBody::hand() const { return descendant<platform::Clip>(Names::kHand); }
platform::Clip& KamenriserUnitBody::handTouch() const {
    return areaRotate().child<platform::Clip>("areaHand").child<platform::Clip>("activeButtonOver");
}

LegendMember& KamenriserUnitBody::record() const {
    if (!areaUnit) throw platform::ChildNotFound(path() + " is in no Kamen Riser unit clip");
    return areaUnit->legendMember;
}

void KamenriserUnitBody::firstShown() {
    // Null when the parent is some other clip. attach() and detach() call record(), which throws
    // on null, before they use this pointer, so that call has to stay first.
    areaUnit = dynamic_cast<KamenriserUnit*>(parent());
    unitInBelt = false;
    isFirst = false;
    isReady = false;
    isHenshinAnimation = false;
    child<platform::DisplayObject>("baseKtouch").onTap([this](platform::PointerEvent&) { baseTapped(); });
    handTouch().onTap([this](platform::PointerEvent&) { handTapped(); });
    sounds.make(*this, Names::kSounds);
}

void KamenriserUnitBody::playLink(std::string_view sound, std::function<void()> next, int repeatCount) {
    belts::playThen(*this, sounds[sound], std::move(next), repeatCount);
}

bool KamenriserUnitBody::onDiendBelt() const {
    const std::string& belt = belts::rider(*this).henshinBelt;
    return belt == "diend" || belt == "diend09";
}

void KamenriserUnitBody::reloadCard(const std::string& card) {
    // The swap may throw, so it comes before any state or sound is changed.
    areaCard().itemReload(card);
    cardName = card;
    LegendMember& m = record();
    m.isHenshin = false;
    // The unit clip's lookup clears this flag when it finds the card, so a catalogued card gets
    // past here even if another was in before. The return is taken when the name was not found and
    // an earlier card is still in.
    if (m.itemLeft.indriver) return;
    stage().stopAll();
    m.itemLeft.indriver = true;
    if (unitInBelt) {
        isReady = false;
        // Set at once, not at the end of the chain, so a detach while the insert sounds still play
        // already arms the finish.
        m.isHenshin = true;
        playLink(Names::kCardInsert, [this] { playLink(Names::kChemyRise, [this] { playHenshinSound(); }); });
    } else {
        playLink(Names::kCardInsert, [this] { playLink(Names::kChemyRise, [this] { playLink(Names::kLoopA, {}, kUnitLoopRepeats); }); });
    }
}

void KamenriserUnitBody::baseTapped() {
    if (unitInBelt)
        detach();
    else
        attach();
}

void KamenriserUnitBody::attach() {
    LegendMember& m = record();
    stage().stopAll();
    unitInBelt = true;
    // The first attach goes through the belt holder; later ones replay only the unit's own run.
    // The flag is set even when no holder is found.
    if (!isFirst) {
        isFirst = true;
        if (auto* holder = belts::beltHolder(*this)) holder->setUnitToBelt();
    } else {
        areaUnit->gotoAndPlay("active");
    }
    areaRotate().gotoAndPlay(Names::kActive);
    if (onDiendBelt())
        if (auto* holder = belts::beltHolder(*this)) holder->changePositionUnit();
    // A card that went in off the belt transforms now. Without a card the attach sound leads into
    // a loop. A unit that has already transformed, as after a detach that armed the finish, plays
    // the attach sound alone and keeps the finish armed.
    if (m.itemLeft.indriver && !m.isHenshin) {
        m.isHenshin = true;
        isReady = false;
        playLink(Names::kBeltAttach, [this] { playHenshinSound(); });
    } else if (!m.itemLeft.indriver) {
        playLink(Names::kBeltAttach, [this] { playLink(Names::kLoopB, {}, kUnitLoopRepeats); });
    } else {
        playLink(Names::kBeltAttach);
    }
}

void KamenriserUnitBody::detach() {
    LegendMember& m = record();
    unitInBelt = false;
    areaUnit->gotoAndPlay("unactive");
    areaRotate().gotoAndPlay(Names::kUnactive);
    if (onDiendBelt())
        if (auto* holder = belts::beltHolder(*this)) holder->resetPositionUnit();
    // This test has to stand before stopAll(): a detach that arms nothing lets the sounds that are
    // playing go on.
    if (!m.isHenshin || m.isFinish) return;
    stage().stopAll();
    m.isFinish = true;
    playLink(Names::kBeltDetach,
             [this] { playLink(Names::kFinalAttackRide, [this] { playLink(Names::kLoopFinish, {}, kUnitLoopRepeats); }); });
}

void KamenriserUnitBody::handTapped() {
    LegendMember& m = record();
    stage().stopAll();
    hand().gotoAndPlay(Names::kActive);
    auto finalAttack = [this] {
        belts::playThen(*this, record().itemLeft.legendFinalAttackSound, [this] { playLink(Names::kFinishGorgeous); });
    };
    // With a card in and no transformation, taps alternate: the first sets isReady and plays the
    // ready sequence, the second clears it and plays the final attack. After a transformation
    // isReady plays no part: one tap spends an armed finish, and the next gives the plain attack
    // sound.
    if (m.itemLeft.indriver && !m.isHenshin && !isReady) {
        isReady = true;
        playLink(Names::kAccessA, [this] { playLink(Names::kLoopB, {}, kUnitLoopRepeats); });
    } else if (m.itemLeft.indriver && !m.isHenshin) {
        isReady = false;
        finalAttack();
    } else if (m.isHenshin && m.isFinish) {
        m.isFinish = false;
        finalAttack();
    } else {
        playLink(Names::kAttack);
    }
}

void KamenriserUnitBody::playHenshinSound() {
    auto& root = root::appRoot(*this);
    if (!isHenshinAnimation) {
        // Set before the holders are looked up, so a screen without them also uses up the one
        // showing.
        isHenshinAnimation = true;
        // Both holders drop a failed swap; a screen without them shows nothing.
        if (auto* animation = root.areaIf<clips::areaAnimationForm>(root::AppRoot::Area::FormChange))
            animation->itemReload("decade");
        if (auto* form = root.areaIf<clips::Symbol5_legend>(root::AppRoot::Area::FormPicture))
            form->formBaseReload("decadelegendary");
    }
    // This card has a chain of two links, its attack voice and the legend sound. Other cards get
    // four: opening sound, name voice, transformation voice and end sound.
    if (record().itemLeft.name == "legend") {
        belts::playThen(*this, record().itemLeft.legendFinalAttackSound, [this] { playLink(Names::kHenshinLegend); });
        return;
    }
    playLink(Names::kGorgeous, [this] {
        belts::playThen(*this, record().itemLeft.legendFinalNameSound, [this] {
            belts::playThen(*this, record().itemLeft.legendFinalHenshinSound, [this] { playLink(Names::kHenshinEnd); });
        });
    });
}

}  // namespace units
