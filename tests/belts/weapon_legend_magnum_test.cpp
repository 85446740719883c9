// The legend weapon on the legend screen: its start sound at each showing, its taps per charged
// state, the charge loop, and the summon that puts the card menu panel on its summoned frame,
// where the panel covers nothing of the screen.
#include <gtest/gtest.h>

#include "belts/weapon_legend_magnum.h"
#include "belts_world.h"

namespace belts_test {
namespace {

void enterLegendScreen(World& w) { w.stage->event([&] { w.root().gotoAndStop(3); }); }

belts::LegendMagnum& magnum(World& w) { return w.at<belts::LegendMagnum>("legendMagnum"); }

// The weapon's own sounds after a tap, in order, with whether all sound was stopped first.
struct TapCase {
    const char* button;
    bool chargedBefore;
    bool stopsAll;
    std::vector<std::string> played;
    bool chargedAfter;
    const char* run;  // the child that plays from "active", or null
};

void PrintTo(const TapCase& t, std::ostream* os) { *os << t.button << (t.chargedBefore ? " charged" : " not charged"); }

class LegendMagnum_Tap : public ::testing::TestWithParam<TapCase> {};

TEST_P(LegendMagnum_Tap, PlaysAndChangesStateAsTheChargeStands) {
    const TapCase& t = GetParam();
    World w;
    enterLegendScreen(w);
    w.waitMs(3000);
    if (t.chargedBefore) {
        w.tap("legendMagnum.rotateButton");
        w.waitMs(1300);  // the charge sound has given way to its loop
        ASSERT_EQ(w.stage->playingChannels(), 1);
    }
    ASSERT_EQ(magnum(w).isFinish, t.chargedBefore);
    int playingBefore = w.stage->playingChannels();
    auto* panel = &w.at("areaMenuList");
    std::string panelBefore = panel->currentLabel();
    size_t m = w.mark();
    ASSERT_TRUE(w.tap(std::string("legendMagnum.") + t.button));
    std::vector<std::string> lines = w.since(m);
    EXPECT_EQ(!lines.empty() && lines.front().find(" sound.stopall") != std::string::npos, t.stopsAll);
    EXPECT_EQ(w.playedSince(m), t.played);
    EXPECT_EQ(lines.size(), t.played.size() + (t.stopsAll ? 1 : 0));
    if (!t.stopsAll) {
        EXPECT_EQ(w.stage->playingChannels(), playingBefore + static_cast<int>(t.played.size()));
    }
    EXPECT_EQ(magnum(w).isFinish, t.chargedAfter);
    EXPECT_FALSE(w.rider().isFinish) << "the shared record's flag is not the weapon's";
    for (const char* child : {"gearButton", "rotateButton", "activeButton"}) {
        auto& clip = w.at(std::string("legendMagnum.") + child);
        bool runs = t.run && std::string(t.run) == child;
        EXPECT_EQ(clip.currentLabel() == "active" && clip.isPlaying(), runs) << child;
    }
    bool summon = std::string(t.button) == "summonButton";
    EXPECT_EQ(panel->currentLabel(), summon ? "insect" : panelBefore);
    // Once the runs are over the charge button shows the charge: lit on its last frame while
    // charged, on its first frame otherwise.
    w.waitMs(1000);
    auto& charge = w.at("legendMagnum.rotateButton");
    EXPECT_EQ(charge.currentFrame(), t.chargedAfter ? charge.totalFrames() : 1);
    EXPECT_FALSE(charge.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegendMagnum_Tap,
    ::testing::Values(
        TapCase{"overActiveButton", false, true, {"legendmagnumAttackSound"}, false, "activeButton"},
        TapCase{"overActiveButton", true, true, {"legendmagnumFinishBBBlashSound"}, false, "activeButton"},
        TapCase{"rotateButton", false, true, {"legendmagnumRotateSound"}, true, "rotateButton"},
        TapCase{"rotateButton", true, true, {"legendmagnumRotateSound"}, true, "rotateButton"},
        TapCase{"gearButton", false, false, {}, false, "gearButton"},
        TapCase{"gearButton", true, false, {}, true, "gearButton"},
        TapCase{"summonButton", false, false, {}, false, nullptr},
        TapCase{"summonButton", true, false, {}, true, nullptr},
        // The drawn trigger lies under its touch area and answers nothing itself.
        TapCase{"activeButton", false, false, {}, false, nullptr},
        TapCase{"activeButton", true, false, {}, true, nullptr}));

TEST(LegendMagnum, TheChargeLoopFollowsTheChargeSoundAndEachChargeStartsItOver) {
    World w;
    enterLegendScreen(w);
    w.waitMs(3000);
    size_t m = w.mark();
    w.tap("legendMagnum.rotateButton");
    w.waitMs(600);
    w.tap("legendMagnum.rotateButton");  // before the loop: the first charge sound is stopped
    w.waitMs(1300);
    EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"legendmagnumRotateSound", "legendmagnumRotateSound",
                                                          "legendMagnumRotateLoopSound x9999"}));
    std::vector<std::string> lines = w.since(m);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("legendMagnumRotateLoopSound offset=0 repeat=9999"), std::string::npos) << lines.back();
    m = w.mark();
    w.tap("legendMagnum.rotateButton");  // while looping: the loop ends, the charge sound starts over
    w.waitMs(600);
    EXPECT_NE(w.since(m).front().find(" sound.stopall"), std::string::npos);
    EXPECT_EQ(w.playedSince(m), std::vector<std::string>{"legendmagnumRotateSound"});
    EXPECT_EQ(w.stage->playingChannels(), 1);
    EXPECT_TRUE(magnum(w).isFinish);
}

