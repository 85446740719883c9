// The root's start-up, its three screens, the splash and the legend screen's zoom.
#include <gtest/gtest.h>

#include "root/splash.h"
#include "root_world.h"

namespace {

using root_test::FixtureOptions;
using root_test::RootWorld;

// Runs the root in the small fixture world and checks what start-up leaves behind, how taps on the
// splash lead on, and how the legend screen sets up and zooms its driver. The option builders here
// each take one thing out of the fixture; RootWorld turns the options into a library, and start()
// must come before a test looks up clips, since lookups begin at the stage's root. Tests then move
// time forward by ticks or milliseconds, tap, and read the root's fields and the log. The failure
// cases are a table, run through one parameterised test.
FixtureOptions withAPlainPlayButton() {
    FixtureOptions o;
    o.playButton = false;
    return o;
}
// The name is the one in the bank table, without "Class": RootWorld compares it with the table's
// first column before it appends that ending.
FixtureOptions withoutSound(const std::string& name) {
    FixtureOptions o;
    o.missingSound = name;
    return o;
}
// The entry sound is no bank sound. The fixture's own JSON declares it, so missingSound could not
// take it out.
FixtureOptions withoutEntrySound() {
    FixtureOptions o;
    o.entrySound = false;
    return o;
}

TEST(Root_StartUp, LeavesTheRecordAtItsStartValuesAndBuildsBankAndCatalogue) {
    RootWorld w;
    auto& root = w.start();
    const auto& r = root.riderMember;
    EXPECT_EQ(r.henshinBelt, "decadriver");
    EXPECT_FALSE(r.isHenshin);
    EXPECT_FALSE(r.isFinish);
    EXPECT_EQ(r.unitName, "");
    EXPECT_EQ(r.menuRideEra, "heisei");
    EXPECT_EQ(r.menuSelect, "decade");
    EXPECT_FALSE(r.itemLeft.indriver);
    EXPECT_TRUE(r.itemLeft.name.empty() && r.itemLeft.base.empty() && r.itemLeft.cardType.empty() && r.itemLeft.originType.empty());
    EXPECT_FALSE(r.itemLeft.onlyNameSound || r.itemLeft.henshinSound || r.itemLeft.legendFinalAttackSound);
    EXPECT_TRUE(r.itemOther.cardName.empty() && r.itemOther.originType.empty());
    EXPECT_FALSE(r.itemOther.onlyNameSound || r.itemOther.legendMagnumSound);

    EXPECT_EQ(root.soundBank.size(), 646u);
    EXPECT_EQ(root.BUCKLE.size(), 376u);
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_TRUE(root.existingSymbolInstanceBacksideName.empty());
    // The advert request is the only thing the start-up shows; it fails and is caught silently.
    EXPECT_EQ(w.log.lines, std::vector<std::string>{"0 advert.request cardbelt-banner-top 320x50 top-right"});
}

TEST(Root_StartUp, HoldsTheStartScreenWhileTheSplashPlaysOn) {
    RootWorld w;
    auto& root = w.start();
    w.waitMs(2000);
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_FALSE(root.isPlaying());
    // 2000 ms at 24 frames a second is tick 48, and frame n shows on tick n - 1, hence 49. The
    // root's own playhead stands still while its child's runs.
    EXPECT_EQ(w.at("playButton").currentFrame(), 49);
}

// What each failing step leaves: the steps before it stay, the ones after it never run.
struct FailureCase {
    // Also becomes the test's name, with each character that is not a letter or digit turned into
    // an underscore.
    const char* what;
    FixtureOptions options;
    // Swaps in FailingHookRoot, as no fixture option makes this step fail.
    bool failHook;
    // Whether one http.get has been logged after two seconds.
    bool probeRuns;
    // Counts the sounds made before the failing step, so a break in the middle of the bank leaves
    // a partial number.
    size_t bankSize;
    size_t catalogueSize;
    bool rippleShows;
    // Whether a tap on the first ready tick moves the root to screen 2.
    bool playButtonLeads;
    std::vector<std::string> traces;
};

// Replaces a single start-up step and inherits the rest, so whatever else the test sees is the
// real root's work.
class FailingHookRoot : public root::AppRoot {
public:
    using AppRoot::AppRoot;

protected:
    // The text begins with a colon because the root's trace puts it straight after "Error Click
    // Screen".
    void hookClickRipple() override { throw std::runtime_error(": no screen to listen on"); }
};

class Root_StartUpFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(Root_StartUpFailure, EndsTheStartUpAtTheFailingStepOnly) {
    const FailureCase& c = GetParam();
    RootWorld w(c.options);
    if (c.failHook) {
        // Must happen before start(), which builds the root by this name. The class derives from
        // AppRoot, so the cast in RootWorld::root() still holds.
        w.library.registerClass<FailingHookRoot>("AppRoot");
    }
    auto& root = w.start();
    // The record and the advert request are expected whatever fails, because they come before
    // every step that the cases break.
    EXPECT_EQ(root.riderMember.henshinBelt, "decadriver");
    EXPECT_EQ(w.events("advert.request").size(), 1u);
    EXPECT_EQ(root.soundBank.size(), c.bankSize);
    EXPECT_EQ(root.BUCKLE.size(), c.catalogueSize);
    EXPECT_FALSE(root.isPlaying());

