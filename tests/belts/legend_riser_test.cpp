// The riser on the legend driver: the insert-button table by riser position, card readiness and
// the transformation flag; the attack button and the hand; the card holder's way to the
// transformation and its failure.
#include <gtest/gtest.h>

#include "legend_world.h"

namespace belts_test {
namespace {

using Sounds = std::vector<std::string>;

// Taps go through full paths from the root, while the card area is looked up below the riser body.
// The tap helpers hand back the tap's result, so a test can assert that the tap landed before it
// judges the effects.
struct RiserWorld : LegendWorld {
    platform::Clip& card() const { return at<platform::Clip>("areaCard", &riserBody()); }
    bool insert() { return tap("areaDecadriver.areaUnit.kamenriser.areaRiser.activeButton"); }
    bool attack() { return tap("areaDecadriver.areaUnit.kamenriser.areaRiser.buttonAttack"); }
    bool hand() { return tap("areaDecadriver.areaUnit.kamenriser.areaRiser.areaRotate.areaHand.activeButton"); }
    // The riser pushed in by its own run, with nothing loaded.
    void pushRiserIn() {
        // The flag is set by hand because the run alone is played here, without the insert button
        // and therefore without its sounds or its change of the transformation flag. The wait lets
        // the run end, so a test starts from a riser at rest.
        riserBody().isIndriver = true;
        stage->event([this] { riser().gotoAndPlay("active"); });
        waitMs(1000);
    }
};

// Each row builds its own world, so no flag, sound or frame carries over. The starting state is
// the riser's place, the card's readiness and the transformation flag; the rest of the row is what
// one tap must give.
TEST(Riser, InsertButtonTapsByState) {
    enum class Card { Ready, NotPushed, NoName };
    struct Case {
        const char* row;
        bool in;
        Card card;
        bool henshin;
        // True when the tap ends the sounds already playing. In the table this goes with the two
        // ways that start a longer sequence: the transformation and the final attack ride.
        bool stops;
        Sounds played;  // at the tap and through the next completion
        bool inAfter, henshinAfter, finishAfter;
    };
    // A looped sound is listed with its repeat count after an x. The fifth row, traced: riser in
    // and transformed, so the tap takes it out, leaves isHenshin true, stops all sound, plays the
    // ride sound, follows it with the loop at 999 repeats and ends with isFinish true.
    const Case cases[] = {
        {"out, ready: in with the transformation", false, Card::Ready, false, true,
         {"kamenriserInsertSound", "kamenriserGoGoGogerusSound"}, true, true, false},
        {"out, card not pushed: in, insert sound over what plays", false, Card::NotPushed, false, false,
         {"kamenriserInsertSound"}, true, false, false},
        {"out, no card name: not ready", false, Card::NoName, false, false, {"kamenriserInsertSound"}, true, false, false},
        {"out, transformed: not ready", false, Card::Ready, true, false, {"kamenriserInsertSound"}, true, true, false},
        {"in, transformed: the final attack ride and its loop", true, Card::Ready, true, true,
         {"kamenriserLegendFinalAttackRideSound", "kamenriserLegendFinalAttackRideLoopSound x999"}, false, true, true},
        {"in, transformed, card not pushed", true, Card::NotPushed, true, true,
         {"kamenriserLegendFinalAttackRideSound", "kamenriserLegendFinalAttackRideLoopSound x999"}, false, true, true},
        {"in, not transformed: the out sound over what plays", true, Card::Ready, false, false, {"kamenriserOutDriverSound"},
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        RiserWorld w;
        // This comes before the mark below, so whatever the preparing run logs is not counted as
        // the tap's work.
        if (c.in) w.pushRiserIn();
        w.loadCard("geats");
        // Ready and NoName both count as pushed in; NoName then loses only its name. Each unready
        // row therefore fails for one reason alone.
        w.rider().itemLeft.indriver = c.card != Card::NotPushed;
        if (c.card == Card::NoName) w.rider().itemLeft.name.clear();
        // Must follow loadCard, which clears isHenshin and isFinish; set earlier, the value would
        // be lost.
        w.rider().isHenshin = c.henshin;
        size_t m = w.mark();
        ASSERT_TRUE(w.insert());
        EXPECT_EQ(w.stoppedSince(m), c.stops);
        EXPECT_EQ(w.rider().isHenshin, c.henshinAfter) << "set at the tap, before the insert sound ends";
        EXPECT_EQ(w.riserBody().isIndriver, c.inAfter);
        // Straight after the tap the clip stands on the label of the run it has just begun:
        // "active" on the way in, "unactive" on the way out.
        EXPECT_EQ(w.riser().currentLabel(), c.inAfter ? "active" : "unactive");
        EXPECT_TRUE(w.riser().isPlaying());
        // Long enough for the first sound to end and the second to start, so both are in the list
        // compared next.
        w.waitMs(1000);
        EXPECT_EQ(w.playedSince(m), c.played);
        EXPECT_EQ(w.rider().isFinish, c.finishAfter);
        w.waitMs(1000);
        // After two seconds the run is over. Going in it rests on kInFrame; going out it has
        // passed its end and rests on frame 1 again.
        EXPECT_EQ(w.riser().currentFrame(), c.inAfter ? belts::RiserClip::kInFrame : 1);
        EXPECT_FALSE(w.riser().isPlaying());
        EXPECT_EQ(w.at<platform::Clip>("areaRotate", &w.riserBody()).currentLabel(), c.inAfter ? "active" : "none");
    }
}

// Going out ends by wrapping to frame 1, where a timeline could place its children anew. The
// pointer comparison shows that the body is still the same object, and the third tap shows that
// its state still counts as out.
TEST(Riser, TheWrapToTheFirstFrameKeepsTheBodyAndItsState) {
    RiserWorld w;
    belts::RiserBody* body = &w.riserBody();
    EXPECT_TRUE(w.insert());
    w.waitMs(1000);
    EXPECT_TRUE(w.insert());
    w.waitMs(1000);
    EXPECT_EQ(&w.riserBody(), body);
    EXPECT_FALSE(body->isIndriver);
    size_t m = w.mark();
    EXPECT_TRUE(w.insert());
    // With no card loaded only the insert sound comes. Had the body still counted itself as in,
    // this tap would have played the out sound instead.
    EXPECT_EQ(w.playedSince(m), Sounds{"kamenriserInsertSound"});
}

TEST(Riser, AttackButtonArmsTheRideOnlyOutAndTransformedAndAlwaysLights) {
    struct Case { bool in, henshin, arms; };
    // All four combinations of the two flags. Only out and transformed arms the ride; the other
    // three must log no sound and no stop.
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}, Case{true, false, false}}) {
        SCOPED_TRACE("in " + std::to_string(c.in) + ", transformed " + std::to_string(c.henshin));
        RiserWorld w;
        if (c.in) w.pushRiserIn();
        w.loadCard("geats");
        w.rider().isHenshin = c.henshin;
        size_t m = w.mark();
        ASSERT_TRUE(w.attack());
        // Checked before any time passes and in all four rows, so the light does not depend on
        // whether the ride is armed.
        EXPECT_EQ(w.at<platform::Clip>("finishButton", &w.riserBody()).currentLabel(), "active");
        w.waitMs(1000);
        const Sounds ride = {"kamenriserFinalAttackRideSound", "kamenriserLegendFinalAttackRideLoopSound x999"};
        EXPECT_EQ(w.playedSince(m), c.arms ? ride : Sounds{});
        EXPECT_EQ(w.stoppedSince(m), c.arms);
        EXPECT_EQ(w.rider().isFinish, c.arms);
    }
}

