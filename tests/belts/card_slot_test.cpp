// Every card slot keeps the card clip it let go of (sent to "none") until the next load replaces
// it, and draws it as the placeholder its container held before any card: an emptied slot opened
// or pushed looks as an empty one does.
#include <gtest/gtest.h>

#include "belts_world.h"

namespace belts_test {
namespace {

TEST(CardSlots, AnEmptiedSlotKeepsItsCardButDrawsItAsItsPlaceholderUntilTheNextLoad) {
    struct Case {
        const char* belt;
        const char* unit;
        const char* slot;
    } cases[] = {
        {"decade", "", kUprightSlot},
        {"decade", "", kHorizontalSlot},
        {"diend", "", "henshinBelt.areaCard"},
        {"diend", "", "henshinBelt.areaDriver.legendDriver.areaCard"},
        {"decade", "ktouch", "henshinBelt.areaUnit.unitDriver.itemUnit.areaCard"},
        {"decade", "kamenriser", "henshinBelt.areaUnit.unitDriver.itemUnit.areaCard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.belt) + " " + c.unit + " " + c.slot);
        World w;
        w.pickBelt(c.belt);
        if (*c.unit) w.pickUnit(c.unit);
        auto& slot = w.inBelt<belts::CardSlotClip>(c.slot);
        ASSERT_NE(slot.cardOnShow(), nullptr);
        const std::string placeholder = slot.cardOnShow()->className();
        EXPECT_EQ(slot.cardOnShow()->standIn(), nullptr) << "a fresh slot draws its placeholder as it is";

        w.stage->event([&] { slot.itemReload("kuuga"); });
        platform::Clip* card = slot.cardOnShow();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->drawnClass().name, "kuuga");
        w.stage->event([&] { slot.gotoAndStop("none"); });
        EXPECT_EQ(slot.cardOnShow(), card) << "the card clip stays in its container";
        EXPECT_EQ(card->className(), "kuuga");
        EXPECT_EQ(card->drawnClass().name, placeholder);
        EXPECT_FALSE(card->drawsChildren());

        w.stage->event([&] { slot.itemReload("agito"); });
        EXPECT_NE(slot.cardOnShow(), card);
        EXPECT_EQ(slot.cardOnShow()->drawnClass().name, "agito") << "the next load is drawn as itself";
    }
}

}  // namespace
}  // namespace belts_test
