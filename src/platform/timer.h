#pragma once
// A timer bound to an owner clip: it ticks every delay, repeatCount times (0: without end).
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class DisplayObject;
class Stage;
struct TimerState;

class Timer {
public:
    // delayMs below 1 counts as 1. Callbacks are dropped for good once the owner is dropped.
    Timer(DisplayObject& owner, int64_t delayMs, int repeatCount = 0);

    // Starts counting from now; a no-op while running.
    void start();
    // Stops; a later start goes on counting the ticks already made.
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();
    [[nodiscard]] bool running() const;
    [[nodiscard]] int currentCount() const;
    // Called on each tick, from the run loop.
    void onTick(std::function<void()> fn);

private:
    std::shared_ptr<TimerState> state_;
};

}  // namespace platform
