#include "clips/swap_holder.h"

#include <exception>

#include "clips/symbol_reload.h"

namespace clips {

SwapHolder::SwapHolder(platform::ClipInit init, std::string containerName_, std::string prefix_)
    : Clip(std::move(init)), containerName(std::move(containerName_)), prefix(std::move(prefix_)) {
    expectChild(containerName);
    // Holders only show: taps go through them to whatever lies beneath.
    mouseEnabled = false;
    mouseChildren = false;
    onFrame(1, [this] { stop(); });
}

platform::Clip& SwapHolder::container() const { return child<platform::Clip>(containerName); }

platform::Clip* SwapHolder::content() const { return dynamic_cast<platform::Clip*>(container().getChildAt(0)); }

void SwapHolder::swapIn(const std::string& name) {
    try {
        symbolReload(container(), prefix + name, "ridecard");
    } catch (const std::exception&) {
        // The content on show stays as it was; the caller goes on.
    }
}

}  // namespace clips
