#pragma once
// The card-kind animation holder (a belt face's `areaAnimation`): shows "animation_" + card kind in
// its container `animationEffect` and lets the animation on show go on.
#include <string>

#include "clips/swap_holder.h"

namespace clips {

class areaAnimation_parrent : public SwapHolder {
public:
    explicit areaAnimation_parrent(platform::ClipInit init)
        : SwapHolder(std::move(init), "animationEffect", "animation_") {}

    // Starts the animation of the card kind afresh ("none" shows the empty one); a kind without an
    // animation keeps the content on show, in whatever frame it had reached.
    void itemReload(const std::string& kind) { swapIn(kind); }
    // Has the card-kind animation on show play on from "active"; nothing when it shows another clip.
    void playHenshinAnimation();
};

}  // namespace clips
