/*
 * Plays a whole run with no soldiers until the tower falls, checks the gold it pays, and starts a
 * second scene on the same services to see that the gold was saved. The other test only starts the
 * game and checks the order of its load messages and the objects that are looked up by name.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

TEST(RunScenarioTest, ARunWithoutSoldiersEndsWhenTheTowerFallsAndItsGoldIsKept) {
    TestServices services;
    // Kept outside the block below, which destroys the first scene before the restart reads the
    // store.
    int paid = 0;
    int goldAfter = 0;
    {
        GameSceneRun run(services);
        auto& data = run.On<DataManager>("DataManager");
        auto& managers = run.On<Managers>("Managers");
        const int goldBefore = data.gameData->resource.gold;
        run.Click("StageStartBtn");
        ASSERT_TRUE(managers.stageStart);

        GameObject* reward = nullptr;
        bool monstersCame = false;
        // Allows 1800 seconds of game time, one frame at a time, and stops as soon as the reward
        // panel appears.
        for (float t = 0.0f; t < 1800.0f && !reward; t += GameSceneRun::kFrame) {
            run.scene.Tick(GameSceneRun::kFrame);
            // Remembers whether there was a monster in any frame, since the last frame alone may
            // have none.
            monstersCame |= !run.On<EnemyManager>("EnemyManager").actorMonster.empty();
            reward = run.scene.Find("RewardPanel");
        }
        ASSERT_NE(reward, nullptr) << "the tower never fell";
        EXPECT_TRUE(monstersCame);
        EXPECT_LE(managers.TowerMng->hp, 0);
        EXPECT_EQ(run.scene.time().timeScale, 0.0f);
        EXPECT_EQ(managers.TowerMng->GetActorSoldierCount(), 0);

        const int stage = data.gameData->defaultData.lastClearStage;
        const int silver = data.gameData->resource.startGold;
        // Ten gold for each stage number up to the last cleared one, plus a tenth of the silver
        // left. Stage 3 with 259 silver gives 3 * 4 / 2 * 10 = 60 and 25, so 85; integer division
        // drops the rest.
        paid = stage * (stage + 1) / 2 * 10 + silver / 10;
        EXPECT_EQ(data.gameData->rewardData.gold, paid);
        EXPECT_EQ(data.gameData->resource.gold, goldBefore + paid);

        const long stepsBefore = run.scene.time().fixedStepCount;
        // The time scale is 0, so even a whole second must add no fixed step.
        run.scene.Tick(1.0f); // the reward screen holds the battle still
        EXPECT_EQ(run.scene.time().fixedStepCount, stepsBefore);

        run.Click("GetRewardBtn");
        EXPECT_EQ(managers.currentState, GameState::StageEndEnd);
        EXPECT_EQ(run.scene.time().timeScale, 1.0f);
        EXPECT_EQ(run.scene.Find("RewardPanel"), nullptr);
        EXPECT_NE(run.scene.Find("StageStartBtn"), nullptr);
        goldAfter = data.gameData->resource.gold;
    }
    GameSceneRun restarted(services);
    EXPECT_EQ(restarted.On<DataManager>("DataManager").gameData->resource.gold, goldAfter);
    // Without a payment above zero, the comparison of the saved gold would prove nothing about the
    // reward.
    EXPECT_GT(paid, 0);
}

TEST(RunScenarioTest, StartUpLogsTheLoadsInOrder) {
    TestServices services;
    GameSceneRun run(services);
    std::vector<std::string> loads;
    for (const std::string& line : services.log.captured()) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind("DataLoad - ", 0) == 0) loads.push_back(line);
    }
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "DataLoad - PlayerDataLoad Complete", "DataLoad - EnemyDataLoad Complete",
                         "DataLoad - TowerDataLoad Complete", "DataLoad - UiDataLoad Complete"}));
    // The named objects a script or another behaviour looks for.
    for (const char* name :
         {"Managers", "DataManager", "UiTextManager", "StageStartBtn", "UpgradeBtn", "MenuPanel"}) {
        EXPECT_NE(run.scene.Find(name), nullptr) << name;
    }
}

} // namespace
} // namespace fm::test
