/*
 * Thin handles over sound state kept by the stage: Sound::play has the stage start a channel, and
 * the Channel returned shares its ChannelState with the stage, which clears `playing` on
 * completion or stop.
 */
#include "sound.h"

#include "clip_class.h"
#include "display_object.h"
#include "runtime_state.h"
#include "stage.h"

namespace platform {

int Channel::id() const { return state_ ? state_->id : 0; }
bool Channel::playing() const { return state_ && state_->playing; }

void Channel::stop() {
    if (state_ && state_->playing) state_->stage->stopChannel(*state_);
}

void Channel::onComplete(DisplayObject& owner, std::function<void()> fn) {
    if (owner.dropped()) owner.stage().noteDroppedReach(owner, "sound completion bound");
    if (!state_ || !state_->playing) return;
    // Held weakly, so a waiting callback does not keep its owner alive.
    state_->onComplete.push_back({owner.weak_from_this(), std::move(fn)});
}

std::string Sound::displayName() const {
    const std::string& n = cls_->name;
    constexpr std::string_view suffix = "Class";
    // "ClickClass" becomes "Click", while a bare "Class" stays whole.
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
        return n.substr(0, n.size() - suffix.size());
    return n;
}

int64_t Sound::durationMs() const { return cls_->durationMs; }

Channel Sound::play(int64_t offsetMs, int repeatCount) { return stage_->startChannel(cls_, offsetMs, repeatCount); }

}  // namespace platform
