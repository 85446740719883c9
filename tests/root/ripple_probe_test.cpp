// The click ripple, the connectivity probe and its no-network notice.
#include <gtest/gtest.h>

#include "root/settings.h"
#include "root_world.h"

namespace {

using root_test::FixtureOptions;
using root_test::RootWorld;

TEST(Root_Ripple, EachTapShowsItsOwnRippleFor400Ms) {
    RootWorld w;
    w.start();
    // The taps fall at 0, 100 and 200 ms, so the ripples must go at 400, 500 and 600 ms. Each
    // needs its own timer and has to remove its own clip: one shared timer would take them away
    // together or too late.
    w.tapAt({10, 20});
    w.waitMs(100);
    w.tapAt({300, 250});  // on the splash
    w.waitMs(100);
    w.tapAt({2000, 1500});
    EXPECT_EQ(w.ripples(), (std::vector<std::string>{"10,20", "300,250", "2000,1500"}));
    w.waitMs(199);  // 399 ms after the first tap
    EXPECT_EQ(w.ripples().size(), 3u);
    w.waitMs(1);
    EXPECT_EQ(w.ripples(), (std::vector<std::string>{"300,250", "2000,1500"}));
    w.waitMs(100);
    EXPECT_EQ(w.ripples(), (std::vector<std::string>{"2000,1500"}));
    w.waitMs(100);  // 600 ms after the first tap
    EXPECT_TRUE(w.ripples().empty());
    // A ripple that could not be made or removed leaves a trace line, so an empty list shows that
    // all three went the normal way.
    EXPECT_TRUE(w.events("trace").empty());
}

TEST(Root_Ripple, StandsAboveEveryChildAndTakesNoInput) {
    RootWorld w;
    auto& root = w.start();
    w.stage->tapOn(w.at("areaNetwork"));  // a tap on a clip ripples too, on top of everything
    // The last child is drawn on top, so the ripple has to be added after everything the root
    // already holds.
    auto* top = root.getChildAt(root.numChildren() - 1);
    EXPECT_EQ(top->name, "symClick");
    EXPECT_FALSE(top->mouseEnabled);
    EXPECT_FALSE(top->mouseChildren);
}

TEST(Root_Ripple, AQuickSecondTapOnTheSameSpotReachesTheControlBeneath) {
    RootWorld w;
    auto& root = w.start();
    // At tick 80 the intro still runs, so the first tap makes a ripple and leaves the root on
    // frame 1. The second tap, three ticks later on the same spot, must move it to frame 2
    // although that ripple lies above the splash.
    w.waitForTick(80);
    w.tapAt({150, 150});
    ASSERT_EQ(root.currentFrame(), 1) << "the intro is still running";
    ASSERT_EQ(w.ripples(), std::vector<std::string>{"150,150"});
    w.waitForTick(83);  // 125 ms later, the ripple still on show over the splash
    w.tapAt({150, 150});
    EXPECT_EQ(root.currentFrame(), 2) << "the splash got the tap, not the ripple";
    EXPECT_EQ(w.ripples(), (std::vector<std::string>{"150,150", "150,150"}));

    // Fetched after the splash has let go, on frame 2. The two taps that follow are 50 ms apart,
    // well inside the 400 ms of the first ripple, and the belt has to count both.
    auto& belt = w.at("areaHenshinBelt");
    int beltTaps = 0;
    belt.onTap([&](platform::PointerEvent&) { ++beltTaps; });
    w.tapAt({400, 300});
    w.waitMs(50);
    w.tapAt({400, 300});
    EXPECT_EQ(beltTaps, 2);
}

TEST(Root_Ripple, DebugLinesNameWhatFailed) {
    struct Case {
        const char* what;
        bool rippleClass;
        bool moveRippleAway;
        std::vector<std::string> traces;
    };
    const Case cases[] = {
        {"no ripple clip in the library", false, false, {"trace Error onClickStageno asset named \"symClick\""}},
        {"the ripple was taken off the root before its time", true, true, {"trace Error onClickStage.: symClick is not its child"}},
        {"nothing fails", true, false, {}},
    };
    for (const Case& c : cases) {
        FixtureOptions o;
        o.ripple = c.rippleClass;
        RootWorld w(o);
        auto& root = w.start();
        w.tapAt({10, 10});
        // The ripple is the root's last child right after the tap. Adding it to another container
        // takes it off the root, so the removal due at 400 ms no longer finds it there and must
        // end in a trace line, not an exception.
        if (c.moveRippleAway) w.at<platform::Container>("areaNetwork").addChild(root.getChildAt(root.numChildren() - 1)->shared_from_this());
        w.waitMs(400);
        EXPECT_EQ(w.events("trace"), c.traces) << c.what;
        EXPECT_TRUE(w.ripples().empty()) << c.what;
    }
}

// ------------------------------------------------------------------ probe

TEST(Root_Probe, SendsEveryFourSecondsFrom2000MsAndListensUntilTheNextTick) {
    // The probe changes state every 2000 ms: it sends and listens from 2000, stops listening at
    // 4000 and sends again at 6000. The steps of 1999 and 1 ms pin the first change to the exact
    // millisecond.
    RootWorld w;
    auto& root = w.start();
    EXPECT_FALSE(root.isConnectNetwork);
    EXPECT_EQ(root.url, root::settings::probeAddress);
    EXPECT_EQ(root.urlRequest, root.url);
    w.waitMs(1999);
    EXPECT_TRUE(w.events("http").empty());
    w.waitMs(1);
    EXPECT_TRUE(root.isConnectNetwork);
    w.waitMs(2000);
    EXPECT_FALSE(root.isConnectNetwork);
    // Brings the clock to exactly 10000 ms, so that the third request is just included.
    w.waitMs(10000 - 4000);
    std::vector<std::string> gets;
    // A log line starts with its time and a space, so cutting at the first space leaves the moment
    // of the request.
    for (const auto& l : w.log.lines)
        if (l.find("http.get") != std::string::npos) gets.push_back(l.substr(0, l.find(' ')));
    EXPECT_EQ(gets, (std::vector<std::string>{"2000", "6000", "10000"}));
    EXPECT_TRUE(w.events("http.close").empty()) << "the probe never cancels";
}

TEST(Root_Probe, TheNoticeFollowsOnlyTheAnswersHeardInTheirWindow) {
    struct Answer {
        bool ok;
        int64_t delayMs;  // after the request, which goes out at 2000 + 4000 k
        const char* noticeAfter;
    };
    struct Case {
        const char* what;
        std::vector<Answer> answers;
    };
    // The delays sit on the edges of the window: 1999 ms is the last moment that still counts,
    // while an answer after 2000 ms comes as the listening stops and is ignored. Ignored answers
    // keep the earlier label, whether that was "active" or "none".
    const Case cases[] = {
        {"offline from launch", {{false, 0, "active"}, {false, 100, "active"}}},
        {"online", {{true, 0, "none"}, {true, 1999, "none"}}},
        {"offline, then online again", {{false, 10, "active"}, {true, 10, "none"}, {false, 10, "active"}}},
        // Answered after the window closes: the notice stays as it was.
        {"late answers are ignored", {{false, 0, "active"}, {true, 2000, "active"}, {true, 3000, "active"}, {true, 0, "none"}}},
        {"an unheard failure leaves the first frame", {{false, 2500, "none"}}},
    };
    for (const Case& c : cases) {
        RootWorld w;
        w.start();
        auto& notice = w.at("areaNetwork");
        // Shifts every check to 5000 + 4000 k ms, between the end of one window and the next
        // request, so the label read belongs to the answer just scripted.
        w.waitMs(1000);
        for (const Answer& a : c.answers) {
            // The answer has to be scripted before the wait, as the request goes out during it.
            w.http.script(a.ok, a.delayMs);
            w.waitMs(4000);  // the request goes out halfway through and its window ends with this wait
            EXPECT_EQ(notice.currentLabel(), a.noticeAfter) << c.what << ", answer " << (a.ok ? "ok" : "fail") << " after " << a.delayMs << " ms";
        }
    }
}

TEST(Root_Probe, WithoutTheNoticeTheAnswerHandlerEndsAlone) {
    RootWorld w;
    auto& root = w.start();
    // With the notice gone, the handler of the first answer has nothing to switch and ends in one
    // logged error. The timer must survive that: the wait up to 6000 ms has to bring the second
    // request.
    root.removeChild(w.at("areaNetwork"));
    w.waitMs(2000);
    EXPECT_EQ(w.events("error").size(), 1u);
    w.waitMs(4000);
    EXPECT_EQ(w.events("http.get").size(), 2u) << "the probe goes on";
}

}  // namespace
