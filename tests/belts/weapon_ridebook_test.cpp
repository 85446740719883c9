// The ridebook weapon: the mode taps switch gun and sword mode and play the runs of the body, the
// lever and the blade part; the lever plays the attack of the mode; nothing of it stops a sound;
// each showing of the weapon starts afresh in gun mode.
#include <gtest/gtest.h>

#include "belts/register.h"
#include "belts/sound_chain.h"
#include "belts/weapon_ridebook.h"
#include "belts_world.h"
#include "platform/errors.h"

namespace belts_test {
namespace {

// Path of the control clip from the root; the tests append a dot and a child's name to it.
constexpr const char* kControls = "areaLegendWeapon.ridebook.controls";

// The item chooser's weapon pick and the weapon icon's removal, as they reach the weapon area.
void showRidebook(World& w) { w.stage->event([&] { w.at("areaLegendWeapon").gotoAndStop("ridebook"); }); }
// The "none" frame places no weapon, so the whole ridebook is dropped and a later showing makes a
// new one.
void takeRidebookAway(World& w) { w.stage->event([&] { w.at("areaLegendWeapon").gotoAndStop("none"); }); }

// This and the two helpers below look the clip up at each call. Do not keep their references
// across takeRidebookAway, since the objects behind them are gone by then.
belts::RidebookControls& controls(World& w) { return w.at<belts::RidebookControls>(kControls); }
platform::Clip& body(World& w) { return w.at("areaLegendWeapon.ridebook"); }
platform::Clip& bladeButton(World& w) { return w.at(std::string(kControls) + ".areaBlade.areaBlade.bladeButton"); }

// One row: a number of mode taps, then the mode, the resting frames and the lever's sound they
// must lead to.
struct AfterModeTaps {
    int taps;
    bool gunMode;
    // Frames once the runs have ended: weapon body, lever, blade part, blade button.
    int body, lever, blade, button;
    const char* attack;
};

class Ridebook_Mode : public ::testing::TestWithParam<AfterModeTaps> {};

// Taps the mode button as often as the row says, checking all four clips at each tap and again at
// rest, and then pulls the lever once to see that it follows the mode without changing anything.
TEST_P(Ridebook_Mode, TheRunsOfTheThreeClipsAndTheLeverFollowTheMode) {
    const AfterModeTaps& t = GetParam();
    World w;
    showRidebook(w);
    w.waitMs(100);
    for (int n = 0; n < t.taps; ++n) {
        size_t m = w.mark();
        ASSERT_TRUE(w.tap(std::string(kControls) + ".changeMode"));
        std::vector<std::string> lines = w.since(m);
        // The single line is the start sound, so a stop line or a second sound would fail here.
        ASSERT_EQ(lines.size(), 1u) << "a mode tap stops nothing";
        EXPECT_NE(lines[0].find(" sound.play ridebookStartSound offset=0 repeat=0 "), std::string::npos) << lines[0];
        // Every run starts at once, from the label of the mode being left.
        const char* run = n % 2 == 0 ? "active" : "unactive";
        // Taps 1 and 3 leave gun mode and play "active"; tap 2 leaves sword mode and plays
        // "unactive". All four clips must already be running before any time passes.
        for (platform::Clip* clip : {&body(w), &controls(w).leverButton(), &controls(w).areaBlade(), &bladeButton(w)}) {
            EXPECT_EQ(clip->currentLabel(), run) << clip->className();
            EXPECT_TRUE(clip->isPlaying()) << clip->className();
        }
        // Lets the runs end, so that the next tap starts from resting clips.
        w.waitMs(1000);
    }
    EXPECT_EQ(controls(w).isGunMode, t.gunMode);
    // An even number of taps need not bring back the untouched frames. After two taps the body
    // rests on 9 and the lever on 7, though both began on 1; only the blade part returns to 1.
    EXPECT_EQ(body(w).currentFrame(), t.body);
    EXPECT_EQ(controls(w).leverButton().currentFrame(), t.lever);
    EXPECT_EQ(controls(w).areaBlade().currentFrame(), t.blade);
    EXPECT_EQ(bladeButton(w).currentFrame(), t.button);
    for (platform::Clip* clip : {&body(w), &controls(w).leverButton(), &controls(w).areaBlade(), &bladeButton(w)})
        EXPECT_FALSE(clip->isPlaying()) << clip->className();

    size_t m = w.mark();
    // Kept to show that the lever neither replaces the weapon body nor moves it from its frame.
    auto* before = &body(w);
    int bodyFrame = before->currentFrame();
    ASSERT_TRUE(w.tap(std::string(kControls) + ".leverButton"));
    EXPECT_EQ(w.playedSince(m), std::vector<std::string>{t.attack});
    EXPECT_EQ(w.since(m).size(), 1u) << "the lever stops nothing";
    EXPECT_EQ(&body(w), before);
    EXPECT_EQ(body(w).currentFrame(), bodyFrame) << "the lever plays no run";
    EXPECT_FALSE(controls(w).leverButton().isPlaying());
    EXPECT_EQ(controls(w).isGunMode, t.gunMode);
}

// Rows 1 and 3 agree in every frame, so a second round of folding and unfolding ends where the
// first did. Row 0 covers the weapon as first shown, with no run played.
INSTANTIATE_TEST_SUITE_P(Cases, Ridebook_Mode,
                         ::testing::Values(AfterModeTaps{0, true, 1, 1, 1, 1, "ridebookGunAttackSound"},
                                           AfterModeTaps{1, false, 5, 4, 6, 4, "ridebookSlashAttackSound"},
                                           AfterModeTaps{2, true, 9, 7, 1, 7, "ridebookGunAttackSound"},
                                           AfterModeTaps{3, false, 5, 4, 6, 4, "ridebookSlashAttackSound"}));

// The other clips end their return run on a later frame, but this one passes its last frame and
// stops on the first. The clip is followed frame by frame, because the resting frame alone would
// not show how it got there.
TEST(Ridebook, TheFoldingRunOfTheBladePartWrapsToItsFirstFrameAndStopsThere) {
    World w;
    showRidebook(w);
    w.tap(std::string(kControls) + ".changeMode");
    w.waitMs(1000);
    w.tap(std::string(kControls) + ".changeMode");
    platform::Clip& blade = controls(w).areaBlade();
    // Frame 7 is where the folding run begins, read right after the tap.
    EXPECT_EQ(blade.currentFrame(), 7);
    int last = blade.totalFrames();
    bool reachedLast = false;
    // The bound of twice the clip's length keeps the test from hanging on a clip that never stops;
    // the isPlaying check below then fails instead.
    for (int tick = 0; tick < 2 * last && blade.isPlaying(); ++tick) {
        // Integer division gives 41, plus 1 is 42 ms, just over the 41.67 ms of one frame at 24 a
        // second. Each step therefore moves about one frame, and the last frame is not jumped
        // over.
        w.waitMs(1000 / 24 + 1);
        reachedLast = reachedLast || blade.currentFrame() == last;
    }
    // Without this, a clip sent straight back to frame 1 would pass as well.
    EXPECT_TRUE(reachedLast);
    EXPECT_EQ(blade.currentFrame(), 1);
    EXPECT_FALSE(blade.isPlaying());
    EXPECT_TRUE(controls(w).isGunMode);
}

TEST(Ridebook, ModeAndLeverPlayOverWhatIsPlayingAndStopNothing) {
    World w;
    showRidebook(w);
    // A long loop is started first, so there is something a wrong stop would silence. The mark
    // comes after it, which keeps it out of the list below.
    w.root().commonSound("decadriverLoopSound")->play(0, belts::kStandbyRepeats);
    size_t m = w.mark();
    // No time passes between the taps, so each lever pull must already follow the mode set just
    // before it: slash after the first change, gun after the second.
    for (const char* control : {"changeMode", "leverButton", "changeMode", "leverButton"})
        ASSERT_TRUE(w.tap(std::string(kControls) + "." + control));
    EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"ridebookStartSound", "ridebookSlashAttackSound",
                                                          "ridebookStartSound", "ridebookGunAttackSound"}));
    EXPECT_EQ(w.since(m).size(), 4u) << "no stop line";
    // The loop and the four sounds of the taps all still play: 1 + 4 = 5.
    EXPECT_EQ(w.stage->playingChannels(), 5);
}

