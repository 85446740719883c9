/*
 * Handles the touch-panel units up to the point where a panel opens. reloadCard() puts the card's
 * picture in the slot and its name in cardName; a tap on the slot then joins that name to the
 * panel prefix and has the LED holder swap in the class so named. A tap on the base opens the card
 * list instead, until an opened panel switches both inputs off.
 */
#include "units/ktouch_unit.h"

#include "clips/symbol_reload.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace units {

void setInput(platform::DisplayObject& object, bool on) {
    object.mouseEnabled = on;
    object.mouseChildren = on;
}

LedHolder::LedHolder(platform::ClipInit init, std::string prefix) : Clip(std::move(init)), prefix_(std::move(prefix)) {
    expectChild("itemSentai");
    // Remembered now because the first swap replaces this clip, while drawBlank() needs its class
    // afterwards. It stays null when the container holds no clip at first, and drawBlank() then
    // does nothing.
    if (const platform::Clip* first = onShow()) blank_ = &first->clipClass();
    onFrame(1, [this] { stop(); });
}

void LedHolder::itemReload(const std::string& name) {
    // With the prefix "ktouchled_" and the name "completecard" this asks for the class
    // "ktouchled_completecard".
    clips::symbolReload(child<platform::Container>("itemSentai"), prefix_ + name, "ridecard");
}

platform::Clip* LedHolder::onShow() const {
    return dynamic_cast<platform::Clip*>(child<platform::Container>("itemSentai").getChildAt(0));
}

void LedHolder::drawBlank() {
    if (platform::Clip* clip = onShow(); clip && blank_ && &clip->clipClass() != blank_) clip->drawAs(blank_);
}

KtouchCardSlot::KtouchCardSlot(platform::ClipInit init) : CardSlotClip(std::move(init)) {
    onFrame(kInFrame, [this] { stop(); });
}

// What the body and the unit clip reach by fixed names, in one place: their code and their
// fixedNames() read these.
struct KtouchUnitBody::Names {
    static constexpr std::string_view kSlot = "areaCard", kActive = "active";
};

struct KtouchUnitClip::Names {
    static constexpr std::string_view kActive = "active";
};

KtouchUnitBody::KtouchUnitBody(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("baseKtouch");
    expectChild(Names::kSlot);
    expectChild("areaLed");
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames KtouchUnitBody::fixedNames() { return platform::FixedNames().child(Names::kSlot, {Names::kActive}); }

platform::Clip& KtouchUnitBody::baseKtouch() const { return child<platform::Clip>("baseKtouch"); }
KtouchCardSlot& KtouchUnitBody::areaCard() const { return child<KtouchCardSlot>(Names::kSlot); }
LedHolder& KtouchUnitBody::areaLed() const { return child<LedHolder>("areaLed"); }

void KtouchUnitBody::firstShown() {
    stop();
    cardName = "";
    baseKtouch().onTap([this](platform::PointerEvent&) { baseTapped(); });
    areaCard().onTap([this](platform::PointerEvent&) { slotTapped(); });
}

void KtouchUnitBody::baseTapped() {
    auto& root = root::appRoot(*this);
    // Stored before the menu opens, so the choice is in place by then.
    root.riderMember.menuSelect = "ktouchmenu";
    root.openCardMenu();
}

void KtouchUnitBody::slotTapped() {
    // A slot without a card that has a panel does nothing at all: taking the input away first
    // would leave a unit that can never open its list or a panel again.
    if (!stage().library().clipClass(LedHolder::kPanelPrefix + cardName)) return;
    // With the base off, a tap on it cannot open the card list while the panel shows.
    setInput(baseKtouch(), false);
    areaCard().gotoAndPlay(Names::kActive);
    setInput(areaCard(), false);
    areaLed().itemReload(cardName);
}

KtouchUnitClip::KtouchUnitClip(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("itemUnit");
    onFrame(1, [this] { stop(); });
    onFrame(kAttachedFrame, [this] { stop(); });
}

platform::FixedNames KtouchUnitClip::fixedNames() { return platform::FixedNames().labels({Names::kActive}); }

KtouchUnitBody& KtouchUnitClip::itemUnit() const { return child<KtouchUnitBody>("itemUnit"); }

void KtouchUnitClip::reloadCard(const std::string& card) {
    KtouchUnitBody& body = itemUnit();
    body.areaCard().itemReload(card);
    // This name, not the picture, decides which panel slotTapped() opens.
    body.cardName = card;
}

void KtouchUnitClip::setUnitToBelt() { gotoAndPlay(Names::kActive); }

}  // namespace units
