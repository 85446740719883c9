#pragma once
// One card's clip (its class is the card's name): still on frame 1, an opening run from "active"
// that stops on frame 6, and frame 7, the still shown in the gun of a Diend-family belt.
#include "platform/clip.h"

namespace clips {

class CardClip : public platform::Clip {
public:
    explicit CardClip(platform::ClipInit init);

    // Plays the opening run from "active"; it stops on frame 6. Again from "active" when repeated.
    void openRideCard();

    static constexpr int kOpenedFrame = 6;
    static constexpr int kGunFrame = 7;
};

}  // namespace clips