    w.waitMs(2000);
    EXPECT_EQ(w.events("http.get").size(), c.probeRuns ? 1u : 0u);
    // Frame n shows on tick n - 1, so this is the first tick on which a splash lets a tap through.
    // An earlier tap would leave screen 1 in every case and tell them apart no longer.
    w.waitForTick(root::Splash::readyFrame - 1);
    w.stage->tapOn(w.at("playButton"));
    EXPECT_EQ(root.currentFrame(), c.playButtonLeads ? 2 : 1);
    EXPECT_EQ(w.ripples().size(), c.rippleShows ? 1u : 0u);
    EXPECT_EQ(w.events("trace "), c.traces);
}

// The cases differ in reach: a plain play button costs the probe, the ripple, both tables and the
// tap; a failing hook costs the ripple alone and leaves a trace; a missing sound cuts the bank
// short and drops the catalogue.
INSTANTIATE_TEST_SUITE_P(
    Steps, Root_StartUpFailure,
    testing::Values(
        FailureCase{"nothing fails", FixtureOptions{}, false, true, 646, 376, true, true, {}},
        FailureCase{"the play button is no splash", withAPlainPlayButton(), false, false, 0, 0, false, false, {}},
        FailureCase{"the ripple cannot be hooked", FixtureOptions{}, true, true, 646, 376, false, true,
                    {"trace Error Click Screen: no screen to listen on"}},
        // The 100th sound of the bank table has no asset: 99 sounds made, no catalogue.
        FailureCase{"a bank sound without an asset", withoutSound("ridecardNishikiNameSound"), false, true, 99, 0, true, true, {}}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "nothing fails" becomes "nothing_fails".
        std::string n = info.param.what;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Root_StartUp, MissingBankSoundIsNamedInTheErrorLine) {
    RootWorld w(withoutSound("ridecardNishikiNameSound"));
    w.start();
    EXPECT_EQ(w.events("error"), std::vector<std::string>{"error no asset named \"ridecardNishikiNameSoundClass\""});
}

// ------------------------------------------------------------------ splash and play button

// The splash shows frame n on tick n - 1. Frame 123's script sends it back to 84 on the tick
// that enters 123, so from tick 122 on the loop shows 84..122.
int splashFrameOnTick(int tick) { return tick < 122 ? tick + 1 : 84 + (tick - 122) % 39; }

TEST(Root_Splash, IsReadyFromFrame84InEveryPassOfItsLoop) {
    RootWorld w;
    w.start();
    auto& splash = w.at<root::Splash>("playButton");
    struct Step {
        int tick;
        bool ready;
    };
    // The ticks sit on the edges: 82 shows frame 83, 83 shows 84, 121 shows 122, 122 turns back to
    // 84, 160 shows 122 again (84 + 38) and 161 turns once more. They must rise, as one world runs
    // through them.
    for (Step s : {Step{0, false}, Step{82, false}, Step{83, true}, Step{121, true}, Step{122, true}, Step{160, true},
                   Step{161, true}}) {
        w.waitForTick(s.tick);
        EXPECT_EQ(splash.currentFrame(), splashFrameOnTick(s.tick)) << "tick " << s.tick;
        EXPECT_EQ(splash.isReady, s.ready) << "tick " << s.tick;
        EXPECT_TRUE(splash.isPlaying());
    }
}

TEST(Root_PlayButton, LeadsToTheMainScreenOnlyOnceTheSplashIsReady) {
    struct Case {
        int tick;  // when the tap lands
        int screen;
    };
    // Frames 1 and 83 (intro), 84 (first ready frame), the loop's turn, and a later pass.
    for (Case c : {Case{0, 1}, Case{82, 1}, Case{83, 2}, Case{122, 2}, Case{200, 2}}) {
        // A new world for each case, because a tap that leads on removes the play button.
        RootWorld w;
        auto& root = w.start();
        w.waitForTick(c.tick);
        w.stage->tapOn(w.at("playButton"));
        EXPECT_EQ(root.currentFrame(), c.screen) << "tap on tick " << c.tick;
        EXPECT_FALSE(root.isPlaying());
        EXPECT_EQ(w.ripples().size(), 1u) << "every tap shows a ripple";
    }
}

TEST(Root_PlayButton, MainScreenEntryStepsRunOnceAndLaterTapsChangeNoScreen) {
    RootWorld w;
    auto& root = w.start();
    root.riderMember.unitName = "ktouch";
    w.waitForTick(90);
    w.tapAt({300, 250});  // on the splash
    EXPECT_EQ(root.currentFrame(), 2);
    EXPECT_EQ(root.riderMember.unitName, "");
    EXPECT_EQ(root.existingSymbolInstanceBacksideName, "backside_kamenrider");
    EXPECT_FALSE(w.has("playButton"));

    // Marker values: if the entry steps ran a second time they would put back the empty unit name
    // and "backside_kamenrider".
    root.riderMember.unitName = "kamenriser";
    root.existingSymbolInstanceBacksideName = "changed";
    w.tapAt({300, 250});  // where the splash stood
    w.waitMs(1000);
    EXPECT_EQ(root.currentFrame(), 2);
    EXPECT_EQ(root.riderMember.unitName, "kamenriser");
    EXPECT_EQ(root.existingSymbolInstanceBacksideName, "changed");
}

TEST(Root_PlayButton, TheLeadingTapMakesItsRippleOnTopOfTheMainScreen) {
    RootWorld w;
    auto& root = w.start();
    w.waitForTick(83);
    w.stage->tapOn(w.at("playButton"));
    ASSERT_EQ(root.currentFrame(), 2);
    // The last child is drawn on top, so the clips that the screen change brings in must not end
    // up above the ripple.
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1)->name, "symClick");
}

