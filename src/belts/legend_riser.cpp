/*
 * Runs the riser as three cooperating clips: the outer clip animates pushing in and pulling out,
 * the body answers the insert, attack and hand taps, and the card holder shows the card and takes
 * the push. Card and riser may go in in either order. If the card is in first, the insert tap
 * starts the transformation; if the riser is in first, the card holder starts it after its own
 * sounds. Pulling the riser out after a transformation arms the attack ride, which the hand tap
 * then fires. The flags live in the shared RiderMember, so a step taken here also changes what the
 * driver's handles do next.
 */
#include "belts/legend_riser.h"

#include <array>

#include "belts/legend_face.h"
#include "platform/errors.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

// What each class reaches by fixed names, in one place: its code and its fixedNames() read these.
struct RiserClip::Names {
    static constexpr std::string_view kRotatePath = "areaRiser.areaRotate";
    static constexpr std::string_view kActive = "active", kNone = "none";
};

struct RiserBody::Names {
    static constexpr std::string_view kInsertSound = "kamenriserInsertSound";
    static constexpr std::string_view kOutDriverSound = "kamenriserOutDriverSound";
    static constexpr std::string_view kGoGoGogerusSound = "kamenriserGoGoGogerusSound";
    static constexpr std::string_view kHenshinOtherSound = "kamenriserLegendHenshinOtherSound";
    static constexpr std::string_view kEndHenshinSound = "kamenriserEndHenshinSound";
    static constexpr std::string_view kLegendAttackRideSound = "kamenriserLegendFinalAttackRideSound";
    static constexpr std::string_view kAttackRideSound = "kamenriserFinalAttackRideSound";
    static constexpr std::string_view kAttackRideLoopSound = "kamenriserLegendFinalAttackRideLoopSound";
    static constexpr std::string_view kBeforeHenshinSound = "kamenriserBeforeHenshinSound";
    static constexpr std::string_view kBeforeLoopSound = "kamenriserBeforeLoopHenshinSound";
    static constexpr std::string_view kAttackRideEndSound = "kamenriserLegendFinalAttackRideEndSound";
    static constexpr std::string_view kAttackRideEndOtherSound = "kamenriserLegendFinalAttackRideEndOtherSound";
    static constexpr std::string_view kAttackSound = "kamenriserAttackSound";
    // Sounds are fetched from the set by these names, including the one handed to armAttackRide,
    // so a new sound has to be listed here too.
    static constexpr std::array kSounds{kInsertSound,        kOutDriverSound,   kGoGoGogerusSound,    kHenshinOtherSound,
                                        kEndHenshinSound,    kLegendAttackRideSound, kAttackRideSound, kAttackRideLoopSound,
                                        kBeforeHenshinSound, kBeforeLoopSound,  kAttackRideEndSound,  kAttackRideEndOtherSound,
                                        kAttackSound};
    static constexpr std::string_view kFinishButton = "finishButton", kHand = "areaRotate.areaHand.activeButton";
    static constexpr std::string_view kActive = "active";
};

struct RiserCardHolder::Names {
    static constexpr std::string_view kPushCardSound = "kamenriserPushCardSound";
    static constexpr std::string_view kChemyRiseSound = "kamenriserFinalChemyRiseSound";
    static constexpr std::string_view kChemyRiseLoopSound = "kamenriserFinalChemyRiseLoopSound";
    static constexpr std::array kSounds{kPushCardSound, kChemyRiseSound, kChemyRiseLoopSound};
};

// ------------------------------------------------------------------ riser clip

RiserClip::RiserClip(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("areaRiser");
    const auto& cls = clipClass();
    auto unactive = cls.frameOf("unactive");
    // Given the constants 9 and 14, "unactive" must lie on frames 10 to 14. On frame 9 or earlier
    // the pull-out run would be halted by the stop at kInFrame; past 14 it would miss the reset of
    // the rotating part. The missing label is tested before the value is read.
    if (cls.frameOf("active") != 2 || !unactive || *unactive < kInFrame + 1 || *unactive > kStillFrame)
        throw platform::LibraryError("class " + className() + ": the riser needs \"active\" on frame 2 and \"unactive\" on frames " +
                                     std::to_string(kInFrame + 1) + " to " + std::to_string(kStillFrame));
    (void)areaRotate();
    onFrame(1, [this] { stop(); });
    // Starts the rotating part together with the push-in run, since "active" is on this frame.
    onFrame(2, [this] { areaRotate().gotoAndPlay(Names::kActive); });
    onFrame(kInFrame, [this] { stop(); });
    // No stop here: the clip plays on and comes to rest at the frame 1 action.
    onFrame(kStillFrame, [this] { areaRotate().gotoAndStop(Names::kNone); });
}

platform::FixedNames RiserClip::fixedNames() {
    return platform::FixedNames().child(Names::kRotatePath, {Names::kActive, Names::kNone});
}

