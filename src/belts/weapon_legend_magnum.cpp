/*
 * Runs the legend weapon's buttons, sounds and charge. Construction only checks that the needed
 * children and labels are there; the sounds are fetched and the taps bound when frame 1 runs.
 * After that the charge tap sets a flag which the next trigger tap reads and clears, so charge,
 * trigger, trigger gives a charged shot and then a plain one.
 */
#include "belts/weapon_legend_magnum.h"

#include <array>

#include "belts/sound_chain.h"
#include "platform/errors.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

// What the weapon reaches by fixed names, in one place: its code and its fixedNames() read these.
struct LegendMagnum::Names {
    static constexpr std::string_view kSound = "legendmagnumSound";
    static constexpr std::string_view kAttackSound = "legendmagnumAttackSound";
    static constexpr std::string_view kRotateSound = "legendmagnumRotateSound";
    static constexpr std::string_view kRotateLoopSound = "legendMagnumRotateLoopSound";
    static constexpr std::string_view kFinishSound = "legendmagnumFinishBBBlashSound";
    // fixedNames() hands over this array, so a sound fetched in firstShown() must be listed here
    // too, or its name goes unchecked.
    static constexpr std::array kSounds{kSound, kAttackSound, kRotateSound, kRotateLoopSound, kFinishSound};
};

namespace {
constexpr const char* kActive = "active";
}  // namespace

LegendMagnum::LegendMagnum(platform::ClipInit init) : Clip(std::move(init)) {
    // These buttons are sent to "active" by the taps later, so a missing label is refused here
    // instead of at the first tap.
    for (const char* name : {"gearButton", "rotateButton", "activeButton"})
        if (!run(name).clipClass().frameOf(kActive)) throw platform::UnknownLabel(run(name).className(), kActive);
    // These two only take taps and play no run, so being present is enough.
    for (const char* name : {"overActiveButton", "summonButton"}) expectChild(name);
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames LegendMagnum::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, Names::kSounds);
}

platform::Clip& LegendMagnum::run(const char* childName) const { return child<platform::Clip>(childName); }

void LegendMagnum::firstShown() {
    auto& root = root::appRoot(*this);
    legendmagnumSound = root.commonSoundNeo(Names::kSound);
    legendmagnumAttackSound = root.commonSoundNeo(Names::kAttackSound);
    legendmagnumRotateSound = root.commonSoundNeo(Names::kRotateSound);
    legendMagnumRotateLoopSound = root.commonSoundNeo(Names::kRotateLoopSound);
    legendmagnumFinishBBBlashSound = root.commonSoundNeo(Names::kFinishSound);
    if (legendmagnumSound) legendmagnumSound->play(0, 0);
    isFinish = false;
    child<platform::DisplayObject>("gearButton").onTap([this](platform::PointerEvent&) { gearTapped(); });
    child<platform::DisplayObject>("rotateButton").onTap([this](platform::PointerEvent&) { chargeTapped(); });
    child<platform::DisplayObject>("overActiveButton").onTap([this](platform::PointerEvent&) { triggerTapped(); });
    child<platform::DisplayObject>("summonButton").onTap([this](platform::PointerEvent&) { summonTapped(); });
}

void LegendMagnum::gearTapped() { run("gearButton").gotoAndPlay(kActive); }

void LegendMagnum::chargeTapped() {
    run("rotateButton").gotoAndPlay(kActive);
    stage().stopAll();
    isFinish = true;
    // The loop hangs on the charge sound's completion. A trigger that comes earlier stops that
    // channel, and a stopped channel never runs its next step, so no loop starts over the shot.
    playThen(*this, legendmagnumRotateSound, [this] { playThen(*this, legendMagnumRotateLoopSound, {}, kStandbyRepeats); });
}

void LegendMagnum::triggerTapped() {
    run("activeButton").gotoAndPlay(kActive);
    // This has to precede the shot, or it would cut the shot off as well; it also ends the charge
    // loop, which would otherwise go on for its 9999 plays.
    stage().stopAll();
    if (isFinish) {
        if (legendmagnumFinishBBBlashSound) legendmagnumFinishBBBlashSound->play(0, 0);
        isFinish = false;
        run("rotateButton").gotoAndStop(1);  // the charge button's lit frame goes out with the charge
    } else if (legendmagnumAttackSound) {
        legendmagnumAttackSound->play(0, 0);
    }
}

void LegendMagnum::summonTapped() { root::appRoot(*this).showSummonedOnCardMenu(); }

}  // namespace belts
