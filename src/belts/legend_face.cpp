/*
 * Runs the legend driver from two kinds of tap. Slot taps first open the card slot and then push
 * the loaded card in; after that, handle taps open and close the face. An opening plays the
 * transformation if none has happened yet, or the finish if one is armed; closing after a
 * transformation arms the finish. Progress is kept in the shared RiderMember (itemLeft.indriver,
 * isHenshin, isFinish), which the riser reads and writes too, while the face holds just its own
 * open state and door state. Sounds are chained through completion callbacks, so later steps look
 * the loaded card up again when they run.
 */
#include "belts/legend_face.h"

#include <array>
#include <stdexcept>

#include "clips/symbol_reload.h"
#include "platform/errors.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace belts {

namespace {

// For these two units playSoundCard returns at once. The slot tap does not ask this, so a card can
// still be opened and pushed in with them.
bool handlesBlocked(const root::RiderMember& r) { return r.unitName == "ktouch21" || r.unitName == "kamenriser"; }

}  // namespace

// The driver body's doors, in one place: its code and the face's fixedNames() read these.
struct LegendBody::Names {
    static constexpr std::array kDoors{std::string_view("legendDoor1"), std::string_view("legendDoor2")};
};

// What the face reaches by fixed names, in one place: its code and its fixedNames() read these.
struct LegendFace::Names {
    static constexpr std::string_view kPushSound = "legendriverPushSound";
    static constexpr std::string_view kLoopSound = "legendriverLoopSound";
    static constexpr std::string_view kCloseSound = "legendriverCloseSound";
    static constexpr std::string_view kGorgeousSound = "legendriverGGGorgeousSound";
    static constexpr std::string_view kHenshinEndSound = "legendriverHenshinEndSound";
    static constexpr std::string_view kAttackRideSound = "legendriverGorgeousAttackRideSound";
    static constexpr std::string_view kAttackRideLoopSound = "legendriverGorgeousAttackRideLoopSound";
    static constexpr std::string_view kFinishSound = "legendriverFinishSound";
    // firstShown builds the sound set from this list and fixedNames reports the same list, so a
    // sound played through sounds[...] has to be added here as well as named above.
    static constexpr std::array kSounds{kPushSound,       kLoopSound,       kCloseSound,          kGorgeousSound,
                                        kHenshinEndSound, kAttackRideSound, kAttackRideLoopSound, kFinishSound};
    static constexpr std::array kHandles{std::string_view("activeLeftButton"), std::string_view("activeRightButton")};
    static constexpr std::string_view kAreaDriver = "areaDriver", kBody = "legendDriver";  // the body in kAreaDriver
    static constexpr std::string_view kActive = "active", kNone = "none";
};

// ------------------------------------------------------------------ face

LegendFace::LegendFace(platform::ClipInit init) : Clip(std::move(init)) {
    // The two "Over" children are tap targets and nothing more: they are not in kHandles, so
    // handles() gives them no label.
    for (const char* name : {"activeLeftButton", "activeRightButton", "buttonLeftOver", "buttonRightOver"}) expectChild(name);
    expectChild(Names::kAreaDriver);
    expectChild("areaUnit");
    // open, close and clearLegendData jump to these labels, so a driver clip lacking one is
    // refused at construction and not at the first tap.
    if (!areaDriver().clipClass().frameOf("active") || !areaDriver().clipClass().frameOf("unactive"))
        throw platform::LibraryError("class " + className() + ": areaDriver needs the labels \"active\" and \"unactive\"");
    (void)legendDriver();
    onFrame(1, [this] { firstShown(); });
}

// Door paths run from the face down through the driver, for example
// areaDriver.legendDriver.legendDoor1, each with the two labels the doors are sent to.
platform::FixedNames LegendFace::fixedNames() {
    platform::FixedNames names;
    root::addCommonSounds(names, Names::kSounds);
    for (std::string_view handle : Names::kHandles) names.child(handle, {Names::kActive, Names::kNone});
    for (std::string_view door : LegendBody::Names::kDoors)
        names.child(platform::FixedNames::path({Names::kAreaDriver, Names::kBody, door}), {Names::kActive, Names::kNone});
    return names;
}

platform::Clip& LegendFace::areaDriver() const { return child<platform::Clip>(Names::kAreaDriver); }

LegendBody& LegendFace::findBody() const { return areaDriver().child<LegendBody>(Names::kBody); }

// Until firstShown has set body_ the body is looked up by name; the constructor relies on that
// fallback when it calls this.
LegendBody& LegendFace::legendDriver() const { return body_ ? *body_ : findBody(); }

void LegendFace::firstShown() {
    isActiveDecade = false;
    isOpenDoor = false;
    // Has to come before the slot is wired below, which goes through body_. The pointer is
    // borrowed: the body belongs to the clip tree.
    body_ = &findBody();
    sounds.make(*this, Names::kSounds);
    // Left and right are not told apart: a tap on any of the four toggles the whole face.
    for (const char* name : {"buttonLeftOver", "buttonRightOver", "activeLeftButton", "activeRightButton"})
        child<platform::DisplayObject>(name).onTap([this](platform::PointerEvent&) { playSoundCard(); });
    body_->areaCard().onTap([this](platform::PointerEvent&) { slotTapped(); });
}

