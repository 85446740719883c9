#include "belts/decade_face.h"

#include "belts/belt_clip.h"
#include "belts/belt_holder.h"
#include "clips/area_animation_parrent.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

namespace {

constexpr const char* kDarkName = "darkdecadeDecadeNameSound";
constexpr const char* kDarkHenshin = "darkdecadeDecadeHenshinSound";
constexpr const char* kDarkFinalName = "darkdecadeDecadeFinalNameSound";
constexpr const char* kDarkFinalHenshin = "darkdecadeDecadeFinalHenshinSound";
constexpr const char* kDarkFinishName = "darkdecadeDecadeFinishNameSound";

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

const std::vector<std::pair<std::string, DecadeFaceStyle>>& DecadeFaceStyle::faces() {
    using V = Voice2009;
    static const std::vector<std::pair<std::string, DecadeFaceStyle>> table = {
        {"Symbol1_decade", {"decadriverOpenSound", "decadriverHenshinEndSound", false, V::Never, false}},
        {"Symbol1_decade09", {"decadriverOpenSound", "decadriverHenshinEndSound", true, V::Always, false}},
        {"Symbol1_darkdecade", {"darkdecadeOpenSound", "darkdecadeHenshinEndSound", true, V::ButDecade, true}},
    };
    return table;
}

DecadeFace::DecadeFace(platform::ClipInit init, DecadeFaceStyle style_) : BeltFace(std::move(init)), style(std::move(style_)) {
    for (const char* name : {"buttonLeftOver", "buttonRightOver"}) expectChild(name);
    (void)led(activeLeftButton());
    (void)led(activeRightButton());
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames DecadeFace::fixedNames(const DecadeFaceStyle& style) {
    platform::FixedNames names;
    root::addCommonSounds(names, {style.openSound, style.endSound});
    if (style.darkVoices) root::addCommonSounds(names, {kDarkName, kDarkHenshin, kDarkFinalName, kDarkFinalHenshin, kDarkFinishName});
    names.child("areaDriver", {"active", "unactive"});
    for (const char* handle : {"activeLeftButton", "activeRightButton"}) {
        names.child(handle, {"active", "none"});
        if (style.ledsBlink) names.child(std::string(handle) + ".buttonActive.ledAnimation", {"active"});
    }
    return names;
}

void DecadeFace::firstShown() {
    for (const char* name : {"buttonLeftOver", "buttonRightOver", "activeLeftButton", "activeRightButton"})
        child<platform::DisplayObject>(name).onTap([this](platform::PointerEvent&) { playSoundCard(); });
    sounds.make(*this, style.openSound);
    sounds.make(*this, style.endSound);
    if (style.darkVoices) sounds.make(*this, {kDarkName, kDarkHenshin, kDarkFinalName, kDarkFinalHenshin, kDarkFinishName});
}

platform::Clip& DecadeFace::led(platform::Clip& handle) const {
    return handle.child<platform::Clip>("buttonActive").child<platform::Clip>("ledAnimation");
}

void DecadeFace::setCardIcon(const std::string& mode) {
    if (auto* holder = dynamic_cast<BeltHolder*>(root::appRoot(*this).getChildByName("areaHenshinBelt")))
        holder->setMenuCardMode(mode);
}

void DecadeFace::playSoundCard() {
    const root::RiderMember& r = rider(*this);
    if (r.unitName == "ktouch21" || r.unitName == "kamenriser") return;
    const bool cardLoaded = !r.itemLeft.name.empty();
    if (isActiveDecade && cardLoaded && !r.itemLeft.indriver) return;
    if (!isActiveDecade)
        open();
    else
        close();
}

void DecadeFace::open() {
    stage().stopAll();
    handlesPlay("active");
    beltClip().selectUnit().visible = true;
    isActiveDecade = true;
    areaDriver().gotoAndPlay("active");
    playThen(*this, sounds[style.openSound]);
    if (rider(*this).itemLeft.name.empty()) setCardIcon("none");
}

void DecadeFace::close() {
    stage().stopAll();
    handlesStop("none");
    beltClip().selectUnit().visible = false;
    isActiveDecade = false;
    areaDriver().gotoAndPlay("unactive");
    if (rider(*this).itemLeft.name.empty()) setCardIcon("disable");
    if (style.ledsBlink && rider(*this).itemLeft.indriver) {
        led(activeLeftButton()).gotoAndPlay("active");
        led(activeRightButton()).gotoAndPlay("active");
    }
    playThen(*this, sounds[style.openSound], [this] { playHenshinSound(); });
}

void DecadeFace::playHenshinSound() {
    root::RiderMember& r = rider(*this);
    if (!r.itemLeft.indriver) return;
    if (!r.isHenshin) {
        areaAnimation().playHenshinAnimation();
        if (style.darkVoices) applyDarkVoices();
        if (!playThen(*this, r.itemLeft.onlyNameSound, [this] { playVoiceTail(); })) return;
        r.isHenshin = true;
        return;
    }
    playThen(*this, r.itemLeft.onlyNameSound, [this] { playVoiceTail(); });
}

void DecadeFace::applyDarkVoices() {
    root::LoadedCard& card = rider(*this).itemLeft;
    if (isOneOf(card.name, {"decade", "decadeEX", "decadeViolet"})) {
        card.onlyNameSound = sounds[kDarkName];
        card.henshinSound = sounds[kDarkHenshin];
    } else if (isOneOf(card.name, {"decadeFA", "elevenriderFA", "decadriver"})) {
        card.onlyNameSound = sounds[kDarkFinishName];
    } else if (isOneOf(card.name, {"decadeFinal", "decadeFN"})) {
        card.onlyNameSound = sounds[kDarkName];
        card.extraNameSound = sounds[kDarkFinalName];
        card.henshinSound = sounds[kDarkFinalHenshin];
    }
}

void DecadeFace::playVoiceTail() {
    belts::playVoiceTail(*this, sounds[style.endSound], [this](const root::LoadedCard& card) {
        switch (style.voice2009) {
            case DecadeFaceStyle::Voice2009::Never: return false;
            case DecadeFaceStyle::Voice2009::Always: return true;
            case DecadeFaceStyle::Voice2009::ButDecade: return !isOneOf(card.name, {"decade", "decadeEX", "decadeViolet"});
        }
        return false;
    });
}

}  // namespace belts
