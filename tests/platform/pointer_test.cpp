// Hit testing, bubbling, stage listeners, entries while pressed and input switched off.
#include <gtest/gtest.h>

#include "world.h"

using testing_world::World;
using platform::PointerType;

namespace {

// back: a large plate under everything. panel at (100,100) holds button (0..50) and cover on top
// of it at (30..80).
const char* kLib = R"({"clips": {
  "plate": {"draw": [{"shape": "rect", "w": 1000, "h": 1000}]},
  "square": {"draw": [{"shape": "rect", "w": 50, "h": 50}]},
  "panel": {"children": [{"name": "button", "class": "square"}, {"name": "cover", "class": "square", "x": 30}]},
  "root": {"children": [{"name": "back", "class": "plate"}, {"name": "panel", "class": "panel", "x": 100, "y": 100}]}
}})";

struct Recorder {
    std::vector<std::string> events;
    void watch(platform::DisplayObject& o) {
        auto add = [this, &o](const char* what) {
            return [this, &o, what](platform::PointerEvent& e) {
                events.push_back(o.name + ":" + what + (e.target ? "@" + e.target->name : "@-"));
            };
        };
        o.onPress(add("press"));
        o.onRelease(add("release"));
        o.onTap(add("tap"));
        o.onEnter(add("enter"));
    }
};

TEST(Pointer, ATapBubblesFromTheTargetUpThenReachesStageListeners) {
    World w(kLib);
    auto& root = w.start("root");
    root.name = "root";
    Recorder r;
    r.watch(w.at("panel.button"));
    r.watch(w.at("panel"));
    r.watch(root);
    w.stage->addStageListener(root, PointerType::Tap, [&](platform::PointerEvent& e) {
        r.events.push_back("stage:tap@" + e.target->name + " at " + std::to_string(int(e.stagePoint.x)));
    });
    w.stage->press({110, 110});
    w.stage->release({110, 110});
    EXPECT_EQ(r.events, (std::vector<std::string>{
                            "root:enter@button", "panel:enter@button", "button:enter@button",  // entries before the press
                            "button:press@button", "panel:press@button", "root:press@button",
                            "button:release@button", "panel:release@button", "root:release@button",
                            "button:tap@button", "panel:tap@button", "root:tap@button", "stage:tap@button at 110"}));
}

TEST(Pointer, PressAndReleaseOnDifferentClipsIsNoTap) {
    World w(kLib);
    auto& root = w.start("root");
    Recorder r;
    r.watch(w.at("panel.button"));
    r.watch(w.at("back"));
    int stageTaps = 0;
    w.stage->addStageListener(root, PointerType::Tap, [&](platform::PointerEvent&) { ++stageTaps; });
    w.stage->press({110, 110});
    w.stage->release({500, 500});
    EXPECT_EQ(r.events, (std::vector<std::string>{"button:enter@button", "button:press@button", "back:release@back"}));
    EXPECT_EQ(stageTaps, 0);
    w.stage->press({5000, 5000});  // nothing there: the tap is the stage's alone
    w.stage->release({5000, 5000});
    EXPECT_EQ(stageTaps, 1);
}

struct Switch {
    const char* what;
    std::string hitAt130;  // target at (130, 110): inside cover and button
};

TEST(Pointer, InvisibleAndInputOffClipsAreTransparent) {
    for (auto [what, expected] : {Switch{"nothing", "cover"}, Switch{"cover invisible", "button"},
                                   Switch{"cover mouseEnabled off", "button"}, Switch{"panel mouseChildren off", "panel"},
                                   Switch{"panel all off", "back"}, Switch{"panel invisible", "back"}}) {
        World w(kLib);
        w.start("root");
        auto& panel = w.at("panel");
        auto& cover = w.at("panel.cover");
        std::string s = what;
        if (s == "cover invisible") cover.visible = false;
        if (s == "cover mouseEnabled off") cover.mouseEnabled = false;
        if (s == "panel mouseChildren off") panel.mouseChildren = false;
        if (s == "panel all off") panel.mouseEnabled = panel.mouseChildren = false;
        if (s == "panel invisible") panel.visible = false;
        auto* hit = w.stage->hitTest({130, 110});
        ASSERT_NE(hit, nullptr) << what;
        EXPECT_EQ(hit->name, expected) << what;
    }
}