// Works in steps: the first tap opens the slot, the second pushes the card in, and further taps do
// nothing while the card stays pushed in.
void LegendFace::slotTapped() {
    LegendSlot& slot = legendDriver().areaCard();
    if (!slot.isActiveCard) {
        // Goes back to false through the slot's own frame 1 action, which clearLegendData triggers
        // by sending the slot to "none".
        slot.isActiveCard = true;
        slot.gotoAndStop("legendOpen");
        return;
    }
    root::LoadedCard& card = rider(*this).itemLeft;
    if (card.indriver) return;  // the standby loop goes on
    stage().stopAll();
    // This shared flag unlocks the handles in playSoundCard and makes the card count as ready for
    // the riser.
    card.indriver = true;
    slot.gotoAndStop("legendIndriver");
    // The loop starts from the push sound's completion, so the two follow each other and do not
    // overlap.
    playThen(*this, sounds[Names::kPushSound], [this] { playThen(*this, sounds[Names::kLoopSound], {}, kStandbyRepeats); });
}

// Stops no sound and arms no finish, unlike close().
void LegendFace::clearLegendData() {
    LegendBody& body = legendDriver();
    body.legendDoor1().gotoAndStop(Names::kNone);
    body.legendDoor2().gotoAndStop(Names::kNone);
    handles(Names::kNone, false);
    isOpenDoor = false;
    // The closing run is played just for an open driver; one already shut would otherwise visibly
    // close a second time.
    if (isActiveDecade) {
        areaDriver().gotoAndPlay("unactive");
        isActiveDecade = false;
    }
    // Landing on "none" also clears isActiveCard, so the next slot tap opens the slot again and
    // does not push a card in.
    body.areaCard().gotoAndStop("none");
}

// With `playing` the handles run on from the label; without it they jump there and hold still.
void LegendFace::handles(std::string_view label, bool playing) {
    for (std::string_view name : Names::kHandles) {
        auto& handle = child<platform::Clip>(name);
        if (playing)
            handle.gotoAndPlay(label);
        else
            handle.gotoAndStop(label);
    }
}

void LegendFace::playSoundCard() {
    const root::RiderMember& r = rider(*this);
    if (handlesBlocked(r)) return;
    if (!r.itemLeft.indriver) return;  // neither opens nor closes without a pushed-in card
    // isActiveDecade alone decides the direction, so every path that opens or shuts the face has
    // to keep it in step with the driver animation.
    if (!isActiveDecade)
        open();
    else
        close();
}

void LegendFace::open() {
    stage().stopAll();
    handles(Names::kActive, true);
    isActiveDecade = true;
    areaDriver().gotoAndPlay("active");
    playHenshinSound();
}

// Traced over four handle taps with one card: open transforms, close arms the finish, open plays
// the finish and disarms it, close arms it again.
void LegendFace::close() {
    stage().stopAll();
    handles(Names::kNone, false);
    isActiveDecade = false;
    areaDriver().gotoAndPlay("unactive");
    root::RiderMember& r = rider(*this);
    // Closing before a transformation is silent. So is closing when the finish is already armed,
    // which the riser can do while this face is open: the sounds are stopped and no new call
    // starts.
    if (r.isHenshin && !r.isFinish) {
        r.isFinish = true;
        playThen(*this, sounds[Names::kAttackRideSound], [this] { playThen(*this, sounds[Names::kAttackRideLoopSound], {}, kStandbyRepeats); });
    }
}

void LegendFace::playHenshinSound() {
    stage().stopAll();
    // The doors open once and stay open through later closings of the handles; clearLegendData
    // shuts them and resets the flag.
    if (!isOpenDoor) {
        legendDriver().legendDoor1().gotoAndPlay(Names::kActive);
        legendDriver().legendDoor2().gotoAndPlay(Names::kActive);
        isOpenDoor = true;
    }
    root::RiderMember& r = rider(*this);
    // The transformation is tested before the finish. If the card has already transformed and no
    // finish is armed, for example after the riser transformed it, neither branch runs and the
    // face opens without a call.
    if (!r.isHenshin && r.itemLeft.indriver) {
        playTransformation();
        // Set as soon as the chain starts, not when the voices end, so a close in the middle of
        // the voices already arms the finish.
        r.isHenshin = true;
    } else if (r.isFinish) {
        // Cleared before playing, so one arming gives one finish.
        r.isFinish = false;
        playFinish();
    }
}

// The close sound, then (by the card's name at that moment) straight to the card's voices for
// "legend", or first the gorgeous call for any other card.
void LegendFace::playTransformation() {
    // A card named "legend" gives close sound, name, transformation voice. Another card gives
    // close sound, gorgeous call, name, transformation voice, and then the end sound if its
    // originType is "legend".
    playThen(*this, sounds[Names::kCloseSound], [this] {
        if (rider(*this).itemLeft.name == "legend")
            playTransformationVoices();
        else
            playThen(*this, sounds[Names::kGorgeousSound], [this] { playTransformationVoices(); });
    });
}

