#pragma once
// The stage: owns the display tree's root and the run loop. One thread. Time is the stage's own
// clock, moved on by the backend (real time in a window, virtual time headless) through runUntil.
//
// Order within one instant of the run loop: pointer events as they arrive; then due timers, first
// due first; then sound completions, first ended first, then in the order the plays started; then
// HTTP answers; then, when the instant is a frame tick, the frame advance.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend.h"
#include "clip.h"
#include "library.h"
#include "pointer_event.h"
#include "sound.h"

namespace platform {

struct TimerState;
struct ChannelState;
struct HttpLoaderState;

// One object of the drawn tree as walkDrawn meets it. What the stage hits and measures and what a
// painter draws are all read from these, so they cannot differ.
struct DrawnItem {
    const DisplayObject* object;
    const ClipClass* cls;  // the class whose shapes it shows (a stand-in's when drawn as one); null for no clip
    int frame;             // the frame of `cls` it shows
    Matrix matrix;         // from its coordinates to the walk's
    double alpha;          // its own alpha times its ancestors'
    int depth;             // 0 for the object the walk starts at
    // What a pointer's input on it goes to: the outermost of it and the walk's objects above it
    // with mouseChildren off, else itself.
    const DisplayObject* taker;

    // Calls fn(shape) for each shape it shows, bottom first.
    template <class Fn>
    void forEachShape(Fn&& fn) const {
        if (cls)
            for (const Shape& s : cls->shapes)
                if (s.shownOn(frame)) fn(s);
    }
};

// What a walk meets. Invisible objects are met by none, nor is anything they hold.
enum class DrawnReach {
    Seen,    // what is drawn: a fully transparent object draws nothing, nor does anything it holds
    Input,   // what can take a pointer's input: not what is flattened (a matrix that cannot be
             // inverted: it is under no point) nor what has its input off for itself and its
             // children, each with all it holds; a transparent object still takes input
};
enum class DrawnOrder {
    BottomFirst,  // drawing order: each object before its children, the children bottom first
    TopFirst,     // the reverse, as a hit test looks: the last child first, each object after its children
};

namespace detail {
template <class Visit>
bool walkDrawn(const DisplayObject& o, const Matrix& outer, double alpha, int depth, const DisplayObject* taker,
               DrawnReach reach, DrawnOrder order, Visit& visit) {
    // What is left out is left out before any work on it: the tree may hold many such objects.
    if (!o.visible) return true;
    const double a = alpha * o.alpha;
    if (reach == DrawnReach::Input ? !o.mouseEnabled && !o.mouseChildren : !(a > 0)) return true;
    const Matrix m = outer * o.matrix;
    if (reach == DrawnReach::Input && !m.invertible()) return true;
    const auto* clip = dynamic_cast<const Clip*>(&o);
    const DrawnItem item{&o, clip ? &clip->drawnClass() : nullptr, clip ? clip->drawnFrame() : 0, m, a, depth, taker ? taker : &o};
    const bool topFirst = order == DrawnOrder::TopFirst;
    if (!topFirst && !visit(item)) return false;
    const Container* c = clip ? clip : dynamic_cast<const Container*>(&o);
    if (c && c->drawsChildren()) {
        const DisplayObject* below = taker || o.mouseChildren ? taker : &o;
        const auto& kids = c->children();
        for (size_t i = 0; i < kids.size(); ++i)
            if (!walkDrawn(*kids[topFirst ? kids.size() - 1 - i : i], item.matrix, item.alpha, depth + 1, below, reach, order,
                           visit))
                return false;
    }
    return !topFirst || visit(item);
}
}  // namespace detail

// Walks what `from` and everything it holds draw, meeting what `reach` keeps, in `order`; the
// children of a clip drawn as a stand-in alone are never met. `visit(const DrawnItem&)` returns
// false to end the walk there. `outer` maps the coordinates of `from`'s parent to the walk's (the
// stage's, or a window's).
template <class Visit>
void walkDrawn(const DisplayObject& from, const Matrix& outer, DrawnReach reach, DrawnOrder order, Visit&& visit) {
    detail::walkDrawn(from, outer, 1.0, 0, nullptr, reach, order, visit);
}

struct StageOptions {
    double width = 2048;
    double height = 1536;
    int frameRate = 24;
};

class Stage {
public:
    Stage(const Library& library, AudioOut& audio, HttpTransport& http, StageOptions options = {});
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    [[nodiscard]] const Library& library() const { return *library_; }
    [[nodiscard]] const StageOptions& options() const { return options_; }
    void setObserver(EventObserver* observer) { observer_ = observer; }

    // Makes the library class and puts it at the root, running its first frame.
    Clip& start(std::string_view rootClass);
    [[nodiscard]] Clip* root() const { return root_.get(); }

    // Library shortcuts bound to this stage.
    [[nodiscard]] std::shared_ptr<Clip> makeClip(std::string_view name) { return library_->makeClip(*this, name); }
    [[nodiscard]] SoundPtr makeSound(std::string_view name) { return library_->makeSound(*this, name); }

