#include "menus/list_slot.h"

#include "clips/symbol_reload.h"

namespace menus {

ListSlot::ListSlot(platform::ClipInit init) : Clip(std::move(init)) { expectChild("menuChildItem"); }

void ListSlot::itemReload(const std::string& list) {
    while (!pending_.empty() && !pending_.front().running() && pending_.front().currentCount() > 0) pending_.pop_front();
    auto& timer = pending_.emplace_back(*this, swapDelayMs, 1);
    timer.onTick([this, list] { swapIn(list); });
    timer.start();
}

void ListSlot::swapIn(const std::string& list) {
    // A failed swap ends here unreported; the slot keeps the list it shows.
    try {
        clips::symbolReload(child<platform::Container>("menuChildItem"), "menuchild_" + list, "ridecard");
    } catch (const std::exception&) {
    }
}

}  // namespace menus