// ------------------------------------------------------------------ legend screen and zoom

TEST(Root_LegendScreen, EntryStepsSetTheMenuHideTheToggleAndPlayTheEntrySoundOnce) {
    RootWorld w;
    auto& root = w.start();
    // These values fall into two groups: the unit name and the zoom flag must be reset by the
    // entry, while belt, henshin state and left item must survive it.
    root.riderMember.unitName = "ktouch21";
    root.riderMember.henshinBelt = "diend";
    root.riderMember.isHenshin = true;
    root.riderMember.itemLeft.name = "kuuga";
    root.isZoomDriver = true;
    root.gotoAndStop(3);

    EXPECT_EQ(root.riderMember.unitName, "");
    EXPECT_EQ(root.riderMember.menuSelect, "legend");
    EXPECT_EQ(root.riderMember.henshinBelt, "diend");
    EXPECT_TRUE(root.riderMember.isHenshin);
    EXPECT_EQ(root.riderMember.itemLeft.name, "kuuga");
    EXPECT_FALSE(w.at("ktouchZoom").visible);
    EXPECT_FALSE(root.isZoomDriver);
    ASSERT_TRUE(root.legendDriverSound);
    EXPECT_EQ(w.events("sound.play"), std::vector<std::string>{"sound.play legendDriverSound offset=0 repeat=0 ch=1"});

    // The hidden toggle takes no taps: a tap where it is drawn reaches what is beneath.
    platform::Matrix before = w.at("areaDecadriver").matrix;
    EXPECT_FALSE(w.stage->tapOn(w.at("ktouchZoom")));
    // The toggle's drawing covers 160 by 140 from (1840, 1340), so this point would switch the
    // zoom if the hidden clip took part in hit testing.
    w.tapAt({1900, 1400});
    EXPECT_FALSE(root.isZoomDriver);
    EXPECT_EQ(w.at("areaDecadriver").matrix, before);
    EXPECT_EQ(w.at("ktouchZoom").currentFrame(), 1);
}

TEST(Root_LegendScreen, EachEntryMakesANewEntrySound) {
    RootWorld w;
    auto& root = w.start();
    root.gotoAndStop(3);
    platform::SoundPtr first = root.legendDriverSound;
    // Leaving for screen 2 and coming back makes the entry steps run again.
    root.gotoAndStop(2);
    root.gotoAndStop(3);
    EXPECT_NE(root.legendDriverSound, first);
    EXPECT_EQ(w.events("sound.play legendDriverSound").size(), 2u);
}

