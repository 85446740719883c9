/*
 * Drives the display tree on its own microsecond clock. runUntil() moves that clock from one due
 * time to the next, firing timers, sound ends, HTTP answers and frame ticks from queues ordered by
 * time and then by scheduling. Handlers run inside event(), which contains their exceptions and,
 * when the outermost one ends, frees the objects dropped meanwhile. Pointer input is hit-tested,
 * bubbled from the target to the root and then offered to stage listeners. Nothing is locked, so
 * calls must come from one thread.
 */
#include "stage.h"

#include <algorithm>
#include <map>
#include <set>

#include "errors.h"
#include "printable.h"
#include "runtime_state.h"

namespace platform {

// An object can be dropped and still be allocated, so both conditions are checked.
bool ownerLive(const std::weak_ptr<DisplayObject>& owner) {
    auto o = owner.lock();
    return o && !o->dropped();
}

struct Stage::Impl {
    // Holds the timer's generation as it was when scheduled. An entry whose timer has since moved
    // on is skipped when it comes up, so nobody has to search the queue for it.
    struct TimerEntry {
        std::weak_ptr<TimerState> timer;
        int64_t generation;
    };
    struct Answer {
        int request;
        bool ok;
    };
    struct Listener {
        std::weak_ptr<DisplayObject> owner;
        PointerType type;
        PointerHandler fn;
    };
    using Key = std::pair<int64_t, int64_t>;  // (time, order of scheduling)

    std::map<Key, TimerEntry> timers;
    // Strong references, so a sound plays on after its caller has let go of the Channel.
    std::map<int, std::shared_ptr<ChannelState>> channels;  // playing, by id
    // Must match `channels` entry for entry: runUntil looks the id up there and uses the result
    // unchecked.
    std::set<std::pair<Key, int>> ending;                   // ((end, start order), id)
    // A missing id means the request was given up; an expired loader means nobody is left to tell.
    std::map<int, std::weak_ptr<HttpLoaderState>> requests;
    std::map<Key, Answer> answers;
    std::vector<Listener> listeners;
    // Keeps objects allocated until the outermost event ends, so code still running on them stays
    // valid.
    std::vector<std::shared_ptr<DisplayObject>> graveyard;

    bool pressed = false;
    // Tells a press on empty stage from one whose target has since been freed; pressTarget is null
    // in both cases.
    bool pressOnNothing = false;
    std::weak_ptr<DisplayObject> pressTarget;
    // What has already had its Enter, so that moving within it sends no second one.
    std::vector<std::weak_ptr<DisplayObject>> hoverChain;

    // What the tree drew at the last takeDrawnChange, in drawing order; `scratch` is the next
    // walk's, kept to avoid allocating one per frame.
    struct Drawn {
        // Compared for identity only; the object may be gone by the next walk, so do not
        // dereference it.
        const DisplayObject* object;
        const ClipClass* cls;
        int frame;
        int depth;
        double alpha;
        Matrix matrix;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn, scratch;
    bool drawnOnce = false;

    // Shared by timers, channels and answers, which keeps keys unique when several are due in the
    // same microsecond.
    int64_t seq = 0;
    int nextChannel = 0;
    int nextRequest = 0;
};

Stage::Stage(const Library& library, AudioOut& audio, HttpTransport& http, StageOptions options)
    : library_(&library), audio_(&audio), http_(&http), options_(options), impl_(std::make_unique<Impl>()) {
    // The rate is a divisor in the frame times.
    if (options_.frameRate < 1) options_.frameRate = 1;
}

Stage::~Stage() {
    root_.reset();
    impl_->graveyard.clear();
}

// An unknown class throws, but a failure inside the root's own start() is only reported. root_ is
// set first so that code run by start() can already find it.
Clip& Stage::start(std::string_view rootClass) {
    auto root = makeClip(rootClass);
    if (!root) throw AssetNotFound(std::string(rootClass));
    root_ = root;
    event([&] { root->start(); });
    return *root;
}

void Stage::log(const std::string& line) {
    if (observer_) observer_->event(nowMs(), printable(line));
}

// Stops an exception here, so one failing handler does not keep the next from running.
void Stage::guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(std::string(messageOf(e)));
    } catch (...) {
        reportError("unknown failure");
    }
}

