#pragma once
// Sound objects made from the library and the channels their plays give.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class DisplayObject;
class Stage;
struct SoundClass;
struct ChannelState;

// One play of a sound. An empty channel (a play that could not start) does nothing.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::shared_ptr<ChannelState> state) : state_(std::move(state)) {}

    [[nodiscard]] bool empty() const { return !state_; }
    [[nodiscard]] int id() const;
    [[nodiscard]] bool playing() const;
    // Ends the play; its completion is never delivered. A no-op on an ended or empty channel.
    void stop();
    // Runs `fn` from the run loop once the last repeat has played out, unless the channel is
    // stopped first or `owner` has been dropped by then.
    void onComplete(DisplayObject& owner, std::function<void()> fn);

private:
    std::shared_ptr<ChannelState> state_;
};

class Sound {
public:
    Sound(Stage& stage, std::shared_ptr<const SoundClass> cls) : stage_(&stage), cls_(std::move(cls)) {}

    [[nodiscard]] const SoundClass& soundClass() const { return *cls_; }
    // The sound's name without its "Class" suffix, as the event log shows it.
    [[nodiscard]] std::string displayName() const;
    [[nodiscard]] int64_t durationMs() const;
    // Plays from offsetMs, repeatCount times in all (0 counts as 1); each repeat restarts at the
    // offset. The channel completes after (duration - offset) * repeats.
    Channel play(int64_t offsetMs = 0, int repeatCount = 0);

private:
    Stage* stage_;
    std::shared_ptr<const SoundClass> cls_;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace platform
