#pragma once
// A pointer event as handlers see it: where it happened and which clip it is about.
#include <functional>

#include "matrix.h"

namespace platform {

class DisplayObject;

enum class PointerType { Press, Release, Tap, Enter };

struct PointerEvent {
    PointerType type = PointerType::Tap;
    Point stagePoint;                      // stage coordinates of the pointer
    DisplayObject* target = nullptr;       // the topmost clip hit; null when the point hits no clip
    DisplayObject* currentTarget = nullptr;  // the clip whose handler runs now; null for stage listeners
    bool propagationStopped = false;

    // Stops the event from reaching further ancestors and the stage listeners.
    void stopPropagation() { propagationStopped = true; }
};

using PointerHandler = std::function<void(PointerEvent&)>;

}  // namespace platform
