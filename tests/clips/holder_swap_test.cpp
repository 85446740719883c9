// The holder swap and the five holders of the card and animation clips: what a swap replaces,
// what it keeps, and which failures reach the caller.
#include <gtest/gtest.h>

#include <functional>

#include "clips/area_animation_form.h"
#include "clips/area_animation_parrent.h"
#include "clips/logo_slot.h"
#include "clips/symbol5_legend.h"
#include "clips/symbol_reload.h"
#include "clips_world.h"

namespace {

using clips_test::World;
using platform::Clip;

// Runs the same swap tests over five holder classes and then tests symbolReload on its own. Each
// case names the holder, its container, the class prefix and a name that exists, and carries a
// function that calls the holder's own reload method. The fixture adds the holder to a fresh World
// and puts a second child into the container, so a test can tell a swap of index 0 from a change
// to the whole container. The holders drop a failed swap and keep their content, whereas
// symbolReload itself throws.
struct HolderCase {
    const char* holderClass;
    const char* container;
    const char* prefix;
    const char* known;  // a name the library holds under the prefix
    std::function<void(Clip&, const std::string&)> reload;
};

// The class name of a row also becomes the name of its test instance, so it must be unique and
// made of letters, digits and underscores. The cast in the function throws if the library gives
// that class another behaviour.
const HolderCase kHolders[] = {
    {"Symbol11", "itemSentai", "logoeffect_", "kuuga",
     [](Clip& h, const std::string& n) { dynamic_cast<clips::Symbol11&>(h).itemReload(n); }},
    {"Symbol14", "itemSentai", "logoeffecttext_", "decadeFinal",
     [](Clip& h, const std::string& n) { dynamic_cast<clips::Symbol14&>(h).itemReload(n); }},
    {"Symbol5_legend", "areaFormBase", "formbase_", "diend",
     [](Clip& h, const std::string& n) { dynamic_cast<clips::Symbol5_legend&>(h).formBaseReload(n); }},
    {"areaAnimationForm", "menuChildItem", "animationform_", "decade",
     [](Clip& h, const std::string& n) { dynamic_cast<clips::areaAnimationForm&>(h).itemReload(n); }},
    {"areaAnimation_parrent", "animationEffect", "animation_", "attackride",
     [](Clip& h, const std::string& n) { dynamic_cast<clips::areaAnimation_parrent&>(h).itemReload(n); }},
};

// GoogleTest builds a new fixture for each test and case, so every test starts with the
// placeholder at index 0. The World is declared first and is therefore destroyed after the shared
// pointer to the extra child.
class HolderSwap : public ::testing::TestWithParam<HolderCase> {
protected:
    World w;
    Clip* holder = nullptr;
    Clip* box = nullptr;                          // the holder's container
    std::shared_ptr<platform::DisplayObject> above;  // a further child of the container, at index 1

