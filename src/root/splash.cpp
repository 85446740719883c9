/*
 * Three frame scripts keep the ready flag and send the end frame back into the loop.
 */
#include "root/splash.h"

namespace root {

Splash::Splash(platform::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, [this] { enterIntro(); });
    onFrame(readyFrame, [this] { enterReady(); });
    onFrame(loopEndFrame, [this] { loopReady(); });
}

}  // namespace root
