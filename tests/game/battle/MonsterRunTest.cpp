#include <gtest/gtest.h>
#include <vector>

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

// The whole game scene with a run started at stage 1 and no soldiers: the monster side as the
// controller, the tower and the interface see it.
class MonsterRun : public GameField {
protected:
    void SetUp() override {
        LoadGameScene(scene, 0.0f);
        managers = &On<Managers>("Managers");
        enemies = &On<EnemyManager>("EnemyManager");
        data = &On<DataManager>("DataManager");
        towerMng = scene.FindObjectOfType<TowerManager>();
        managers->StageStart();
        ASSERT_EQ(managers->currentStage, 1);
    }

    int silver() const { return data->gameData->resource.startGold; }
    int kills(SoldierType type) const {
        auto it = data->dicMvpSoldier.find(type);
        return it == data->dicMvpSoldier.end() ? 0 : it->second;
    }
    GameObject& FirstMonster() const { return *enemies->actorMonster.front().monster; }
    // The stage's first monster and `more` after it, walking, in the order they came.
    std::vector<GameObject*> SpawnBats(int more) {
        Step();
        enemies->currentStageMonster.assign(static_cast<size_t>(more), 0);
        Step(more);
        std::vector<GameObject*> bats;
        for (const auto& actor : enemies->actorMonster)
            bats.push_back(actor.monster);
        return bats;
    }

    Managers* managers = nullptr;
    EnemyManager* enemies = nullptr;
    DataManager* data = nullptr;
    TowerManager* towerMng = nullptr;
};

TEST_F(MonsterRun, TheKillingHitReportsTheDeathOnce) {
    Step();
    ASSERT_EQ(enemies->actorMonster.size(), 1u);
    enemies->currentStageMonster.push_back(0); // one more to come: this kill does not end the stage
    GameObject& bat = FirstMonster();
    int before = silver();
    // Two shots land in the same step.
    status(bat).ApplyDam(SoldierType::Gunner1, 50, false);
    status(bat).ApplyDam(SoldierType::Gunner1, 50, true);
    EXPECT_FALSE(bat.activeSelf());
    EXPECT_TRUE(enemies->actorMonster.empty());
    EXPECT_EQ(silver(), before + 1) << "an ordinary kill at stage 1 pays 1 silver, once";
    EXPECT_EQ(kills(SoldierType::Gunner1), 1);
    EXPECT_EQ(managers->currentStage, 1);
}

TEST_F(MonsterRun, KillingTheLastMonsterOfAFullySpawnedWaveStartsTheNextStageAtOnce) {
    Step();
    status(FirstMonster()).ApplyDam(SoldierType::Sniper1, 50, false);
    EXPECT_EQ(managers->currentStage, 2);
    EXPECT_EQ(enemies->currentStageMonster, (std::vector<int>{0, 0}));
    Step(2);
    EXPECT_EQ(enemies->actorMonster.size(), 2u);
}

TEST_F(MonsterRun, ExplosionKillsAreCreditedToTheBomberClass) {
    Step();
    GameObject& bat = FirstMonster();
    enemies->SummonExplosion(bat.transform.position(), 500);
    Step();
    EXPECT_FALSE(bat.activeSelf());
    EXPECT_EQ(kills(SoldierType::Bomb1), 1);
}

TEST_F(MonsterRun, ASurvivorDoesNotHoldTheNextStageBackPast20Seconds) {
    Step();
    GameObject& bat = FirstMonster();
    status(bat).mvSpd = 0; // it stays out on the field
    Step(990);
    EXPECT_EQ(managers->currentStage, 1);
    Step(20);
    EXPECT_EQ(managers->currentStage, 2);
    EXPECT_TRUE(bat.activeSelf()) << "the survivor stays on the field";
    Step(2);
    EXPECT_EQ(enemies->actorMonster.size(), 3u) << "and the next wave joins it";
}

TEST_F(MonsterRun, AMonsterAtTheTowerStrikesIt) {
    Step();
    GameObject& bat = FirstMonster();
    int before = towerMng->hp + towerMng->shield;
    bat.transform.SetPosition(enemies->Tower->transform.position());
    Step(2);
    EXPECT_TRUE(status(bat).towerSw);
    EXPECT_EQ(towerMng->hp + towerMng->shield, before - status(bat).dam);
}