platform::Clip& RiserClip::areaRotate() const {
    return descendant<platform::Clip>(Names::kRotatePath);
}

// ------------------------------------------------------------------ riser body

RiserBody::RiserBody(platform::ClipInit init) : Clip(std::move(init)) {
    for (const char* name : {"activeButton", "buttonAttack", "finishButton", "areaRotate", "areaCard"}) expectChild(name);
    (void)descendant<platform::Clip>(Names::kHand);
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames RiserBody::fixedNames() {
    platform::FixedNames names;
    root::addCommonSounds(names, Names::kSounds);
    return names.child(Names::kFinishButton, {Names::kActive}).child(Names::kHand, {Names::kActive});
}

void RiserBody::firstShown() {
    isIndriver = false;
    // Null when the parent is not a Clip. That is no error yet; riser() throws when the insert tap
    // needs it.
    parentKamenRiser = dynamic_cast<platform::Clip*>(parent());
    sounds.make(*this, Names::kSounds);
    child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) { insertTapped(); });
    child<platform::DisplayObject>("buttonAttack").onTap([this](platform::PointerEvent&) { attackTapped(); });
    // The whole rotating part takes the tap, though the clip animated in answer is the button
    // inside its hand.
    child<platform::DisplayObject>("areaRotate").onTap([this](platform::PointerEvent&) { handTapped(); });
}

platform::Clip& RiserBody::riser() const {
    if (!parentKamenRiser) throw platform::ChildNotFound(path() + " is in no riser clip");
    return *parentKamenRiser;
}

// Turns false once isHenshin is set, which keeps later insert and hand taps from starting the
// transformation again for the same card.
bool RiserBody::cardReady() const {
    const root::RiderMember& r = rider(*this);
    return !r.itemLeft.name.empty() && r.itemLeft.indriver && !r.isHenshin;
}

// Used by the pull-out and by the attack button, which differ just in the opening call.
void RiserBody::armAttackRide(std::string_view ride) {
    stage().stopAll();
    // Set before the call is played, so a hand tap during the call already fires the attack. The
    // driver reads the same flag: opening its handles now would play its finish and use the arming
    // up.
    rider(*this).isFinish = true;
    playThen(*this, sounds[ride], [this] { playThen(*this, sounds[Names::kAttackRideLoopSound], {}, kRiserAttackRideRepeats); });
}

// The tap toggles the riser. Pushing in may start the transformation; pulling out plays either the
// attack ride or the plain pull-out sound.
void RiserBody::insertTapped() {
    root::RiderMember& r = rider(*this);
    if (!isIndriver) {
        isIndriver = true;
        riser().gotoAndPlay("active");
        // Asked before isHenshin is changed below, since cardReady is false from then on.
        if (cardReady()) {
            stage().stopAll();
            playThen(*this, sounds[Names::kInsertSound], [this] { playHenshinSoundIfPushedIn(); });
            // Marked at once, while the voices wait for the insert sound to end. A pull-out during
            // that sound therefore counts as one after a transformation, and a hand tap does not
            // fall back to the standby calls.
            r.isHenshin = true;
        } else {
            // No stopAll on this path: with no card ready, the sounds already running are not cut
            // off.
            playThen(*this, sounds[Names::kInsertSound]);
        }
        return;
    }
    if (r.isHenshin)
        armAttackRide(Names::kLegendAttackRideSound);  // every pull-out after a transformation
    else
        playThen(*this, sounds[Names::kOutDriverSound]);
    // Both pull-out cases end here, so the animation and the flag change together whichever sound
    // was chosen.
    riser().gotoAndPlay("unactive");
    isIndriver = false;
}

void RiserBody::attackTapped() {
    // The light answers each tap, even when the condition below lets no attack ride start.
    child<platform::Clip>(Names::kFinishButton).gotoAndPlay(Names::kActive);
    // The riser must be out: while it is pushed in, the button gives light and no sound.
    if (rider(*this).isHenshin && !isIndriver) armAttackRide(Names::kAttackRideSound);
}

// One tap has three outcomes, tested in this order: standby calls for a card ready to transform,
// the final attack when one is armed, otherwise the plain attack sound.
void RiserBody::handTapped() {
    descendant<platform::Clip>(Names::kHand).gotoAndPlay(Names::kActive);
    root::RiderMember& r = rider(*this);
    if (cardReady()) {
        stage().stopAll();
        // This only announces the transformation. isHenshin stays false, so the card is still
        // ready when the riser is pushed in.
        playThen(*this, sounds[Names::kBeforeHenshinSound], [this] { playThen(*this, sounds[Names::kBeforeLoopSound], {}, kStandbyRepeats); });
    } else if (r.isFinish) {
        stage().stopAll();
        // Disarms, so the next hand tap gives the plain attack sound until a pull-out, the attack
        // button or a closing of the driver arms it again.
        r.isFinish = false;
        // The voice and the end sound are chosen as a pair: a card with its own final attack voice
        // gets the one ending, a card without it falls back to its finish name call and the other
        // ending.
        if (r.itemLeft.legendFinalAttackSound)
            playThen(*this, r.itemLeft.legendFinalAttackSound, [this] { playThen(*this, sounds[Names::kAttackRideEndSound]); });
        else
            playThen(*this, r.itemLeft.legendFinishNameSound, [this] { playThen(*this, sounds[Names::kAttackRideEndOtherSound]); });
    } else {
        // Leaves running sounds alone, unlike the two cases above.
        playThen(*this, sounds[Names::kAttackSound]);
    }
}

