#pragma once
// The form display (the root's `areaForm`): shows the picture "formbase_" + form name in its
// container `areaFormBase`.
#include <string>

#include "clips/swap_holder.h"

namespace clips {

class Symbol5_legend : public SwapHolder {
public:
    explicit Symbol5_legend(platform::ClipInit init) : SwapHolder(std::move(init), "areaFormBase", "formbase_") {}

    // Shows the form's picture; a form without a picture keeps the one on show.
    void formBaseReload(const std::string& formName) { swapIn(formName); }
};

}  // namespace clips