// Events nest: a handler that starts another takes depth_ to 2, and the inner end frees nothing
// because outer code may still be using those objects.
void Stage::event(const std::function<void()>& fn) {
    ++depth_;
    guarded(fn);
    if (--depth_ == 0) {
        // Freeing may drop more objects; loop until nothing is left.
        while (!impl_->graveyard.empty()) {
            // Moved to a local first, since freeing may add to the graveyard while this batch is
            // being cleared.
            auto dead = std::move(impl_->graveyard);
            dead.clear();
        }
    }
}

// Records the use of a dropped object without stopping it. A nameless object that is not a clip
// reads "- (object): ...".
void Stage::noteDroppedReach(const DisplayObject& object, const char* what) {
    ++droppedReaches_;
    auto* clip = dynamic_cast<const Clip*>(&object);
    lastDroppedReach_ = (object.name.empty() ? "-" : object.name) + " (" + (clip ? clip->className() : "object") + "): " + what;
}

void Stage::keepUntilEventEnds(std::shared_ptr<DisplayObject> object) { impl_->graveyard.push_back(std::move(object)); }

// ---------------------------------------------------------------- time

int64_t Stage::nextDueUs() const {
    // Computed from the tick number rather than by adding a rounded period, so it does not drift:
    // at 24 frames a second tick 3 falls at 125000, not 3 * 41666 = 124998.
    int64_t next = (tick_ + 1) * 1000000 / options_.frameRate;
    if (!impl_->timers.empty()) next = std::min(next, impl_->timers.begin()->first.first);
    if (!impl_->ending.empty()) next = std::min(next, impl_->ending.begin()->first.first);
    if (!impl_->answers.empty()) next = std::min(next, impl_->answers.begin()->first.first);
    // Overdue work counts as due now, so the clock does not step back.
    return std::max(next, nowUs_);
}

// Work due exactly at `us` is included. Within one instant the order is timers, sound ends,
// answers, then the frame.
void Stage::runUntil(int64_t us) {
    Impl& m = *impl_;
    for (;;) {
        int64_t next = nextDueUs();
        if (next > us) break;
        nowUs_ = next;
        while (!m.timers.empty() && m.timers.begin()->first.first <= nowUs_) {
            auto entry = m.timers.begin()->second;
            int64_t due = m.timers.begin()->first.first;
            // Entries leave their queue before any handler runs, because handlers may add to the
            // same queue; each pass starts again from the front.
            m.timers.erase(m.timers.begin());
            auto t = entry.timer.lock();
            if (!t || !t->running || t->generation != entry.generation) continue;
            if (!ownerLive(t->owner)) {
                t->running = false;
                continue;
            }
            ++t->count;
            // A repeatCount of 3 reschedules after ticks 1 and 2 and stops at 3; zero or less
            // repeats until stopped. This is settled before the handlers run, so they can still
            // stop the timer. The next time counts from `due`, which keeps the spacing exact.
            if (t->repeatCount > 0 && t->count >= t->repeatCount)
                t->running = false;
            else
                scheduleTimer(t, due + t->delayUs);
            // A copy, as a handler may change the timer's list during the loop.
            auto ticks = t->onTick;
            event([&] {
                for (auto& fn : ticks) guarded(fn);
            });
        }
        while (!m.ending.empty() && m.ending.begin()->first.first <= nowUs_) {
            int id = m.ending.begin()->second;
            m.ending.erase(m.ending.begin());
            auto ch = m.channels[id];
            m.channels.erase(id);
            // Ended and unregistered before its callbacks run, so calling stop() from one of them
            // does nothing.
            ch->playing = false;
            audio_->finished(id);
            log("sound.complete ch=" + std::to_string(id));
            auto callbacks = std::move(ch->onComplete);
            event([&] {
                for (auto& cb : callbacks)
                    if (ownerLive(cb.owner)) guarded(cb.fn);
            });
        }
        while (!m.answers.empty() && m.answers.begin()->first.first <= nowUs_) {
            Impl::Answer a = m.answers.begin()->second;
            m.answers.erase(m.answers.begin());
            auto it = m.requests.find(a.request);
            if (it == m.requests.end()) continue;  // given up: never delivered
            auto loader = it->second.lock();
            m.requests.erase(it);
            if (!loader) continue;
            // The loader may have begun a newer request, whose id must survive. Ids start at 1,
            // which leaves 0 to mean none.
            if (loader->request == a.request) loader->request = 0;
            log(a.ok ? "http.complete" : "http.ioerror");
            if (!ownerLive(loader->owner)) continue;
            auto fns = a.ok ? loader->onComplete : loader->onIoError;
            event([&] {
                for (auto& fn : fns) guarded(fn);
            });
        }
        // One frame per pass, so after a one-second stall at 24 frames a second all 24 ticks are
        // run, with timers in their places between them.
        if ((tick_ + 1) * 1000000 / options_.frameRate <= nowUs_) frameTick();
    }
    nowUs_ = std::max(nowUs_, us);
}

