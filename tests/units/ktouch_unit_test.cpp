// The touch-panel unit clips, their body and the LED holders.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "units/ktouch_world.h"

namespace {

using ktouch_test::KtouchWorld;

// Scans the log from index `from` on, so a caller that takes its mark just before a step is not
// misled by sounds of the setup. A mark equal to the log's length leaves nothing to scan and gives
// false.
bool soundLogged(const KtouchWorld& w, size_t from) {
    for (size_t i = from; i < w.log.lines.size(); ++i)
        if (w.log.lines[i].find(" sound.") != std::string::npos) return true;
    return false;
}

// Both flags must be set, so a false result shows that at least one is off, not that both are.
// Where each matters, the tests check the flags one by one.
bool takesInput(const platform::DisplayObject& o) { return o.mouseEnabled && o.mouseChildren; }

TEST(LedHolder, TheNameOnShowGivesAFreshClipAndAnUnknownNameKeepsTheClipAndEndsTheStep) {
    KtouchWorld w;
    auto& panel = w.openPanel("decade", "ktouch", "completecard");
    units::LedHolder& led = panel.areaLed();
    w.stage->event([&] { led.itemReload("decadehenshin"); });
    // Held weakly so that the test itself does not keep the clip alive; a shared pointer here
    // would stop `expired()` from ever turning true.
    std::weak_ptr<platform::DisplayObject> first = led.onShow()->weak_from_this();
    w.stage->event([&] { led.itemReload("decadehenshin"); });
    EXPECT_TRUE(first.expired()) << "the clip that was on show is removed and dropped";
    ASSERT_NE(led.onShow(), nullptr);
    EXPECT_EQ(led.onShow()->className(), "ledanimation_decadehenshin");
    EXPECT_EQ(led.onShow()->name, "ridecard");
    // One child after two loads shows that the second clip took the place of the first and was not
    // stacked on it.
    EXPECT_EQ(led.child<platform::Container>("itemSentai").numChildren(), 1);

    platform::Clip* shown = led.onShow();
    bool stepWentOn = false;
    const size_t from = w.mark();
    // The event catches the exception and logs it: the lambda is left before `stepWentOn` is set,
    // yet the test runs on.
    w.stage->event([&] {
        led.itemReload("nosuchled");
        stepWentOn = true;
    });
    EXPECT_FALSE(stepWentOn);
    EXPECT_EQ(led.onShow(), shown);
    // Makes sure the failed step added a line, so `back()` below is valid and is not a line left
    // from the setup.
    ASSERT_GT(w.log.lines.size(), from);
    EXPECT_NE(w.log.lines.back().find("error"), std::string::npos);
    EXPECT_NE(w.log.lines.back().find("ledanimation_nosuchled"), std::string::npos);
    // Called outside an event, the same load lets its exception reach the caller.
    EXPECT_THROW(led.itemReload("nosuchled"), platform::AssetNotFound);
}

TEST(KtouchBody, TheBaseOpensTheUnitsListAndTouchesNoSound) {
    KtouchWorld w;
    w.fit("decade", "ktouch");
    w.stage->advanceMs(500);  // the start sound of the item chooser is not played here; any sound stays
    const size_t from = w.mark();
    ASSERT_TRUE(w.tap(w.body().baseKtouch()));
    EXPECT_EQ(w.root().riderMember.menuSelect, "ktouchmenu");
    EXPECT_EQ(w.root().child<platform::Clip>("areaMenuList").currentLabel(), "active");
    EXPECT_FALSE(soundLogged(w, from));
    EXPECT_TRUE(w.tap(w.body().baseKtouch())) << "the base answers every tap until the slot tap";
}

// A slot without a card that has a panel: nothing happens and both parts keep their input.
TEST(KtouchBody, ASlotTapWithoutAKtouchCardDoesNothing) {
    // The empty string stands for a slot that was never given a card, "decade" for a card that has
    // a clip but opens no panel.
    for (const char* card : {"", "decade"}) {
        KtouchWorld w;
        w.fit("decade", "ktouch");
        // `*card` is the first character, so "" skips the load and the slot stays on "none", while
        // "decade" brings it to "ready".
        if (*card) w.stage->event([&] { w.unit().reloadCard(card); });
        const size_t from = w.mark();
        ASSERT_TRUE(w.tap(w.body().areaCard())) << card;
        EXPECT_TRUE(takesInput(w.body().baseKtouch())) << card;
        EXPECT_TRUE(takesInput(w.body().areaCard())) << card;
        EXPECT_EQ(w.body().areaCard().currentLabel(), *card ? "ready" : "none");
        EXPECT_EQ(w.body().areaLed().onShow()->className(), "ktouchPanelEmpty");
        // The mark is the number of log lines, so equality rules out a new line of any kind,
        // errors as well as sounds.
        EXPECT_EQ(w.mark(), from) << card << ": nothing is logged";
    }
}

TEST(KtouchBody, TheSlotTapOpensTheCardsPanelAndBaseAndSlotLoseTheirInputForGood) {
    KtouchWorld w;
    auto& panel = w.openPanel("diend", "ktouch21", "completecard");
    EXPECT_EQ(panel.className(), "ktouchled_completecard") << "the panel follows the card, not the unit";
    auto& body = w.body();
    EXPECT_FALSE(body.baseKtouch().mouseEnabled);
    EXPECT_FALSE(body.baseKtouch().mouseChildren);
    EXPECT_FALSE(body.areaCard().mouseEnabled);
    EXPECT_FALSE(body.areaCard().mouseChildren);
    EXPECT_EQ(body.areaCard().currentFrame(), units::KtouchCardSlot::kInFrame);
    EXPECT_FALSE(w.tap(body.baseKtouch()));
    EXPECT_FALSE(w.tap(body.areaCard()));
    // a hit on the base's drawing finds no part of the body
    const auto centre = w.stage->drawnCentre(body.baseKtouch());
    auto* hit = w.stage->hitTest(centre);
    // Climbs from the hit object through its parents, since a hit may land on a nested child. A
    // null hit skips the loop and passes.
    for (platform::DisplayObject* o = hit; o; o = o->parent()) EXPECT_NE(o, &body.baseKtouch());
    // the transformation gives the crests their input back, never the base or the slot
    for (const auto& r : panel.style().row) w.tap(r.crest);
    w.stage->advanceMs(2000);
    w.tap(panel.style().transformButton);
    w.stage->advanceMs(8000);
    EXPECT_FALSE(takesInput(body.baseKtouch()));
    EXPECT_FALSE(takesInput(body.areaCard()));
}

TEST(KtouchUnit, ReloadCardShowsAndRemembersTheCardAndNothingElse) {
    KtouchWorld w;
    w.fit("decade", "ktouch");
    auto& unit = w.unit();
    const size_t from = w.mark();
    w.stage->event([&] { unit.reloadCard("complete21card"); });
    EXPECT_EQ(w.body().cardName, "complete21card");
    EXPECT_EQ(w.body().areaCard().cardOnShow()->className(), "complete21card");
    EXPECT_EQ(w.body().areaCard().currentLabel(), "ready");
    EXPECT_EQ(unit.currentFrame(), 1) << "a card does not attach the unit";
    EXPECT_FALSE(soundLogged(w, from));
    // a name without a card clip changes nothing
    EXPECT_THROW(unit.reloadCard("nosuchcard"), platform::AssetNotFound);
    EXPECT_EQ(w.body().cardName, "complete21card");
    EXPECT_EQ(w.body().areaCard().cardOnShow()->className(), "complete21card");
}

TEST(KtouchUnit, ACardForAnOpenPanelReplacesTheSlotsCardAndLeavesThePanel) {
    KtouchWorld w;
    auto& panel = w.openPanel("decade", "ktouch", "completecard");
    // Leaves a word in the panel's input sequence. A fresh panel starts with an empty one, so
    // finding the word after the card change shows that the panel's state was kept.
    w.tap(panel.style().row[0].crest);
    w.stage->event([&] { w.unit().reloadCard("completediendcard"); });
    EXPECT_EQ(w.body().cardName, "completediendcard");
    EXPECT_EQ(w.body().areaCard().cardOnShow()->className(), "completediendcard");
    EXPECT_EQ(&w.panel(), &panel);
    EXPECT_EQ(panel.inputSequence, panel.style().row[0].word);
    EXPECT_FALSE(w.tap(w.body().areaCard())) << "the new card cannot open another panel";
}

TEST(KtouchUnit, TheAttachRunPlaysFromActiveAndEndsOnFrameSevenEachTime) {
    KtouchWorld w;
    w.fit("decade", "ktouch");
    auto& unit = w.unit();
    // The second pass starts from the attached frame, which shows that `setUnitToBelt` goes back
    // to "active" and does not play on from where the clip stands.
    for (int attach = 0; attach < 2; ++attach) {
        w.stage->event([&] { unit.setUnitToBelt(); });
        EXPECT_EQ(unit.currentFrame(), unit.clipClass().frameOf("active")) << attach;
        w.stage->advanceMs(1000);
        EXPECT_EQ(unit.currentFrame(), units::KtouchUnitClip::kAttachedFrame) << attach;
        EXPECT_FALSE(unit.isPlaying());
        EXPECT_EQ(&unit.itemUnit(), &w.body()) << "the body lives through the run";
    }
}

// Taking the unit off drops the panel: presses and releases anywhere reach nothing of it, and the
// unit fitted again is a fresh one in its waiting state.
TEST(KtouchUnit, ADroppedPanelIsNeverCalledAndAFreshUnitWorks) {
    KtouchWorld w;
    auto& panel = w.openPanel("decade", "ktouch", "completecard");
    // The reference `panel` dangles once the unit is replaced, so only this weak pointer may be
    // used to ask about the old panel.
    std::weak_ptr<platform::DisplayObject> old = panel.weak_from_this();
    w.tap(panel.style().row[0].crest);
    w.stage->event([&] {
        w.stage->stopAll();
        w.root().child<belts::BeltHolder>("areaHenshinBelt").reloadUnit("blank");
    });
    EXPECT_TRUE(old.expired());
    // Counted after the drop, so only the gestures and the waiting time that follow can raise it.
    const auto reaches = w.stage->droppedReaches();
    for (int i = 0; i < 3; ++i) {
        w.stage->press({1000, 1200});
        w.stage->move({1500, 1200});
        w.stage->release({1500, 1200});
    }
    // Gives delayed work that the old panel may have left behind time to run before the count is
    // compared.
    w.stage->advanceMs(3000);
    EXPECT_EQ(w.stage->droppedReaches(), reaches);

    auto& fresh = w.openPanel("decade", "ktouch", "complete21card");
    EXPECT_EQ(fresh.inputSequence, "");
    w.stage->press(w.stage->drawnCentre(fresh.child<platform::DisplayObject>("menuItemDouble")));
    w.stage->move(w.stage->drawnCentre(fresh.child<platform::DisplayObject>("menuItemOzu")));
    w.stage->release({2000, 40});
    // The press adds "double" and the drag onto the next item adds "ozu"; the release away from
    // the items adds nothing.
    EXPECT_EQ(fresh.inputSequence, "doubleozu");
}

}  // namespace
