// Frame steps: structure, script order between a clip and the children its frame makes,
// re-creation on re-entry, go-tos and the frame tick.
#include <gtest/gtest.h>

#include "world.h"

using testing_world::World;
using platform::Clip;

namespace {

// The tests describe clips as JSON, start one as root, and move it between frames by go-tos or by
// running the clock to the next tick. Classes listed in the World's second argument write
// "name@frame" to the journal whenever a frame's scripts run, so the journal's order is the order
// of execution. In the library, a child's "frames" pair is its first and last frame, both
// included, and a child without one is on every frame. "stops" lists the frames where play halts.
const char* kRangeLibrary = R"({
  "clips": {
    "host": {"frames": 4, "labels": {"one": 1, "two": 2}, "stops": [1, 2, 3, 4],
             "children": [{"name": "kid", "class": "kid", "frames": [2, 3]},
                          {"name": "always", "class": "kid"}]},
    "kid": {"frames": 3, "stops": [1, 2, 3],
            "children": [{"name": "grandkid", "class": "leaf"}]},
    "leaf": {}
  }
})";

TEST(Timeline, ChildrenExistOnlyOnTheirFramesAndAreMadeAnewOnReentry) {
    World w(kRangeLibrary, {"host", "kid", "leaf"});
    Clip& host = w.start("host");
    EXPECT_EQ(host.getChildByName("kid"), nullptr);
    // Removed clips stay alive until the current event ends; hold the test's steps in one event.
    w.stage->event([&] {
    platform::DisplayObject* always = host.getChildByName("always");

    host.gotoAndStop(2);
    auto* first = host.getChildByName("kid");
    // Inside the lambda a failed ASSERT leaves the lambda only; it still keeps the null pointer
    // from being used in the steps below.
    ASSERT_NE(first, nullptr);
    host.gotoAndStop(3);
    EXPECT_EQ(host.getChildByName("kid"), first) << "a child placed on both frames stays";
    host.gotoAndStop(4);
    EXPECT_EQ(host.getChildByName("kid"), nullptr);
    // Clearing here leaves just the entries of the re-entry to compare.
    w.journal.clear();
    host.gotoAndStop(2);
    auto* second = host.getChildByName("kid");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the old instance is still held until the event ends, so a new one must differ";
    EXPECT_TRUE(first->dropped());
    EXPECT_EQ(w.journal, (testing_world::Journal{"host@2", "kid@1", "grandkid@1"})) << "re-entry runs the first-frame steps again";
    EXPECT_EQ(host.getChildByName("always"), always) << "a child placed on every frame is never remade";
    });
}

// The kid is missing from the journal because its frames are 2 to 3 and the host starts on 1. The
// grandkid listed is the one inside "always", run right after its parent.
TEST(Timeline, StartRunsTheClipThenItsChildrenInPreOrder) {
    World w(kRangeLibrary, {"host", "kid", "leaf"});
    w.start("host");
    EXPECT_EQ(w.journal, (testing_world::Journal{"host@1", "always@1", "grandkid@1"}));
}

// A parent whose frame-2 script sends its new child to frame 3.
class Sender : public Clip {
public:
    // The child already exists when this script runs, so it can be looked up and moved, but its
    // own scripts have not run yet.
    Sender(platform::ClipInit init, testing_world::Journal* j) : Clip(std::move(init)) {
        onFrame(2, [this, j] {
            j->push_back("sender@2");
            child<Clip>("kid").gotoAndStop(3);
            j->push_back("sender@2 done");
        });
    }
};

// The go-to only sets where the new child will begin: "sender@2 done" comes before "kid@3", so the
// child's scripts wait for the parent's to finish. There is no "kid@1", and "late", placed on
// frame 3 alone, is made and run after the kid.
TEST(Timeline, ANewChildSentElsewhereByTheParentRunsThatFrameOnceNotItsFirst) {
    World w(R"({"clips": {
        "sender": {"frames": 2, "stops": [1, 2], "children": [{"name": "kid", "class": "kid", "frames": [2, 2]}]},
        "kid": {"frames": 3, "stops": [1, 2, 3], "children": [{"name": "late", "class": "leaf", "frames": [3, 3]}]},
        "leaf": {}}})",
            {"kid", "leaf"});
    // A factory is registered here, where other tests use registerClass, because the constructor
    // needs the journal as well as the init.
    w.library.registerBehaviour("sender", [&w](platform::ClipInit init) { return std::make_shared<Sender>(std::move(init), &w.journal); });
    Clip& root = w.start("sender");
    root.gotoAndStop(2);
    EXPECT_EQ(w.journal, (testing_world::Journal{"sender@2", "sender@2 done", "kid@3", "late@1"}));
}

