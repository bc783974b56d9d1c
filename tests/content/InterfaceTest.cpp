/*
 * Plays the game scene through its buttons, labels and pointer input and checks what the player
 * sees in a run and in the settings panel. The InterfaceTest tests begin on the run screen,
 * because SetUp presses the start button; LanguageTest builds its own scene and stays on the main
 * screen. Actions go in as clicks or queued pointer events, and results are read from the labels
 * as well as from DataManager, TowerManager and Managers, so a label that drifts from the game
 * state fails.
 */
#include <gtest/gtest.h>
#include <string>

#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/JoyStick.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override { run.Click("StageStartBtn"); }

    // A missing object or Text fails the test but does not stop it: the caller gets an empty
    // string. Callers that pass the result to std::stoi need the label on screen, since std::stoi
    // throws on an empty string.
    std::string TextOf(const char* name) {
        GameObject* object = run.scene.Find(name);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        EXPECT_NE(text, nullptr) << name;
        return text ? text->text : std::string();
    }
    // Maps the object's own origin through its canvas matrix, which gives the point a pointer
    // event must carry to land on it. The object must be on screen, because the result of Find is
    // used directly.
    Vector2 CanvasPosition(const char* name) {
        return EventSystem::CanvasMatrix(run.scene.Find(name)->transform).Apply({0.0f, 0.0f});
    }
    // Runs one frame for each event, so a Down, Drag and Up are handled one after another and
    // their effect can be checked as soon as the call returns.
    void Pointer(PointerEvent::Type type, Vector2 at) {
        run.scene.input().QueuePointer({type, at, 1});
        run.scene.Tick(GameSceneRun::kFrame);
    }

    // Must stay above run, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the services outlive the scene.
    TestServices services;
    GameSceneRun run{services};
};

TEST_F(InterfaceTest, TheRunScreenReplacesTheMainScreen) {
    EXPECT_EQ(run.scene.Find("StageStartBtn"), nullptr);
    EXPECT_EQ(run.scene.Find("MenuPanel"), nullptr);
    EXPECT_EQ(run.scene.Find("goldText"), nullptr);
    EXPECT_NE(run.scene.Find("startGoldText"), nullptr);
    EXPECT_NE(run.scene.Find("InGameControlPanel"), nullptr);
    EXPECT_EQ(TextOf("SoldierSilverPrice"), "100");
    EXPECT_EQ(TextOf("AttackUpPriceText"), "200");
    EXPECT_EQ(TextOf("TeleportPriceText"), "3");
}

TEST_F(InterfaceTest, HiringTakesTheSilverAndRaisesThePrice) {
    auto& data = run.On<DataManager>("DataManager");
    // Read before the click, which changes it. The first hire takes 100, and the label then moves
    // on to 200 for the second.
    const int silver = data.gameData->resource.startGold;
    run.Click("HireBtn");
    EXPECT_EQ(data.gameData->resource.startGold, silver - 100);
    EXPECT_EQ(TextOf("SoldierSilverPrice"), "200");
    EXPECT_EQ(TextOf("startGoldText"), std::to_string(silver - 100));
    // The cast keeps decimals out of the expected text: std::to_string prints a floating-point 3
    // as 3.000000.
    EXPECT_EQ(TextOf("populationText"),
              "1/" + std::to_string(static_cast<int>(data.gameData->mart.population)));
}