TEST(LegendMagnum, EachShowingPlaysTheStartSoundAfterTheScreensAndStartsUncharged) {
    World w;
    size_t m = w.mark();
    enterLegendScreen(w);
    EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"legendDriverSound", "legendmagnumSound"}));
    w.tap("legendMagnum.rotateButton");
    ASSERT_TRUE(magnum(w).isFinish);
    std::weak_ptr<platform::DisplayObject> first = magnum(w).weak_from_this();
    // Leaving the screen drops the weapon; coming back makes a new one.
    w.stage->event([&] { w.root().gotoAndStop(2); });
    EXPECT_EQ(w.root().getChildByName("legendMagnum"), nullptr);
    EXPECT_TRUE(first.expired());
    m = w.mark();
    enterLegendScreen(w);
    EXPECT_FALSE(magnum(w).isFinish);
    EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"legendDriverSound", "legendmagnumSound"}));
    m = w.mark();
    w.tap("legendMagnum.overActiveButton");
    EXPECT_EQ(w.playedSince(m), std::vector<std::string>{"legendmagnumAttackSound"});
}

// The summoned panel: the screen's controls under it still take the taps at their places, and
// the legend card icon opens the panel as from closed.
TEST(LegendMagnum, AfterTheSummonThePanelCoversNothingAndOpensAsFromClosed) {
    World w;
    enterLegendScreen(w);
    auto& panel = w.at("areaMenuList");
    auto isIn = [](const platform::DisplayObject* hit, const platform::DisplayObject& owner) {
        for (; hit; hit = hit->parent())
            if (hit == &owner) return true;
        return false;
    };
    // Points of the driver, the weapon area and the legend weapon that the open panel covers.
    const platform::Point onDriver{1000, 800}, onWeapon{1820, 1000};
    w.tap("legendMagnum.summonButton");
    ASSERT_EQ(panel.currentLabel(), "insect");
    EXPECT_EQ(panel.numChildren(), 0);
    EXPECT_TRUE(isIn(w.stage->hitTest(onDriver), w.at("areaDecadriver")));
    EXPECT_EQ(w.stage->hitTest(onWeapon), &w.at("legendMagnum.overActiveButton"));
    // It only marks the summon button as used: what it draws takes no tap, the mark lies around
    // the button, and nothing of the panel is hit anywhere.
    const auto button = w.stage->drawnBox(w.at("legendMagnum.summonButton"));
    ASSERT_TRUE(button);
    std::vector<std::string> words;
    for (const auto& shape : panel.clipClass().shapes) {
        if (!shape.shownOn(panel.currentFrame())) continue;
        EXPECT_FALSE(shape.hit) << "the summoned panel takes taps on \"" << shape.text << "\"";
        EXPECT_TRUE(shape.x > button->first.x - 20 && shape.x + shape.w < button->second.x + 20 &&
                    shape.y > button->first.y - 20)
            << "the mark \"" << shape.text << "\" stands by the summon button";
        if (shape.kind == platform::Shape::Kind::Text) words.push_back(shape.text);
    }
    EXPECT_EQ(words, std::vector<std::string>{"summoned"});
    for (int y = 0; y < 1536; y += 20)
        for (int x = 0; x < 2048; x += 20)
            ASSERT_FALSE(isIn(w.stage->hitTest({static_cast<double>(x), static_cast<double>(y)}), panel))
                << "the summoned panel takes a tap at " << x << "," << y;
    size_t m = w.mark();
    w.stage->press(onWeapon);
    w.stage->release(onWeapon);
    EXPECT_EQ(w.playedSince(m), std::vector<std::string>{"legendmagnumAttackSound"});

    // Open from the summoned frame, then close and open from closed: the same panel comes.
    auto opened = [&] {
        std::vector<std::string> names;
        for (const auto& child : panel.children()) names.push_back(child->name);
        return names;
    };
    w.tap("iconCardLegend.activeButton");
    ASSERT_EQ(panel.currentLabel(), "active");
    w.waitMs(60);
    auto fromSummoned = opened();
    EXPECT_EQ(w.rider().menuSelect, "legend");
    w.tap("areaMenuList.okButton");
    ASSERT_EQ(panel.currentLabel(), "none");
    w.tap("iconCardLegend.activeButton");
    w.waitMs(60);
    EXPECT_EQ(opened(), fromSummoned);
    EXPECT_EQ(fromSummoned, (std::vector<std::string>{"okButton", "menuBase"}));
    EXPECT_EQ(w.at("areaMenuList.menuBase.areaMenu.menuChildItem.ridecard").className(), "menuchild_legend");
}

}  // namespace
}  // namespace belts_test