// Leaves the weapon in sword mode before taking it away, since a weapon still in gun mode could
// not show whether the state was reset.
TEST(Ridebook, EachShowingStartsAfreshInGunMode) {
    World w;
    showRidebook(w);
    w.tap(std::string(kControls) + ".changeMode");
    w.waitMs(1000);
    ASSERT_FALSE(controls(w).isGunMode);
    // A weak pointer does not keep the object alive, so its expiry proves that nothing else holds
    // the old controls.
    std::weak_ptr<platform::DisplayObject> first = controls(w).weak_from_this();
    takeRidebookAway(w);
    EXPECT_EQ(w.at("areaLegendWeapon").getChildByName("ridebook"), nullptr);
    EXPECT_TRUE(first.expired());
    showRidebook(w);
    EXPECT_TRUE(controls(w).isGunMode);
    // The controls' pointer to their weapon must lead to the newly placed body, not to the one
    // dropped with the first showing.
    EXPECT_EQ(controls(w).ridebook, &body(w));
    EXPECT_EQ(body(w).currentFrame(), 1);
    EXPECT_EQ(controls(w).areaBlade().currentFrame(), 1);
    size_t m = w.mark();
    w.tap(std::string(kControls) + ".leverButton");
    EXPECT_EQ(w.playedSince(m), std::vector<std::string>{"ridebookGunAttackSound"});
}

