/*
 * Binds the card and animation clips' class names to the C++ classes behind them. Clips that need
 * only their init are registered by type; the card-kind animations come from a table, since they
 * share one class and differ in their scripted frames.
 */
#include "clips/register.h"

#include "clips/area_animation_form.h"
#include "clips/area_animation_parrent.h"
#include "clips/card_clip.h"
#include "clips/card_kind_animation.h"
#include "clips/form_change_animation.h"
#include "clips/logo_slot.h"
#include "clips/symbol5_legend.h"
#include "platform/library.h"

namespace clips {

void registerBehaviours(platform::Library& library) {
    // Every card clip names this behaviour in its data.
    library.registerClass<CardClip>("CardClip");
    library.registerClass<Symbol11>("Symbol11");
    library.registerClass<Symbol14>("Symbol14");
    library.registerClass<Symbol5_legend>("Symbol5_legend");
    library.registerClass<areaAnimationForm>("areaAnimationForm");
    library.registerClass<areaAnimation_parrent>("areaAnimation_parrent");
    for (const auto& [className, frames] : CardKindAnimation::kinds()) {
        // The factory captures this copy, so each class name keeps its own frame numbers.
        KindFrames scripted = frames;
        library.registerBehaviour(className, [scripted](platform::ClipInit init) {
            return std::make_shared<CardKindAnimation>(std::move(init), scripted);
        });
    }
    library.registerClass<FormChangeAnimation>("animationform_decade");
}

}  // namespace clips
