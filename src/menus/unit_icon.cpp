#include "menus/unit_icon.h"

#include "belts/belt_clip.h"
#include "clips/area_animation_parrent.h"
#include "clips/symbol5_legend.h"
#include "menus/card_icon.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

namespace {

// The form picture shown for a belt while no unit form is on show: "decade" for "decade",
// "decade09" and the start value "decadriver", "darkdecade" for "darkdecade", "diend" for "diend"
// and "diend09"; empty for any other name.
std::string baseForm(const std::string& belt) {
    if (belt == "decade" || belt == "decade09" || belt == "decadriver") return "decade";
    if (belt == "darkdecade") return "darkdecade";
    if (belt == "diend" || belt == "diend09") return "diend";
    return {};
}

}  // namespace

UnitIcon::UnitIcon(platform::ClipInit init, Family f) : Clip(std::move(init)), family(f) {
    expectChild("activeButton");
    expectChild("removeButton");
    onFrame("none", [this] { enterNone(); });
    onFrame("remove", [this] { enterRemove(); });
}

void UnitIcon::enterNone() {
    child<platform::DisplayObject>("activeButton").onTap([this](platform::PointerEvent&) {
        root::appRoot(*this).openUnitChooser();
    });
}

void UnitIcon::enterRemove() {
    child<platform::DisplayObject>("removeButton").onTap([this](platform::PointerEvent&) { takeUnitOff(); });
}

void UnitIcon::takeUnitOff() {
    auto& root = root::appRoot(*this);
    auto& r = root.riderMember;
    belts::BeltClip& belt = beltOfIcon(*this);
    auto& face = belt.child<platform::Container>("henshinBelt");
    stage().stopAll();
    if (belt.isUnitInBelt) {
        belt.isUnitInBelt = false;
        face.child<platform::Clip>(family == Family::Decade ? "areaDriver" : "areaDriverBelt").gotoAndPlay("ununit");
    }
    if (family == Family::Diend) {
        belt.resetPositionUnit();
        face.child<platform::Clip>("activeLeftButton").gotoAndStop("none");
        face.child<platform::Clip>("activeRightButton").gotoAndStop("none");
    }
    if (!r.itemLeft.name.empty()) {
        root.clearDataCardLeft();
        root.clearDataDecade();
        face.child<clips::areaAnimation_parrent>("areaAnimation").itemReload("none");
    }
    belt.reloadUnit("blank");
    belt.child<platform::Clip>("selectCard").gotoAndStop("none");
    // The Diend family shows no form for the start value.
    if (!(family == Family::Diend && r.henshinBelt == "decadriver")) {
        std::string form = baseForm(r.henshinBelt);
        if (!form.empty()) root.area<clips::Symbol5_legend>(root::AppRoot::Area::FormPicture).formBaseReload(form);
    }
    r.unitName = "";
    gotoAndStop("none");
}

}  // namespace menus