// A transformation that a completion starts needs the card still pushed in: a card picked in the
// meantime (not pushed in, flags cleared) is not marked transformed by the chain of the one before.
void RiserBody::playHenshinSoundIfPushedIn() {
    if (rider(*this).itemLeft.indriver) playHenshinSound();
}

// Three chains. Base "legend": final name, final voice. Another card with a final name: opening
// call, final name, final voice, end sound. The rest: finish name, the shared transformation
// sound, end sound.
void RiserBody::playHenshinSound() {
    root::RiderMember& r = rider(*this);
    // Already set when the insert tap led here, but not when the card holder did, so it is needed
    // for the second way in.
    r.isHenshin = true;
    // Tested first, so a "legend" base card takes this chain whether or not it has a final name
    // call, and gets no end sound.
    if (r.itemLeft.base == "legend") {
        playThen(*this, r.itemLeft.legendFinalNameSound, [this] { playThen(*this, rider(*this).itemLeft.legendFinalHenshinSound); });
    } else if (r.itemLeft.legendFinalNameSound) {
        // The callbacks fetch the rider again, so each voice comes from the card loaded when its
        // turn arrives.
        playThen(*this, sounds[Names::kGoGoGogerusSound], [this] {
            playThen(*this, rider(*this).itemLeft.legendFinalNameSound, [this] {
                playThen(*this, rider(*this).itemLeft.legendFinalHenshinSound, [this] { playThen(*this, sounds[Names::kEndHenshinSound]); });
            });
        });
    } else {
        playThen(*this, r.itemLeft.legendFinishNameSound, [this] {
            playThen(*this, sounds[Names::kHenshinOtherSound], [this] { playThen(*this, sounds[Names::kEndHenshinSound]); });
        });
    }
}

// ------------------------------------------------------------------ riser card holder

RiserCardHolder::RiserCardHolder(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("ridecard");
    const auto& cls = clipClass();
    // Frame 2 needs no label: its action is bound by number. The other two frames are jumped to by
    // label, so their labels must match the numbers used below.
    if (totalFrames() < 3 || cls.frameOf("none") != 1 || cls.frameOf("legendIndriver") != 3)
        throw platform::LibraryError("class " + className() + ": the riser's card holder needs \"none\" on frame 1 and \"legendIndriver\" on frame 3");
    onFrame(1, [this] { stop(); });
    onFrame(2, [this] { showCard(); });
    onFrame(3, [this] { pushedIn(); });
}

platform::FixedNames RiserCardHolder::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, Names::kSounds);
}

// Looked up through the parent on each call and not stored, so it follows the holder's present
// place in the clip tree.
RiserBody& RiserCardHolder::body() const {
    auto* b = dynamic_cast<RiserBody*>(parent());
    if (!b) throw platform::ChildNotFound(path() + " is in no riser body");
    return *b;
}

// A failed face lookup ends the step here: no face, and the card tap is not wired.
void RiserCardHolder::showCard() {
    stop();
    // The face comes from the driver body, so the riser and the driver's slot find the card's clip
    // in the same way.
    legendDriverBody(*this).changeCardFace(ridecard());
    ridecard().onTap([this](platform::PointerEvent&) {
        // Set before the jump, because the sounds started on frame 3 end in a check of this flag.
        // The driver's handles are unlocked by it too, without a tap on the driver's own slot.
        rider(*this).itemLeft.indriver = true;
        gotoAndStop("legendIndriver");
    });
}

void RiserCardHolder::pushedIn() {
    stop();
    sounds = SoundSet{};
    sounds.make(*this, Names::kSounds);
    // Silences what is running before the push sound starts; the other way round it would cut that
    // sound as well.
    stage().stopAll();
    playThen(*this, sounds[Names::kPushCardSound], [this] { playThen(*this, sounds[Names::kChemyRiseSound], [this] { afterChemyRise(); }); });
}

void RiserCardHolder::afterChemyRise() {
    RiserBody& riserBody = body();
    // Judged when the rise ends, not when the card was tapped. With the riser out the loop plays
    // as a standby, and a later insert tap finds the card ready, stops the loop and starts the
    // transformation itself.
    if (riserBody.isIndriver)
        riserBody.playHenshinSoundIfPushedIn();
    else
        playThen(*this, sounds[Names::kChemyRiseLoopSound], {}, kStandbyRepeats);
}

}  // namespace belts
