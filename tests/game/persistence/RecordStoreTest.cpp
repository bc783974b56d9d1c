#include "game/persistence/RecordStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/system/MemoryPreferenceStore.h"

#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"

#include "support/RefusingStore.h"
#include "support/TestServices.h"

namespace fm {
namespace {

class RecordStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TableData::dataLoad(); }

    RecordStoreTest() {
        dm.LoadData();
        dm.AddGold(1000);
    }

    int StoredInt(const char* key) { return SecurityPrefs(store, world.log).GetInt(key, -1); }
    std::string StoredText(const char* key) { return SecurityPrefs(store, world.log).GetString(key, "-"); }

    test::TestServices world;
    RefusingStore store;
    Scene scene{Services{world.log, world.random, world.clock, store, world.audio, world.urls}};
    DataManager& dm = scene.CreateObject("DataManager").AddComponent<DataManager>();
};

// A run's gold earned on a full disk is neither lost by the reload after the save nor forgotten: it is
// shown as earned, and the whole record lands at the first save the disk takes.
TEST_F(RecordStoreTest, ARefusedSaveKeepsTheRecordAndTheNextSaveWritesItWhole) {
    ASSERT_EQ(StoredInt("gold"), 1050);
    store.refuse = true;
    dm.gameData->resource.gold = 1550; // the run's reward
    dm.gameData->mart.level = 3;       // a base upgrade
    dm.AddSoldier(SoldierType::Gunner1, 5);
    dm.SaveData();
    dm.LoadData();

    EXPECT_EQ(dm.gameData->resource.gold, 1550) << "the reload after the save must not bring back the disk's";
    EXPECT_EQ(dm.gameData->mart.level, 3);
    EXPECT_EQ(dm.gameData->soldier.at(1001).level, 2);
    EXPECT_EQ(dm.recordStore().state(), RecordStore::State::notSaving);
    EXPECT_EQ(dm.recordStore().problem(), StoreProblem::diskFull);
    EXPECT_EQ(StoredInt("gold"), 1050) << "what was saved before stays";
    EXPECT_TRUE(world.log.Contains("the record cannot be saved now"));

    store.refuse = false;
    const int groupsBefore = store.groups;
    dm.AddDia(1); // the next save, of the diamonds alone
    EXPECT_EQ(store.groups, groupsBefore + 1) << "one atomic group";
    EXPECT_EQ(StoredInt("gold"), 1550);
    EXPECT_EQ(StoredInt("diamond"), 201);
    EXPECT_EQ(StoredInt("martLevel"), 3);
    EXPECT_EQ(StoredText("soldier"), "1001:2:1,4001:1:1");
    EXPECT_EQ(dm.recordStore().state(), RecordStore::State::saving);
    EXPECT_EQ(dm.recordStore().problem(), StoreProblem::none);
}

TEST_F(RecordStoreTest, AStoreThatCouldNotBeReadIsToldApartFromOneThatCannotWrite) {
    store.refuse = true;
    EXPECT_EQ(dm.recordStore().state(), RecordStore::State::notSaving) << "told before the first save fails";
    store.unreadable = true;
    EXPECT_EQ(dm.recordStore().state(), RecordStore::State::notLoaded);
}

} // namespace
} // namespace fm
