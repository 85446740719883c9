#include "menus/legend_card_icon.h"

#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

// What the card icon reaches by fixed names, in one place: its code and its fixedNames() read these.
struct LegendCardIcon::Names {
    static constexpr std::string_view kOutSound = "legendriverOutCardSound";
};

LegendCardIcon::LegendCardIcon(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("activeButton");
    expectChild("removeButton");
    expectChild("disableButton");
    onFrame("none", [this] {
        child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) { openLegendMenu(); });
    });
    onFrame("remove", [this] {
        legendriverOutCardSound = root::appRoot(*this).commonSoundNeo(Names::kOutSound);
        child<platform::DisplayObject>("removeButton").onTap([this](platform::PointerEvent&) { takeCardOut(); });
    });
}

platform::FixedNames LegendCardIcon::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, {Names::kOutSound});
}

void LegendCardIcon::openLegendMenu() {
    auto& root = root::appRoot(*this);
    root.riderMember.menuSelect = "legend";
    root.openCardMenu();
}

void LegendCardIcon::takeCardOut() {
    auto& root = root::appRoot(*this);
    const auto& r = root.riderMember;
    if (r.itemLeft.name.empty()) return;
    gotoAndStop("none");
    stage().stopAll();
    if (r.unitName == "ktouch21") return;  // the card stays loaded
    root.clearDataCardLeft();
    if (r.unitName != "kamenriser") root.clearDataLegend();
    // A pick on this screen shows the card in the riser's card holder too, so the take-out
    // empties the holder whichever device holds the card: no face of the card is left to tap.
    auto& unitHolder = root.area<platform::Container>(root::AppRoot::Area::LegendDriver).child<platform::Container>("areaUnit");
    auto& riser = unitHolder.childAt<platform::Container>(0);
    riser.child<platform::Container>("areaRiser").child<platform::Clip>("areaCard").gotoAndStop("none");
    if (legendriverOutCardSound) legendriverOutCardSound->play(0, 0);
}

}  // namespace menus