TEST(Pointer, AShapeDrawnWithoutHitsLetsThePointerThrough) {
    World w(R"({"clips": {
      "plate": {"draw": [{"shape": "rect", "w": 1000, "h": 1000}]},
      "label": {"draw": [{"shape": "text", "w": 50, "h": 50, "text": "title", "hit": false},
                         {"shape": "rect", "x": 60, "w": 50, "h": 50}]},
      "root": {"children": [{"name": "back", "class": "plate"}, {"name": "label", "class": "label"}]}
    }})");
    w.start("root");
    ASSERT_NE(w.stage->hitTest({20, 20}), nullptr);
    EXPECT_EQ(w.stage->hitTest({20, 20})->name, "back") << "the text takes no tap";
    EXPECT_EQ(w.stage->hitTest({80, 20})->name, "label") << "the clip's other shapes still do";
}

// A clip flattened to nothing (a zero scale, on one axis or both, or through its parent) is hit
// nowhere: not at the stage's origin, where its unscaled shapes would lie, nor where it stands.
// The same holds inside a panel whose children do not take input (mouseChildren off), where the
// panel is the target for what its children draw: a flattened child adds nothing to it, and a
// flattened panel is no target at all.
TEST(Pointer, AClipThatCannotBeInvertedIsHitNowhere) {
    struct Case {
        const char* what;
        double scaleX, scaleY;
        bool throughParent;
        bool panelTakesChildrenHits;  // the panel's mouseChildren is off
    } cases[] = {{"scale 0", 0, 0, false, false},
                 {"scaleX 0", 0, 1, false, false},
                 {"scaleY 0", 1, 0, false, false},
                 {"a parent at scale 0", 0, 0, true, false},
                 {"scale 0 in a panel that takes its children's hits", 0, 0, false, true},
                 {"scaleY 0 in a panel that takes its children's hits", 1, 0, false, true},
                 {"a panel at scale 0 that takes its children's hits", 0, 0, true, true},
                 {"a panel at scaleX 0 that takes its children's hits", 0, 1, true, true}};
    for (const auto& c : cases) {
        World w(kLib);
        w.start("root");
        auto& panel = w.at("panel");
        panel.mouseChildren = !c.panelTakesChildrenHits;
        auto& flattened = c.throughParent ? panel : w.at("panel.cover");
        flattened.matrix = platform::Matrix::translation(flattened.matrix.tx, flattened.matrix.ty) *
                           platform::Matrix::scaling(c.scaleX, c.scaleY);
        // (170, 110) is over the cover alone, (130, 110) and (100, 100) over the button too.
        for (platform::Point p : {platform::Point{10, 10}, platform::Point{40, 40}, platform::Point{130, 110},
                                  platform::Point{100, 100}, platform::Point{170, 110}}) {
            auto* hit = w.stage->hitTest(p);
            ASSERT_NE(hit, nullptr) << c.what;
            const bool overButton = p.x >= 100 && p.x <= 150 && !c.throughParent;
            std::string expected = !overButton ? "back" : c.panelTakesChildrenHits ? "panel" : "button";
            EXPECT_EQ(hit->name, expected) << c.what << " at " << p.x << "," << p.y;
        }
        bool tapped = false;
        flattened.onTap([&](platform::PointerEvent&) { tapped = true; });
        w.stage->press({10, 10});
        w.stage->release({10, 10});
        EXPECT_FALSE(tapped) << c.what;
    }
}

TEST(Pointer, ASubtreeWithInputOffGetsNeitherPressesNorEntries) {
    World w(kLib);
    w.start("root");
    auto& panel = w.at("panel");
    Recorder r;
    r.watch(panel);
    r.watch(w.at("panel.button"));
    panel.mouseEnabled = panel.mouseChildren = false;
    w.stage->press({500, 500});
    w.stage->move({110, 110});
    w.stage->release({110, 110});
    EXPECT_TRUE(r.events.empty());
    EXPECT_FALSE(w.stage->tapOn(w.at("panel.button")));
}

TEST(Pointer, EntriesComeOncePerEntryWhilePressed) {
    World w(kLib);
    w.start("root");
    Recorder r;
    r.watch(w.at("panel.button"));
    r.watch(w.at("panel.cover"));
    w.stage->move({110, 110});  // not pressed: no entry
    w.stage->press({500, 500});
    w.stage->move({110, 110});
    w.stage->move({115, 115});  // still inside: no second entry
    w.stage->move({500, 500});
    w.stage->move({110, 110});
    w.stage->move({140, 110});  // into the cover, which lies over the button
    w.stage->release({140, 110});
    EXPECT_EQ(r.events, (std::vector<std::string>{"button:enter@button", "button:enter@button", "cover:enter@cover",
                                                  "cover:release@cover"}));
}

