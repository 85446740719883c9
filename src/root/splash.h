#pragma once
// The splash on the start screen (class Symbol2_splash), which is also the play button: it
// plays its intro once and then loops its ready part; the play button leads on only when ready.
#include "platform/clip.h"

namespace root {

class Splash : public platform::Clip {
public:
    explicit Splash(platform::ClipInit init);

    bool isReady = false;  // the intro has run: a tap on the splash leads to the main screen

    static constexpr int readyFrame = 84;  // first frame of the ready loop
    static constexpr int loopEndFrame = 123;

private:
    void enterIntro() { isReady = false; }
    void enterReady() { isReady = true; }
    void loopReady() { gotoAndPlay(readyFrame); }
};

}  // namespace root
