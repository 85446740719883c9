#include "clips/area_animation_parrent.h"

#include <exception>

#include "clips/card_kind_animation.h"

namespace clips {

void areaAnimation_parrent::playHenshinAnimation() {
    try {
        if (auto* animation = dynamic_cast<CardKindAnimation*>(content())) animation->playHenshinAnimation();
    } catch (const std::exception&) {
        // Whatever the animation on show cannot do is dropped here.
    }
}

}  // namespace clips