TEST(Timeline, GoingToTheFrameOnShowDoesNothingAndUnknownLabelsThrow) {
    World w(kRangeLibrary, {"host", "kid", "leaf"});
    Clip& host = w.start("host");
    host.gotoAndStop("two");
    w.journal.clear();
    auto* kid = host.getChildByName("kid");
    host.gotoAndStop(2);
    host.gotoAndStop("two");
    EXPECT_TRUE(w.journal.empty());
    EXPECT_EQ(host.getChildByName("kid"), kid);
    host.gotoAndPlay("two");
    EXPECT_TRUE(host.isPlaying()) << "the play form still sets the clip playing";
    EXPECT_TRUE(w.journal.empty());
    // These calls are made straight from the test and not inside an event or a script, so the
    // exceptions reach it instead of becoming error lines. The clip has 4 frames, so 9 is out of
    // range, and neither failure moves it off frame 2.
    EXPECT_THROW(host.gotoAndStop("nowhere"), platform::UnknownLabel);
    EXPECT_THROW(host.gotoAndStop(9), std::out_of_range);
    EXPECT_EQ(host.currentFrame(), 2);
}

class Jumper : public Clip {
public:
    // The frame 1 script carries on after its own go-to, so it must expect currentFrame() to be 3
    // by then.
    Jumper(platform::ClipInit init, testing_world::Journal* j) : Clip(std::move(init)) {
        onFrame(1, [this, j] {
            j->push_back("in 1");
            gotoAndStop(3);
            j->push_back("back in 1 on " + std::to_string(currentFrame()));
        });
        onFrame(2, [j] { j->push_back("in 2"); });
        onFrame(3, [j] { j->push_back("in 3"); });
    }
};

// The script of frame 3 runs to its end inside the gotoAndStop call, between the two entries of
// frame 1. Frame 2 is passed over, so "in 2" never appears.
TEST(Timeline, AGoToFromAScriptRunsTheTargetAtOnceAndSkipsFramesBetween) {
    World w(R"({"clips": {"jumper": {"frames": 3}}})");
    w.library.registerBehaviour("jumper", [&w](platform::ClipInit init) { return std::make_shared<Jumper>(std::move(init), &w.journal); });
    w.start("jumper");
    EXPECT_EQ(w.journal, (testing_world::Journal{"in 1", "in 3", "back in 1 on 3"}));
}

TEST(Timeline, APlayingClipAdvancesEachTickAndWraps) {
    World w(R"({"clips": {"spin": {"frames": 3}, "root": {"children": [{"name": "spin", "class": "spin"}]}}})", {"spin"});
    w.start("root");
    w.journal.clear();
    // Each pass runs exactly to the next due time, which here is one frame tick.
    for (int i = 0; i < 4; ++i) w.stage->runUntil(w.stage->nextDueUs());
    EXPECT_EQ(w.journal, (testing_world::Journal{"spin@2", "spin@3", "spin@1", "spin@2"}));
    // Tick times are worked out from the tick number: 4 * 1000000 / 24 is 166666, while adding up
    // four steps rounded to 41666 would give 166664 and fail.
    EXPECT_EQ(w.stage->nowUs(), 4 * 1000000 / 24);
}

// A second holds 24 ticks, ample for the playhead to move if it could. It stays on 1 because that
// is a stop; sent to "active" it plays 2, 3, 4 and halts at the next stop, short of frame 6.
TEST(Timeline, TimelineStopsHaltPlayAndGotoAndPlayResumes) {
    World w(R"({"clips": {"run": {"frames": 6, "labels": {"active": 2}, "stops": [1, 4]},
                          "root": {"children": [{"name": "run", "class": "run"}]}}})");
    w.start("root");
    auto& run = w.at("run");
    w.stage->advanceMs(1000);
    EXPECT_EQ(run.currentFrame(), 1);
    run.gotoAndPlay("active");
    w.stage->advanceMs(1000);
    EXPECT_EQ(run.currentFrame(), 4);
    EXPECT_FALSE(run.isPlaying());
}

