/*
 * Plays runs through the game scene by clicking its buttons, then checks what a finished run
 * leaves behind: its summary, the saved history, the best stage, and the readouts and charts that
 * show them. One scene lives as long as the test, so a test can play several runs one after
 * another by calling StartRun again once the reward screen is closed. The history held by
 * DataManager is compared with the one decoded from the preferences, so a result that never got
 * saved fails. The last test checks layout instead, comparing the boxes of the wave readout's
 * texts.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/data/RunHistory.h"
#include "game/flow/Managers.h"
#include "game/flow/RunStatsRecorder.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/ui/RunStatsPanel.h"

#include "content/GameScene.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

class RunStatsTest : public ::testing::Test {
protected:
    RunStatsTest()
        : run(services), managers(run.On<Managers>("Managers")), data(run.On<DataManager>("DataManager")) {}

    void StartRun() {
        run.Click("StageStartBtn");
        // A frame has to pass after the click before the in-run controls, such as the hire button,
        // show.
        run.scene.Tick(GameSceneRun::kFrame);
    }
    // Reads through a new SecurityPrefs over the same preferences, so the result depends on what
    // was written there and not on the copy DataManager holds.
    RunHistory Stored() {
        return RunHistory::Decode(
            SecurityPrefs(services.prefs, services.log).GetString(DataManager::kRunHistoryKey, ""));
    }
    std::string Label(const char* name) { return run.On<Text>(name).text; }

    // The order matters: run is built from services, and both references are looked up in run.
    // Members are destroyed in reverse, so the scene goes before the services it was given.
    TestServices services;
    GameSceneRun run;
    Managers& managers;
    DataManager& data;
};

TEST_F(RunStatsTest, AFallenRunsSummaryIsStoredWithItsRewardAndTheReadoutsFollowTheRun) {
    StartRun();
    run.Click("HireBtn");
    // Entering the kills by hand makes the counts known: two for Gunner1 and one for Repair1,
    // three in all.
    for (SoldierType type : {SoldierType::Gunner1, SoldierType::Gunner1, SoldierType::Repair1})
        data.AddMvpSoldier(type);
    StepFixed(run.scene, 200); // four seconds
    // A frame of zero length adds nothing to the four seconds; the readouts are read right after
    // it.
    run.scene.Tick(0.0f);
    EXPECT_EQ(Label("KillCountText"), "3");
    EXPECT_EQ(Label("MonstersLeftText"), std::to_string(run.On<RunStatsRecorder>("RunStats").MonstersLeft()));
    EXPECT_NE(Label("MonstersLeftText"), "0") << "the first wave is on its way";
    EXPECT_EQ(Label("TowerHpText"), std::to_string(static_cast<int>(data.gameData->mart.hp)) + " / " +
                                        std::to_string(static_cast<int>(data.gameData->mart.hp)));

    // resource.startGold is the running silver. It is read before StageReward, the gold after it,
    // because the reward is what fills rewardData.
    const int silver = data.gameData->resource.startGold;
    managers.StageReward();
    const int gold = data.gameData->rewardData.gold;
    ASSERT_EQ(data.runHistory().runs().size(), 1u);
    const RunSummary summary = data.runHistory().runs().front();
    EXPECT_EQ(summary.stage, managers.currentStage);
    // The three separate kills fold into one entry per class.
    EXPECT_EQ(summary.kills, (std::vector<std::pair<SoldierType, int>>{{SoldierType::Gunner1, 2},
                                                                       {SoldierType::Repair1, 1}}));
    EXPECT_EQ(summary.silver, silver);
    EXPECT_EQ(summary.gold, gold);
    // Without this, a reward of zero would also match a summary that was never given its gold.
    EXPECT_GT(gold, 0);
    EXPECT_EQ(Stored().runs(), data.runHistory().runs())
        << "saved with the reward, before the screen is closed";
    EXPECT_EQ(SecurityPrefs(services.prefs, services.log).GetInt(DataManager::kBestStageKey, 0),
              summary.stage);

    // The charts show this run: the silver and the tower over its four seconds, the kills per class.
    run.Click("StatsBtn");
    auto& panel = run.On<RunStatsPanel>("StatsPanel");
    EXPECT_GE(panel.silverColumns().heights.size(), 4u);
    EXPECT_EQ(panel.silverColumns().top, data.gameData->mart.startGold);
    EXPECT_EQ(panel.towerHpColumns().top, data.gameData->mart.hp);
    // Heights are fractions of the top count, with a zero for each class that has no kills:
    // Gunner1 gives 2 / 2 = 1.0 and Repair1 gives 1 / 2 = 0.5.
    EXPECT_EQ(panel.killsColumns().heights, (std::vector<float>{1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(panel.killsColumns().top, 2);
    EXPECT_EQ(panel.stagesColumns().heights, std::vector<float>{1.0f});
    run.Click("StatsCloseBtn");
    EXPECT_FALSE(panel.gameObject().activeSelf());

    run.Click("GetRewardBtn");
    EXPECT_EQ(Label("BestStageText"), std::to_string(summary.stage))
        << "the main screen shows the best stage";
}

TEST_F(RunStatsTest, OnlyTheLastTwentyRunsAreKeptAndTheBestStageOutlivesThem) {
    // Five more runs than are kept, so the five oldest, the first among them, drop out.
    for (int i = 0; i < 25; ++i) {
        StartRun();
        if (i == 0) {
            // The first run goes furthest; it falls out of the kept twenty, its stage stays the best.
            for (int s = 0; s < 6; ++s)
                managers.StageNext();
        }
        managers.StageReward();
        // Closing the reward screen leads back to the main screen, where the next StartRun finds
        // its start button.
        run.Click("GetRewardBtn");
        // Every fifth run end asks for a review; the player closes the prompt.
        if (run.scene.Find("ReviewPanel")) run.Click("ReviewCloseBtn");
    }
    EXPECT_EQ(data.runHistory().runs().size(), RunHistory::kKept);
    EXPECT_EQ(Stored().runs().size(), RunHistory::kKept);
    EXPECT_LT(data.runHistory().BestStage(), data.bestStage());
    // A run starts at stage 1, and the first run's six StageNext calls take it to 1 + 6 = 7.
    EXPECT_EQ(data.bestStage(), 7);

    const std::string lines = DescribeRunStats(run.scene);
    // rfind from position 0 can match only at the very start. The numbers count the kept runs, 1
    // to 20, not the 25 played.
    EXPECT_EQ(lines.rfind("run 1: stage 1, kills none, silver ", 0), 0u) << lines;
    EXPECT_NE(lines.find("run 20: "), std::string::npos);
    EXPECT_EQ(lines.find("run 21: "), std::string::npos);
}

// The readout under the stage caption: each caption and count keeps to its own box inside the pill, so a
// long caption never runs into its number.
TEST_F(RunStatsTest, TheWaveReadoutsCaptionsAndCountsSitSideBySideInsideThePill) {
    StartRun();
    GameObject* pill = run.scene.Find("WaveReadout");
    ASSERT_NE(pill, nullptr);
    struct Box {
        std::string name;
        float left, right, bottom, top;
    };
    // The centre is the transform's own origin carried into canvas space, while the size is used
    // as it stands. The box is therefore right only for a rect with a central pivot and no scale
    // or rotation of its own.
    auto boxOf = [](const Transform& t) {
        const Vector2 centre = EventSystem::CanvasMatrix(t).Apply({0.0f, 0.0f});
        const Vector2 half = t.gameObject().GetComponent<RectTransform>()->size * 0.5f;
        return Box{t.gameObject().name, centre.x - half.x, centre.x + half.x, centre.y - half.y,
                   centre.y + half.y};
    };
    const Box outer = boxOf(pill->transform);
    std::vector<Box> texts;
    for (Transform* child : pill->transform.children())
        if (child->gameObject().GetComponent<Text>()) texts.push_back(boxOf(*child));
    ASSERT_EQ(texts.size(), 4u) << "two captions and two counts";
    EXPECT_LT(pill->transform.GetSiblingIndex(),
              run.scene.Find("CenterBuildBtn")->transform.GetSiblingIndex())
        << "drawn under the defence-tower menu the build button opens";
    for (size_t i = 0; i < texts.size(); ++i) {
        const Box& a = texts[i];
        EXPECT_TRUE(a.left >= outer.left && a.right <= outer.right) << a.name << " leaves the pill";
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Box& b = texts[j];
            // Being clear on one axis is enough, and boxes that just share an edge count as apart.
            const bool apart =
                a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
            EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap";
        }
    }
}

} // namespace
} // namespace fm::test