    void SetUp() override {
        holder = &w.add(GetParam().holderClass);
        box = &holder->child<Clip>(GetParam().container);
        above = w.stage->makeClip("animation_none");
        above->name = "above";
        box->addChild(above);
    }
    void reload(const std::string& name) { GetParam().reload(*holder, name); }
    // Returns a shared pointer, so a test can keep a replaced child and still ask whether it was
    // dropped. The reference from shownClip() is meant for the clip shown at that moment.
    std::shared_ptr<platform::DisplayObject> shown() const { return box->children().at(0); }
    Clip& shownClip() const { return dynamic_cast<Clip&>(*box->getChildAt(0)); }
};

TEST_P(HolderSwap, AKnownNameReplacesOnlyIndexZeroWithAFreshClipAtTheOrigin) {
    auto placeholder = shown();
    // The placeholder is moved and scaled so that a swap which carried the old matrix over would
    // fail the comparison with the identity below.
    placeholder->matrix = platform::Matrix::translation(30, 40) * platform::Matrix::scaling(2, 2);
    reload(GetParam().known);

    ASSERT_EQ(box->numChildren(), 2);
    Clip& fresh = shownClip();
    EXPECT_EQ(fresh.className(), std::string(GetParam().prefix) + GetParam().known);
    EXPECT_EQ(fresh.name, "ridecard");
    EXPECT_EQ(fresh.currentFrame(), 1);
    EXPECT_FALSE(fresh.pending()) << "its first frame has run";
    EXPECT_EQ(fresh.matrix, platform::Matrix{});
    EXPECT_TRUE(placeholder->dropped());
    EXPECT_EQ(box->getChildAt(1), above.get());
    EXPECT_FALSE(above->dropped());
}

TEST_P(HolderSwap, TheSameNameAgainStartsANewInstanceOnItsFirstFrame) {
    reload(GetParam().known);
    // Holding on to the first clip also keeps its address in use, so the new instance cannot
    // compare equal by chance.
    auto first = shown();
    w.ticks(3);
    reload(GetParam().known);

    EXPECT_NE(shown(), first);
    EXPECT_TRUE(first->dropped());
    EXPECT_EQ(shownClip().currentFrame(), 1);
    EXPECT_EQ(box->numChildren(), 2);
}

TEST_P(HolderSwap, AnUnknownNameKeepsTheContentInItsFrameAndIsDropped) {
    const size_t mark = w.mark();
    auto placeholder = shown();
    // This failure comes before any successful swap, the ones further down after it, so both the
    // placeholder and real content are shown to survive.
    EXPECT_NO_THROW(reload("nosuchname"));
    EXPECT_EQ(shown(), placeholder) << "a first failed swap keeps the placeholder";
    EXPECT_FALSE(placeholder->dropped());

    reload(GetParam().known);
    auto content = shown();
    w.ticks(3);
    const int frame = shownClip().currentFrame();
    // The empty name leaves just the prefix, and "ridecard" is the name given to the swapped-in
    // clip, not a class under the prefix. No tick runs between reading the frame and the checks,
    // so a changed frame would mean the content was restarted.
    for (const char* name : {"nosuchname", "", "ridecard"}) EXPECT_NO_THROW(reload(name));

    EXPECT_EQ(shown(), content);
    EXPECT_EQ(shownClip().currentFrame(), frame);
    EXPECT_EQ(box->numChildren(), 2);
    EXPECT_TRUE(w.errorsSince(mark).empty()) << "nothing is reported";
}

INSTANTIATE_TEST_SUITE_P(Clips, HolderSwap, ::testing::ValuesIn(kHolders),
                         [](const auto& info) { return std::string(info.param.holderClass); });

// The swap itself, as the holders that do not drop failures (card slots, card backs) use it.
TEST(Clips_SymbolReload, FailsBeforeTouchingTheContainer) {
    // The box has a child to replace and the empty clip has none, which separates failures over
    // the class name from failures over the container. The "values" list adds a library entry that
    // is not a class.
    World w(R"({"clips": {"box": {"children": [{"name": "old", "class": "animation_none"}]}, "empty": {}},
                "values": ["notAClass"]})");
    Clip& box = w.add("box");
    auto old = box.children().at(0);

    struct Case {
        const char* className;
        const char* why;
    } cases[] = {{"nosuchcard", "no entry"}, {"notAClass", "an entry that is not a class"}, {"", "empty name"}};
    // Any exception type will do here; the check after the loop fixes the type for a missing entry
    // alone. The child count and identity show that nothing was removed before the failure.
    for (const auto& c : cases) {
        EXPECT_ANY_THROW(clips::symbolReload(box, c.className, "rider")) << c.why;
        EXPECT_EQ(box.numChildren(), 1) << c.why;
        EXPECT_EQ(box.children().at(0), old) << c.why;
    }
    EXPECT_THROW(clips::symbolReload(box, "nosuchcard", "rider"), platform::AssetNotFound);

    Clip& empty = w.add("empty");
    // The class "kuuga" exists, as the successful swap below shows, so the missing child at index
    // 0 is the cause.
    EXPECT_THROW(clips::symbolReload(empty, "kuuga", "card"), platform::ChildNotFound);
    EXPECT_EQ(empty.numChildren(), 0);

    // A plain container at index 0 is not a Clip and counts as a missing child too; it must stay
    // where it is.
    auto notAClip = std::make_shared<platform::Container>(*w.stage);
    empty.addChild(notAClip);
    EXPECT_THROW(clips::symbolReload(empty, "kuuga", "card"), platform::ChildNotFound);
    EXPECT_EQ(empty.children().at(0), notAClip);

    // The box that went through all the failures still takes a valid swap. The class name is used
    // without a prefix, and the third argument becomes the name of the new child.
    clips::symbolReload(box, "kuuga", "rider");
    EXPECT_EQ(box.childAt<Clip>(0).className(), "kuuga");
    EXPECT_EQ(box.childAt<Clip>(0).name, "rider");
    EXPECT_TRUE(old->dropped());
}

TEST(Clips_Holders, TakeNoPointerInputSoTapsReachWhatLiesBeneath) {
    World w;
    for (const auto& c : kHolders) {
        Clip& holder = w.add(c.holderClass);
        // The reload comes first so that the check is made on real content instead of the
        // placeholder. It asks about the innermost clip, the one a tap would hit.
        c.reload(holder, c.known);
        EXPECT_FALSE(w.stage->canTakeInput(holder.child<Clip>(c.container).childAt<Clip>(0))) << c.holderClass;
    }
}

}  // namespace