// The label must show what the next hire takes, through several hires and after a soldier falls.
TEST_F(InterfaceTest, TheHireLabelIsThePriceTakenAcrossHiresAndAFallenSoldier) {
    auto& data = run.On<DataManager>("DataManager");
    auto& tower = run.On<TowerManager>("TowerManager");
    // Six hires follow with one soldier lost between them, so a population of 10 and this much
    // silver leave the price as the only thing under test.
    data.gameData->mart.population = 10;
    data.gameData->resource.startGold = 100000;
    // Takes the label before the click, as the hire itself moves it on to the next price, and
    // compares it with the silver that really went.
    auto hireAndCheck = [&] {
        const int shown = std::stoi(TextOf("SoldierSilverPrice"));
        const int silver = data.gameData->resource.startGold;
        run.Click("HireBtn");
        EXPECT_EQ(silver - data.gameData->resource.startGold, shown);
    };
    for (int i = 0; i < 4; ++i)
        hireAndCheck();
    ASSERT_FALSE(tower.actorSoldiers.empty());
    SoldierStatus& fallen = *tower.actorSoldiers.begin()->second->GetComponent<SoldierStatus>();
    // The cast drops the fraction, so one is added to exceed what is left: 37.5 hp gives 38
    // damage.
    fallen.ApplyDamage(static_cast<int>(fallen.hp) + 1);
    run.scene.Tick(GameSceneRun::kFrame);
    // Four hires less one fallen leave three. Both counts have to agree before the label is
    // compared again.
    ASSERT_EQ(data.actorSoldierCount, 3);
    ASSERT_EQ(tower.GetActorSoldierCount(), 3);
    hireAndCheck();
    hireAndCheck();
}

// A paid hire that finds every pool soldier taken places nobody; the next label still shows what the
// next hire takes.
TEST_F(InterfaceTest, TheHireLabelIsThePriceTakenOnceThePoolIsExhausted) {
    auto& data = run.On<DataManager>("DataManager");
    auto& tower = run.On<TowerManager>("TowerManager");
    // The population limit lies above the pool size, so the pool runs out first.
    data.gameData->mart.population = TowerManager::kPoolSize + 5;
    data.gameData->resource.startGold = 100'000'000;
    // The last of these clicks is paid for but finds no free soldier: DataManager counts kPoolSize
    // + 1 while TowerManager stays at kPoolSize.
    for (int i = 0; i < TowerManager::kPoolSize + 1; ++i)
        run.Click("HireBtn");
    ASSERT_EQ(tower.GetActorSoldierCount(), TowerManager::kPoolSize);
    ASSERT_EQ(data.actorSoldierCount, TowerManager::kPoolSize + 1);
    const int shown = std::stoi(TextOf("SoldierSilverPrice"));
    const int silver = data.gameData->resource.startGold;
    run.Click("HireBtn");
    EXPECT_EQ(silver - data.gameData->resource.startGold, shown);
}

TEST_F(InterfaceTest, TheSettingPanelPausesAndItsStageEndGivesUpTheRun) {
    auto& managers = run.On<Managers>("Managers");
    // A speed other than 1 shows that closing the panel restores the earlier speed and does not
    // just reset it.
    managers.currentTimeScale = 1.5f;
    run.Click("SettingBtn");
    EXPECT_EQ(run.scene.time().timeScale, 0.0f);
    run.Click("CloseBtn");
    EXPECT_EQ(run.scene.time().timeScale, 1.5f);

    run.Click("SettingBtn");
    run.Click("StageEndBtn");
    EXPECT_NE(run.scene.Find("StageEndConfirm"), nullptr);
    // The expected text comes from the table in use, so the check does not depend on the current
    // language.
    EXPECT_EQ(TextOf("Canvas/SettingPanel/StageEndConfirm/Text29"),
              TableData::shopDescription->at(static_cast<int>(ShopType::StageEndText3)));
    run.Click("StageEndOkBtn");
    EXPECT_EQ(run.scene.Find("SettingPanel"), nullptr);
    EXPECT_NE(run.scene.Find("RewardPanel"), nullptr);
    // The game stays paused under the reward panel, and a run given up shows a total of 0.
    EXPECT_EQ(run.scene.time().timeScale, 0.0f);
    EXPECT_EQ(TextOf("TotalGoldText"), "0");
}

