/*
 * Plays a card kind's animation in two parts around a hold frame. Frame 1 works out the logo name
 * from the loaded card and fills both slots; scripted frames then bring the text and the logo to
 * "ready", with the pause between them ended by playHenshinAnimation() or, on a Diend-family belt,
 * by the clip itself.
 */
#include "clips/card_kind_animation.h"

#include "clips/logo_slot.h"
#include "platform/errors.h"
#include "root/app_root.h"

namespace clips {

const std::map<std::string, KindFrames>& CardKindAnimation::kinds() {
    // For animation_kamenride the text is readied at 44, the clip holds at 46, goes on from 47
    // with the logo and ends at 82.
    static const std::map<std::string, KindFrames> table = {
        {"animation_kamenride", {44, 46, 47, 82}},
        {"animation_attackride", {29, 31, 32, 72}},
        {"animation_formride", {44, 46, 47, 82}},
        {"animation_finalattackride", {29, 31, 32, 67}},
        {"animation_finalformride", {49, 51, 52, 87}},
    };
    return table;
}

CardKindAnimation::CardKindAnimation(platform::ClipInit init, KindFrames frames_) : Clip(std::move(init)), frames(frames_) {
    // The data must carry the slots and the frames the scripts stand on.
    (void)areaLogo();
    (void)areaLogoText();
    auto active = clipClass().frameOf("active");
    // The hold must sit right before "active", so that going on after the pause skips no frame.
    if (!active || *active != frames.logoReady || frames.hold + 1 != frames.logoReady)
        throw platform::LibraryError("class " + className() + ": \"active\" must be on frame " + std::to_string(frames.logoReady));
    onFrame(1, [this] { runAnimationAuto(); });
    onFrame(frames.logoTextReady, [this] { showLogoText(); });
    onFrame(frames.hold, [this] { holdUnlessDiend(); });
    onFrame(frames.logoReady, [this] { showLogo(); });
    onFrame(frames.last, [this] { stop(); });
}

std::string CardKindAnimation::getNewCustomCardName(const std::string& name) {
    // Returning here leaves any "EX" in place: "FNEX" becomes "FinalEX", whereas "ABEX" becomes
    // "AB".
    if (auto at = name.find("FN"); at != std::string::npos) return std::string(name).replace(at, 2, "Final");
    if (auto at = name.find("EX"); at != std::string::npos) return std::string(name).erase(at, 2);
    return name;
}

void CardKindAnimation::runAnimationAuto() {
    nameCardOrigin = getNewCustomCardName(root::appRoot(*this).riderMember.itemLeft.name);
    areaLogo().itemReload(nameCardOrigin);
    areaLogoText().itemReload(nameCardOrigin);
}

void CardKindAnimation::playHenshinAnimation() { gotoAndPlay("active"); }

void CardKindAnimation::showLogoText() { areaLogoText().gotoAndStop("ready"); }

void CardKindAnimation::holdUnlessDiend() {
    // The clip stops for every belt first; the Diend family's gotoAndPlay then sets it going
    // again.
    stop();
    const std::string& belt = root::appRoot(*this).riderMember.henshinBelt;
    if (belt == "diend" || belt == "diend09") gotoAndPlay("active");
}

void CardKindAnimation::showLogo() { areaLogo().gotoAndStop("ready"); }

Symbol11& CardKindAnimation::areaLogo() const { return child<Symbol11>("areaLogo"); }
Symbol14& CardKindAnimation::areaLogoText() const { return child<Symbol14>("areaLogoText"); }

}  // namespace clips