class Maker : public Clip {
public:
    explicit Maker(platform::ClipInit init) : Clip(std::move(init)) {
        onFrame(2, [this] { addChild(stage().makeClip("spin")); });
    }
};

// The new spin must not be advanced by the tick that is still running, or it would be on frame 2
// at the first check and lose its first frame.
TEST(Timeline, AClipMadeDuringATickFirstAdvancesOnTheNext) {
    World w(R"({"clips": {"maker": {"frames": 2, "stops": [2]}, "spin": {"frames": 5},
                          "root": {"children": [{"name": "maker", "class": "maker"}]}}})");
    w.library.registerClass<Maker>("maker");
    w.start("root");
    w.stage->runUntil(w.stage->nextDueUs());  // maker enters 2 and makes a spin
    // The maker has no placed children, so index 0 is the clip its script added. The cast throws
    // if that child is not a Clip.
    auto& spin = dynamic_cast<Clip&>(*w.at("maker").getChildAt(0));
    EXPECT_EQ(spin.currentFrame(), 1);
    w.stage->runUntil(w.stage->nextDueUs());
    EXPECT_EQ(spin.currentFrame(), 2);
}

// Depth follows the order in the library, not the order of creation: "low" arrives on frame 2,
// after "mid", yet goes in below it at index 0. The key on frame 3 then moves "mid" from 5 to 50
// and hides it.
TEST(Timeline, PlacedChildrenFollowTheirKeysAndKeepDepthOrder) {
    World w(R"({"clips": {"leaf": {},
        "host": {"frames": 3, "stops": [1, 2, 3], "children": [
           {"name": "low", "class": "leaf", "frames": [2, 3]},
           {"name": "mid", "class": "leaf", "x": 5, "keys": [{"frame": 3, "x": 50, "visible": false}]},
           {"name": "top", "class": "leaf", "frames": [2, 3]}]}}})");
    Clip& host = w.start("host");
    host.gotoAndStop(2);
    ASSERT_EQ(host.numChildren(), 3);
    EXPECT_EQ(host.getChildAt(0)->name, "low");
    EXPECT_EQ(host.getChildAt(1)->name, "mid");
    EXPECT_EQ(host.getChildAt(2)->name, "top");
    host.gotoAndStop(3);
    EXPECT_DOUBLE_EQ(host.getChildByName("mid")->matrix.tx, 50);
    EXPECT_FALSE(host.getChildByName("mid")->visible);
}

class Thrower : public Clip {
public:
    // Two scripts are set on the same frame, and they run in the order they were added.
    Thrower(platform::ClipInit init, testing_world::Journal* j) : Clip(std::move(init)) {
        onFrame(2, [j] {
            j->push_back("before");
            throw std::runtime_error("boom");
        });
        onFrame(2, [j] { j->push_back("second script of frame 2"); });
    }
};

// The throw cuts short the first script alone. The second script and the new child's first frame
// still run, the error becomes one log line, and gotoAndStop returns normally with the clip on
// frame 2.
TEST(Timeline, AFailingScriptEndsAloneAndTheGoToReturns) {
    World w(R"({"clips": {"thrower": {"frames": 2, "stops": [1, 2], "children": [{"name": "kid", "class": "leaf", "frames": [2, 2]}]},
                          "leaf": {}}})",
            {"leaf"});
    w.library.registerBehaviour("thrower", [&w](platform::ClipInit init) { return std::make_shared<Thrower>(std::move(init), &w.journal); });
    Clip& t = w.start("thrower");
    t.gotoAndStop(2);
    EXPECT_EQ(t.currentFrame(), 2);
    EXPECT_EQ(w.journal, (testing_world::Journal{"before", "second script of frame 2", "kid@1"}));
    EXPECT_EQ(w.logWith("error"), std::vector<std::string>{"0 error boom"});
}

}  // namespace
