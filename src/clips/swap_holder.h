#pragma once
// A holder: a clip that stops on its first frame and shows, at index 0 of one placed container
// child, a clip chosen by a class-name prefix and a name. Every failure of a swap is dropped.
// Holders take no pointer input, nor does what they show.
#include <string>

#include "platform/clip.h"

namespace clips {

class SwapHolder : public platform::Clip {
public:
    SwapHolder(platform::ClipInit init, std::string containerName, std::string prefix);

    // The container whose first child is the content on show.
    [[nodiscard]] platform::Clip& container() const;
    // The content on show (the container's child at index 0), or null.
    [[nodiscard]] platform::Clip* content() const;

    const std::string containerName;
    const std::string prefix;

protected:
    // Swaps in prefix + name under the instance name "ridecard"; a failure changes nothing and is
    // not reported.
    void swapIn(const std::string& name);
};

}  // namespace clips
