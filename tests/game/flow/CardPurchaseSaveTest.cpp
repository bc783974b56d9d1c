/*
 * Replays a stop of the game at each recorded moment of a card purchase and checks what a
 * restarted game would load. The fixture builds a scene on a store that copies its contents
 * whenever they become durable. The test saves a known record, switches recording on, presses one
 * purchase button and switches recording off. Each copy is then loaded into a fresh scene, which
 * must show either the state before the purchase or the finished one.
 */
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/system/MemoryPreferenceStore.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/UiTextManager.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

// A store that remembers every state a crash could leave behind: the contents after each write made
// outside a group and after each outermost group's commit.
class CrashPointStore final : public PreferenceStore {
public:
    using Contents = std::map<std::string, std::string>;

    std::optional<std::string> Get(std::string_view key) const override { return _inner.Get(key); }
    void Set(std::string_view key, std::string_view value) override {
        _inner.Set(key, value);
        Durable();
    }
    void DeleteKey(std::string_view key) override {
        _inner.DeleteKey(key);
        Durable();
    }
    void DeleteAll() override {
        _inner.DeleteAll();
        Durable();
    }
    void Flush() override {}
    void BeginGroup() override { ++_depth; }
    // The depth drops before Durable() looks at it, so the outermost commit takes a snapshot while
    // a nested one, still at depth 1 or more, takes none.
    bool CommitGroup() override {
        --_depth;
        Durable();
        return true;
    }
    std::vector<std::string> Keys() const override { return _inner.Keys(); }
    StoreHealth health() const override { return {}; }

    bool recording = false;
    std::vector<Contents> crashPoints;

private:
    // Writes inside a group reach _inner at once but are not copied until the depth is back at 0,
    // so a group shows up as one crash point however many keys it sets.
    void Durable() {
        if (!recording || _depth > 0) return;
        Contents contents;
        for (const std::string& key : _inner.Keys())
            contents[key] = *_inner.Get(key);
        crashPoints.push_back(std::move(contents));
    }

    MemoryPreferenceStore _inner;
    int _depth = 0;
};

struct Saved {
    int gold;
    int level;
    int count;
    bool operator==(const Saved&) const = default;
};

// The gunner's card state and the gold a restarted game reads from a store left in that state.
Saved Restart(const CrashPointStore::Contents& contents) {
    TestServices services;
    for (const auto& [key, value] : contents)
        services.prefs.Set(key, value);
    Scene scene(services.services());
    DataManager* dm = nullptr;
    scene.Build([&] { dm = &scene.CreateObject("DataManager").AddComponent<DataManager>(); });
    dm->LoadData();
    const Protocol::SoldierData& gunner = dm->gameData->soldier.at(static_cast<int>(SoldierType::Gunner1));
    return {dm->gameData->resource.gold, gunner.level, gunner.count};
}

struct SaveCase {
    const char* name;
    int level, count;
    int button; // 1, 10 or 50
    Saved after;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << "level " << c.level << " count " << c.count << " button " << c.button;
}

class CardPurchaseSaveTest : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override {
        scene.Build([&] {
            managers = &scene.CreateObject("Managers").AddComponent<Managers>();
            data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
            ui = &scene.CreateObject("UiTextManager").AddComponent<UiTextManager>();
            scene.CreateObject("EnemyManager").AddComponent<EnemyManager>();
            scene.CreateObject("TowerManager").AddComponent<TowerManager>();
        });
        scene.Tick(0.0f);
    }

    TestServices services;
    CrashPointStore store;
    // Members are built in declaration order, and the scene is given the store and the services,
    // so it has to stay below them.
    Scene scene{
        Services{services.log, services.random, services.clock, store, services.audio, services.urls}};
    Managers* managers = nullptr;
    DataManager* data = nullptr;
    UiTextManager* ui = nullptr;
};

// Whenever the game stops during a purchase that raises the card level, the restarted game has either
// paid nothing and kept the old level, or paid in full for the new one.
TEST_P(CardPurchaseSaveTest, ACrashNeverLeavesALevelUnpaidFor) {
    const SaveCase& k = GetParam();
    Protocol::SoldierData& gunner = data->gameData->soldier[static_cast<int>(SoldierType::Gunner1)];
    gunner.level = k.level;
    gunner.count = k.count;
    data->gameData->resource.gold = 100'000;
    // Saving puts the chosen cards and gold in the store, so a restart before the purchase reads
    // the same numbers as "before". Recording is still off, so this write leaves no crash point.
    data->SaveData();
    data->LoadData();
    const Saved before{100'000, k.level, k.count};
    ui->selectCurrentSoldierType = SoldierType::Gunner1;

    store.recording = true;
    if (k.button == 1)
        managers->UpgradeCurrentSoldier();
    else if (k.button == 10)
        managers->UpgradeCurrentSoldier10();
    else
        managers->UpgradeCurrentSoldier50();
    store.recording = false;

    // back() needs at least one entry, hence ASSERT rather than EXPECT. The last crash point must
    // already hold the finished purchase, with nothing left for a later save.
    ASSERT_FALSE(store.crashPoints.empty());
    EXPECT_EQ(Restart(store.crashPoints.back()), k.after);
    // Comparing gold, level and count together rejects mixtures, such as level 2 with the gold
    // still at 100'000.
    for (const CrashPointStore::Contents& point : store.crashPoints) {
        const Saved saved = Restart(point);
        EXPECT_TRUE(saved == before || saved == k.after)
            << "a restart reads " << saved.gold << " gold with level " << saved.level << " and "
            << saved.count << " cards";
    }
}

// A card costs 500 gold times the current level. Level 1 with 4 cards needs one more: 100'000 -
// 500 = 99'500. From 2 cards the ten button buys only 3, for 1'500. At level 3 the fifty button
// buys 30 at 1'500 each, 45'000 in all.
INSTANTIATE_TEST_SUITE_P(Buttons, CardPurchaseSaveTest,
                         ::testing::Values(SaveCase{"OneCardLevelsUp", 1, 4, 1, {99'500, 2, 0}},
                                           SaveCase{"TenCardsLevelUp", 1, 2, 10, {98'500, 2, 0}},
                                           SaveCase{"FiftyCardsLevelUp", 3, 0, 50, {55'000, 4, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fm::test
