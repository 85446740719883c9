// Sound timing, stops and chains, all on the virtual clock.
#include <gtest/gtest.h>

#include "platform/runtime_state.h"
#include "world.h"

using testing_world::World;

namespace {

// The tests play sounds of known length, move the virtual clock past their ends, and check which
// completions arrive and when. A play hands back a channel, and a completion handler is tied to
// that channel together with an owning clip, so either a stopped channel or a dropped owner
// silences it. Completions are delivered while the clock advances, which is why each test attaches
// its handlers first and advances afterwards. The log shows what the stage did even where no
// handler is called.
const char* kLib = R"({"clips": {"root": {}}, "sounds": {
    "oneClass": {"durationMs": 1000}, "twoClass": {"durationMs": 300}, "threeClass": {"durationMs": 50},
    "silentClass": {"durationMs": 0}}})";

struct Case {
    int64_t offset;
    int repeat;
    int64_t completesAtMs;
};

// The end comes at max(repeat, 1) times (duration - offset), since the offset is skipped on every
// pass: 200 with 3 repeats gives 3 * 800 = 2400. An offset beyond the end, such as 1500 of 1000,
// completes at 0 but still completes once.
TEST(Sound, CompletesOnceAfterTheLastRepeat) {
    for (Case c : {Case{0, 0, 1000}, Case{0, 1, 1000}, Case{0, 3, 3000}, Case{200, 1, 800}, Case{200, 3, 2400},
                   Case{1500, 2, 0}}) {
        World w(kLib);
        auto& root = w.start("root");
        int completions = 0;
        w.stage->makeSound("oneClass")->play(c.offset, c.repeat).onComplete(root, [&] { ++completions; });
        w.stage->advanceMs(10000);
        EXPECT_EQ(completions, 1) << c.offset << "/" << c.repeat;
        auto done = w.logWith("sound.complete");
        // This has to be an ASSERT, because done[0] below needs an element to read.
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0], std::to_string(c.completesAtMs) + " sound.complete ch=1") << c.offset << "/" << c.repeat;
    }
}

