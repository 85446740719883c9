// The form display and the form-change animation that clears itself from the root's holder.
#include <gtest/gtest.h>

#include "clips/area_animation_form.h"
#include "clips/symbol5_legend.h"
#include "clips_world.h"

namespace {

using clips::areaAnimationForm;
using clips::Symbol5_legend;
using clips_test::World;
using platform::Clip;

// Checks what the root's form-change holder and form display show after a form is asked for. Both
// are looked up by name among the children the root data places, not added by the tests. The
// form-change tests count ticks up to frame 25, where the animation has the holder swap in
// animationform_none. The display tests need no ticks, since a picture is in place as soon as the
// reload returns.
areaAnimationForm& formChangeHolder(World& w) { return w.stage->root()->child<areaAnimationForm>("areaAnimationForm"); }

TEST(Clips_FormChange, PlaysOnceAndLeavesTheHolderShowingNone) {
    World w;
    auto& holder = formChangeHolder(w);
    holder.itemReload("decade");
    // The shared pointer keeps the clip alive after the holder lets go of it, so the reference
    // below stays valid and dropped() can still be asked.
    auto running = holder.container().children().at(0);
    auto& animation = dynamic_cast<Clip&>(*running);
    EXPECT_EQ(animation.className(), "animationform_decade");

    // Frame 1 ran during the reload, so 23 ticks lead to frame 24, the last one on which the
    // animation is still held.
    w.ticks(23);
    EXPECT_EQ(animation.currentFrame(), 24);
    EXPECT_EQ(holder.content(), &animation);
    w.ticks();
    EXPECT_TRUE(running->dropped()) << "frame 25 took it away";
    EXPECT_EQ(holder.content()->className(), "animationform_none");
    EXPECT_EQ(holder.content()->name, "ridecard");
    // One child shows that the empty clip took the animation's place and was not put on top of it.
    EXPECT_EQ(holder.container().numChildren(), 1);
}

TEST(Clips_FormChange, ASecondStartRestartsItAndTheFirstNeverEnds) {
    World w;
    auto& holder = formChangeHolder(w);
    holder.itemReload("decade");
    w.ticks(20);
    holder.itemReload("decade");
    auto second = holder.container().children().at(0);
    // The first animation stood on frame 21 when it was replaced. Had it kept running, it would
    // have reached frame 25 four ticks into this stretch and cleared the second one early.
    w.ticks(23);
    EXPECT_EQ(holder.content(), second.get());
    EXPECT_EQ(holder.content()->currentFrame(), 24);
    w.ticks();
    EXPECT_EQ(holder.content()->className(), "animationform_none");
}

// The extra data defines AppRoot itself, so the root data is an empty object, and the shipped
// clips are left out because they include animationform_none.
TEST(Clips_FormChange, WithoutTheEmptyClipItStaysStoppedOnItsLastFrame) {
    // The shipped holder and animation, but no animationform_none.
    World w(R"({"clips": {
      "menuChildItem": {"children": [{"name": "placeholder", "class": "empty"}]},
      "empty": {},
      "areaAnimationForm": {"children": [{"name": "menuChildItem", "class": "menuChildItem"}]},
      "animationform_decade": {"frames": 25},
      "AppRoot": {"frames": 3, "stops": [1, 2, 3],
                  "children": [{"name": "areaAnimationForm", "class": "areaAnimationForm", "frames": [1, 3]},)" +
                clips_test::rootParts({"areaAnimationForm"}) + "]},\n" + clips_test::kRootPartClass + "}}",
            R"({})", false);
    auto& holder = formChangeHolder(w);
    const size_t mark = w.mark();
    holder.itemReload("decade");
    // Forty ticks go well past frame 25, so a clip that looped back to frame 1 would not be found
    // stopped on its last frame.
    w.ticks(40);
    EXPECT_EQ(holder.content()->className(), "animationform_decade");
    EXPECT_EQ(holder.content()->currentFrame(), 25);
    EXPECT_FALSE(holder.content()->isPlaying());
    EXPECT_TRUE(w.errorsSince(mark).empty());
}

TEST(Clips_FormDisplay, ShowsEveryFormAskedForAndKeepsItForAnUnknownOne) {
    World w;
    auto& display = w.stage->root()->child<Symbol5_legend>("areaForm");
    EXPECT_EQ(display.content()->className(), "Symbol5_legend_placeholder");
    for (const char* form : {"decade", "darkdecade", "diend", "decadelegendary", "decadecomplete", "decadecomplete21",
                             "diendcomplete"}) {
        display.formBaseReload(form);
        EXPECT_EQ(display.content()->className(), std::string("formbase_") + form);
    }
    // Neither name has a picture: there is none for "decade09", and "Decade" shows that case
    // matters. The last form from the loop therefore stays.
    display.formBaseReload("decade09");
    display.formBaseReload("Decade");
    EXPECT_EQ(display.content()->className(), "formbase_diendcomplete");
}

// Before any pick the display stands for the start belt, whose base form is "decade": its first
// clip draws what the form picture "decade" draws, shape for shape.
TEST(Clips_FormDisplay, DrawsTheStartBeltsBaseFormBeforeAnyPick) {
    World w;
    auto& display = w.stage->root()->child<Symbol5_legend>("areaForm");
    const auto& shown = display.content()->clipClass().shapes;
    const auto& decade = w.library.clipClass("formbase_decade")->shapes;
    // Asserted because the loop below uses one index for both lists.
    ASSERT_EQ(shown.size(), decade.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const platform::Shape &a = shown[i], &b = decade[i];
        EXPECT_TRUE(a.kind == b.kind && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.fill == b.fill &&
                    a.stroke == b.stroke && a.text == b.text && a.size == b.size && a.first == b.first && a.last == b.last)
            << "shape " << i;
    }
}

}  // namespace
