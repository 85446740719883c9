/*
 * Keeps a timer's settings and state in a shared TimerState, which start() hands to the stage with
 * a due time; the ticks then come from the stage's run loop.
 */
#include "timer.h"

#include <algorithm>

#include "display_object.h"
#include "runtime_state.h"
#include "stage.h"

namespace platform {

Timer::Timer(DisplayObject& owner, int64_t delayMs, int repeatCount) : state_(std::make_shared<TimerState>()) {
    state_->stage = &owner.stage();
    // Held weakly, so a timer does not keep its owner alive.
    state_->owner = owner.weak_from_this();
    // A delay of 0 or less becomes 1 ms, that is 1000 us.
    state_->delayUs = std::max<int64_t>(1, delayMs) * 1000;
    state_->repeatCount = std::max(0, repeatCount);
}

void Timer::start() {
    if (auto owner = state_->owner.lock(); owner && owner->dropped()) state_->stage->noteDroppedReach(*owner, "timer started");
    if (state_->running) return;
    state_->running = true;
    state_->stage->scheduleTimer(state_, state_->stage->nowUs() + state_->delayUs);
}

void Timer::stop() {
    state_->running = false;
    ++state_->generation;
}

// Stopping first means the next start counts from 0 with a full delay.
void Timer::reset() {
    stop();
    state_->count = 0;
}

bool Timer::running() const { return state_->running; }
int Timer::currentCount() const { return state_->count; }
void Timer::onTick(std::function<void()> fn) { state_->onTick.push_back(std::move(fn)); }

}  // namespace platform
