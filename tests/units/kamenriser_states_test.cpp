// The Kamen Riser unit's states: every cell of its state table (base tap, hand tap, a card picked
// in each state, on and off the belt), with the sounds started, whether all sound was stopped
// first, and the state and flags that follow.
#include <gtest/gtest.h>

#include "clips/symbol5_legend.h"
#include "kamenriser_world.h"

namespace {

using kamenriser_test::RiserWorld;
using kamenriser_test::voiceName;

// Written and compared by position, so the field order binds flagsOf and the constants of the
// table test: on and ready live in the body, I, H and F in the unit's record.
struct Flags {
    bool on, I, H, F, ready;
    bool operator==(const Flags&) const = default;
};

std::string show(const Flags& f) {
    return std::string(f.on ? "on" : "off") + " I=" + (f.I ? "1" : "0") + " H=" + (f.H ? "1" : "0") +
           " F=" + (f.F ? "1" : "0") + " ready=" + (f.ready ? "1" : "0");
}

// The values index eventNames in the table test, so a new event needs its name at the same place
// there.
enum class Event { Base, Hand, Card };

struct Case {
    const char* state;
    Flags before;
    Event event;
    // Whether a stop of all sound is logged between the event and the end of the wait.
    bool stopsAll;
    // The exact list in order: an extra, missing or swapped sound fails the row.
    std::vector<std::string> sounds;
    Flags after;
};

// The unit's card "kuugaEX" in the given state; the body has been on the belt before.
void setUp(RiserWorld& w, const Flags& f) {
    auto& unit = w.unit();
    unit.clearData();
    // ASSERT_TRUE leaves only this function, not the test that called it; the caller therefore
    // compares flagsOf with the wanted flags before it sends the event.
    if (f.I) {
        ASSERT_TRUE(unit.findInArray("kuugaEX"));
        unit.legendMember.itemLeft.indriver = true;
    }
    unit.legendMember.isHenshin = f.H;
    unit.legendMember.isFinish = f.F;
    auto& body = w.body();
    body.unitInBelt = f.on;
    // This and isHenshinAnimation are not in Flags, so a value left by the row before would go
    // unnoticed; both are set anew because all rows share one world.
    body.isFirst = true;
    body.isHenshinAnimation = true;
    body.isReady = f.ready;
}

Flags flagsOf(RiserWorld& w) {
    const auto& m = w.record();
    return {w.body().unitInBelt, m.itemLeft.indriver, m.isHenshin, m.isFinish, w.body().isReady};
}

// A failed ASSERT in the loop ends the whole table, a failed EXPECT only marks its row.
TEST(Kamenriser_States, EveryCellOfTheStateTable) {
    RiserWorld w;
    // kuuga is the card already loaded and agito the one picked, so the voices tell which card a
    // chain belongs to.
    const auto& kuuga = kamenriser_test::entryOf(w.root(), "kuugaEX");
    const auto& agito = kamenriser_test::entryOf(w.root(), "agitoEX");
    const std::string attach = "kamenriserBeltAttachSound", detach = "kamenriserBeltDetachSound",
                      loopA = "kamenriserLoopASound x999", loopB = "kamenriserLoopBSound x999",
                      loopFinish = "kamenriserLoopFinishSound x999", attack = "kamenriserAttackSound",
                      access = "kamenriserAccessASound", ride = "kamenriserLegendFinalAttackRideSound",
                      insert = "kamenriserCardInsertSound", chemy = "kamenriserFinalChemyRiseSound",
                      finish = "kamenriserFinishGGGGorgeousSound", gorgeous = "kamenriserGGGGorgeousSound",
                      end = "kamenriserHenshinEndSound";
    const std::vector<std::string> kuugaChain = {gorgeous, voiceName(kuuga.legendFinalNameSound),
                                                 voiceName(kuuga.legendFinalHenshinSound), end};
    const std::vector<std::string> kuugaFinal = {voiceName(kuuga.legendFinalAttackSound), finish};
    // Takes its first list by value, so agitoIn serves many rows unchanged: join(agitoIn, {loopA})
    // gives insert, chemy, loopA.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // What each card pick plays first; off the belt loopA follows, on the belt the picked card's
    // chain.
    const std::vector<std::string> agitoIn = {insert, chemy};
    const std::vector<std::string> agitoChain = {gorgeous, voiceName(agito.legendFinalNameSound),
                                                 voiceName(agito.legendFinalHenshinSound), end};
    //                   on     I      H      F      ready
    const Flags emptyOff{false, false, false, false, false}, emptyOn{true, false, false, false, false},
        loadedOff{false, true, false, false, false}, readyOff{false, true, false, false, true},
        loadedOffF{false, true, false, true, false}, loadedOn{true, true, false, false, false},
        transOn{true, true, true, false, false}, transOff{false, true, true, false, false},
        armedOff{false, true, true, true, false}, armedOn{true, true, true, true, false};
    auto with = [](Flags f, bool ready) {
        f.ready = ready;
        return f;
    };

    // Patterns to keep when adding rows: a base tap flips on, the other events leave it. A card
    // pick sets I, makes H equal to on and keeps F and ready, so armedOff becomes loadedOffF. Only
    // a detach that arms nothing stops no sound. For example, transOn with a base tap gives
    // armedOff (on 1 to 0, F 0 to 1), and a hand tap there plays kuugaFinal and clears F, giving
    // transOff.
    const std::vector<Case> cases = {
        {"Empty, off", emptyOff, Event::Base, true, {attach, loopB}, emptyOn},
        {"Empty, off", emptyOff, Event::Hand, true, {attack}, emptyOff},
        {"Empty, off", emptyOff, Event::Card, true, join(agitoIn, {loopA}), loadedOff},
        {"Empty, on", emptyOn, Event::Base, false, {}, emptyOff},
        {"Empty, on", emptyOn, Event::Hand, true, {attack}, emptyOn},
        {"Empty, on", emptyOn, Event::Card, true, join(agitoIn, agitoChain), transOn},
        {"Loaded, off", loadedOff, Event::Base, true, join({attach}, kuugaChain), transOn},
        {"Loaded, off, ready", readyOff, Event::Base, true, join({attach}, kuugaChain), transOn},
        {"Loaded, off, finish set", loadedOffF, Event::Base, true, join({attach}, kuugaChain), armedOn},
        {"Loaded, off", loadedOff, Event::Hand, true, {access, loopB}, readyOff},
        {"Loaded, off, ready", readyOff, Event::Hand, true, kuugaFinal, loadedOff},
        {"Loaded, off", loadedOff, Event::Card, true, join(agitoIn, {loopA}), loadedOff},
        {"Loaded, off, ready", readyOff, Event::Card, true, join(agitoIn, {loopA}), readyOff},
        {"Loaded, on", loadedOn, Event::Base, false, {}, loadedOff},
        {"Loaded, on", loadedOn, Event::Hand, true, {access, loopB}, with(loadedOn, true)},
        {"Loaded, on, ready", with(loadedOn, true), Event::Hand, true, kuugaFinal, loadedOn},
        {"Loaded, on", loadedOn, Event::Card, true, join(agitoIn, agitoChain), transOn},
        {"Transformed, on", transOn, Event::Base, true, {detach, ride, loopFinish}, armedOff},
        {"Transformed, on", transOn, Event::Hand, true, {attack}, transOn},
        {"Transformed, on", transOn, Event::Card, true, join(agitoIn, agitoChain), transOn},
        {"Transformed, off", transOff, Event::Base, true, {attach}, transOn},
        {"Transformed, off", transOff, Event::Hand, true, {attack}, transOff},
        {"Transformed, off", transOff, Event::Card, true, join(agitoIn, {loopA}), loadedOff},
        {"Armed, off", armedOff, Event::Base, true, {attach}, armedOn},
        {"Armed, off", armedOff, Event::Hand, true, kuugaFinal, transOff},
        {"Armed, off", armedOff, Event::Card, true, join(agitoIn, {loopA}), loadedOffF},
        {"Armed, on", armedOn, Event::Base, false, {}, armedOff},
        {"Armed, on", armedOn, Event::Hand, true, kuugaFinal, transOn},
        {"Armed, on", armedOn, Event::Card, true, join(agitoIn, agitoChain), armedOn},
    };
    const char* eventNames[] = {"base tap", "hand tap", "card picked"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + ", " + eventNames[static_cast<int>(c.event)]);
        // Ends a loop the row before may have left playing. It comes ahead of the mark, so this
        // stop is not counted as the unit's own.
        w.stage->stopAll();
        setUp(w, c.before);
        ASSERT_EQ(flagsOf(w), c.before);
        size_t mark = w.mark();
        switch (c.event) {
            case Event::Base:
                ASSERT_TRUE(w.tapBase());
                break;
            case Event::Hand:
                ASSERT_TRUE(w.tapHand());
                break;
            case Event::Card:
                w.pickCard("agitoEX");
                break;
        }
        // Checked before any waiting: the flags change with the event itself, not when its sounds
        // end. The same check after the wait shows that the chain leaves them alone.
        EXPECT_EQ(flagsOf(w), c.after) << show(flagsOf(w)) << " wanted " << show(c.after);
        // Long enough for the longest chain to play out; a shorter wait would cut the list of
        // started sounds.
        w.waitMs(15000);
        EXPECT_EQ(w.stoppedAllSince(mark), c.stopsAll);
        EXPECT_EQ(w.startedSince(mark), c.sounds);
        EXPECT_EQ(flagsOf(w), c.after) << "the chain changed no flag";
    }
}