TEST_F(MonsterRun, EveryMonsterIsDrivenOnceAStepWhenSomeDieInTheirOwnTurn) {
    const std::vector<GameObject*> bats = SpawnBats(5);
    ASSERT_EQ(bats.size(), 6u);
    // The second, the fourth and the last strike the tower this step, and its thorns kill them as they do.
    managers->buffThornValue = 1000000;
    for (size_t dying : {1u, 3u, 5u}) {
        EnemyStatus& bat = status(*bats[dying]);
        bat.towerSw = bat.atkSw = true;
        bat.atkCool = 1000.0f;
    }
    std::vector<Vector3> before;
    for (GameObject* bat : bats)
        before.push_back(bat->transform.position());
    Step();
    EXPECT_EQ(enemies->actorMonster.size(), 3u);
    const float walked = (bats[0]->transform.position() - before[0]).magnitude();
    EXPECT_GT(walked, 0.0f);
    for (size_t walking : {2u, 4u})
        EXPECT_NEAR((bats[walking]->transform.position() - before[walking]).magnitude(), walked, 1e-5f)
            << "monster " << walking;
}

TEST_F(MonsterRun, ABarLentToAFallenMonsterIsTakenBackCleanlyWhenItsSlotReturns) {
    const std::vector<GameObject*> bats = SpawnBats(31);
    ASSERT_EQ(bats.size(), 32u);
    // The first bat is hit, then killed: its slot goes back to the pool with the bar hidden under it.
    status(*bats[0]).ApplyDam(SoldierType::Gunner1, 1, false);
    ASSERT_NE(status(*bats[0]).HpBar, nullptr);
    GameObject* bar = &status(*bats[0]).HpBar->transform.parent()->gameObject();
    status(*bats[0]).ApplyDam(SoldierType::Gunner1, 10, false);
    // Thirty more monsters are hit: the thirtieth gets that bar.
    for (int i = 1; i <= 30; ++i)
        status(*bats[i]).ApplyDam(SoldierType::Gunner1, 1, false);
    ASSERT_EQ(bar->transform.parent(), &bats[30]->transform);
    // The fallen slot comes back as a new monster (the search for a free slot starts over at a stage's
    // start) and is hit.
    enemies->currentStageMonster.assign(1, 0);
    enemies->monsterPoolIndex = 0;
    Step(2);
    GameObject& again = *enemies->actorMonster.back().monster;
    ASSERT_EQ(&again, bats[0]);
    status(again).ApplyDam(SoldierType::Gunner1, 1, false);
    EXPECT_TRUE(bar->activeSelf()) << "the bar over the thirtieth monster stays shown";
    EXPECT_EQ(bar->transform.parent(), &bats[30]->transform);
    EXPECT_NE(&status(again).HpBar->transform.parent()->gameObject(), bar);
}

TEST_F(MonsterRun, AChampionsBarFloatsAboveItsHeadHigherThanAnOrdinaryMonsters) {
    // The height of the bar a first hit lends, above the monster's position.
    auto barHeight = [&](MonsterType type, Vector3 at) {
        GameObject& monster = SpawnMonster(*enemies, type, at);
        status(monster).hp = status(monster).maxHp = 100;
        status(monster).ApplyDam(SoldierType::Gunner1, 1, false);
        EXPECT_NE(status(monster).HpBar, nullptr);
        if (!status(monster).HpBar) return 0.0f;
        return status(monster).HpBar->transform.parent()->position().y - monster.transform.position().y;
    };
    const float goblin = barHeight(MonsterType::Goblin1, {-3.0f, 2.0f, 0.0f});
    const float anubis = barHeight(MonsterType::Anubis, {3.0f, 2.0f, 0.0f});
    const GameObject& champion = *enemies->monsterByType.at(MonsterType::Anubis);
    const float anubisBox = champion.GetComponent<BoxCollider2D>()->size().y;
    EXPECT_GT(goblin, 0.0f);
    EXPECT_GT(anubis, goblin + 0.3f) << "a champion is drawn about 1.6 times as tall";
    EXPECT_GT(anubis, anubisBox / 2) << "over the champion's body, not on it";
}

} // namespace
} // namespace fm::test
