// Where the units stand on the main screen, on every belt: what a unit draws on the belt stays
// inside the belt's frame and clear of the belt's own parts in every frame of the unit, and a
// touch panel lies whole on the stage, under the frame and clear of the screen's icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

#include "units/kamenriser_world.h"
#include "units/ktouch_world.h"

namespace {

using Box = std::pair<platform::Point, platform::Point>;

const char* const kBelts[] = {"decade", "decade09", "darkdecade", "diend", "diend09"};

std::string show(const Box& b) {
    std::ostringstream s;
    s << "(" << b.first.x << "," << b.first.y << ")-(" << b.second.x << "," << b.second.y << ")";
    return s.str();
}

bool overlap(const Box& a, const Box& b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
}

bool inside(const Box& inner, const Box& outer, double margin) {
    return inner.first.x >= outer.first.x + margin && inner.first.y >= outer.first.y + margin &&
           inner.second.x <= outer.second.x - margin && inner.second.y <= outer.second.y - margin;
}

// The boxes of the shapes a clip itself draws on its frame (its children left out), on the stage.
std::vector<Box> ownShapes(const platform::Clip& clip) {
    std::vector<Box> boxes;
    const platform::Matrix m = clip.stageMatrix();
    for (const platform::Shape& s : clip.clipClass().shapes)
        if (s.shownOn(clip.currentFrame())) {
            platform::Point a = m.apply({s.x, s.y}), b = m.apply({s.x + s.w, s.y + s.h});
            boxes.push_back({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
        }
    return boxes;
}

// The belt frame: the first shape the belt holder draws.
Box frameOf(const platform::Stage& stage) {
    const auto& holder = stage.root()->child<platform::Clip>("areaHenshinBelt");
    const platform::Shape& s = holder.clipClass().shapes.at(0);
    return {holder.stageMatrix().apply({s.x, s.y}), holder.stageMatrix().apply({s.x + s.w, s.y + s.h})};
}

// What a unit clip draws on the belt, each part on its own: its own shapes and the children named,
// with the parts of the body that stand on the belt (the panel holder left out).
std::vector<std::pair<std::string, Box>> unitParts(const platform::Stage& stage, const platform::Clip& unit,
                                                   const std::vector<std::string>& bodyParts,
                                                   const std::vector<std::string>& ownChildren) {
    std::vector<std::pair<std::string, Box>> parts;
    for (const Box& b : ownShapes(unit)) parts.emplace_back(unit.className(), b);
    const auto& body = unit.child<platform::Clip>("itemUnit");
    for (const Box& b : ownShapes(body)) parts.emplace_back("itemUnit", b);
    for (const auto& name : bodyParts)
        if (auto b = stage.drawnBox(body.child<platform::DisplayObject>(name))) parts.emplace_back(name, *b);
    for (const auto& name : ownChildren)
        if (auto b = stage.drawnBox(unit.child<platform::DisplayObject>(name))) parts.emplace_back(name, *b);
    return parts;
}

// Every frame of the unit: each part inside the frame and clear of every part of the belt face but
// the unit holder, the card-kind animation holder and the band the units attach to.
void expectOnTheBelt(const platform::Stage& stage, platform::Clip& unit, const platform::Container& face,
                     const std::vector<std::string>& bodyParts, const std::vector<std::string>& ownChildren,
                     const std::string& belt) {
    const Box frame = frameOf(stage);
    for (int f = 1; f <= unit.clipClass().frames; ++f) {
        unit.gotoAndStop(f);
        for (const auto& [part, box] : unitParts(stage, unit, bodyParts, ownChildren)) {
            EXPECT_TRUE(inside(box, frame, 8)) << belt << " frame " << f << ": " << part << " " << show(box)
                                               << " is not inside the belt frame " << show(frame);
            for (const auto& other : face.children()) {
                if (other->name == "areaUnit" || other->name == "areaAnimation" || other->name == "areaDriverBelt") continue;
                if (auto b = stage.drawnBox(*other); b && overlap(box, *b))
                    ADD_FAILURE() << belt << " frame " << f << ": " << part << " " << show(box) << " runs over "
                                  << other->name << " " << show(*b);
            }
        }
    }
}

TEST(UnitLayout, TheRiserUnitStaysInsideTheBeltFrameAndClearOfTheBeltInEveryFrame) {
    for (const char* belt : kBelts) {
        kamenriser_test::RiserWorld w(belt);
        auto& face = w.inBelt<platform::Container>("henshinBelt");
        expectOnTheBelt(*w.stage, w.unit(), face, {"areaCard", "areaRotate", "baseKtouch"}, {"selectCard"}, belt);
    }
}

TEST(UnitLayout, ATouchPanelUnitStaysInsideTheBeltFrameAndItsPanelUnderIt) {
    const std::pair<const char*, const char*> units[] = {
        {"ktouch", "completecard"}, {"ktouch21", "complete21card"}, {"ktouchdiend", "completediendcard"}};
    for (const char* belt : kBelts)
        for (const auto& [unitName, card] : units) {
            ktouch_test::KtouchWorld w;
            w.openPanel(belt, unitName, card);
            const Box frame = frameOf(*w.stage);
            const Box stageBox{{0, 0}, {2048, 1536}};
            auto panel = w.stage->drawnBox(w.panel());
            ASSERT_TRUE(panel);
            EXPECT_TRUE(inside(*panel, stageBox, 4)) << belt << " " << card << ": " << show(*panel) << " leaves the stage";
            EXPECT_GE(panel->first.y, frame.second.y + 4) << belt << " " << card << ": the panel runs over the belt frame";
            for (const char* icon : {"displayLegendWeapon", "iconBelt", "iconNoti"}) {
                auto b = w.stage->drawnBox(w.root().child<platform::DisplayObject>(icon));
                ASSERT_TRUE(b) << icon;
                EXPECT_FALSE(overlap(*panel, *b)) << belt << " " << card << ": the panel runs over " << icon;
            }
            auto& face = dynamic_cast<platform::Container&>(*w.unit().parent()->parent());
            expectOnTheBelt(*w.stage, w.unit(), face, {"baseKtouch", "areaCard"}, {}, std::string(belt) + " " + unitName);
        }
}

// The body's "cards" button answers no more once the panel is open: the card slot, drawn over the
// base, then covers the button with a greyed one of its own; before, the button shows as it is.
TEST(UnitLayout, TheCardsButtonReadsAsUsedOnceThePanelIsOpen) {
    ktouch_test::KtouchWorld w;
    w.fit("decade", "ktouch");
    w.stage->event([&] { w.root().child<belts::BeltHolder>("areaHenshinBelt").reloadCardOnUnit("completecard"); });
    auto buttonBox = [&] {
        const auto& base = w.body().baseKtouch();
        for (const platform::Shape& s : base.clipClass().shapes)
            if (s.kind == platform::Shape::Kind::Text && s.text == "cards") {
                const platform::Matrix m = base.stageMatrix();
                return Box{m.apply({s.x, s.y}), m.apply({s.x + s.w, s.y + s.h})};
            }
        throw std::runtime_error("the base draws no \"cards\"");
    };
    auto covered = [&] {
        const auto& slot = w.body().areaCard();
        const platform::Matrix m = slot.stageMatrix();
        for (const platform::Shape& s : slot.clipClass().shapes)
            if (s.kind == platform::Shape::Kind::Rect && s.fill && s.shownOn(slot.currentFrame()) &&
                inside(buttonBox(), Box{m.apply({s.x, s.y}), m.apply({s.x + s.w, s.y + s.h})}, 0))
                return true;
        return false;
    };
    EXPECT_FALSE(covered()) << "the button is greyed before it is used";
    w.tap(w.body().areaCard());
    w.stage->advanceMs(1000);
    EXPECT_FALSE(w.tap(w.body().baseKtouch())) << "the base still answers";
    EXPECT_TRUE(covered()) << "the used button still reads as live";
}

}  // namespace
