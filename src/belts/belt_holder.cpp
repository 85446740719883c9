/*
 * Holds one belt clip in a container and relays calls to it. beltReload replaces the clip, and the
 * other requests go through forward, which looks the belt up anew each time, so a swap needs no
 * further bookkeeping.
 */
#include "belts/belt_holder.h"

#include "belts/belt_clip.h"
#include "clips/symbol_reload.h"
#include "root/app_root.h"

namespace belts {

BeltHolder::BeltHolder(platform::ClipInit init) : Clip(std::move(init)) {
    expectChild("menuChildItem");
    onFrame(1, [this] { stop(); });
}

// Null covers a missing container as well as a first child that is not a BeltClip.
BeltClip* BeltHolder::belt() const {
    auto* box = dynamic_cast<platform::Container*>(getChildByName("menuChildItem"));
    return box ? dynamic_cast<BeltClip*>(box->getChildAt(0)) : nullptr;
}

// Callers get no sign of failure, and steps done before a throw stay done.
void BeltHolder::forward(const std::function<void(BeltClip&)>& call) {
    // Every failure of what the holder holds is dropped without a trace.
    try {
        if (auto* b = belt()) call(*b);
    } catch (...) {
    }
}

// Works on the container rather than through forward, which does nothing when no belt is there
// yet.
void BeltHolder::beltReload(const std::string& belt) {
    try {
        clips::symbolReload(child<platform::Container>("menuChildItem"), "henshinbelt_" + belt, "ridecard");
    } catch (...) {
    }
}

// The lambdas may capture their arguments by reference because forward runs them before it
// returns.
void BeltHolder::reloadCard(const std::string& card) { forward([&](BeltClip& b) { b.reloadCard(card); }); }
void BeltHolder::reloadUnit(const std::string& unit) { forward([&](BeltClip& b) { b.reloadUnit(unit); }); }
void BeltHolder::setUnitToBelt() { forward([](BeltClip& b) { b.setUnitToBelt(); }); }
void BeltHolder::changePositionUnit() { forward([](BeltClip& b) { b.changePositionUnit(); }); }
void BeltHolder::resetPositionUnit() { forward([](BeltClip& b) { b.resetPositionUnit(); }); }
void BeltHolder::reloadCardOnUnit(const std::string& card) { forward([&](BeltClip& b) { b.reloadCardOnUnit(card); }); }
void BeltHolder::clearBeltData() { forward([](BeltClip& b) { b.clearBeltData(); }); }
void BeltHolder::setMenuCardMode(const std::string& mode) { forward([&](BeltClip& b) { b.setMenuCardMode(mode); }); }

// Callers have to test the result for null.
BeltHolder* beltHolder(const platform::DisplayObject& anyClip) {
    return root::appRoot(anyClip).areaIf<BeltHolder>(root::AppRoot::Area::BeltHolder);
}

}  // namespace belts
