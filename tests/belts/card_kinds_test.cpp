// The card-kind sound table: each kind's call in both sets, and every call a sound of the library.
#include <gtest/gtest.h>

#include "belts/card_kinds.h"
#include "platform/library.h"

namespace belts_test {
namespace {

using belts::KindCallSet;

// Checks the table that turns a card kind into the name of its spoken call, once for each of the
// two sets, and then that the names it can give exist as sounds in the library. Kinds match by
// exact spelling, so KamenRide gives an empty name just as an unknown kind does.
TEST(CardKinds, EachKindCallsInBothSetsAndOtherKindsCallNothing) {
    struct Case { const char* kind; const char* ridecard; const char* darkdecade; };
    const Case cases[] = {
        {"kamenride", "ridecardKamenRideSound", "darkdecadeKamenRideSound"},
        {"finalform", "ridecardKamenRideSound", "darkdecadeKamenRideSound"},
        {"attackride", "ridecardAttackRideSound", "darkdecadeAttackRideSound"},
        {"finalattackride", "ridecardFinalAttackRideSound", "darkdecadeFinalAttackRideSound"},
        {"formride", "ridecardFormRideSound", "darkdecadeFormRideSound"},
        {"finalformride", "ridecardFinalFormRideSound", "darkdecadeFinalFormRideSound"},
        {"finalkamenattackformride", "ridecardFinalKamenAttackFormRideSound", "darkdecadeFinalKamenAttackFormRideSound"},
        {"", "", ""},
        {"KamenRide", "", ""},
        {"legend", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(belts::kindCallName(KindCallSet::Ridecard, c.kind), c.ridecard) << c.kind;
        EXPECT_EQ(belts::kindCallName(KindCallSet::Darkdecade, c.kind), c.darkdecade) << c.kind;
    }
}

TEST(CardKinds, EveryKindCallIsASoundOfTheShippedLibrary) {
    platform::Library library;
    library.loadFolder(CARDBELT_LIBRARY_DIR);
    for (KindCallSet set : {KindCallSet::Ridecard, KindCallSet::Darkdecade}) {
        // Seven kinds give six names, because finalform shares the call of kamenride; a kind with
        // a call of its own changes this count.
        EXPECT_EQ(belts::kindCallNames(set).size(), 6u);
        // The library knows a sound by its name plus Class, so ridecardKamenRideSound is looked up
        // as ridecardKamenRideSoundClass.
        for (const auto& name : belts::kindCallNames(set)) EXPECT_NE(library.soundClass(name + "Class"), nullptr) << name;
    }
}

}  // namespace
}  // namespace belts_test
