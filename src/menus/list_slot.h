#pragma once
// The list slot areaMenuList (the menu base's areaMenu): shows one card list menuchild_<list> as
// the first child of its container menuChildItem, under the instance name "ridecard". A request
// is served 50 ms after it is made; requests are neither merged nor cancelled and are served in
// the order made, so the list asked for last is the one that stays.
#include <list>
#include <string>

#include "platform/clip.h"
#include "platform/timer.h"

namespace menus {

class ListSlot : public platform::Clip {
public:
    explicit ListSlot(platform::ClipInit init);

    // Starts the delay and returns; when it ends, a new menuchild_<list> replaces the list on
    // show. A list without a class, or a slot that has been dropped meanwhile, changes nothing.
    void itemReload(const std::string& list);

    static constexpr int swapDelayMs = 50;

private:
    void swapIn(const std::string& list);

    std::list<platform::Timer> pending_;  // one one-shot timer per request not yet served
};

}  // namespace menus