    // --- time
    [[nodiscard]] int64_t nowUs() const { return nowUs_; }
    [[nodiscard]] int64_t nowMs() const { return nowUs_ / 1000; }
    // Handles everything due up to and including `us`, in time order, and leaves the clock there.
    void runUntil(int64_t us);
    void advanceMs(int64_t ms) { runUntil(nowUs_ + ms * 1000); }
    // The time of the next thing due (a timer, completion, answer or frame tick).
    [[nodiscard]] int64_t nextDueUs() const;
    [[nodiscard]] int64_t ticksDone() const { return tick_; }

    // --- pointer input, in stage coordinates
    void press(Point p);
    void move(Point p);
    void release(Point p);
    // A press and release at one instant on that object, bubbling from it: returns false (and does
    // nothing) when it cannot take input (dropped, off stage, it or an ancestor invisible or
    // input-off).
    bool tapOn(DisplayObject& target);
    [[nodiscard]] bool canTakeInput(const DisplayObject& object) const;
    // The centre of the stage box around what the object and its visible children draw; its own
    // origin when nothing is drawn. Where tapOn acts.
    [[nodiscard]] Point drawnCentre(const DisplayObject& object) const;
    // That stage box itself, top left and bottom right; none when nothing is drawn.
    [[nodiscard]] std::optional<std::pair<Point, Point>> drawnBox(const DisplayObject& object) const;
    // The centre of the stage box around the shapes of the object and its visible children that
    // take input (drawn shapes without "hit": false, where a point can reach them); drawnCentre
    // when there are none. Where a press by a clip's path lands: on the clip itself, not on a
    // drawn-only mark beside it.
    [[nodiscard]] Point hitCentre(const DisplayObject& object) const;
    // The topmost visible, input-enabled object under the point, or null.
    [[nodiscard]] DisplayObject* hitTest(Point p) const;
    // Whole-screen listeners: run after the clips' own handlers, for every event of that type.
    void addStageListener(DisplayObject& owner, PointerType type, PointerHandler handler);

    // --- sound
    void stopAll();
    [[nodiscard]] int playingChannels() const;

    // --- drawing
    // True when what the tree draws differs from what it drew at the previous call (always true
    // at the first): a clip on another frame, an object made, dropped or moved in the child
    // order, a position, scale, visibility or alpha changed. It compares the drawn state itself,
    // so every way of changing it counts, and it changes nothing in the run.
    [[nodiscard]] bool takeDrawnChange();

    // --- output
    // The debug line, as given.
    void trace(const std::string& text) { log("trace " + text); }
    void reportError(const std::string& text) { log("error " + text); }
    // Writes one event-log line stamped with the current time. Every line passes here, and here
    // alone it is made printable (platform::printable), so a name or a failure's text from outside
    // is put in as it is and no control, escape sequence or byte that is not ASCII reaches the
    // observer raw.
    void log(const std::string& line);

    // Runs `fn` as one handler: a failure ends it alone and is written as an error line, whole
    // (platform::messageOf: a NUL in it does not cut it short).
    void guarded(const std::function<void()>& fn);
    // Runs `fn` as one event of the run loop (guarded): objects dropped during it are freed when
    // the outermost event returns. The stage's own entry points (start, input, runUntil) are
    // events; code outside any event keeps what it drops alive until the next event ends.
    void event(const std::function<void()>& fn);
    // Keeps a dropped object alive until the current event has been handled.
    void keepUntilEventEnds(std::shared_ptr<DisplayObject> object);
    [[nodiscard]] int liveClips() const { return liveClips_; }

    // --- debug check: nothing may call into a dropped object
    // Counts a call that reached a dropped object (a go-to on it, a child added to it, a callback
    // bound to it); the call itself does nothing, as before. Tests watch the count.
    void noteDroppedReach(const DisplayObject& object, const char* what);
    [[nodiscard]] int64_t droppedReaches() const { return droppedReaches_; }
    // "<instance> (<class>): <what>" of the last such call; empty when none.
    [[nodiscard]] const std::string& lastDroppedReach() const { return lastDroppedReach_; }

    // --- backends' side
    // An HTTP answer for a request, to be delivered at `atUs` (not before now).
    void answerHttp(int request, bool ok, int64_t atUs);

    // --- used by the runtime's own classes
    void scheduleTimer(const std::shared_ptr<TimerState>& timer, int64_t dueUs);
    Channel startChannel(const std::shared_ptr<const SoundClass>& sound, int64_t offsetMs, int repeatCount);
    void stopChannel(ChannelState& channel);
    int startHttp(const std::shared_ptr<HttpLoaderState>& loader, const std::string& url);
    void cancelHttp(int request);
    void clipMade() { ++liveClips_; }
    void clipFreed() { --liveClips_; }

private:
    struct Impl;
    void frameTick();
    void deliverPointer(PointerType type, Point p, DisplayObject* target);
    void enterChain(DisplayObject* target, Point p);

    const Library* library_;
    AudioOut* audio_;
    HttpTransport* http_;
    StageOptions options_;
    EventObserver* observer_ = nullptr;
    std::shared_ptr<Clip> root_;
    int64_t nowUs_ = 0;
    int64_t tick_ = 0;  // frame ticks done
    int depth_ = 0;
    int liveClips_ = 0;
    int64_t droppedReaches_ = 0;
    std::string lastDroppedReach_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