// The language button builds the scene again: pressed in a run it would throw the run away unpaid.
TEST_F(InterfaceTest, TheLanguageButtonIsOfferedOnlyOutsideARun) {
    run.Click("SettingBtn");
    EXPECT_NE(run.scene.Find("StageEndBtn"), nullptr);
    EXPECT_EQ(run.scene.Find("LanguageBtn"), nullptr);
    run.Click("StageEndBtn");
    run.Click("StageEndOkBtn");
    run.Click("GetRewardBtn");
    ASSERT_NE(run.scene.Find("StageStartBtn"), nullptr) << "back on the main screen";

    run.Click("SettingBtn");
    EXPECT_EQ(run.scene.Find("StageEndBtn"), nullptr);
    EXPECT_NE(run.scene.Find("LanguageBtn"), nullptr);
}

TEST_F(InterfaceTest, HoldingTheGatherControlGathersTheSquad) {
    auto& tower = *run.On<Managers>("Managers").TowerMng;
    const Vector2 gather = CanvasPosition("GatherBtn");
    Pointer(PointerEvent::Type::Down, gather);
    EXPECT_TRUE(tower.goCenter);
    // The release comes 80 to the right of the press, and it must still end the gathering.
    Pointer(PointerEvent::Type::Up, gather + Vector2{80.0f, 0.0f}); // lifted off the control
    EXPECT_FALSE(tower.goCenter);
}

TEST_F(InterfaceTest, DraggingInTheStickAreaMovesTheRallyPoint) {
    auto& tower = *run.On<Managers>("Managers").TowerMng;
    const Vector3 start = tower.SoldiersCenter->transform.position();
    Pointer(PointerEvent::Type::Down, {0.0f, -100.0f});
    // The drag ends 60 to the right of the press, yet the stick reports a length of 1: it gives a
    // direction, not a distance.
    Pointer(PointerEvent::Type::Drag, {60.0f, -100.0f});
    EXPECT_EQ(JoyStick::Instance(run.scene).joyVec, Vector3(1.0f, 0.0f, 0.0f));
    // No new event is queued here. The stick is still held, so the rally point has to keep moving
    // by itself.
    for (int i = 0; i < 5; ++i)
        run.scene.Tick(GameSceneRun::kFrame);
    EXPECT_GT(tower.SoldiersCenter->transform.position().x, start.x + 0.5f);
    Pointer(PointerEvent::Type::Up, {60.0f, -100.0f});
    EXPECT_EQ(JoyStick::Instance(run.scene).joyVec, Vector3());
}

TEST(LanguageTest, TheLanguageButtonShowsEveryLabelInTheOtherLanguageAndKeepsTheGameAsItIs) {
    TestServices services;
    GameSceneRun run(services);
    auto& managers = run.On<Managers>("Managers");
    managers.ShopBuy(ShopType::GameSpeed20, nullptr, false); // a speed bought for diamonds lives in memory
    ASSERT_EQ(managers.currentTimeScale, 2.0f);
    auto label = [&](const char* path) { return run.scene.Find(path)->GetComponent<Text>()->text; };

    run.Click("SettingBtn");
    run.Click("LanguageBtn");
    // Compares addresses: the pointer must now refer to the Korean table itself.
    EXPECT_EQ(TableData::shopDescription, &TableData::shopDescriptionKr);
    EXPECT_EQ(label("Canvas/SettingPanel/SettingWindow/Title"), "설정") << "a label on the open panel";
    run.Click("CloseBtn");
    run.scene.Tick(GameSceneRun::kFrame);
    EXPECT_EQ(label("Canvas/StageStartBtn/Text"), "출전") << "a label that was hidden behind the panel";
    EXPECT_EQ(run.scene.time().timeScale, 2.0f) << "the bought speed is kept";

    // A second press goes back to the English labels. The table pointer is static and outlives
    // this scene, so this also matters to tests that run later in the same process.
    run.Click("SettingBtn");
    run.Click("LanguageBtn");
    run.Click("CloseBtn");
    EXPECT_EQ(label("Canvas/StageStartBtn/Text"), "Start");
}

} // namespace
} // namespace fm::test
