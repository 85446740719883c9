/*
 * Switches the ridebook weapon between gun and sword and plays the matching sounds and runs. The
 * controls own the mode and drive the body above them and the lever and blade part below; the
 * blade part keeps no mode and passes the run it is sent to on to its own button. The controls
 * must have reached frame 1 before a mode tap, since that is where they find the body and fetch
 * the sounds.
 */
#include "belts/weapon_ridebook.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/errors.h"
#include "root/app_root.h"

namespace belts {

namespace {

constexpr const char* kActive = "active";
constexpr const char* kUnactive = "unactive";

// Refuses, when the class is made, a clip whose timeline lacks a label its owner plays.
void expectLabels(const platform::Clip& clip, std::initializer_list<std::string_view> labels) {
    for (std::string_view label : labels)
        if (!clip.clipClass().frameOf(label)) throw platform::UnknownLabel(clip.className(), std::string(label));
}

}  // namespace

// ---------------------------------------------------------------- controls

RidebookControls::RidebookControls(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("changeMode");
    expectLabels(leverButton(), {kActive, kUnactive});
    expectLabels(areaBlade(), {kActive, kUnactive});
    onFrame(1, [this] { firstShown(); });
}

// What the weapon's controls reaches by fixed names, in one place: its code and its fixedNames() read these.
struct RidebookControls::Names {
    static constexpr std::string_view kStartSound = "ridebookStartSound";
    static constexpr std::string_view kGunAttackSound = "ridebookGunAttackSound";
    static constexpr std::string_view kSlashAttackSound = "ridebookSlashAttackSound";
    static constexpr std::array kSounds{kStartSound, kGunAttackSound, kSlashAttackSound};
};

platform::FixedNames RidebookControls::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, Names::kSounds);
}

platform::Clip& RidebookControls::leverButton() const { return child<platform::Clip>("leverButton"); }
platform::Clip& RidebookControls::areaBlade() const { return child<platform::Clip>("areaBlade"); }

void RidebookControls::firstShown() {
    ridebook = dynamic_cast<platform::Clip*>(parent());
    if (!ridebook) throw std::runtime_error(className() + " is not inside a weapon body");
    // The body is found only once the controls sit inside it, so its labels are checked here and
    // not in the constructor.
    expectLabels(*ridebook, {kActive, kUnactive});
    isGunMode = true;
    auto& root = root::appRoot(*this);
    ridebookStartSound = root.commonSoundNeo(Names::kStartSound);
    ridebookGunAttackSound = root.commonSoundNeo(Names::kGunAttackSound);
    ridebookSlashAttackSound = root.commonSoundNeo(Names::kSlashAttackSound);
    child<platform::DisplayObject>("changeMode").onTap([this](platform::PointerEvent&) { modeTapped(); });
    leverButton().onTap([this](platform::PointerEvent&) { leverTapped(); });
}

void RidebookControls::modeTapped() {
    // This method is public, so it can be called before firstShown() has set the body.
    if (!ridebook) throw std::runtime_error(className() + " has not been shown in a weapon body");
    if (ridebookStartSound) ridebookStartSound->play(0, 0);
    // The run is picked from the mode being left: in gun mode it is "active", which unfolds the
    // blade, and the flag then turns false, so the next lever tap slashes. The next mode tap picks
    // "unactive" and brings the gun back.
    const char* run = isGunMode ? kActive : kUnactive;
    ridebook->gotoAndPlay(run);
    leverButton().gotoAndPlay(run);
    areaBlade().gotoAndPlay(run);
    isGunMode = !isGunMode;
}

// Before firstShown() both sounds are empty, so a call then does nothing.
void RidebookControls::leverTapped() {
    const platform::SoundPtr& attack = isGunMode ? ridebookGunAttackSound : ridebookSlashAttackSound;
    if (attack) attack->play(0, 0);
}

// ---------------------------------------------------------------- blade part

RidebookBladePart::RidebookBladePart(platform::ClipInit init) : Clip(std::move(init)) {
    expectLabels(bladeButton(), {kActive, kUnactive});
    // Sending this clip to a label starts the button's run with it, so the controls need only
    // address the blade part.
    onFrame(kActive, [this] { bladeButton().gotoAndPlay(kActive); });
    onFrame(kUnactive, [this] { bladeButton().gotoAndPlay(kUnactive); });
}

platform::Clip& RidebookBladePart::bladeButton() const {
    // The areaBlade here is a child of the blade part, not the controls' child of the same name.
    return child<platform::Clip>("areaBlade").child<platform::Clip>("bladeButton");
}

}  // namespace belts
