// The belt holder passes every request on to the belt clip it shows and drops every failure of it;
// the belt clip's own operations drop nothing.
#include <gtest/gtest.h>

#include <functional>

#include "belts/decade_belt_clip.h"
#include "belts_world.h"
#include "clips/symbol_reload.h"

namespace belts_test {
namespace {

// Sends the belt holder requests that the belt clip cannot serve, and checks that none of them
// throws and what each leaves behind. Requests go through w.holder(), and their effects are read
// from the belt clip below it. Each entry here holds one request in both forms, so that the same
// failure is seen leaving the belt clip and stopping at the holder.
struct FailingCall {
    const char* what;
    std::function<void(belts::BeltHolder&)> viaHolder;
    std::function<void(belts::BeltClip&)> direct;
};

const std::vector<FailingCall> kFailingCalls = {
    {"a card without a card clip", [](belts::BeltHolder& h) { h.reloadCard("tycoon"); },
     [](belts::BeltClip& b) { b.reloadCard("tycoon"); }},
    {"a unit without a unit clip", [](belts::BeltHolder& h) { h.reloadUnit("ktouch99"); },
     [](belts::BeltClip& b) { b.reloadUnit("ktouch99"); }},
    {"a card icon mode the icon lacks", [](belts::BeltHolder& h) { h.setMenuCardMode("sideways"); },
     [](belts::BeltClip& b) { b.setMenuCardMode("sideways"); }},
};

TEST(BeltHolder, DropsEveryFailureOfTheBeltClipWhichTheBeltClipItselfLetsThrough) {
    for (const FailingCall& c : kFailingCalls) {
        SCOPED_TRACE(c.what);
        World w;
        // The direct call proves that the request does fail in this World; without it the holder's
        // silence could also mean that the request succeeded.
        EXPECT_THROW(c.direct(w.belt()), std::exception);
        EXPECT_NO_THROW(c.viaHolder(w.holder()));
    }
}

TEST(BeltHolder, AFailurePartWayLeavesTheEarlierStepsDoneAndStopsTheLaterOnes) {
    World w;
    auto& unitIcon = w.belt().selectUnit();
    // Held by address, because the name cannot show a swap: after the good reload the child is
    // still called unitDriver, but its class is unit_ktouch.
    auto* unitBefore = w.inBelt("henshinBelt.areaUnit").getChildAt(0);
    w.holder().reloadUnit("ktouch99");  // no unit clip: the swap fails before the unit icon is set
    EXPECT_EQ(w.inBelt("henshinBelt.areaUnit").getChildAt(0), unitBefore);
    EXPECT_EQ(unitIcon.currentLabel(), "none");
    w.holder().reloadUnit("ktouch");
    EXPECT_EQ(w.inBelt("henshinBelt.areaUnit").getChildAt(0)->name, "unitDriver");
    EXPECT_EQ(w.inBelt("henshinBelt.areaUnit.unitDriver").className(), "unit_ktouch");
    EXPECT_EQ(unitIcon.currentLabel(), "remove");
}

TEST(BeltHolder, ABeltNameWithoutAClassKeepsTheBeltOnShow) {
    World w;
    belts::BeltClip* before = &w.belt();
    w.holder().beltReload("decade10");
    EXPECT_EQ(&w.belt(), before);
    w.holder().beltReload("darkdecade");
    EXPECT_NE(&w.belt(), before);
    EXPECT_EQ(w.belt().className(), "henshinbelt_darkdecade");
    EXPECT_EQ(w.belt().name, "ridecard");
}

TEST(BeltHolder, OperationsTheBeltClipDoesNotHaveOrCannotServeDoNothing) {
    World w;
    auto& face = w.belt().henshinBelt();
    // The children are compared by address and position, so a reordered child and a replaced one
    // would both show.
    std::vector<platform::DisplayObject*> order;
    for (const auto& c : face.children()) order.push_back(c.get());
    w.holder().changePositionUnit();  // the Decade family has no drawing-order exchange
    w.holder().resetPositionUnit();
    w.holder().reloadCardOnUnit("kuuga");  // the empty unit takes no card
    std::vector<platform::DisplayObject*> after;
    for (const auto& c : face.children()) after.push_back(c.get());
    EXPECT_EQ(after, order);
    EXPECT_EQ(w.inBelt("henshinBelt.areaUnit.unitDriver").className(), "unit_blank");
}

TEST(BeltHolder, WithNoBeltClipOnShowEveryRequestReturnsNormally) {
    World w;
    // Puts a clip that is not a belt clip under the instance name, so holder().belt() gives null.
    // From here on the test must not use w.belt(), because it dereferences that pointer.
    clips::symbolReload(w.holder().child<platform::Container>("menuChildItem"), "beltArea_decade", "ridecard");
    ASSERT_EQ(w.holder().belt(), nullptr);
    auto& h = w.holder();
    EXPECT_NO_THROW({
        h.reloadCard("kuuga");
        h.reloadUnit("ktouch");
        h.setUnitToBelt();
        h.changePositionUnit();
        h.resetPositionUnit();
        h.reloadCardOnUnit("kuuga");
        h.clearBeltData();
        h.setMenuCardMode("none");
        w.root().clearDataDecade();
    });
}

TEST(BeltHolder, ANewBeltClipStartsWithoutAnAttachedUnit) {
    World w;
    w.pickUnit("ktouch");
    w.holder().setUnitToBelt();
    EXPECT_TRUE(w.belt().isUnitInBelt);
    for (const char* belt : {"decade09", "diend", "darkdecade"}) {
        w.pickBelt(belt);
        EXPECT_FALSE(w.belt().isUnitInBelt) << belt;
        // Set by hand so that the next pick starts from a true flag, as the first one does after
        // setUnitToBelt(). Otherwise the later checks would pass on a flag that was never set.
        w.belt().isUnitInBelt = true;
    }
}

}  // namespace
}  // namespace belts_test
