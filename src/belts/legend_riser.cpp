#include "belts/legend_riser.h"

#include "belts/legend_face.h"
#include "platform/errors.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

// ------------------------------------------------------------------ riser clip

RiserClip::RiserClip(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("areaRiser");
    const auto& cls = clipClass();
    auto unactive = cls.frameOf("unactive");
    if (cls.frameOf("active") != 2 || !unactive || *unactive < kInFrame + 1 || *unactive > kStillFrame)
        throw platform::LibraryError("class " + className() + ": the riser needs \"active\" on frame 2 and \"unactive\" on frames " +
                                     std::to_string(kInFrame + 1) + " to " + std::to_string(kStillFrame));
    (void)areaRotate();
    onFrame(1, [this] { stop(); });
    onFrame(2, [this] { areaRotate().gotoAndPlay("active"); });
    onFrame(kInFrame, [this] { stop(); });
    onFrame(kStillFrame, [this] { areaRotate().gotoAndStop("none"); });
}

platform::FixedNames RiserClip::fixedNames() { return platform::FixedNames().child("areaRiser.areaRotate", {"active", "none"}); }

platform::Clip& RiserClip::areaRotate() const {
    return child<platform::Container>("areaRiser").child<platform::Clip>("areaRotate");
}

// ------------------------------------------------------------------ riser body

RiserBody::RiserBody(platform::ClipInit init) : Clip(std::move(init)) {
    for (const char* name : {"activeButton", "buttonAttack", "finishButton", "areaRotate", "areaCard"}) expectChild(name);
    (void)child<platform::Container>("areaRotate").child<platform::Container>("areaHand").child<platform::Clip>("activeButton");
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames RiserBody::fixedNames() {
    platform::FixedNames names;
    root::addCommonSounds(names, {kInsertSound, kOutDriverSound, kGoGoGogerusSound, kHenshinOtherSound, kEndHenshinSound,
                                  kLegendAttackRideSound, kAttackRideSound, kAttackRideLoopSound, kBeforeHenshinSound,
                                  kBeforeLoopSound, kAttackRideEndSound, kAttackRideEndOtherSound, kAttackSound});
    return names.child("finishButton", {"active"}).child("areaRotate.areaHand.activeButton", {"active"});
}

void RiserBody::firstShown() {
    isIndriver = false;
    parentKamenRiser = dynamic_cast<platform::Clip*>(parent());
    sounds.make(*this, {kInsertSound, kOutDriverSound, kGoGoGogerusSound, kHenshinOtherSound, kEndHenshinSound,
                        kLegendAttackRideSound, kAttackRideSound, kAttackRideLoopSound, kBeforeHenshinSound, kBeforeLoopSound,
                        kAttackRideEndSound, kAttackRideEndOtherSound, kAttackSound});
    child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) { insertTapped(); });
    child<platform::DisplayObject>("buttonAttack").onTap([this](platform::PointerEvent&) { attackTapped(); });
    child<platform::DisplayObject>("areaRotate").onTap([this](platform::PointerEvent&) { handTapped(); });
}

platform::Clip& RiserBody::riser() const {
    if (!parentKamenRiser) throw platform::ChildNotFound(path() + " is in no riser clip");
    return *parentKamenRiser;
}

bool RiserBody::cardReady() const {
    const root::RiderMember& r = rider(*this);
    return !r.itemLeft.name.empty() && r.itemLeft.indriver && !r.isHenshin;
}

void RiserBody::armAttackRide(const char* ride) {
    stage().stopAll();
    rider(*this).isFinish = true;
    playThen(*this, sounds[ride], [this] { playThen(*this, sounds[kAttackRideLoopSound], {}, kRiserAttackRideRepeats); });
}

void RiserBody::insertTapped() {
    root::RiderMember& r = rider(*this);
    if (!isIndriver) {
        isIndriver = true;
        riser().gotoAndPlay("active");
        if (cardReady()) {
            stage().stopAll();
            playThen(*this, sounds[kInsertSound], [this] { playHenshinSoundIfPushedIn(); });
            r.isHenshin = true;
        } else {
            playThen(*this, sounds[kInsertSound]);
        }
        return;
    }
    if (r.isHenshin)
        armAttackRide(kLegendAttackRideSound);  // every pull-out after a transformation
    else
        playThen(*this, sounds[kOutDriverSound]);
    riser().gotoAndPlay("unactive");
    isIndriver = false;
}