TEST(Sound, StoppedChannelsNeverComplete) {
    World w(kLib);
    auto& root = w.start("root");
    auto one = w.stage->makeSound("oneClass");
    int completions = 0;
    auto a = one->play();
    a.onComplete(root, [&] { ++completions; });
    auto b = one->play(0, 9999);
    b.onComplete(root, [&] { ++completions; });
    w.stage->advanceMs(500);
    a.stop();
    a.stop();  // a second stop is harmless
    EXPECT_FALSE(a.playing());
    w.stage->stopAll();
    EXPECT_FALSE(b.playing());
    // Far past the 9999000 ms at which b would have ended by itself, so a completion that was
    // merely delayed would show up.
    w.stage->advanceMs(100000000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(w.logWith("sound.complete").size(), 0u);
    // The second stop of a writes no line, and stopAll writes one line for the whole stage rather
    // than one for each channel.
    EXPECT_EQ(w.logWith("sound.stop"), (std::vector<std::string>{"500 sound.stop ch=1", "500 sound.stopall"}));
    EXPECT_EQ(w.stage->playingChannels(), 0);
}

// Plays "one", then "two" when it ends, then "three".
class Chain : public platform::Clip {
public:
    // Entering frame 1 starts the chain, so starting the clip is enough to set it off.
    explicit Chain(platform::ClipInit init) : Clip(std::move(init)) {
        onFrame(1, [this] { step(0); });
    }
    // Each completion handler calls step with the next index, so the chain moves on through the
    // run loop and not by nested calls. Index 3 is one past the last name and ends it.
    void step(size_t i) {
        static const char* names[] = {"oneClass", "twoClass", "threeClass"};
        if (i == 3) return;
        // Passing the clip as owner keeps the captured this from being used once the clip is
        // dropped.
        stage().makeSound(names[i])->play().onComplete(*this, [this, i] { step(i + 1); });
    }
};

// Each play carries the same time as the completion that caused it: 1000, then 1000 + 300, then
// 1350 for the last end. Channel numbers go on rising and are not reused here.
TEST(Sound, AChainStartsEachSoundOnTheCompletionBefore) {
    World w(kLib);
    w.library.registerClass<Chain>("root");
    w.start("root");
    w.stage->advanceMs(5000);
    EXPECT_EQ(w.log.lines, (std::vector<std::string>{
                               "0 sound.play one offset=0 repeat=0 ch=1", "1000 sound.complete ch=1",
                               "1000 sound.play two offset=0 repeat=0 ch=2", "1300 sound.complete ch=2",
                               "1300 sound.play three offset=0 repeat=0 ch=3", "1350 sound.complete ch=3"}));
}

// At 1100 ms the second sound is under way, from 1000 to 1300. Stopping it means its completion
// never comes, and without that nothing starts the third.
TEST(Sound, StopAllEndsAChainUnderWay) {
    World w(kLib);
    w.library.registerClass<Chain>("root");
    w.start("root");
    w.stage->advanceMs(1100);
    w.stage->stopAll();
    w.stage->advanceMs(5000);
    EXPECT_TRUE(w.logWith("three").empty());
    EXPECT_EQ(w.stage->playingChannels(), 0);
}

// The silent sound starts last but ends at 0 ms, ahead of the two that end together at 300, so
// start order settles ties only.
TEST(Sound, CompletionsAtOneInstantComeInTheOrderThePlaysStarted) {
    World w(kLib);
    auto& root = w.start("root");
    std::vector<std::string> order;
    auto two = w.stage->makeSound("twoClass");
    auto silent = w.stage->makeSound("silentClass");
    two->play(0, 1).onComplete(root, [&] { order.push_back("first"); });
    two->play(0, 1).onComplete(root, [&] { order.push_back("second"); });
    silent->play().onComplete(root, [&] { order.push_back("silent"); });
    EXPECT_TRUE(order.empty()) << "completions come from the run loop, never from inside play";
    w.stage->advanceMs(300);
    EXPECT_EQ(order, (std::vector<std::string>{"silent", "first", "second"}));
}

TEST(Sound, ACompletionOfADroppedOwnerIsNotDelivered) {
    World w(R"({"clips": {"root": {"children": [{"name": "kid", "class": "leaf"}]}, "leaf": {}},
                "sounds": {"oneClass": {"durationMs": 1000}}})");
    auto& root = w.start("root");
    auto& kid = *root.getChildByName("kid");
    bool called = false;
    w.stage->makeSound("oneClass")->play().onComplete(kid, [&] { called = true; });
    root.removeChild(kid);
    w.stage->advanceMs(2000);
    EXPECT_FALSE(called);
    EXPECT_EQ(w.logWith("sound.complete").size(), 1u) << "the sound itself still plays out";
}

// When the audio side refuses, play returns an empty channel on which onComplete and stop do
// nothing. The empty log shows that neither the play nor the stop is recorded.
TEST(Sound, APlayThatCannotStartGivesNoChannel) {
    World w(kLib);
    auto& root = w.start("root");
    w.audio.refuse = true;
    bool called = false;
    auto ch = w.stage->makeSound("oneClass")->play();
    ch.onComplete(root, [&] { called = true; });
    EXPECT_TRUE(ch.empty());
    ch.stop();
    w.stage->advanceMs(2000);
    EXPECT_FALSE(called);
    EXPECT_TRUE(w.log.lines.empty());
}

TEST(Sound, ManyLongLoopsStackWithoutLimit) {
    World w(kLib);
    w.start("root");
    auto one = w.stage->makeSound("oneClass");
    for (int i = 0; i < 500; ++i) one->play(0, 9999);
    EXPECT_EQ(w.stage->playingChannels(), 500);
    w.stage->stopAll();
    EXPECT_EQ(w.stage->playingChannels(), 0);
}

}  // namespace