// The card's name call and transformation voice; the end sound after them for the legend origin.
void LegendFace::playTransformationVoices() {
    const root::LoadedCard& card = rider(*this).itemLeft;
    playThen(*this, card.legendNameSound, [this] {
        playThen(*this, rider(*this).itemLeft.legendHenshinSound, [this] {
            // Read again at this point, so the end sound depends on the card loaded when the voice
            // ends, not on the one that started the chain.
            const root::LoadedCard& now = rider(*this).itemLeft;
            if (now.name != "legend" && now.originType == "legend") playThen(*this, sounds[Names::kHenshinEndSound]);
        });
    });
}

void LegendFace::playFinish() {
    playThen(*this, sounds[Names::kCloseSound], [this] {
        const root::LoadedCard& card = rider(*this).itemLeft;
        // A card without a finish name call goes straight from the close sound to the finish
        // sound.
        if (card.legendFinishNameSound)
            playThen(*this, card.legendFinishNameSound, [this] { playThen(*this, sounds[Names::kFinishSound]); });
        else
            playThen(*this, sounds[Names::kFinishSound]);
    });
}

// ------------------------------------------------------------------ driver body

LegendBody::LegendBody(platform::ClipInit init) : Clip(std::move(init)) {
    for (std::string_view door : Names::kDoors) expectChild(door);
    expectChild("areaCard");
}

platform::Clip& LegendBody::legendDoor1() const { return child<platform::Clip>(Names::kDoors[0]); }
platform::Clip& LegendBody::legendDoor2() const { return child<platform::Clip>(Names::kDoors[1]); }

LegendSlot& LegendBody::areaCard() const { return child<LegendSlot>("areaCard"); }

// Shared by the driver's slot and the riser's card holder, each passing its own holder. Both
// failures leave as a runtime_error that starts with the holder's path.
void LegendBody::changeCardFace(platform::Container& holder) {
    const std::string& name = rider(*this).itemLeft.name;
    if (name.empty()) throw std::runtime_error(holder.path() + ": no card is loaded to show");
    try {
        // The card's name doubles as the name of its clip, so a card whose clip is named otherwise
        // ends in the catch below.
        clips::symbolReload(holder, name, "card");
    } catch (const platform::AssetNotFound&) {
        throw std::runtime_error(holder.path() + ": no card clip \"" + name + "\"");
    }
}

// Lets a clip outside the face, such as the riser's card holder, reach the driver body without
// holding a pointer to it.
LegendBody& legendDriverBody(const platform::DisplayObject& anyClip) {
    return root::appRoot(anyClip).area<LegendFace>(root::AppRoot::Area::LegendDriver).legendDriver();
}

// ------------------------------------------------------------------ card slot

struct LegendSlot::Names {
    // What the back of an empty slot opened is drawn as.
    static constexpr std::string_view kEmptyBack = "legendCardBackEmpty";
};

LegendSlot::LegendSlot(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("cardBackside");
    expectChild("ridecard");
    const auto& cls = clipClass();
    // The frame actions below are bound to numbers while the callers jump by label, so the two
    // have to agree. A missing label compares unequal to its number and is refused by the same
    // test.
    if (cls.frameOf("none") != 1 || cls.frameOf("legendOpen") != 2 || cls.frameOf("legendIndriver") != 3)
        throw platform::LibraryError("class " + className() +
                                     ": the legend slot needs \"none\", \"legendOpen\" and \"legendIndriver\" on frames 1 to 3");
    // Entering "none" by any route marks the slot closed, so callers need not reset the flag
    // themselves.
    onFrame(1, [this] {
        stop();
        isActiveCard = false;
    });
    onFrame(2, [this] { showBack(); });
    onFrame(3, [this] { showFace(); });
}

platform::FixedNames LegendSlot::fixedNames() { return platform::FixedNames().clip(Names::kEmptyBack); }

// The back holder is made afresh with the default back at each opening; the root swaps in the
// back of the card's series where it has one. A failed swap leaves the default back. With no card
// loaded the back is drawn as the empty slot's, which reads "no card" over the prompt: a prompt
// shows only with a card.
void LegendSlot::showBack() {
    stop();
    const std::string& card = rider(*this).itemLeft.name;
    try {
        root::appRoot(*this).changeCardBackside(cardBackside(), card);
    } catch (const std::exception&) {
    }
    if (!card.empty()) return;
    // If the first child is not a Clip the cast gives null and the back stays as it was.
    if (auto* back = dynamic_cast<platform::Clip*>(cardBackside().getChildAt(0)))
        back->drawAs(stage().library().clipClass(Names::kEmptyBack));
}

// Nothing is caught here, unlike in showBack: an empty name or a card without a clip throws out of
// the frame action.
void LegendSlot::showFace() {
    stop();
    legendDriverBody(*this).changeCardFace(ridecard());
}

}  // namespace belts
