/*
 * Follows a small squad through a run in the game scene and checks whom it shoots, how often, for
 * how much damage and what that pays. The fixture's constructor starts the run and hires one
 * gunner, so the tests begin with a soldier already on the field. They then place very tough
 * monsters or move the squad's rally point, let fixed steps pass, and read the outcome from the
 * managers, the components and the on-screen texts. The second fixture builds on the first and
 * takes the same squad to the field bosses and the chest.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/BossScript.h"
#include "game/battle/ChestScript.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/Enums.h"
#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

// A player's first run in the real scene: start, hire (the first-run record's first hire is always a
// gunner), leave the stick alone, and watch the gunner work. Monsters that a case places stand still where
// it puts them, far tougher than anything a stage-1 gunner kills.
class SquadScenario : public ::testing::Test {
protected:
    SquadScenario()
        : run(services), managers(run.On<Managers>("Managers")), data(run.On<DataManager>("DataManager")),
          enemies(run.On<EnemyManager>("EnemyManager")), tower(run.On<TowerManager>("TowerManager")) {
        run.Click("StageStartBtn");
        run.scene.Tick(GameSceneRun::kFrame); // the in-run controls show
        run.Click("HireBtn");
    }

    // Meant for tests with a single hire. With more soldiers the check fails, and begin() would
    // give merely the first entry of the map.
    GameObject& gunner() {
        EXPECT_EQ(tower.actorSoldiers.size(), 1u);
        return *tower.actorSoldiers.begin()->second;
    }
    // The running purse: kills add to it and purchases take from it, whatever the field's name
    // suggests.
    int silver() const { return data.gameData->resource.startGold; }
    int gunnerDamage() const {
        return data.gameData->soldier.at(static_cast<int>(SoldierType::Gunner1)).damage;
    }
    std::string Label(const char* name) { return run.On<Text>(name).text; }

    // The values are set after the spawn because they replace those the spawn gave. hp and maxHp
    // go up together, so the monster starts at full health and any drop below 100000 is damage
    // taken.
    GameObject& Standing(Vector3 pos) {
        GameObject& monster = SpawnMonster(enemies, MonsterType::Goblin1, pos);
        EnemyStatus& status = *monster.GetComponent<EnemyStatus>();
        status.mvSpd = 0;
        status.hp = 100000;
        status.maxHp = 100000;
        return monster;
    }
    static int Hp(GameObject& monster) { return monster.GetComponent<EnemyStatus>()->hp; }

    // What each hit on the monster took, over that many seconds of standing still.
    std::vector<int> HitsOn(GameObject& monster, float seconds) {
        // Compares hp across each fixed step, so one step yields at most one entry. Two hits
        // landing in the same step would be added up as one, which is why this suits a lone gunner
        // whose shots lie several steps apart.
        std::vector<int> hits;
        int before = Hp(monster);
        for (float t = 0.0f; t < seconds; t += run.scene.time().fixedDeltaTime) {
            StepFixed(run.scene);
            if (Hp(monster) != before) hits.push_back(before - Hp(monster));
            before = Hp(monster);
        }
        return hits;
    }
    // A hit deals the damage, or the critical 105 % of it (one roll in a hundred without items).
    static bool IsHitOf(int hit, int damage) {
        // The critical value is rounded up to a whole number: for a damage of 10 it is 10.5, so 11
        // passes as well as 10.
        return hit == damage || hit == static_cast<int>(std::ceil(static_cast<float>(damage) * 1.05f));
    }

    // Each member below needs the ones above it: run is built from services, and the references
    // are looked up in run.
    TestServices services;
    GameSceneRun run;
    Managers& managers;
    DataManager& data;
    EnemyManager& enemies;
    TowerManager& tower;
};

TEST_F(SquadScenario, AStandingGunnerShootsTheEarliestMonsterInRangeOncePerInterval) {
    StepFixed(run.scene); // the stage's own monster spawns, far out on the field
    GameObject& sd = gunner();
    const Vector3 at = sd.transform.position();
    // The earlier monster stands further off than the later one; both are well inside the gunner's area.
    GameObject& earlier = Standing(at + Vector3{-1.8f, 0.3f, 0.0f});
    // Spawned second but nearer: about 1.22 units away against 1.82 for the earlier one. A gunner
    // choosing by distance would hit this one and fail the last two checks.
    GameObject& later = Standing(at + Vector3{1.2f, -0.2f, 0.0f});

    const float interval = sd.GetComponent<SoldierStatus>()->atkSpdf;
    const float step = run.scene.time().fixedDeltaTime;
    std::vector<float> shots;
    // The pool index serves as a shot counter: any change of it across a step is taken as one shot
    // at that step's time.
    int fired = enemies._bulletPoolIndex;
    for (float t = 0.0f; t < 5.5f; t += step) {
        StepFixed(run.scene);
        if (enemies._bulletPoolIndex != fired) shots.push_back(run.scene.time().time);
        fired = enemies._bulletPoolIndex;
    }

    // Must stop the test on failure, since with fewer than two shots the loop below would compare
    // nothing and pass.
    ASSERT_GE(shots.size(), 4u) << "a gunner standing by two monsters keeps shooting";
    for (size_t i = 1; i < shots.size(); ++i) {
        // Shots can happen only on fixed steps, so a gap may run over the interval but not under
        // it. With a step of 0.02 and an interval of 1.0, gaps from 1.0 to 1.04 seconds pass; the
        // 1e-4 absorbs float rounding.
        EXPECT_GT(shots[i] - shots[i - 1], interval - 1e-4f) << "shot " << i;
        EXPECT_LE(shots[i] - shots[i - 1], interval + 2 * step + 1e-4f) << "shot " << i;
    }
    EXPECT_LT(Hp(earlier), 100000) << "the earliest-spawned monster in range is the target";
    EXPECT_EQ(Hp(later), 100000) << "the nearer, later one waits its turn";
}

// A full squad fans its pictures out, but what monsters bite stays on the three spots, whichever way each
// soldier faces; and the bars of the soldiers sharing a spot never overlap.
TEST_F(SquadScenario, AFullSquadsBodiesStandOnTheThreeSpotsWhileOnlyThePicturesFanOut) {
    // Room for the gunner already hired plus the twenty hires below, with silver enough that price
    // does not stop them.
    data.gameData->mart.population = 21;
    data.gameData->resource.startGold = 1000000;
    for (int i = 0; i < 20; ++i)
        run.Click("HireBtn");
    StepFixed(run.scene);
    // Fifteen soldiers on three spots put at least five on one of them, which is crowded enough to
    // make the fan and the bar checks mean something.
    ASSERT_GE(tower.actorSoldiers.size(), 15u);
    // A monster on their right turns those who shoot at it.
    Standing(tower.SoldiersCenter->transform.position() + Vector3{1.5f, 0.0f, 0.0f});
    StepFixed(run.scene, 150);

    const Vector3 center = tower.SoldiersCenter->transform.position();
    struct Bar {
        float x, y;
    };
    std::vector<Bar> bars;
    bool fanned = false;
    int turned = 0;
    for (auto& [no, sd] : tower.actorSoldiers) {
        // A negative x scale mirrors the soldier together with its children. The count shows that
        // the box check below also covered mirrored bodies.
        turned += sd->transform.localScale.x < 0.0f ? 1 : 0;
        Transform& body = *sd->transform.Find("Body");
        auto& box = *body.gameObject().GetComponent<BoxCollider2D>();
        // Taking the offset through the body's transform includes the picture's sideways shift and
        // any mirroring. The box lands on the spot only if its offset cancels that shift in both
        // facings.
        const Vector3 boxAt = body.TransformPoint({box.offset().x, box.offset().y, 0.0f});
        // Height relative to the rally point. The allowed values are 0, +kAllocStep and
        // -kAllocStep; the inner fabs folds the two outer spots into one comparison.
        const float spot = sd->transform.position().y - center.y;
        EXPECT_NEAR(boxAt.x, center.x, 1e-4f) << "soldier " << no << ": the bitten box is on its spot";
        EXPECT_TRUE(std::fabs(spot) < 1e-4f || std::fabs(std::fabs(spot) - TowerManager::kAllocStep) < 1e-4f)
            << "soldier " << no << " stands " << spot << " from the rally point";
        // One picture clearly off the centre line is enough. Without this flag, a squad drawn in a
        // single column would pass the distance checks.
        fanned = fanned || std::fabs(body.position().x - center.x) > 0.1f;
        EXPECT_LE(std::fabs(body.position().x - center.x), 1.0f) << "soldier " << no << ": a small fan";
        const Vector3 bar = sd->transform.Find("HpBarBack")->position();
        bars.push_back({bar.x, bar.y});
    }
    EXPECT_TRUE(fanned) << "the pictures step aside so that each soldier can be seen";
    EXPECT_GT(turned, 0);
    for (size_t i = 0; i < bars.size(); ++i) {
        for (size_t j = i + 1; j < bars.size(); ++j) {
            // Two bars overlap only if their centres are closer than 0.42 across and closer than
            // 0.1 in height at once. All pairs are compared, not just those sharing a spot.
            const bool apart = std::fabs(bars[i].x - bars[j].x) >= 0.42f - 1e-4f ||
                               std::fabs(bars[i].y - bars[j].y) >= 0.1f - 1e-4f;
            EXPECT_TRUE(apart) << "bars " << i << " and " << j << " overlap";
        }
    }
}

TEST_F(SquadScenario, KillsPaySilverAndTheAttackUpgradeCosts200Then400AndRaisesEveryHit) {
    const int hired = silver();
    EXPECT_EQ(Label("AttackUpPriceText"), "200");

    // The stage's monster walks in and falls to the gunner.
    for (float t = 0.0f; t < 60.0f && data.dicMvpSoldier[SoldierType::Gunner1] == 0;
         t += GameSceneRun::kFrame)
        run.scene.Tick(GameSceneRun::kFrame);
    // The loop above ends either on the first kill or after 60 seconds; this tells the two apart
    // before the payment is checked.
    ASSERT_EQ(data.dicMvpSoldier[SoldierType::Gunner1], 1) << "the gunner killed the stage's monster";
    EXPECT_GT(silver(), hired) << "the kill paid silver";
    EXPECT_EQ(Label("startGoldText"), std::to_string(silver())) << "and the counter shows it";

    GameObject& target = Standing(gunner().transform.position() + Vector3{-1.5f, 0.0f, 0.0f});
    const int damage = gunnerDamage();
    struct Phase {
        int price;     // what the purchase that starts the phase costs; 0: no purchase
        int nextPrice; // the price the button shows afterwards
    };
    // Each purchase raises the price by 200, so a row's nextPrice is the price of the row after
    // it. The first row buys nothing and measures the gunner without upgrades.
    const Phase phases[] = {{0, 200}, {200, 400}, {400, 600}};
    int upgrades = 0;
    for (const Phase& phase : phases) {
        if (phase.price > 0) {
            // Tops the purse up to exactly the price when it is short. The amount before the
            // purchase is read afterwards, so the difference is the price alone.
            if (silver() < phase.price) data.AddSilver(phase.price - silver()); // the run's takings
            const int before = silver();
            run.Click("AttackUpBtn");
            ++upgrades;
            EXPECT_EQ(before - silver(), phase.price);
            EXPECT_EQ(static_cast<int>(managers.activeAttackUpgradeValue), upgrades);
        }
        EXPECT_EQ(Label("AttackUpPriceText"), std::to_string(phase.nextPrice));
        const std::vector<int> hits = HitsOn(target, 2.2f);
        // No hits at all would let the loop below pass without checking anything.
        ASSERT_FALSE(hits.empty()) << "after " << upgrades << " upgrades";
        // Each upgrade adds one point, and the critical share is taken of the raised damage. With
        // a base of 10 and two upgrades, a hit is 12, or 12.6 rounded up to 13.
        for (int hit : hits)
            EXPECT_TRUE(IsHitOf(hit, damage + upgrades)) << hit << " after " << upgrades << " upgrades";
    }
}

} // namespace
} // namespace fm::test

namespace fm::test {
namespace {

// The same first run, with the squad taken to the field's residents.
class FieldScenario : public SquadScenario {
protected:
    // Moves the rally point and not the soldiers, who take their places around it when the scene
    // next steps. The depth is fixed at -2, so the z of the given position is ignored.
    void MoveSquadTo(Vector3 at) { tower.SoldiersCenter->transform.SetPosition({at.x, at.y, -2.0f}); }
    GameObject& rabbit() { return *enemies.FieldBoss1; }
    BossScript& rabbitScript() { return *rabbit().GetComponent<BossScript>(); }
    ChestScript& chest() { return *enemies.Chest->GetComponent<ChestScript>(); }
};

TEST_F(FieldScenario, TheRunsFirstFrameHasTheFiveBossesAtHomeAndTheFirstChest) {
    for (GameObject* boss : {enemies.FieldBoss1, enemies.FieldBoss2, enemies.FieldBoss3, enemies.FieldBoss4,
                             enemies.FieldBoss5}) {
        const BossScript& script = *boss->GetComponent<BossScript>();
        // The row is found by the script's own boss type, so each boss is held to its own home and
        // hp. The positions are compared exactly, which also means that no boss may have moved
        // during the first frame.
        const auto& row = TableData::fieldBoss.at(static_cast<int>(script.fieldBossType));
        EXPECT_TRUE(boss->activeInHierarchy()) << boss->name;
        EXPECT_EQ(boss->transform.position().x, row.originX) << boss->name;
        EXPECT_EQ(boss->transform.position().y, row.originY) << boss->name;
        EXPECT_EQ(script.hp, row.hp) << boss->name;
    }
    EXPECT_EQ(chest().ChestType, ChestType::NormalChest);
    EXPECT_EQ(enemies.Chest->transform.position(), ChestScript::kStartPosition);
}

TEST_F(FieldScenario, AGunnerBesideTheRabbitShootsItBeforeAMonsterAndDrawsItsRings) {
    MoveSquadTo(rabbit().transform.position() + Vector3{2.5f, 0.0f, 0.0f});
    // The gunner has to reach the new rally point first, because the monster is placed relative to
    // where it stands.
    StepFixed(run.scene);
    // Only 0.8 units from the gunner, while the rabbit is some 2.5 away, so neither distance nor
    // chance explains the rabbit being shot first.
    GameObject& monster = Standing(gunner().transform.position() + Vector3{0.8f, 0.0f, 0.0f});
    const float hpBefore = gunner().GetComponent<SoldierStatus>()->hp;
    for (int i = 0; i < 250; ++i)
        StepFixed(run.scene);
    EXPECT_LT(rabbitScript().hp, 5000) << "the boss in range comes first";
    EXPECT_EQ(Hp(monster), 100000);
    EXPECT_TRUE(rabbitScript().attackSw);
    EXPECT_LT(gunner().GetComponent<SoldierStatus>()->hp, hpBefore) << "the ring came back at the squad";
    // Stops the test on null, since the next line goes through the pointer. A fill of 1 is a full
    // bar, so less shows that the damage reached the display.
    ASSERT_NE(rabbitScript().HpBar, nullptr);
    EXPECT_LT(rabbitScript().HpBar->GetComponent<Image>()->fillAmount, 1.0f);
}

TEST_F(FieldScenario, AChestShotOpenPaysItsSilverCountsItAndComesBackAsTheNextKind) {
    MoveSquadTo(ChestScript::kStartPosition + Vector3{-2.0f, 0.0f, 0.0f});
    // With one point left, the first hit opens it, so the wait is short and the payment cannot
    // depend on how long the gunner shoots.
    chest().hp = 1; // nearly open already
    const int before = silver();
    // Leaves the loop on the step in which the kind changes, or after 150 steps. Stopping at once
    // keeps later income out of the exact silver check and finds the reward label while it is
    // still there.
    for (int i = 0; i < 150 && chest().ChestType == ChestType::NormalChest; ++i)
        StepFixed(run.scene);
    EXPECT_EQ(chest().ChestType, ChestType::MagicChest);
    EXPECT_EQ(silver(), before + 1000);
    // Read back from the preferences, so the count must have been stored by the time the chest
    // changed kind.
    EXPECT_EQ(SecurityPrefs(services.prefs, services.log).GetInt("treasureCount", 0), 1);
    GameObject* label = run.scene.Find("SilverReward");
    ASSERT_NE(label, nullptr) << "the reward rises where the chest stood";
    EXPECT_EQ(label->transform.Find("Text")->gameObject().GetComponent<Text>()->text, "+ 1000");
}

} // namespace
} // namespace fm::test