namespace {
// Lists a parent before its children, holding shared pointers so that a clip freed by another's
// advance stays valid.
void collectPlaying(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<Clip>>& out) {
    if (auto clip = std::dynamic_pointer_cast<Clip>(o); clip && clip->isPlaying()) out.push_back(clip);
    if (auto* c = dynamic_cast<Container*>(o.get()))
        for (const auto& child : c->children()) collectPlaying(child, out);
}
}  // namespace

void Stage::frameTick() {
    ++tick_;
    if (!root_) return;
    event([&] {
        std::vector<std::shared_ptr<Clip>> playing;
        collectPlaying(root_, playing);
        for (auto& clip : playing) {
            // Checked again here because an earlier clip's advance may have stopped or dropped
            // this one since the list was made.
            if (clip->dropped() || !clip->isPlaying() || clip->pending() || clip->madeInTick == tick_) continue;
            guarded([&] { clip->advance(); });
        }
    });
}

void Stage::scheduleTimer(const std::shared_ptr<TimerState>& timer, int64_t dueUs) {
    impl_->timers[{dueUs, impl_->seq++}] = {timer, timer->generation};
}

// ---------------------------------------------------------------- drawing

bool Stage::takeDrawnChange() {
    Impl& m = *impl_;
    m.scratch.clear();
    if (root_)
        walkDrawn(*root_, Matrix{}, DrawnReach::Seen, DrawnOrder::BottomFirst, [&](const DrawnItem& d) {
            m.scratch.push_back({d.object, d.cls, d.frame, d.depth, d.object->alpha, d.object->matrix});
            return true;
        });
    // The first call reports a change even for an empty stage. The lists are in drawing order, so
    // a change of stacking counts too.
    bool changed = !m.drawnOnce || m.scratch != m.drawn;
    m.drawnOnce = true;
    if (changed) std::swap(m.scratch, m.drawn);
    return changed;
}

// ---------------------------------------------------------------- sound

Channel Stage::startChannel(const std::shared_ptr<const SoundClass>& sound, int64_t offsetMs, int repeatCount) {
    Impl& m = *impl_;
    int id = ++m.nextChannel;
    int64_t repeats = std::max(1, repeatCount);
    int64_t offset = std::max<int64_t>(0, offsetMs);
    // Nothing is registered until the audio accepts the play, so a refusal needs no undoing; it
    // only uses up an id.
    if (!audio_->play(id, *sound, offset, static_cast<int>(repeats))) return Channel{};
    auto st = std::make_shared<ChannelState>();
    st->stage = this;
    st->id = id;
    st->seq = m.seq++;
    st->sound = sound;
    // The end comes from the stage clock, not from the audio. A sound of 1500 ms from offset 500,
    // played twice, lasts 2000000 microseconds; an offset past the end gives zero length.
    st->endUs = nowUs_ + std::max<int64_t>(0, sound->durationMs - offset) * repeats * 1000;
    m.channels[id] = st;
    m.ending.insert({{st->endUs, st->seq}, id});
    std::string name = sound->name;
    if (name.size() > 5 && name.ends_with("Class")) name.resize(name.size() - 5);
    log("sound.play " + name + " offset=" + std::to_string(offsetMs) + " repeat=" + std::to_string(repeatCount) +
        " ch=" + std::to_string(id));
    return Channel(st);
}

void Stage::stopChannel(ChannelState& ch) {
    if (!ch.playing) return;
    ch.playing = false;
    ch.onComplete.clear();
    // The key is rebuilt from endUs and seq, so neither may change while the channel plays.
    impl_->ending.erase({{ch.endUs, ch.seq}, ch.id});
    impl_->channels.erase(ch.id);
    audio_->stop(ch.id);
    log("sound.stop ch=" + std::to_string(ch.id));
}

void Stage::stopAll() {
    log("sound.stopall");
    // Taken out first so the stage's own records are already empty while the sounds are being
    // stopped.
    auto channels = std::move(impl_->channels);
    impl_->channels.clear();
    impl_->ending.clear();
    for (auto& [id, ch] : channels) {
        ch->playing = false;
        ch->onComplete.clear();
        audio_->stop(id);
    }
}

