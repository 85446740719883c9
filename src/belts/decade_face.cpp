/*
 * Opens and closes the buckle on a tap and runs the voices of a pushed-in card. A tap enters
 * playSoundCard, which picks open or close by isActiveDecade; closing plays the open sound, and
 * its completion leads to playHenshinSound and then to the voice tail. The steps share the rider's
 * loaded card and its isHenshin flag, which separates the first closing with a card from later
 * ones. Sounds are made on frame 1, before a tap can ask for them.
 */
#include "belts/decade_face.h"

#include <array>

#include "belts/belt_clip.h"
#include "belts/belt_holder.h"
#include "clips/area_animation_parrent.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

namespace {

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

// What the face reaches by fixed names besides its style's sounds, in one place: its code and its
// fixedNames() read these.
struct DecadeFace::Names {
    // The dark face's own voices.
    static constexpr std::string_view kDarkName = "darkdecadeDecadeNameSound";
    static constexpr std::string_view kDarkHenshin = "darkdecadeDecadeHenshinSound";
    static constexpr std::string_view kDarkFinalName = "darkdecadeDecadeFinalNameSound";
    static constexpr std::string_view kDarkFinalHenshin = "darkdecadeDecadeFinalHenshinSound";
    static constexpr std::string_view kDarkFinishName = "darkdecadeDecadeFinishNameSound";
    static constexpr std::array kDarkSounds{kDarkName, kDarkHenshin, kDarkFinalName, kDarkFinalHenshin, kDarkFinishName};
    static constexpr std::string_view kLed = "buttonActive.ledAnimation";
    static constexpr std::array kHandles{std::string_view("activeLeftButton"), std::string_view("activeRightButton")};
    static constexpr std::string_view kActive = "active", kUnactive = "unactive", kNone = "none";
};

const std::vector<std::pair<std::string, DecadeFaceStyle>>& DecadeFaceStyle::faces() {
    using V = Voice2009;
    // The fields are open sound, end sound, LED blinking, use of the 2009 voice, and dark voices,
    // in that order. The initialisers are positional, so a new field in the struct has to keep the
    // order here.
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
    platform::FixedNames names = BeltFace::fixedNames({Names::kActive, Names::kUnactive});
    root::addCommonSounds(names, {style.openSound, style.endSound});
    if (style.darkVoices) root::addCommonSounds(names, Names::kDarkSounds);
    for (std::string_view handle : Names::kHandles) {
        names.child(handle, {Names::kActive, Names::kNone});
        // The LED label is declared just for styles that blink, since close() sends the LEDs to it
        // under the same condition.
        if (style.ledsBlink) names.child(platform::FixedNames::path({handle, Names::kLed}), {Names::kActive});
    }
    return names;
}

void DecadeFace::firstShown() {
    // The touch areas and the handles lead to the same handler, so it makes no difference which of
    // the four takes the tap.
    for (const char* name : {"buttonLeftOver", "buttonRightOver", "activeLeftButton", "activeRightButton"})
        child<platform::DisplayObject>(name).onTap([this](platform::PointerEvent&) { playSoundCard(); });
    sounds.make(*this, style.openSound);
    sounds.make(*this, style.endSound);
    if (style.darkVoices) sounds.make(*this, Names::kDarkSounds);
}

platform::Clip& DecadeFace::led(platform::Clip& handle) const { return handle.descendant<platform::Clip>(Names::kLed); }

void DecadeFace::setCardIcon(const std::string& mode) {
    if (auto* holder = beltHolder(*this)) holder->setMenuCardMode(mode);
}

void DecadeFace::playSoundCard() {
    const root::RiderMember& r = rider(*this);
    // With either of these units named, the handles do nothing at all, whatever the card or the
    // buckle state.
    if (r.unitName == "ktouch21" || r.unitName == "kamenriser") return;
    const bool cardLoaded = !r.itemLeft.name.empty();
    // An open buckle with a card that is loaded but not yet pushed in stays open. With no card, or
    // with the card pushed in, the same tap closes it.
    if (isActiveDecade && cardLoaded && !r.itemLeft.indriver) return;
    if (!isActiveDecade)
        open();
    else
        close();
}

void DecadeFace::open() {
    // Everything is silenced first; after playThen below, this call would cut off the open sound
    // itself.
    stage().stopAll();
    handlesPlay(Names::kActive);
    beltClip().selectUnit().visible = true;
    isActiveDecade = true;
    areaDriver().gotoAndPlay(Names::kActive);
    playThen(*this, sounds[style.openSound]);
    // The menu icon is changed only while no card is loaded; a loaded card keeps the icon mode it
    // has.
    if (rider(*this).itemLeft.name.empty()) setCardIcon("none");
}

void DecadeFace::close() {
    stage().stopAll();
    handlesStop(Names::kNone);
    beltClip().selectUnit().visible = false;
    isActiveDecade = false;
    areaDriver().gotoAndPlay(Names::kUnactive);
    if (rider(*this).itemLeft.name.empty()) setCardIcon("disable");
    // The test is on the pushed-in card and not on isHenshin, so the LEDs blink on later closings
    // as well as on the first.
    if (style.ledsBlink && rider(*this).itemLeft.indriver) {
        for (std::string_view handle : Names::kHandles) led(child<platform::Clip>(handle)).gotoAndPlay(Names::kActive);
    }
    // The voices wait for the open sound to complete. playHenshinSound then reads the rider
    // afresh, so it acts on the card as it is at that moment, not as it was at the tap.
    playThen(*this, sounds[style.openSound], [this] { playHenshinSound(); });
}

void DecadeFace::playHenshinSound() {
    root::RiderMember& r = rider(*this);
    // Closing without a pushed-in card ends the chain after the open sound.
    if (!r.itemLeft.indriver) return;
    if (!r.isHenshin) {
        areaAnimation().playHenshinAnimation();
        // This must come before the next line, which reads onlyNameSound from the card that
        // applyDarkVoices may have just changed.
        if (style.darkVoices) applyDarkVoices();
        // When playThen returns false, isHenshin stays false, so the next closing takes this
        // branch again, animation included.
        if (!playThen(*this, r.itemLeft.onlyNameSound, [this] { playVoiceTail(); })) return;
        r.isHenshin = true;
        return;
    }
    // On later closings the voices repeat without the animation. Dark voices set the first time
    // are still in the loaded card, so they need no second pass.
    playThen(*this, r.itemLeft.onlyNameSound, [this] { playVoiceTail(); });
}

// Overwrites sounds in the rider's loaded card itself, so whatever reads that card afterwards gets
// the dark voices. Each group replaces only what it names: "decadeFA" gets a new name call but
// keeps its own henshinSound, while "decadeFinal" gets name, extra name and henshin voice. Other
// cards are left as they are.
void DecadeFace::applyDarkVoices() {
    root::LoadedCard& card = rider(*this).itemLeft;
    if (isOneOf(card.name, {"decade", "decadeEX", "decadeViolet"})) {
        card.onlyNameSound = sounds[Names::kDarkName];
        card.henshinSound = sounds[Names::kDarkHenshin];
    } else if (isOneOf(card.name, {"decadeFA", "elevenriderFA", "decadriver"})) {
        card.onlyNameSound = sounds[Names::kDarkFinishName];
    } else if (isOneOf(card.name, {"decadeFinal", "decadeFN"})) {
        card.onlyNameSound = sounds[Names::kDarkName];
        card.extraNameSound = sounds[Names::kDarkFinalName];
        card.henshinSound = sounds[Names::kDarkFinalHenshin];
    }
}

void DecadeFace::playVoiceTail() {
    // The belts:: qualifier is needed, because the member of the same name hides the free
    // function. The lambda decides whether the 2009 voice is used: under ButDecade, "decadeEX"
    // gives false and "decadeFA" gives true.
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
