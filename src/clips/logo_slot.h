#pragma once
// The logo slots of a card-kind animation: holders with container `itemSentai` that wait on their
// first frame and stop again on "ready", where their animation sends them.
#include <string>

#include "clips/swap_holder.h"

namespace clips {

class LogoSlot : public SwapHolder {
public:
    LogoSlot(platform::ClipInit init, std::string prefix);

    // Shows prefix + name; a name without a class keeps the content on show.
    void itemReload(const std::string& name) { swapIn(name); }
};

// The card's logo: "logoeffect_" + logo name.
class Symbol11 : public LogoSlot {
public:
    explicit Symbol11(platform::ClipInit init) : LogoSlot(std::move(init), "logoeffect_") {}
};

// The card's logo text: "logoeffecttext_" + logo name.
class Symbol14 : public LogoSlot {
public:
    explicit Symbol14(platform::ClipInit init) : LogoSlot(std::move(init), "logoeffecttext_") {}
};

}  // namespace clips
