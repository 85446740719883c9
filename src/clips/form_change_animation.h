#pragma once
// The form-change animation (`animationform_decade`): plays once and, on its frame 25, stops and
// has the root's form-change animation holder show "none", which takes it away.
#include "platform/clip.h"

namespace clips {

class FormChangeAnimation : public platform::Clip {
public:
    explicit FormChangeAnimation(platform::ClipInit init);

    static constexpr int kEndFrame = 25;

private:
    void clearItself();
};

}  // namespace clips
