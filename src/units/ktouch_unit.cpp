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
    onFrame(1, [this] { stop(); });
}

void LedHolder::itemReload(const std::string& name) {
    clips::symbolReload(child<platform::Container>("itemSentai"), prefix_ + name, "ridecard");
}

platform::Clip* LedHolder::onShow() const {
    return dynamic_cast<platform::Clip*>(child<platform::Container>("itemSentai").getChildAt(0));
}

KtouchCardSlot::KtouchCardSlot(platform::ClipInit init) : CardSlotClip(std::move(init)) {
    onFrame(kInFrame, [this] { stop(); });
}

KtouchUnitBody::KtouchUnitBody(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("baseKtouch");
    expectChild("areaCard");
    expectChild("areaLed");
    onFrame(1, [this] { firstShown(); });
}

platform::FixedNames KtouchUnitBody::fixedNames() { return platform::FixedNames().child("areaCard", {"active"}); }

platform::Clip& KtouchUnitBody::baseKtouch() const { return child<platform::Clip>("baseKtouch"); }
KtouchCardSlot& KtouchUnitBody::areaCard() const { return child<KtouchCardSlot>("areaCard"); }
LedHolder& KtouchUnitBody::areaLed() const { return child<LedHolder>("areaLed"); }

void KtouchUnitBody::firstShown() {
    stop();
    cardName = "";
    baseKtouch().onTap([this](platform::PointerEvent&) { baseTapped(); });
    areaCard().onTap([this](platform::PointerEvent&) { slotTapped(); });
}

void KtouchUnitBody::baseTapped() {
    auto& root = root::appRoot(*this);
    root.riderMember.menuSelect = "ktouchmenu";
    root.child<platform::Clip>("areaMenuList").gotoAndStop("active");
}

void KtouchUnitBody::slotTapped() {
    // A slot without a card that has a panel does nothing at all: taking the input away first
    // would leave a unit that can never open its list or a panel again.
    if (!stage().library().clipClass(LedHolder::kPanelPrefix + cardName)) return;
    setInput(baseKtouch(), false);
    areaCard().gotoAndPlay("active");
    setInput(areaCard(), false);
    areaLed().itemReload(cardName);
}

KtouchUnitClip::KtouchUnitClip(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("itemUnit");
    onFrame(1, [this] { stop(); });
    onFrame(kAttachedFrame, [this] { stop(); });
}

platform::FixedNames KtouchUnitClip::fixedNames() { return platform::FixedNames().labels({"active"}); }

KtouchUnitBody& KtouchUnitClip::itemUnit() const { return child<KtouchUnitBody>("itemUnit"); }

void KtouchUnitClip::reloadCard(const std::string& card) {
    KtouchUnitBody& body = itemUnit();
    body.areaCard().itemReload(card);
    body.cardName = card;
}

void KtouchUnitClip::setUnitToBelt() { gotoAndPlay("active"); }

}  // namespace units
