#pragma once
// Shared state behind the runtime's handles (channels, timers, loaders). Internal to the platform.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class Stage;
struct SoundClass;

// A callback that is dropped once its owner is.
struct OwnedCallback {
    std::weak_ptr<DisplayObject> owner;
    std::function<void()> fn;
};

struct ChannelState {
    Stage* stage = nullptr;
    int id = 0;
    int64_t seq = 0;      // order of starting
    int64_t endUs = 0;
    bool playing = true;
    std::shared_ptr<const SoundClass> sound;
    std::vector<OwnedCallback> onComplete;
};

struct TimerState {
    Stage* stage = nullptr;
    std::weak_ptr<DisplayObject> owner;
    int64_t delayUs = 1000;
    int repeatCount = 0;
    int count = 0;
    bool running = false;
    int64_t generation = 0;  // bumped on every stop, so stale queue entries are ignored
    std::vector<std::function<void()>> onTick;
};

struct HttpLoaderState {
    Stage* stage = nullptr;
    std::weak_ptr<DisplayObject> owner;
    int request = 0;  // the pending request, 0 when none
    std::vector<std::function<void()>> onComplete;
    std::vector<std::function<void()>> onIoError;
};

// Runs `fn` if the owner is still alive and not dropped.
bool ownerLive(const std::weak_ptr<DisplayObject>& owner);

}  // namespace platform