TEST(Root_LegendScreen, WithoutTheEntrySoundTheZoomIsNeverWired) {
    RootWorld w(withoutEntrySound());
    auto& root = w.start();
    root.isZoomDriver = true;
    root.gotoAndStop(3);
    EXPECT_FALSE(w.at("ktouchZoom").visible);
    EXPECT_TRUE(root.isZoomDriver) << "the steps after the sound do not run";
    // Shown by hand, since a hidden toggle refuses taps anyway and the checks below would then
    // prove nothing about the wiring.
    w.at("ktouchZoom").visible = true;
    w.stage->tapOn(w.at("ktouchZoom"));
    EXPECT_FALSE(root.orig.has_value());
    EXPECT_EQ(w.at("ktouchZoom").currentFrame(), 1);
}

TEST(Root_Zoom, ThreeTapsZoomInOutAndInAgainAboutTheFixedPoint) {
    RootWorld w;
    auto& root = w.start();
    root.gotoAndStop(3);
    auto& toggle = w.at("ktouchZoom");
    auto& driver = w.at("areaDecadriver");
    auto& weapon = w.at("areaLegendWeapon");
    toggle.visible = true;  // nothing in the application shows it; the test does
    const platform::Matrix resting = driver.matrix;
    // The driver-local point that stands on (1020, 1100) of the root before any zoom.
    const platform::Point onDriver = resting.inverted().apply(root::AppRoot::zoomPoint);

    w.stage->tapOn(toggle);
    ASSERT_TRUE(root.orig.has_value());
    EXPECT_EQ(*root.orig, resting);
    const platform::Matrix zoomed = driver.matrix;
    EXPECT_EQ(zoomed.a, 2);
    EXPECT_EQ(zoomed.d, 2);
    // The driver rests at (524, 400), so the fixed point is (496, 700) in its own space. Doubling
    // about (1020, 1100) moves it to (28, -300), and 2 * 496 + 28 is 1020 again, as 2 * 700 - 300
    // is 1100.
    EXPECT_EQ(driver.matrix.apply(onDriver), root::AppRoot::zoomPoint);
    EXPECT_TRUE(root.isZoomDriver);
    EXPECT_FALSE(weapon.visible);
    EXPECT_EQ(toggle.currentLabel(), "active");

    w.stage->tapOn(toggle);
    EXPECT_EQ(driver.matrix, resting);
    EXPECT_FALSE(root.isZoomDriver);
    EXPECT_TRUE(weapon.visible);
    EXPECT_EQ(toggle.currentLabel(), "none");

    w.stage->tapOn(toggle);
    EXPECT_EQ(driver.matrix, zoomed);
    EXPECT_TRUE(root.isZoomDriver);
    EXPECT_EQ(*root.orig, resting);
}

TEST(Root_Zoom, ScaleAroundPointAlwaysStartsFromTheOneRecording) {
    RootWorld w;
    auto& root = w.start();
    platform::Clip& a = w.at("areaNetwork");
    a.matrix = {1, 0, 0, 1, 100, 40};
    const platform::Matrix recorded = a.matrix;
    struct Case {
        platform::Point p;
        double f;
        platform::Matrix expected;
    };
    // Each expectation is the recording followed by shift -P, scale f, shift P.
    const Case cases[] = {
        {{1020, 1100}, 2, {2, 0, 0, 2, 200 - 1020, 80 - 1100}},
        {{0, 0}, 3, {3, 0, 0, 3, 300, 120}},
        {{50, 50}, 0.5, {0.5, 0, 0, 0.5, 75, 45}},
        {{1020, 1100}, 1, recorded},
        {{-7.25, 3.5}, 1, recorded},
    };
    // The calls follow each other on one clip, so building on the last result would show: the
    // second case would give a scale of 6, not 3. In the first, x is (100 - 1020) * 2 + 1020 =
    // -820.
    for (const Case& c : cases) {
        root.scaleAroundPoint(a, c.p, c.f);
        EXPECT_EQ(a.matrix, c.expected) << "about (" << c.p.x << "," << c.p.y << ") by " << c.f;
    }
    // The recording was taken once, at the first call; another clip does not replace it.
    platform::Clip& b = w.at("playButton");
    // A position of its own makes the difference visible: with factor 1 the clip must land on the
    // recorded (100, 40), not stay at (5, 5).
    b.matrix = platform::Matrix::translation(5, 5);
    root.scaleAroundPoint(b, {0, 0}, 1);
    EXPECT_EQ(b.matrix, recorded);
}

}  // namespace
