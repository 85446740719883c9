// Every card slot keeps the card clip it let go of (sent to "none") until the next load replaces
// it, and draws it as the placeholder its container held before any card: an emptied slot opened
// or pushed looks as an empty one does.
#include <gtest/gtest.h>

#include "belts/belt_face.h"
#include "belts/decade_belt_clip.h"
#include "belts/diend_belt_clip.h"
#include "belts_world.h"
#include "clips/area_animation_parrent.h"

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

// A belt that forgets its card draws it in none of its slots: clearing the belt (a take-out or the
// next pick) lets go of the card in the slot it does not empty too, and so does attaching a unit
// that forgets the loaded card (every unit but the Kamen Riser). The slots keep their frames.
// Attaching such a unit also leaves the card-kind animation of the card in its holder, but draws
// it as the empty animation: it shows no card's name once the slots draw none.
TEST(CardSlots, ABeltThatForgetsItsCardDrawsItInNoSlot) {
    struct Case {
        const char* belt;
        const char* unit;     // attached when not empty; else the belt is cleared
        bool drawn;           // the cards are still drawn
        bool animationDrawn;  // and the card-kind animation
    } cases[] = {
        {"decade", "", false, true}, {"decade", "ktouch", false, false}, {"decade", "kamenriser", true, true},
        {"diend", "", false, true},  {"diend", "ktouchdiend", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.belt) + " " + c.unit);
        World w;
        w.pickBelt(c.belt);
        std::vector<belts::CardSlotClip*> slots;
        if (auto* decade = dynamic_cast<belts::DecadeBeltClip*>(&w.belt()))
            slots = {&decade->uprightSlot(), &decade->horizontalSlot()};
        else if (auto* diend = dynamic_cast<belts::DiendBeltClip*>(&w.belt()))
            slots = {&diend->overSlot(), &diend->innerSlot()};
        ASSERT_EQ(slots.size(), 2u);
        auto& kind = w.belt().henshinBelt().areaAnimation();
        w.stage->event([&] {
            for (auto* slot : slots) slot->itemReload("kuuga");
            kind.itemReload("kamenride");
        });
        platform::Clip* animation = kind.content();
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->className(), "animation_kamenride");
        std::vector<int> frames;
        for (auto* slot : slots) frames.push_back(slot->currentFrame());
        if (*c.unit) {
            w.pickUnit(c.unit);
            w.stage->event([&] { w.belt().setUnitToBelt(); });
        } else {
            w.stage->event([&] { w.holder().clearBeltData(); });
        }
        for (size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE("slot " + slots[i]->path());
            EXPECT_EQ(slots[i]->cardOnShow()->className(), "kuuga");
            EXPECT_EQ(slots[i]->cardOnShow()->standIn() == nullptr, c.drawn);
            if (*c.unit) {
                EXPECT_EQ(slots[i]->currentFrame(), frames[i]) << "attaching a unit moves no slot";
            }
        }
        EXPECT_EQ(kind.content(), animation) << "the animation stays in its holder";
        EXPECT_EQ(animation->drawnClass().name, c.animationDrawn ? "animation_kamenride" : "animation_none");
        EXPECT_EQ(animation->drawsChildren(), c.animationDrawn) << "its logo and name are not drawn either";
    }
}

}  // namespace
}  // namespace belts_test
