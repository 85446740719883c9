#pragma once
// The form-change animation holder (the root's `areaAnimationForm`): shows "animationform_" + name
// in its container `menuChildItem`.
#include <string>

#include "clips/swap_holder.h"

namespace clips {

class areaAnimationForm : public SwapHolder {
public:
    explicit areaAnimationForm(platform::ClipInit init) : SwapHolder(std::move(init), "menuChildItem", "animationform_") {}

    // Starts the named animation afresh ("none" clears the holder); an unknown name keeps the
    // content on show.
    void itemReload(const std::string& name) { swapIn(name); }
};

}  // namespace clips