// The rows set the three flags directly, including mixes such as a finish armed without a
// transformation, to show which one wins: an armed finish goes before the transformation, and the
// plain attack is what is left.
TEST(Riser, HandTapsByState) {
    struct Case {
        const char* row;
        const char* card;
        bool indriver, henshin, finish;
        bool stops;
        Sounds played;  // through the chain's end
        // False in every row: a hand tap that finds the finish armed uses it up, even where the
        // card has no voices to play.
        bool finishAfter;
    };
    const Case cases[] = {
        {"ready: the before sound and its loop", "geats", true, false, false, true,
         {"kamenriserBeforeHenshinSound", "kamenriserBeforeLoopHenshinSound x9999"}, false},
        {"finish with a final attack", "geats", true, true, true, true,
         {"kamenriserGeatsFinalAttackSound", "kamenriserLegendFinalAttackRideEndSound"}, false},
        {"finish without a final attack", "gotchard", true, true, true, true,
         {"legendGotchardFinishNameSound", "kamenriserLegendFinalAttackRideEndOtherSound"}, false},
        {"finish without legend voices: silent", "gotchardFA", true, true, true, true, {}, false},
        {"transformed, no finish: the plain attack", "geats", true, true, false, false, {"kamenriserAttackSound"}, false},
        {"card not pushed, finish armed: the finish", "geats", false, false, true, true,
         {"kamenriserGeatsFinalAttackSound", "kamenriserLegendFinalAttackRideEndSound"}, false},
        {"card not pushed: the plain attack", "geats", false, false, false, false, {"kamenriserAttackSound"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        RiserWorld w;
        w.loadCard(c.card);
        // These three lines follow loadCard, because it clears two of the flags.
        w.rider().itemLeft.indriver = c.indriver;
        w.rider().isHenshin = c.henshin;
        w.rider().isFinish = c.finish;
        size_t m = w.mark();
        ASSERT_TRUE(w.hand());
        EXPECT_EQ(w.at<platform::Clip>("areaRotate.areaHand.activeButton", &w.riserBody()).currentLabel(), "active");
        // Read before the wait, so the flag must fall at the tap itself and not when the finish
        // sounds end.
        EXPECT_EQ(w.rider().isFinish, c.finishAfter);
        w.waitMs(5000);
        // The stop is independent of what plays: the gotchardFA row stops all sound and then plays
        // nothing.
        EXPECT_EQ(w.stoppedSince(m), c.stops);
        EXPECT_EQ(w.playedSince(m), c.played);
    }
}

// Calls the body's method directly, without a tap or an insert sound, so the list holds the chain
// alone. The sounds and their number depend on the loaded card, and the order is compared too.
TEST(Riser, TransformationChainByBase) {
    struct Case { const char* card; Sounds chain; };
    const Case cases[] = {
        {"legendEX", {"kamenriserLegendFinalNameSound", "kamenriserLegendFinalHenshinSound"}},
        {"legend", {"kamenriserLegendFinalNameSound", "kamenriserLegendFinalHenshinSound"}},
        {"zeroone", {"kamenriserGoGoGogerusSound", "kamenriserZerotwoFinalNameSound", "ridecardZerooneFinalHenshinSound",
                     "kamenriserEndHenshinSound"}},
        {"gotchard", {"legendGotchardFinishNameSound", "kamenriserLegendHenshinOtherSound", "kamenriserEndHenshinSound"}},
        {"gotchardFA", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        RiserWorld w;
        w.loadCard(c.card);
        size_t m = w.mark();
        w.stage->event([&w] { w.riserBody().playHenshinSound(); });
        // True as soon as the call returns, also for gotchardFA, whose chain is empty; the flag
        // does not wait for a sound.
        EXPECT_TRUE(w.rider().isHenshin);
        // Has to outlast the longest chain, the four sounds of zeroone.
        w.waitMs(12000);
        EXPECT_EQ(w.playedSince(m), c.chain);
        EXPECT_FALSE(w.stoppedSince(m)) << "the chain stops nothing itself";
    }
}

// Both runs share the push and rise sounds. After them a riser that is in goes on to the
// transformation's sound, while one that is out waits in a loop of 9999 repeats.
TEST(RiserCardHolder, TheCardTapPushesInAndRisesToTheTransformationOrTheLoop) {
    for (bool riserIn : {false, true}) {
        SCOPED_TRACE(riserIn ? "riser in" : "riser out");
        RiserWorld w;
        if (riserIn) w.pushRiserIn();
        w.loadCard("geats");
        w.rider().isHenshin = true;  // the holder's way does not look at it
        // The second frame is where the holder shows the card's face, whose class name equals the
        // card's name.
        w.stage->event([&w] { w.card().gotoAndStop(2); });
        auto& ridecard = w.at<platform::Container>("ridecard", &w.card());
        EXPECT_EQ(dynamic_cast<platform::Clip&>(*ridecard.getChildAt(0)).className(), "geats");
        size_t m = w.mark();
        ASSERT_TRUE(w.tapOn(ridecard));
        // Set by the tap itself; no time has passed yet.
        EXPECT_TRUE(w.rider().itemLeft.indriver);
        EXPECT_EQ(w.card().currentLabel(), "legendIndriver");
        EXPECT_TRUE(w.stoppedSince(m));
        w.waitMs(2500);
        Sounds expected = {"kamenriserPushCardSound", "kamenriserFinalChemyRiseSound"};
        expected.push_back(riserIn ? "kamenriserGoGoGogerusSound" : "kamenriserFinalChemyRiseLoopSound x9999");
        EXPECT_EQ(w.playedSince(m), expected);
    }
}

// loadCard throws for a card it cannot find, so reaching the next step proves that tycoonFN is in
// the catalogue and that only its face lookup fails. The failure must be one logged error naming
// the card, not an exception.
TEST(RiserCardHolder, AFailedFaceLookupLeavesItOnItsSecondFrameWithoutTheCardTap) {
    RiserWorld w;
    w.loadCard("tycoonFN");
    size_t m = w.mark();
    w.stage->event([&w] { w.card().gotoAndStop(2); });
    EXPECT_EQ(w.card().currentFrame(), 2);
    EXPECT_FALSE(w.card().isPlaying());
    auto lines = w.since(m);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("error "), std::string::npos);
    EXPECT_NE(lines[0].find("tycoonFN"), std::string::npos);
    m = w.mark();
    // The tap still reports success, so the unchanged flag and frame and the empty log mean that
    // the holder did not react, not that the tap missed.
    EXPECT_TRUE(w.tapOn(w.at<platform::DisplayObject>("ridecard", &w.card())));
    EXPECT_FALSE(w.rider().itemLeft.indriver);
    EXPECT_EQ(w.card().currentFrame(), 2);
    EXPECT_TRUE(w.since(m).empty());
}

// A card picked while the insert sound or the chemy rise still plays is not pushed in: the chain
// of the card before must not mark it transformed (its opening would then play nothing).
TEST(Riser, APickDuringTheRisersWayToTheTransformationLeavesTheNewCardUntransformed) {
    // The two ways to the transformation are cut off at different sounds, so each is tried.
    for (bool byHolder : {false, true}) {
        SCOPED_TRACE(byHolder ? "the card holder's push" : "the insert button");
        RiserWorld w;
        w.loadCard("geats");
        if (byHolder) {
            // The holder leads on to the transformation only with the riser in; with it out the
            // chain would end in the loop and the test would prove nothing.
            w.pushRiserIn();
            w.stage->event([&w] { w.card().gotoAndStop(2); });
            ASSERT_TRUE(w.tapOn(w.at<platform::DisplayObject>("ridecard", &w.card())));
            w.waitMs(1500);  // the chemy rise plays
        } else {
            w.rider().itemLeft.indriver = true;
            ASSERT_TRUE(w.insert());
            w.waitMs(500);  // the insert sound plays
        }
        // This clears the transformation flag while the old chain is pending, so a true value
        // later can only come from that chain.
        w.loadCard("zeroone");
        size_t m = w.mark();
        // Far longer than the rest of the old chain needs, so a late step would show up as a sound
        // or as the flag.
        w.waitMs(8000);
        EXPECT_FALSE(w.rider().isHenshin);
        EXPECT_EQ(w.playedSince(m), Sounds{});
    }
}

}  // namespace
}  // namespace belts_test
