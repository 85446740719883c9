/*
 * Gives both logo slots their common container and their stop on "ready".
 */
#include "clips/logo_slot.h"

namespace clips {

LogoSlot::LogoSlot(platform::ClipInit init, std::string prefix_)
    : SwapHolder(std::move(init), "itemSentai", std::move(prefix_)) {
    onFrame("ready", [this] { stop(); });
}

}  // namespace clips
