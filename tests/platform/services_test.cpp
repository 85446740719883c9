// Timers, the HTTP loader, the advert layer, trace, and the event log's lines as written.
#include <gtest/gtest.h>

#include <string>

#include "platform/advert.h"
#include "platform/http_loader.h"
#include "platform/timer.h"
#include "world.h"

using testing_world::World;

namespace {

// Each test builds a World from a small clip library, starts a clip and, where time matters, moves
// the stage's virtual clock by hand, so nothing waits on real time. Callbacks write into locals
// captured by reference, and the checks read those locals or the log, whose lines open with the
// clock in milliseconds. The kid placed under root gives a timer an owner that can be dropped
// while root lives on.
const char* kLib = R"({"clips": {"root": {"children": [{"name": "kid", "class": "leaf"}]}, "leaf": {}}})";

TEST(Timers, OneShotAndRepeatingTickAtTheirTimes) {
    World w(kLib);
    auto& root = w.start("root");
    std::vector<int64_t> once, every;
    platform::Timer delay(root, 50, 1);
    delay.onTick([&] { once.push_back(w.stage->nowMs()); });
    platform::Timer interval(root, 2000);
    interval.onTick([&] { every.push_back(w.stage->nowMs()); });
    delay.start();
    interval.start();
    w.stage->advanceMs(6500);
    EXPECT_EQ(once, std::vector<int64_t>{50});
    EXPECT_EQ(every, (std::vector<int64_t>{2000, 4000, 6000}));
    EXPECT_FALSE(delay.running());
    interval.stop();
    w.stage->advanceMs(5000);
    EXPECT_EQ(every.size(), 3u);
    interval.start();  // counts on from where it stopped
    // The restart is at 11500 ms, so a tick falls by 13500 and lifts the count from 3 to 4: stop
    // keeps the count, while reset clears it.
    w.stage->advanceMs(2000);
    EXPECT_EQ(interval.currentCount(), 4);
    interval.reset();
    EXPECT_EQ(interval.currentCount(), 0);
    EXPECT_FALSE(interval.running());
}

// Ten ticks would fit in the 100 ms, but removing the owning clip ends the timer, so running()
// turns false without a call to stop.
TEST(Timers, ATimerWhoseOwnerIsDroppedNeverFires) {
    World w(kLib);
    auto& root = w.start("root");
    auto& kid = *root.getChildByName("kid");
    int fired = 0;
    platform::Timer t(kid, 10);
    t.onTick([&] { ++fired; });
    t.start();
    root.removeChild(kid);
    w.stage->advanceMs(100);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(t.running());
}

// The ticks at 10, 20 and 30 ms all throw, yet each still counts toward the limit of 3 and leaves
// its own error line.
TEST(Timers, AThrowingTickEndsAloneAndTheTimerGoesOn) {
    World w(kLib);
    auto& root = w.start("root");
    int fired = 0;
    platform::Timer t(root, 10, 3);
    t.onTick([&] {
        ++fired;
        throw std::runtime_error("tick failed");
    });
    t.start();
    w.stage->advanceMs(100);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(w.logWith("error tick failed").size(), 3u);
}

struct HttpCase {
    bool ok;
    int64_t delay;
    int64_t closeAt;  // -1: never closed
    std::string expected;
};

// The last two cases put the close on either side of the answer: closed at 100, the answer due at
// 300 is never heard, but closed at 400, the failure has already been delivered and stands.
TEST(Http, AnswersCompleteOrFailAndAClosedLoadHearsNothing) {
    for (const auto& c : {HttpCase{true, 0, -1, "complete"}, HttpCase{false, 300, -1, "ioerror"},
                          HttpCase{true, 300, 100, "none"}, HttpCase{false, 300, 400, "ioerror"}}) {
        World w(kLib);
        auto& root = w.start("root");
        std::string heard = "none";
        platform::HttpLoader loader(root);
        loader.onComplete([&] { heard = "complete"; });
        loader.onIoError([&] { heard = "ioerror"; });
        w.http.script(c.ok, c.delay);
        loader.load("http://127.0.0.1/probe");
        if (c.closeAt >= 0) {
            w.stage->advanceMs(c.closeAt);
            loader.close();
        }
        w.stage->advanceMs(1000);
        EXPECT_EQ(heard, c.expected) << c.ok << " " << c.delay << " " << c.closeAt;
    }
}

// Both loads start at 0 ms, yet a single completion arrives at 100, because the second load drops
// the answer still due to the first.
TEST(Http, ALoadGivesUpTheOneBefore) {
    World w(kLib);
    auto& root = w.start("root");
    int completions = 0;
    platform::HttpLoader loader(root);
    loader.onComplete([&] { ++completions; });
    w.http.script(true, 100);
    loader.load("http://a/");
    loader.load("http://b/");
    w.stage->advanceMs(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(w.log.lines, (std::vector<std::string>{"0 http.get http://a/", "0 http.get http://b/", "100 http.complete"}));
}

// The request is logged before it throws, so the line is there even though the caller gets
// AdvertUnavailable.
TEST(AdvertAndTrace, AdvertRequestsAreLoggedAndFail) {
    World w(kLib);
    w.start("root");
    platform::Advert advert(*w.stage);
    EXPECT_THROW(advert.request("unit-1", 320, 50, platform::Corner::TopRight), platform::AdvertUnavailable);
    w.stage->trace("Error onClickStage boom");
    EXPECT_EQ(w.log.lines, (std::vector<std::string>{"0 advert.request unit-1 320x50 top-right", "0 trace Error onClickStage boom"}));
}

// Every line is made printable where the stage writes it, whatever put it together: a class or
// label name from the library, a failure's text (a NUL in it does not end it) and a handler's own
// words come out as \xNN, a backslash doubled, once.
TEST(EventLog, EveryLineIsPrintableAndAFailureIsWrittenWhole) {
    using namespace std::string_literals;
    World w(R"({"clips": {"Box\u0000\u001b[2J": {"frames": 2, "labels": {"l\u0007it": 2}, "stops": [1, 2]}}})");
    // The s suffix keeps the NUL inside the name; a plain literal would be cut to "Box" and match
    // no class.
    auto& root = w.start("Box\0\x1b[2J"s);
    w.stage->event([&] { root.gotoAndStop("gone"); });
    // The literal is split after \x9b because a hex escape takes in every hex digit that follows,
    // and would swallow the 31.
    w.stage->event([&] { throw platform::Refusal("a\0b\x9b" "31m"s); });
    w.stage->trace("tab\there \\ \xc3\xa9");
    root.gotoAndStop("l\x07it");
    // The label comes back raw and is escaped on writing; escaped any earlier, its backslash would
    // be doubled.
    w.stage->reportError("on " + root.currentLabel());
    EXPECT_EQ(w.log.lines, (std::vector<std::string>{
                               "0 error class Box\\x00\\x1b[2J has no label \"gone\"",
                               "0 error a\\x00b\\x9b31m",
                               "0 trace tab\\x09here \\\\ \\xc3\\xa9",
                               "0 error on l\\x07it",
                           }));
}

}  // namespace
