/*
 * Takes the form-change animation out of its holder once it has played through.
 */
#include "clips/form_change_animation.h"

#include "clips/area_animation_form.h"
#include "root/app_root.h"

namespace clips {

FormChangeAnimation::FormChangeAnimation(platform::ClipInit init) : Clip(std::move(init)) {
    onFrame(kEndFrame, [this] { clearItself(); });
}

void FormChangeAnimation::clearItself() {
    // The holder drops a failed swap, so without this stop the clip would play on in that case.
    stop();
    root::appRoot(*this).area<areaAnimationForm>(root::AppRoot::Area::FormChange).itemReload("none");
}

}  // namespace clips