TEST(Ridebook, TakenAwayDuringItsRunsItLeavesNothingBehind) {
    World w;
    showRidebook(w);
    w.tap(std::string(kControls) + ".changeMode");
    // Short enough that the runs and the start sound are still going when the weapon is removed.
    w.waitMs(60);
    takeRidebookAway(w);
    // Gives whatever was left running the time to act on the removed weapon before the counts are
    // read.
    w.waitMs(2000);
    EXPECT_EQ(w.stage->droppedReaches(), 0);
    EXPECT_EQ(w.at("areaLegendWeapon").numChildren(), 0);
}

// A library whose weapon data lacks a label or a child the weapons play is refused at start, with
// the file and the class named.
struct BadWeaponData {
    // Names the case in test output and in the failure message.
    const char* what;
    // JSON class entries added to the shared good ones. Each row must supply "lever", which the
    // good part uses but does not define.
    const char* clips;
    // A part of the expected error text, not the whole of it.
    const char* message;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const BadWeaponData& b, std::ostream* os) { *os << b.what; }

class Weapons_BadData : public ::testing::TestWithParam<BadWeaponData> {};

TEST_P(Weapons_BadData, IsRefusedAtStartNamingTheClass) {
    // The weapons' classes as shipped in shape, reduced to what their behaviours look at.
    std::string good = R"("Symbol17": {"children": [{"name": "changeMode", "class": "plain"},
                                     {"name": "leverButton", "class": "lever"}, {"name": "areaBlade", "class": "Symbol21"}]},
        "Symbol21": {"frames": 10, "labels": {"active": 2, "unactive": 7}, "stops": [1, 6],
                     "children": [{"name": "areaBlade", "class": "holder"}]},
        "holder": {"children": [{"name": "bladeButton", "class": "lever"}]},
        "plain": {})";
    test_support::HeadlessApp app;
    belts::registerBehaviours(app.library);
    // Loading stands outside the try block: the text must be accepted here, and the refusal must
    // come when the stage opens. An exception thrown at this point would fail the test.
    app.library.loadString(std::string(R"({"clips": {)") + good + "," + GetParam().clips + "}}", "weapons_fixture.json");
    try {
        // Only a LibraryError counts as the refusal; if the stage opens, the next line reports the
        // failure.
        app.openStage();
        ADD_FAILURE() << GetParam().what << " was accepted";
    } catch (const platform::LibraryError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("weapons_fixture.json"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().message), std::string::npos) << m;
    }
}

// Each row is wrong in one thing only, so the message can be tied to it. The second row has four
// of the weapon's five children; the third has all five, but its activeButton uses "plain", which
// has no labels.
INSTANTIATE_TEST_SUITE_P(
    Cases, Weapons_BadData,
    ::testing::Values(
        BadWeaponData{"a lever without its sword run", R"("lever": {"frames": 2, "labels": {"unactive": 2}})",
                      "class lever has no label \"active\""},
        BadWeaponData{"a legend weapon without its summon button",
                      R"("lever": {"frames": 3, "labels": {"active": 2, "unactive": 3}},
                         "Sym_legendMagnum": {"children": [{"name": "gearButton", "class": "lever"},
                            {"name": "rotateButton", "class": "lever"}, {"name": "activeButton", "class": "lever"},
                            {"name": "overActiveButton", "class": "plain"}]})",
                      "places no child \"summonButton\""},
        BadWeaponData{"a drawn trigger without its run",
                      R"("lever": {"frames": 3, "labels": {"active": 2, "unactive": 3}},
                         "Sym_legendMagnum": {"children": [{"name": "gearButton", "class": "lever"},
                            {"name": "rotateButton", "class": "lever"}, {"name": "activeButton", "class": "plain"},
                            {"name": "overActiveButton", "class": "plain"}, {"name": "summonButton", "class": "plain"}]})",
                      "class plain has no label \"active\""}));

}  // namespace
}  // namespace belts_test