int Stage::playingChannels() const { return static_cast<int>(impl_->channels.size()); }

// ---------------------------------------------------------------- http

int Stage::startHttp(const std::shared_ptr<HttpLoaderState>& loader, const std::string& url) {
    int id = ++impl_->nextRequest;
    // Registered before the transport starts, so the entry exists however soon the answer comes.
    impl_->requests[id] = loader;
    log("http.get " + url);
    http_->get(id, url);
    return id;
}

void Stage::cancelHttp(int request) {
    // Only a request still pending reaches the transport. An answer already queued is left there
    // and ignored by runUntil.
    if (impl_->requests.erase(request)) http_->cancel(request);
}

void Stage::answerHttp(int request, bool ok, int64_t atUs) {
    // A time already past is raised to now, and the answer waits for runUntil; no handler runs
    // from here.
    impl_->answers[{std::max(atUs, nowUs_), impl_->seq++}] = {request, ok};
}

// ---------------------------------------------------------------- pointer input

namespace {
// A stage box, grown point by point; empty until the first.
struct Box {
    // Without this flag the zeros below would count as a point and stretch every box to the
    // stage's origin.
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void add(Point q) {
        if (!any) {
            x0 = x1 = q.x;
            y0 = y1 = q.y;
            any = true;
        }
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    // The corners of a shape's box, through its object's matrix.
    void add(const Matrix& m, const Shape& s) {
        // All four corners are needed once the matrix rotates: a 10 x 10 square turned by 45
        // degrees has two opposite corners at x = 0, and the other two at about 7.07 either side.
        add(m.apply({s.x, s.y}));
        add(m.apply({s.x + s.w, s.y}));
        add(m.apply({s.x, s.y + s.h}));
        add(m.apply({s.x + s.w, s.y + s.h}));
    }
    [[nodiscard]] Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// The stage box around the shapes the object and what it holds draw: every shape seen, or only
// the hit shapes of what can take input.
Box boxOf(const DisplayObject& object, bool hitShapesOnly) {
    Box box;
    // Starting from the parent's stage matrix puts the box in stage coordinates; an object without
    // a parent starts from the identity.
    const Matrix outer = object.parent() ? object.parent()->stageMatrix() : Matrix{};
    const DrawnReach reach = hitShapesOnly ? DrawnReach::Input : DrawnReach::Seen;
    walkDrawn(object, outer, reach, DrawnOrder::BottomFirst, [&](const DrawnItem& d) {
        d.forEachShape([&](const Shape& s) {
            if (s.hit || !hitShapesOnly) box.add(d.matrix, s);
        });
        return true;
    });
    return box;
}
}  // namespace

DisplayObject* Stage::hitTest(Point p) const {
    // The first drawing found under the point, top first, whose taker's input is on.
    DisplayObject* target = nullptr;
    if (root_)
        walkDrawn(*root_, Matrix{}, DrawnReach::Input, DrawnOrder::TopFirst, [&](const DrawnItem& d) {
            // The drawing is tested in its own coordinates, but the event goes to its taker, which
            // may be another object. A taker with its input off lets the point through to what
            // lies below.
            if (!d.taker->mouseEnabled || !d.object->hitsOwnDrawing(d.matrix.inverted().apply(p))) return true;
            target = const_cast<DisplayObject*>(d.taker);  // the walk only reads; the stage hands the event on
            return false;
        });
    return target;
}

bool Stage::canTakeInput(const DisplayObject& object) const {
    if (object.dropped() || !object.onStage() || !object.visible || !object.mouseEnabled) return false;
    // Ancestors must be visible and let their children take input; their own mouseEnabled does not
    // matter here.
    for (const DisplayObject* a = object.parent(); a; a = a->parent())
        if (!a->visible || !a->mouseChildren) return false;
    return true;
}

void Stage::addStageListener(DisplayObject& owner, PointerType type, PointerHandler handler) {
    if (owner.dropped()) noteDroppedReach(owner, "stage listener added");
    // Listeners of dropped owners are never run again: let them go rather than pile up.
    std::erase_if(impl_->listeners, [](const auto& l) { return !ownerLive(l.owner); });
    impl_->listeners.push_back({owner.weak_from_this(), type, std::move(handler)});
}

void Stage::deliverPointer(PointerType type, Point p, DisplayObject* target) {
    // The route is fixed and held before any handler runs, so moving or dropping objects midway
    // does not redirect it.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
    // One event serves the whole route, so stopping it at any object also keeps it from the stage
    // listeners. With no target only those listeners get it.
    PointerEvent event{type, p, target, nullptr, false};
    for (auto& o : chain) {
        if (o->dropped()) continue;
        o->dispatch(event);
        if (event.propagationStopped) return;
    }
    // A copy, since a handler may add listeners and so change the original.
    auto listeners = impl_->listeners;
    for (auto& l : listeners) {
        if (l.type != type || !ownerLive(l.owner)) continue;
        event.currentTarget = nullptr;
        guarded([&] { l.fn(event); });
        if (event.propagationStopped) return;
    }
}

void Stage::enterChain(DisplayObject* target, Point p) {
    std::vector<std::shared_ptr<DisplayObject>> chain;  // outermost first
    for (DisplayObject* o = target; o; o = o->parent())
        if (o->mouseEnabled) chain.insert(chain.begin(), o->shared_from_this());
    std::vector<std::weak_ptr<DisplayObject>> next;
    for (auto& o : chain) {
        next.push_back(o);
        // Going from one button to its neighbour in the same panel sends Enter to the new button
        // only, as the panel was in the old chain.
        bool was = std::any_of(impl_->hoverChain.begin(), impl_->hoverChain.end(),
                               [&](const std::weak_ptr<DisplayObject>& w) { return w.lock() == o; });
        if (was || o->dropped()) continue;
        PointerEvent event{PointerType::Enter, p, target, nullptr, false};
        o->dispatch(event);
    }
    impl_->hoverChain = std::move(next);
}

void Stage::press(Point p) {
    event([&] {
        DisplayObject* target = hitTest(p);
        // Cleared so that each press sends Enter to the whole chain again.
        impl_->hoverChain.clear();
        enterChain(target, p);
        impl_->pressed = true;
        impl_->pressOnNothing = target == nullptr;
        impl_->pressTarget = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
        deliverPointer(PointerType::Press, p, target);
    });
}

void Stage::move(Point p) {
    // With nothing held down, movement gives no Enter.
    if (!impl_->pressed) return;
    event([&] { enterChain(hitTest(p), p); });
}

void Stage::release(Point p) {
    event([&] {
        DisplayObject* target = hitTest(p);
        // Press state is read and reset before the handlers run, so they see the pointer as
        // already up.
        bool wasPressed = impl_->pressed;
        auto pressTarget = impl_->pressTarget.lock();
        impl_->pressed = false;
        impl_->hoverChain.clear();
        deliverPointer(PointerType::Release, p, target);
        // A tap needs press and release on the same object that is still there, or both on empty
        // stage. A press on something since freed, released over nothing, gives no tap.
        bool same = target ? target == pressTarget.get() && !target->dropped() : impl_->pressOnNothing;
        if (wasPressed && same) deliverPointer(PointerType::Tap, p, target);
    });
}

Point Stage::drawnCentre(const DisplayObject& object) const {
    Box box = boxOf(object, false);
    // Something that draws nothing is represented by its own origin on the stage.
    return box.any ? box.centre() : object.localToGlobal({0, 0});
}

std::optional<std::pair<Point, Point>> Stage::drawnBox(const DisplayObject& object) const {
    Box box = boxOf(object, false);
    if (!box.any) return std::nullopt;
    return std::pair{Point{box.x0, box.y0}, Point{box.x1, box.y1}};
}

Point Stage::hitCentre(const DisplayObject& object) const {
    Box box = boxOf(object, true);
    return box.any ? box.centre() : drawnCentre(object);
}

// Delivers straight to the target without a hit test, so something drawn over it does not
// intercept. The point is fixed beforehand, and a handler that drops the target ends the sequence,
// though the result is still true.
bool Stage::tapOn(DisplayObject& target) {
    if (!canTakeInput(target)) return false;
    Point p = drawnCentre(target);
    auto held = target.shared_from_this();
    event([&] {
        impl_->hoverChain.clear();
        enterChain(&target, p);
        deliverPointer(PointerType::Press, p, &target);
        if (!target.dropped()) deliverPointer(PointerType::Release, p, &target);
        if (!target.dropped()) deliverPointer(PointerType::Tap, p, &target);
        impl_->hoverChain.clear();
        impl_->pressed = false;
    });
    return true;
}

}  // namespace platform
