#include "units/kamenriser_unit_body.h"

#include "belts/belt_holder.h"
#include "belts/card_slot_clip.h"
#include "clips/area_animation_form.h"
#include "clips/symbol5_legend.h"
#include "platform/stage.h"
#include "root/app_root.h"
#include "units/kamenriser_unit.h"

namespace units {

namespace {

constexpr const char* kCardInsert = "kamenriserCardInsertSound";
constexpr const char* kChemyRise = "kamenriserFinalChemyRiseSound";
constexpr const char* kLoopA = "kamenriserLoopASound";
constexpr const char* kBeltAttach = "kamenriserBeltAttachSound";
constexpr const char* kBeltDetach = "kamenriserBeltDetachSound";
constexpr const char* kFinalAttackRide = "kamenriserLegendFinalAttackRideSound";
constexpr const char* kLoopFinish = "kamenriserLoopFinishSound";
constexpr const char* kAccessA = "kamenriserAccessASound";
constexpr const char* kLoopB = "kamenriserLoopBSound";
constexpr const char* kAttack = "kamenriserAttackSound";
constexpr const char* kFinishGorgeous = "kamenriserFinishGGGGorgeousSound";
constexpr const char* kGorgeous = "kamenriserGGGGorgeousSound";
constexpr const char* kHenshinEnd = "kamenriserHenshinEndSound";
constexpr const char* kHenshinLegend = "kamenriserHenshinLegendSound";

// The belt holder, or null when the screen on show has none (then nothing is asked of it).
belts::BeltHolder* holderOf(const platform::DisplayObject& clip) {
    return dynamic_cast<belts::BeltHolder*>(root::appRoot(clip).getChildByName("areaHenshinBelt"));
}

}  // namespace

const char* const KamenriserUnitBody::kSoundNames[14] = {
    kCardInsert, kChemyRise, kLoopA,  kBeltAttach,     kBeltDetach, kFinalAttackRide, kLoopFinish,
    kAccessA,    kLoopB,     kAttack, kFinishGorgeous, kGorgeous,   kHenshinEnd,      kHenshinLegend};

KamenriserUnitBody::KamenriserUnitBody(platform::ClipInit init) : Clip(std::move(init)) {
    (void)areaCard();
    expectChild("baseKtouch");
    (void)hand();
    (void)handTouch();
    for (const char* label : {"active", "unactive"})
        if (!areaRotate().clipClass().frameOf(label))
            throw platform::LibraryError("class " + areaRotate().className() +
                                         ": the rotating part needs the label \"" + label + "\"");
    if (!hand().clipClass().frameOf("active"))
        throw platform::LibraryError("class " + hand().className() + ": the hand needs the label \"active\"");
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames KamenriserUnitBody::fixedNames() {
    platform::FixedNames names;
    for (const char* name : kSoundNames) root::addCommonSounds(names, {name});
    return names;
}

belts::CardSlotClip& KamenriserUnitBody::areaCard() const { return child<belts::CardSlotClip>("areaCard"); }
platform::Clip& KamenriserUnitBody::areaRotate() const { return child<platform::Clip>("areaRotate"); }
platform::Clip& KamenriserUnitBody::hand() const {
    return areaRotate().child<platform::Clip>("areaHand").child<platform::Clip>("activeButton");
}
platform::Clip& KamenriserUnitBody::handTouch() const {
    return areaRotate().child<platform::Clip>("areaHand").child<platform::Clip>("activeButtonOver");
}

LegendMember& KamenriserUnitBody::record() const {
    if (!areaUnit) throw platform::ChildNotFound(path() + " is in no Kamen Riser unit clip");
    return areaUnit->legendMember;
}

void KamenriserUnitBody::firstShown() {
    areaUnit = dynamic_cast<KamenriserUnit*>(parent());
    unitInBelt = false;
    isFirst = false;
    isReady = false;
    isHenshinAnimation = false;
    child<platform::DisplayObject>("baseKtouch").onTap([this](platform::PointerEvent&) { baseTapped(); });
    handTouch().onTap([this](platform::PointerEvent&) { handTapped(); });
    for (const char* name : kSoundNames) sounds.make(*this, name);
}

void KamenriserUnitBody::playLink(const char* sound, std::function<void()> next, int repeatCount) {
    belts::playThen(*this, sounds[sound], std::move(next), repeatCount);
}

bool KamenriserUnitBody::onDiendBelt() const {
    const std::string& belt = belts::rider(*this).henshinBelt;
    return belt == "diend" || belt == "diend09";
}

void KamenriserUnitBody::reloadCard(const std::string& card) {
    areaCard().itemReload(card);
    cardName = card;
    LegendMember& m = record();
    m.isHenshin = false;
    if (m.itemLeft.indriver) return;
    stage().stopAll();
    m.itemLeft.indriver = true;
    if (unitInBelt) {
        isReady = false;
        m.isHenshin = true;
        playLink(kCardInsert, [this] { playLink(kChemyRise, [this] { playHenshinSound(); }); });
    } else {
        playLink(kCardInsert, [this] { playLink(kChemyRise, [this] { playLink(kLoopA, {}, kUnitLoopRepeats); }); });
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
    if (!isFirst) {
        isFirst = true;
        if (auto* holder = holderOf(*this)) holder->setUnitToBelt();
    } else {
        areaUnit->gotoAndPlay("active");
    }
    areaRotate().gotoAndPlay("active");
    if (onDiendBelt())
        if (auto* holder = holderOf(*this)) holder->changePositionUnit();
    if (m.itemLeft.indriver && !m.isHenshin) {
        m.isHenshin = true;
        isReady = false;
        playLink(kBeltAttach, [this] { playHenshinSound(); });
    } else if (!m.itemLeft.indriver) {
        playLink(kBeltAttach, [this] { playLink(kLoopB, {}, kUnitLoopRepeats); });
    } else {
        playLink(kBeltAttach);
    }
}

void KamenriserUnitBody::detach() {
    LegendMember& m = record();
    unitInBelt = false;
    areaUnit->gotoAndPlay("unactive");
    areaRotate().gotoAndPlay("unactive");
    if (onDiendBelt())
        if (auto* holder = holderOf(*this)) holder->resetPositionUnit();
    if (!m.isHenshin || m.isFinish) return;
    stage().stopAll();
    m.isFinish = true;
    playLink(kBeltDetach,
             [this] { playLink(kFinalAttackRide, [this] { playLink(kLoopFinish, {}, kUnitLoopRepeats); }); });
}

void KamenriserUnitBody::handTapped() {
    LegendMember& m = record();
    stage().stopAll();
    hand().gotoAndPlay("active");
    auto finalAttack = [this] {
        belts::playThen(*this, record().itemLeft.legendFinalAttackSound, [this] { playLink(kFinishGorgeous); });
    };
    if (m.itemLeft.indriver && !m.isHenshin && !isReady) {
        isReady = true;
        playLink(kAccessA, [this] { playLink(kLoopB, {}, kUnitLoopRepeats); });
    } else if (m.itemLeft.indriver && !m.isHenshin) {
        isReady = false;
        finalAttack();
    } else if (m.isHenshin && m.isFinish) {
        m.isFinish = false;
        finalAttack();
    } else {
        playLink(kAttack);
    }
}

void KamenriserUnitBody::playHenshinSound() {
    auto& root = root::appRoot(*this);
    if (!isHenshinAnimation) {
        isHenshinAnimation = true;
        // Both holders drop a failed swap; a screen without them shows nothing.
        if (auto* animation = dynamic_cast<clips::areaAnimationForm*>(root.getChildByName("areaAnimationForm")))
            animation->itemReload("decade");
        if (auto* form = dynamic_cast<clips::Symbol5_legend*>(root.getChildByName("areaForm")))
            form->formBaseReload("decadelegendary");
    }
    if (record().itemLeft.name == "legend") {
        belts::playThen(*this, record().itemLeft.legendFinalAttackSound, [this] { playLink(kHenshinLegend); });
        return;
    }
    playLink(kGorgeous, [this] {
        belts::playThen(*this, record().itemLeft.legendFinalNameSound, [this] {
            belts::playThen(*this, record().itemLeft.legendFinalHenshinSound, [this] { playLink(kHenshinEnd); });
        });
    });
}

}  // namespace units