TEST(Pointer, AThrowingHandlerEndsAloneAndTheNextStillRuns) {
    World w(kLib);
    w.start("root");
    auto& button = w.at("panel.button");
    std::vector<std::string> ran;
    button.onTap([&](platform::PointerEvent&) {
        ran.push_back("first");
        throw std::runtime_error("handler failed");
    });
    button.onTap([&](platform::PointerEvent&) { ran.push_back("second"); });
    w.at("panel").onTap([&](platform::PointerEvent&) { ran.push_back("parent"); });
    EXPECT_TRUE(w.stage->tapOn(button));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "parent"}));
    EXPECT_EQ(w.logWith("error"), std::vector<std::string>{"0 error handler failed"});
}

TEST(Pointer, AClipRemovingItselfInItsHandlerGetsNothingMore) {
    World w(kLib);
    auto& root = w.start("root");
    auto& panel = w.at("panel");
    int after = 0;
    panel.onTap([&](platform::PointerEvent&) { root.removeChild(panel); });
    panel.onTap([&](platform::PointerEvent&) { ++after; });
    int stageTaps = 0;
    w.stage->addStageListener(panel, PointerType::Tap, [&](platform::PointerEvent&) { ++stageTaps; });
    w.stage->press({110, 110});
    w.stage->release({110, 110});
    EXPECT_EQ(after, 0);
    EXPECT_EQ(stageTaps, 0) << "a listener owned by a dropped clip is dropped";
    EXPECT_EQ(root.getChildByName("panel"), nullptr);
    w.stage->press({110, 110});
    w.stage->release({110, 110});
}

// A clip drawn as a stand-in is hit, measured and reported drawn by the stand-in's shapes on its
// first frame alone, none of its children; the clip itself still goes on from frame to frame.
TEST(Pointer, AClipDrawnAsAStandInIsHitAndMeasuredByTheStandInAlone) {
    World w(R"({"clips": {
      "plate": {"draw": [{"shape": "rect", "w": 1000, "h": 1000}]},
      "square": {"draw": [{"shape": "rect", "w": 50, "h": 50}]},
      "card": {"frames": 2, "stops": [1, 2], "children": [{"name": "dot", "class": "square", "x": 60}],
               "draw": [{"shape": "rect", "w": 50, "h": 50}, {"shape": "rect", "y": 50, "w": 50, "h": 50, "frames": [2, 2]}]},
      "empty": {"frames": 2, "draw": [{"shape": "rect", "y": 60, "w": 80, "h": 20, "frames": [1, 1]},
                                      {"shape": "rect", "w": 300, "h": 300, "frames": [2, 2]}]},
      "root": {"children": [{"name": "back", "class": "plate"}, {"name": "card", "class": "card", "x": 100, "y": 100}]}
    }})");
    w.start("root");
    auto& card = w.at("card");
    auto hitAt = [&](double x, double y) { return w.stage->hitTest({x, y})->name; };
    auto box = [&] {
        auto b = w.stage->drawnBox(card);
        return b ? std::vector<double>{b->first.x, b->first.y, b->second.x, b->second.y} : std::vector<double>{};
    };
    (void)w.stage->takeDrawnChange();
    ASSERT_EQ(hitAt(110, 110), "card");
    ASSERT_EQ(hitAt(170, 110), "dot");

    card.drawAs(w.library.clipClass("empty"));
    EXPECT_TRUE(w.stage->takeDrawnChange());
    EXPECT_EQ(hitAt(110, 110), "back") << "its own shapes are gone";
    EXPECT_EQ(hitAt(170, 110), "back") << "so are its children";
    EXPECT_EQ(hitAt(170, 170), "card") << "the stand-in's first frame takes the tap";
    EXPECT_EQ(box(), (std::vector<double>{100, 160, 180, 180}));
    w.stage->event([&] { card.gotoAndStop(2); });
    EXPECT_EQ(card.currentFrame(), 2);
    EXPECT_FALSE(w.stage->takeDrawnChange()) << "the stand-in draws the same on every frame of the clip";

    card.drawAs(nullptr);
    EXPECT_TRUE(w.stage->takeDrawnChange());
    EXPECT_EQ(hitAt(110, 140), "card") << "its own drawing again, on its own frame";
    EXPECT_EQ(hitAt(170, 110), "dot");
    EXPECT_THROW(card.drawAs(w.library.clipClass("root")), std::invalid_argument) << "a stand-in places no children";
    EXPECT_EQ(card.standIn(), nullptr);

    // With its children: the stand-in's shapes in place of its own, its children over them.
    card.drawAs(w.library.clipClass("empty"), true);
    EXPECT_TRUE(w.stage->takeDrawnChange());
    EXPECT_EQ(hitAt(110, 110), "back") << "its own shapes are gone";
    EXPECT_EQ(hitAt(170, 110), "dot") << "its children stay";
    EXPECT_EQ(hitAt(170, 170), "card");
    EXPECT_EQ(box(), (std::vector<double>{100, 100, 210, 180}));
    card.drawAs(nullptr);
    EXPECT_EQ(hitAt(170, 110), "dot");
    EXPECT_EQ(hitAt(110, 110), "card");
}

