#pragma once
// The three touch-panel unit clips (unit_ktouch, unit_ktouch21, unit_ktouchdiend: one behaviour,
// three drawings), their card slot, the unit body they share and the two LED holders.
#include <string>

#include "belts/belt_unit.h"
#include "belts/card_slot_clip.h"
#include "platform/clip.h"

namespace units {

// An LED holder: swaps "<prefix><name>" into the first place of its container `itemSentai`
// (instance name "ridecard"). The panel holder areaLedKtouch uses "ktouchled_", the LED display
// ledanimationMC "ledanimation_". Catches nothing: a name without a class throws before anything
// changes, so the caller's step ends there with the clip on show kept.
class LedHolder : public platform::Clip {
public:
    LedHolder(platform::ClipInit init, std::string prefix);

    void itemReload(const std::string& name);
    // The clip on show (first child of itemSentai), or null.
    [[nodiscard]] platform::Clip* onShow() const;
    // The clip on show stays, but is drawn as the clip the holder held before its first swap (the
    // blank display) until the next swap replaces it.
    void drawBlank();

    static constexpr const char* kPanelPrefix = "ktouchled_";
    static constexpr const char* kLedPrefix = "ledanimation_";

private:
    std::string prefix_;
    const platform::ClipClass* blank_ = nullptr;  // the class itemSentai first held
};

// Symbol248_ktouch: the unit body's card slot. Still on frames 1 and 5; "active" is the run that
// takes the card in, ending on frame 5. The card it shows is never opened.
class KtouchCardSlot : public belts::CardSlotClip {
public:
    explicit KtouchCardSlot(platform::ClipInit init);

    static constexpr int kInFrame = 5;
};

// ktouch21unit_area: the base (opens the unit's card list), the card slot and the panel holder.
// Two states: waiting (base and slot answer taps) and panel open (neither takes input again).
class KtouchUnitBody : public platform::Clip {
public:
    explicit KtouchUnitBody(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // The card in the slot; written only by the unit clip's reloadCard.
    std::string cardName;

    [[nodiscard]] platform::Clip& baseKtouch() const;
    [[nodiscard]] KtouchCardSlot& areaCard() const;
    [[nodiscard]] LedHolder& areaLed() const;

    void baseTapped();
    void slotTapped();

private:
    struct Names;
    void firstShown();
};

// unit_ktouch, unit_ktouch21, unit_ktouchdiend: still on frames 1 (as made) and 7 (attached);
// "active" is the attach run, ending on frame 7. The body `itemUnit` is placed on every frame.
class KtouchUnitClip : public platform::Clip, public belts::BeltUnit {
public:
    explicit KtouchUnitClip(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // The slot shows the card (failures reach the caller, before cardName changes), then the body
    // remembers it. Nothing else: no sound, and an open panel is left as it is.
    void reloadCard(const std::string& card) override;
    // Plays the attach run from "active".
    void setUnitToBelt() override;

    [[nodiscard]] KtouchUnitBody& itemUnit() const;

    static constexpr int kAttachedFrame = 7;

private:
    struct Names;
};

// Switches pointer input off or on for a clip and everything inside it.
void setInput(platform::DisplayObject& object, bool on);

}  // namespace units