// A detach that arms nothing leaves what plays playing: the standby loop of the attach before it.
TEST(Kamenriser_States, ADetachThatArmsNothingLeavesTheStandbyLoopPlaying) {
    RiserWorld w;
    ASSERT_TRUE(w.tapBase());
    // Lets the attach sound end, so that the one channel counted next is the loop.
    w.waitMs(3000);
    int playing = w.stage->playingChannels();
    ASSERT_EQ(playing, 1);
    size_t mark = w.mark();
    ASSERT_TRUE(w.tapBase());
    w.waitMs(3000);
    // Nothing may be reported after the mark, neither a start nor a stop; the channel count then
    // shows that the loop is still running.
    EXPECT_EQ(w.since(mark), std::vector<std::string>{});
    EXPECT_EQ(w.stage->playingChannels(), 1);
}

// A tap that cuts a transformation chain before it starts keeps the flags it set: the
// form-change animation then comes with the next chain that starts.
TEST(Kamenriser_States, AChainCutBeforeItStartsLeavesTheFormChangeForTheNext) {
    RiserWorld w;
    w.pickCard("kuugaEX");
    ASSERT_TRUE(w.tapBase());  // attach: the chain waits for the attach sound
    // The unit is in the "Transformed, on" state here, where a hand tap stops all sound and plays
    // the attack sound but changes no flag.
    ASSERT_TRUE(w.tapHand());  // cuts it
    EXPECT_TRUE(w.record().isHenshin);
    EXPECT_FALSE(w.body().isHenshinAnimation);
    // Gives the cut chain time to show itself if it were still pending; the form must not have
    // changed by then.
    w.waitMs(5000);
    EXPECT_NE(w.at<clips::Symbol5_legend>("areaForm").content()->className(), "formbase_decadelegendary");
    // Takes the card away but leaves the unit on the belt, so the next pick runs as in the "Empty,
    // on" row.
    w.unit().clearData();
    w.pickCard("ryukiEX");  // on the belt: the transformation follows at once
    // Covers the insert and chemy sounds that come before the chain; once it starts,
    // isHenshinAnimation turns from false to true and the form appears.
    w.waitMs(2500);
    EXPECT_TRUE(w.body().isHenshinAnimation);
    EXPECT_EQ(w.at<clips::Symbol5_legend>("areaForm").content()->className(), "formbase_decadelegendary");
}

}  // namespace