// Where a press by a clip's path lands: the centre of the shapes that clip and its visible
// children take input on. A drawn-only word beside the slot, a hidden child and a flattened one
// move it nowhere; a clip that draws only words is aimed at as tap aims (the centre of all it
// draws), and one that draws nothing at its origin.
TEST(Pointer, APressByPathAimsAtTheShapesTheClipTakesInputOn) {
    World w(R"({"clips": {
      "plate": {"draw": [{"shape": "rect", "w": 2000, "h": 2000}]},
      "square": {"draw": [{"shape": "rect", "w": 50, "h": 50}]},
      "word": {"draw": [{"shape": "text", "x": -400, "y": 300, "w": 300, "h": 40, "text": "push", "hit": false}]},
      "slot": {"children": [{"name": "card", "class": "square", "x": 100, "y": 150},
                            {"name": "hidden", "class": "square", "x": 900, "visible": false},
                            {"name": "flat", "class": "square", "x": 150, "y": -50}],
               "draw": [{"shape": "rect", "w": 200, "h": 200},
                        {"shape": "text", "x": -400, "y": 300, "w": 300, "h": 40, "text": "push", "hit": false}]},
      "empty": {},
      "root": {"children": [{"name": "back", "class": "plate"}, {"name": "slot", "class": "slot", "x": 500, "y": 100},
                            {"name": "word", "class": "word", "x": 500, "y": 100},
                            {"name": "empty", "class": "empty", "x": 30, "y": 40}]}
    }})");
    w.start("root");
    w.at("slot.flat").matrix = platform::Matrix::translation(150, -50) * platform::Matrix::scaling(0, 1);
    auto xy = [](platform::Point p) { return std::vector<double>{p.x, p.y}; };
    struct Case {
        const char* path;
        std::vector<double> aim;
    } cases[] = {{"slot", {600, 200}},         // the plate and the card; not the word, the hidden or the flat child
                 {"slot.card", {625, 275}},
                 {"word", {250, 420}},         // drawn-only words alone: the centre of what it draws
                 {"empty", {30, 40}}};
    for (const auto& c : cases) {
        auto& o = w.at<platform::DisplayObject>(c.path);
        EXPECT_EQ(xy(w.stage->hitCentre(o)), c.aim) << c.path;
    }
    EXPECT_EQ(xy(w.stage->drawnCentre(w.at("slot"))), (std::vector<double>{400, 245})) << "a tap still acts at the centre of all it draws";
    EXPECT_EQ(w.stage->hitTest(w.stage->drawnCentre(w.at("slot")))->name, "back") << "which lies off the slot";

    Recorder r;
    r.watch(w.at("slot"));
    w.stage->press(w.stage->hitCentre(w.at("slot")));
    w.stage->release(w.stage->hitCentre(w.at("slot")));
    EXPECT_EQ(r.events, (std::vector<std::string>{"slot:enter@slot", "slot:press@slot", "slot:release@slot", "slot:tap@slot"}));
}

// A fully transparent clip is neither drawn nor measured, with all it holds, but it still takes
// input; an invisible one takes none.
TEST(Pointer, ATransparentClipTakesInputButIsNotDrawnNorMeasured) {
    World w(kLib);
    w.start("root");
    auto& panel = w.at("panel");
    (void)w.stage->takeDrawnChange();
    panel.alpha = 0;
    EXPECT_TRUE(w.stage->takeDrawnChange());
    EXPECT_FALSE(w.stage->drawnBox(panel)) << "nothing of it is seen";
    EXPECT_EQ(w.stage->drawnBox(w.root())->second, (platform::Point{1000, 1000})) << "the plate alone";
    ASSERT_NE(w.stage->hitTest({110, 110}), nullptr);
    EXPECT_EQ(w.stage->hitTest({110, 110})->name, "button");
    EXPECT_EQ(w.stage->hitCentre(panel), (platform::Point{140, 125}));
    panel.alpha = 1;
    panel.visible = false;
    EXPECT_EQ(w.stage->hitTest({110, 110})->name, "back");
}

}  // namespace
