// Child order, lookup and matrices of the display tree.
#include <gtest/gtest.h>

#include "world.h"

using testing_world::World;

namespace {

// Exercises the display tree on small worlds built from JSON: a test starts one clip as the root,
// changes its children or matrices, then compares names, coordinates or lifetimes. Child order is
// checked as one string of names, so a wrong move shows up as a wrong letter. The steps within a
// test build on each other, so each expected order depends on the operations before it. The later
// tests bring their own data, with a clip whose frames are journalled.
const char* kLib = R"({"clips": {"leaf": {"draw": [{"shape": "rect", "w": 10, "h": 10}]},
   "box": {"children": [{"name": "a", "class": "leaf"}, {"name": "b", "class": "leaf"}, {"name": "c", "class": "leaf"}]}}})";

// Joins names in index order, with "?" for an unnamed child so that it still takes a place in the
// string.
std::string order(const platform::Container& c) {
    std::string s;
    for (const auto& child : c.children()) s += child->name.empty() ? "?" : child->name;
    return s;
}

TEST(Display, ChildOrderOperations) {
    World w(kLib);
    auto& box = w.start("box");
    auto d = w.stage->makeClip("leaf");
    d->name = "d";
    box.addChildAt(d, 1);
    EXPECT_EQ(order(box), "adbc");
    EXPECT_EQ(box.getChildIndex(*d), 1);
    // The index counts places after d is taken out: "adbc" becomes "abc", and position 3 is then
    // its end.
    box.setChildIndex(*d, 3);
    EXPECT_EQ(order(box), "abcd");
    box.swapChildren(*box.getChildByName("a"), *d);
    EXPECT_EQ(order(box), "dbca");
    box.removeChild(*box.getChildByName("b"));
    EXPECT_EQ(order(box), "dca");
    EXPECT_EQ(box.getChildByName("b"), nullptr);
    EXPECT_EQ(box.getChildAt(7), nullptr);
    // Three children are left, so 9 is past the end. Adding there throws, while reading past the
    // end, as with index 7, gives null.
    EXPECT_THROW(box.addChildAt(w.stage->makeClip("leaf"), 9), std::out_of_range);
    EXPECT_THROW(box.child<platform::Clip>("zz"), platform::ChildNotFound);
    auto other = w.stage->makeClip("leaf");
    EXPECT_THROW((void)box.getChildIndex(*other), platform::ChildNotFound);
    EXPECT_THROW(box.addChild(box.shared_from_this()), std::invalid_argument) << "a clip cannot hold itself";
}

TEST(Display, ARemovedChildIsDroppedAndCannotComeBack) {
    World w(kLib);
    auto& box = w.start("box");
    // This shared pointer keeps the clip alive after the box lets go of it, so its state can still
    // be read.
    auto a = box.getChildByName("a")->shared_from_this();
    box.removeChild(*a);
    EXPECT_TRUE(a->dropped());
    EXPECT_FALSE(a->onStage());
    EXPECT_THROW(box.addChild(a), std::logic_error);
}

TEST(Display, ScalingAboutAPointOfAnAncestorAndRestoringGivesTheRecordedMatrixBack) {
    World w(kLib);
    auto& box = w.start("box");
    box.matrix = platform::Matrix::translation(13.7, -2.25) * platform::Matrix::scaling(0.3, 0.3);
    auto& a = *box.getChildByName("a");
    a.matrix = platform::Matrix::translation(101.1, 77.3);
    const platform::Matrix recorded = a.matrix;
    // Scale a by 2 about the point (1020, 1100) of the stage, expressed in a's parent's space.
    platform::Point pivot = box.globalToLocal({1020, 1100});
    // The rightmost matrix acts first: a's own placement, then the pivot moved to the origin, the
    // doubling, and the move back.
    a.matrix = platform::Matrix::translation(pivot.x, pivot.y) * platform::Matrix::scaling(2, 2) *
               platform::Matrix::translation(-pivot.x, -pivot.y) * a.matrix;
    platform::Point fixed = a.parent()->localToGlobal(pivot);
    EXPECT_NEAR(fixed.x, 1020, 1e-9);
    EXPECT_NEAR(fixed.y, 1100, 1e-9);
    // The saved copy is put back rather than the scaling undone by arithmetic, so exact equality
    // can be asked for.
    a.matrix = recorded;
    EXPECT_EQ(a.matrix, recorded);
    platform::Point p = a.localToGlobal({0, 0});
    EXPECT_NEAR(p.x, 13.7 + 0.3 * 101.1, 1e-9);
}

TEST(Display, ReplaceChildAtKeepsOtherChildrenAndStartsTheNewOne) {
    World w(R"({"clips": {"leaf": {}, "kid": {"frames": 2, "stops": [1, 2]},
                "box": {"children": [{"name": "a", "class": "leaf"}, {"name": "b", "class": "leaf"}]}}})",
            {"kid"});
    auto& box = w.start("box");
    auto fresh = w.stage->makeClip("kid");
    fresh->name = "ridecard";
    EXPECT_TRUE(w.journal.empty()) << "a made clip runs nothing until it is put in place";
    box.replaceChildAt(0, fresh);
    EXPECT_EQ(order(box), "ridecardb");
    EXPECT_EQ(w.journal, testing_world::Journal{"ridecard@1"});
    EXPECT_THROW(box.replaceChildAt(5, w.stage->makeClip("leaf")), platform::ChildNotFound);
}

}  // namespace

namespace {

TEST(Display, ADroppedChildLivesUntilTheEventThatDroppedItEnds) {
    World w(R"({"clips": {"leaf": {}, "kid": {"frames": 2, "stops": [1, 2]},
                "box": {"children": [{"name": "a", "class": "leaf"}]}}})",
            {"kid"});
    auto& box = w.start("box");
    // A weak pointer watches the child without keeping it alive, so expiry shows when the stage
    // lets go.
    std::weak_ptr<platform::DisplayObject> old = box.getChildAt(0)->weak_from_this();
    // Outside any event (as a test or tool calls in): the new child's first-frame script runs as
    // a handler of its own, which must not free what the caller just dropped.
    box.replaceChildAt(0, w.stage->makeClip("kid"));
    EXPECT_FALSE(old.expired());
    w.stage->event([&] { box.replaceChildAt(0, w.stage->makeClip("kid")); });
    EXPECT_TRUE(old.expired()) << "the next event's end frees everything dropped before it";
}

}  // namespace
