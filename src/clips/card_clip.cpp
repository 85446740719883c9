/*
 * Plays a card's opening from "active" and halts it on its opened frame.
 */
#include "clips/card_clip.h"

#include "platform/errors.h"

namespace clips {

CardClip::CardClip(platform::ClipInit init) : Clip(std::move(init)) {
    auto active = clipClass().frameOf("active");
    // With "active" on frame 1 the run would stop at once, and past frame 6 it would miss its
    // stop.
    if (totalFrames() < kGunFrame || !active || *active < 2 || *active > kOpenedFrame)
        throw platform::LibraryError("class " + className() + ": a card needs 7 frames and \"active\" on frame 2 to 6");
    onFrame(1, [this] { stop(); });
    onFrame(kOpenedFrame, [this] { stop(); });
}

void CardClip::openRideCard() { gotoAndPlay("active"); }

}  // namespace clips
