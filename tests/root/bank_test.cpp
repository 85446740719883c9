// The sound factory, and the bank's objects as the built catalogue holds them.
#include <gtest/gtest.h>

#include "root/catalogue.h"
#include "root_world.h"

namespace {

using root_test::RootWorld;

TEST(Root_SoundFactory, MakesANewObjectOnEveryCallUnderBothNames) {
    root_test::FixtureOptions o;
    RootWorld w(o);
    // This entry exists but holds no sound, so the null result for "notASound" below is told apart
    // from the exception for a name the library does not have. The factory appends "Class" to the
    // name it is given.
    w.library.addValue("notASoundClass");
    auto& root = w.start();
    auto a = root.commonSound("ridecardKuugaNameSound");
    auto b = root.commonSoundNeo("ridecardKuugaNameSound");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, root.soundBank.find("ridecardKuugaNameSound")) << "a clip's own object is not the bank's";
    EXPECT_EQ(a->displayName(), "ridecardKuugaNameSound");
    EXPECT_EQ(root.commonSound("notASound"), nullptr) << "an entry that is no sound gives nothing";
    EXPECT_THROW((void)root.commonSound("noSuchSound"), platform::AssetNotFound);
    // This name already ends in "Class", so the lookup goes for a doubled suffix and fails
    // although the sound itself exists.
    EXPECT_THROW((void)root.commonSound("ridecardKuugaNameSoundClass"), platform::AssetNotFound) << "the suffix is added once";
}

class Root_Bank : public testing::Test {
protected:
    // Members are built in declaration order, so w must stay declared above root: the reference is
    // bound to what w.start() returns.
    Root_Bank() : root(w.start()) {}
    // Gives the first record of that name. A wrong name throws, so the test fails there instead of
    // going on with a reference to nothing.
    const root::CardEntry& record(const std::string& name) {
        for (const auto& e : root.BUCKLE)
            if (e.name == name) return e;
        throw std::runtime_error("no record " + name);
    }
    RootWorld w;
    root::AppRoot& root;
};

TEST_F(Root_Bank, HoldsOneObjectPerTableNameInTableOrder) {
    const auto tables = root::loadRootTables(CARDBELT_LIBRARY_DIR "/../tables");
    // The sizes must agree before the loop, since the same index then reads both lists.
    ASSERT_EQ(root.soundBank.size(), tables.soundNames.size());
    for (size_t i = 0; i < tables.soundNames.size(); ++i) {
        const auto& [name, sound] = root.soundBank.entries()[i];
        EXPECT_EQ(name, tables.soundNames[i]);
        ASSERT_TRUE(sound) << name;
        EXPECT_EQ(sound->displayName(), name);
    }
}

TEST_F(Root_Bank, EveryRecordHoldsTheBanksOwnObjects) {
    const auto tables = root::loadRootTables(CARDBELT_LIBRARY_DIR "/../tables");
    ASSERT_EQ(root.BUCKLE.size(), tables.records.size());
    for (size_t i = 0; i < tables.records.size(); ++i) {
        const auto& row = tables.records[i];
        const auto& e = root.BUCKLE[i];
        EXPECT_EQ(e.name, row.name);
        EXPECT_EQ(e.base, row.base);
        EXPECT_EQ(e.cardType, row.cardType);
        EXPECT_EQ(e.originType, row.originType);
        // One index v runs through three parallel lists: the voices of the table row, the member
        // pointers into the record and the column names used in messages. Their orders must stay
        // in step.
        for (size_t v = 0; v < root::entryVoices.size(); ++v) {
            const auto& held = e.*root::entryVoices[v];
            if (row.voices[v].empty()) {
                EXPECT_FALSE(held) << row.name << " " << root::voiceColumns[v];
            } else {
                // Compares the pointers, not the names: a second object made from the same sound
                // would fail here.
                EXPECT_EQ(held, root.soundBank.find(row.voices[v])) << row.name << " " << root::voiceColumns[v];
            }
        }
        EXPECT_FALSE(e.legendMagnumSound) << "no record holds a weapon voice";
    }
}

TEST_F(Root_Bank, RecordsThatNameOneSoundShareOneObject) {
    std::set<const platform::Sound*> endSounds;
    int endUses = 0;
    for (const auto& e : root.BUCKLE)
        if (e.henshinSound && e.henshinSound->displayName() == "decadriverFinalAttackEndSound") {
            // The set keeps addresses, so 23 uses that leave a single element prove one shared
            // object, not 23 objects with the same name.
            endSounds.insert(e.henshinSound.get());
            ++endUses;
        }
    EXPECT_EQ(endUses, 23);
    EXPECT_EQ(endSounds.size(), 1u);
    EXPECT_EQ(record("kuuga").henshinSound, record("kuuga").legendHenshinSound);
    EXPECT_EQ(record("kuuga").henshinSound, record("kuugaEX").henshinSound);
    EXPECT_EQ(record("garren").henshinSound, record("blade").henshin09Sound);
    EXPECT_EQ(record("vice").legendHenshinSound, record("revi").legendHenshinSound);
}

TEST_F(Root_Bank, OneBankObjectPlayedTwiceGivesTwoChannelsEachEndingOnItsOwn) {
    auto sound = record("kuuga").onlyNameSound;
    auto first = sound->play(0, 0);
    // The second play starts 500 ms after the first on the same object. Both have ended by 2500
    // ms, and the log must list the completions in starting order, each under its own channel.
    w.waitMs(500);
    auto second = sound->play(0, 0);
    EXPECT_NE(first.id(), second.id());
    w.waitMs(2000);
    EXPECT_EQ(w.events("sound.complete"), (std::vector<std::string>{"sound.complete ch=" + std::to_string(first.id()),
                                                                    "sound.complete ch=" + std::to_string(second.id())}));
}

}  // namespace