void RiserBody::attackTapped() {
    child<platform::Clip>("finishButton").gotoAndPlay("active");
    if (rider(*this).isHenshin && !isIndriver) armAttackRide(kAttackRideSound);
}

void RiserBody::handTapped() {
    child<platform::Container>("areaRotate").child<platform::Container>("areaHand").child<platform::Clip>("activeButton").gotoAndPlay("active");
    root::RiderMember& r = rider(*this);
    if (cardReady()) {
        stage().stopAll();
        playThen(*this, sounds[kBeforeHenshinSound], [this] { playThen(*this, sounds[kBeforeLoopSound], {}, kStandbyRepeats); });
    } else if (r.isFinish) {
        stage().stopAll();
        r.isFinish = false;
        if (r.itemLeft.legendFinalAttackSound)
            playThen(*this, r.itemLeft.legendFinalAttackSound, [this] { playThen(*this, sounds[kAttackRideEndSound]); });
        else
            playThen(*this, r.itemLeft.legendFinishNameSound, [this] { playThen(*this, sounds[kAttackRideEndOtherSound]); });
    } else {
        playThen(*this, sounds[kAttackSound]);
    }
}

// A transformation that a completion starts needs the card still pushed in: a card picked in the
// meantime (not pushed in, flags cleared) is not marked transformed by the chain of the one before.
void RiserBody::playHenshinSoundIfPushedIn() {
    if (rider(*this).itemLeft.indriver) playHenshinSound();
}

void RiserBody::playHenshinSound() {
    root::RiderMember& r = rider(*this);
    r.isHenshin = true;
    if (r.itemLeft.base == "legend") {
        playThen(*this, r.itemLeft.legendFinalNameSound, [this] { playThen(*this, rider(*this).itemLeft.legendFinalHenshinSound); });
    } else if (r.itemLeft.legendFinalNameSound) {
        playThen(*this, sounds[kGoGoGogerusSound], [this] {
            playThen(*this, rider(*this).itemLeft.legendFinalNameSound, [this] {
                playThen(*this, rider(*this).itemLeft.legendFinalHenshinSound, [this] { playThen(*this, sounds[kEndHenshinSound]); });
            });
        });
    } else {
        playThen(*this, r.itemLeft.legendFinishNameSound, [this] {
            playThen(*this, sounds[kHenshinOtherSound], [this] { playThen(*this, sounds[kEndHenshinSound]); });
        });
    }
}

// ------------------------------------------------------------------ riser card holder

RiserCardHolder::RiserCardHolder(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("ridecard");
    const auto& cls = clipClass();
    if (totalFrames() < 3 || cls.frameOf("none") != 1 || cls.frameOf("legendIndriver") != 3)
        throw platform::LibraryError("class " + className() + ": the riser's card holder needs \"none\" on frame 1 and \"legendIndriver\" on frame 3");
    onFrame(1, [this] { stop(); });
    onFrame(2, [this] { showCard(); });
    onFrame(3, [this] { pushedIn(); });
}

platform::FixedNames RiserCardHolder::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, {kPushCardSound, kChemyRiseSound, kChemyRiseLoopSound});
}

RiserBody& RiserCardHolder::body() const {
    auto* b = dynamic_cast<RiserBody*>(parent());
    if (!b) throw platform::ChildNotFound(path() + " is in no riser body");
    return *b;
}

// A failed face lookup ends the step here: no face, and the card tap is not wired.
void RiserCardHolder::showCard() {
    stop();
    legendDriverBody(*this).changeCardFace(ridecard());
    ridecard().onTap([this](platform::PointerEvent&) {
        rider(*this).itemLeft.indriver = true;
        gotoAndStop("legendIndriver");
    });
}

void RiserCardHolder::pushedIn() {
    stop();
    sounds = SoundSet{};
    sounds.make(*this, {kPushCardSound, kChemyRiseSound, kChemyRiseLoopSound});
    stage().stopAll();
    playThen(*this, sounds[kPushCardSound], [this] { playThen(*this, sounds[kChemyRiseSound], [this] { afterChemyRise(); }); });
}

void RiserCardHolder::afterChemyRise() {
    RiserBody& riserBody = body();
    if (riserBody.isIndriver)
        riserBody.playHenshinSoundIfPushedIn();
    else
        playThen(*this, sounds[kChemyRiseLoopSound], {}, kStandbyRepeats);
}

}  // namespace belts
