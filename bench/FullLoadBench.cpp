#include <benchmark/benchmark.h>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/Random.h"

#include "game/battle/BossMineScript.h"
#include "game/battle/BossScript.h"
#include "game/battle/ChestScript.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/MissileScript.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"

#include "content/GameScene.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/headless/NullAudioBackend.h"

#include "AllocationCounter.h"

namespace fm {
namespace {

// The battle at its busiest: the whole soldier pool in the squad, the most monsters a stage lets live at
// once, every shot of the pool in flight and every explosion of the pool going off, the five field bosses
// each with its full ring of 16 missiles and 16 mines out, and the chest among the monsters under fire.
constexpr int kSoldiers = TowerManager::kPoolSize;
constexpr size_t kMonsters = EnemyManager::kMaxAlive;
constexpr int kStage = 31;                // an ordinary wave late enough for sturdy monsters
constexpr int kPopulationLevel = 99 * 99; // the base level whose population is 100
constexpr int kSilver = 100'000'000;
constexpr int kTowerHp = 1'000'000'000; // the tower must outlive the measurement
constexpr int kBlastDamage = 1;         // refilled blasts only scratch, so they do not empty the field
constexpr float kStep = 0.02f;          // one frame of this length is exactly one fixed step
constexpr int kWarmUpSteps = 300;
// The monsters stand in a ring round the squad, inside the attack areas, walking in at it.
constexpr float kRingInner = 1.5f;
constexpr float kRingOuter = 4.5f;
constexpr int kUnbreakable = 1'000'000'000; // bosses and chest must outlive the measurement
// The chest stands inside the ring, in the line of fire of the shots crossing it.
constexpr Vector3 kChestOffset{0.0f, 2.5f, -5.0f};
constexpr SoldierType kClasses[] = {SoldierType::Gunner1, SoldierType::Sniper1, SoldierType::Bomb1,
                                    SoldierType::Repair1, SoldierType::Pistol1, SoldierType::Stone1,
                                    SoldierType::Witch1};

// The real game scene, headless, as the application builds it, with a run in progress at full load.
class FullBattle {
public:
    FullBattle() : urls(log), scene({log, random, clock, prefs, audio, urls}) {
        log.SetSink([](std::string_view, bool) {});
        clock.SetFixed(*Clock::ParseIsoUtc("2026-01-01T00:00:00Z"));
        scene.SetContent(BuildGameScene);
        scene.LoadScene();
        scene.Tick(kStep);
        managers = scene.Find("Managers")->GetComponent<Managers>();
        data = managers->dataManager();
        tower = managers->TowerMng;
        enemies = managers->enemyManager();

        // Every class owned, and a base whose population fills the soldier pool.
        for (SoldierType type : kClasses)
            data->AddSoldier(type, 1);
        data->gameData->mart.level = kPopulationLevel;
        data->SaveData();
        data->LoadData();
        Press("StageStartBtn");
        hire = scene.Find("HireBtn")->GetComponent<Button>();
        // Monsters of a later stage, and a wave queued behind them that the field never drains.
        enemies->_currentStage = kStage;
        enemies->MonsterLoad(kStage);
        const Vector3 center = TowerManager::kCenterPosition;
        enemies->Chest->transform.SetPosition(
            {center.x + kChestOffset.x, center.y + kChestOffset.y, kChestOffset.z});
    }

    std::vector<BossScript*> Bosses() const {
        std::vector<BossScript*> out;
        for (GameObject* boss : {enemies->FieldBoss1, enemies->FieldBoss2, enemies->FieldBoss3,
                                 enemies->FieldBoss4, enemies->FieldBoss5})
            out.push_back(boss->GetComponent<BossScript>());
        return out;
    }

    // Tops the battle up to full load: what died or expired since the last call comes back.
    void Refill() {
        tower->hp = kTowerHp;
        tower->maxHp = kTowerHp;
        data->gameData->resource.startGold = kSilver;
        while (tower->GetActorSoldierCount() < kSoldiers && data->actorSoldierCount < kSoldiers) {
            hire->Click();
        }
        while (enemies->actorMonster.size() < kMonsters)
            SpawnNearSquad();
        for (GameObject* blast : enemies->ExplosionPool) {
            if (!blast->activeSelf())
                enemies->SummonExplosion(RandomMonster().transform.position(), kBlastDamage);
        }
        for (GameObject* shot : enemies->listBulletPool) {
            if (!shot->activeSelf()) Fire(*shot);
        }
        // Every boss has met a soldier (its missiles and mines are made) and keeps fighting.
        if (!_bossesMet && !tower->actorSoldiers.empty()) {
            GameObject& soldier = *tower->actorSoldiers.begin()->second;
            Collider2D& body = *soldier.transform.Find("Body")->gameObject().GetComponent<BoxCollider2D>();
            for (BossScript* boss : Bosses())
                boss->OnTriggerEnter2D(body);
            _bossesMet = true;
        }
        // Full rings: whatever missile expired or mine went off is launched or laid again.
        for (BossScript* boss : Bosses()) {
            boss->hp = kUnbreakable;
            boss->maxHp = kUnbreakable;
            boss->attackCount = BossScript::kPoolSize;
            boss->angle = 360.0f / BossScript::kPoolSize;
            for (int i = 0; i < BossScript::kPoolSize; ++i) {
                const bool missileDone = boss->missileSw && !boss->WeaponList[i]->activeSelf();
                const bool mineDone =
                    boss->mineSw && !boss->MineList[i]->GetComponent<BossMineScript>()->_attackSw;
                if (missileDone || mineDone) boss->Attack(i);
            }
        }
        auto& chest = *enemies->Chest->GetComponent<ChestScript>();
        chest.hp = kUnbreakable;
        chest.maxHp = kUnbreakable;
    }

    int bossMissilesInFlight() const {
        int n = 0;
        for (const BossScript* boss : Bosses())
            n += ActiveCount(boss->WeaponList);
        return n;
    }
    int minesArmed() const {
        int n = 0;
        for (const BossScript* boss : Bosses()) {
            for (const GameObject* mine : boss->MineList)
                n += mine->GetComponent<BossMineScript>()->_attackSw;
        }
        return n;
    }

    int shotsInFlight() const { return ActiveCount(enemies->listBulletPool); }
    int explosionsActive() const { return ActiveCount(enemies->ExplosionPool); }

    DebugLog log;
    Random random{1};
    Clock clock;
    MemoryPreferenceStore prefs;
    NullAudioBackend audio;
    LoggingUrlOpener urls;
    Scene scene;
    Managers* managers = nullptr;
    DataManager* data = nullptr;
    TowerManager* tower = nullptr;
    EnemyManager* enemies = nullptr;

private:
    void Press(const char* name) { scene.Find(name)->GetComponent<Button>()->Click(); }

    static int ActiveCount(const std::vector<GameObject*>& pool) {
        int n = 0;
        for (const GameObject* object : pool)
            n += object->activeSelf();
        return n;
    }

    // As the wave's spawn does it, then moved from the field's edge into the ring and turned at the tower.
    void SpawnNearSquad() {
        GameObject* slot = nullptr;
        for (GameObject* monster : enemies->Monsters) {
            if (!monster->activeSelf()) {
                slot = monster;
                break;
            }
        }
        const auto& types = enemies->NormalMonster;
        enemies->Alloc(*slot, *types[Uniform(0, static_cast<int>(types.size()) - 1)]);
        enemies->monsterNo += 1;
        const float angle = std::uniform_real_distribution<float>(0.0f, 2.0f * 3.14159265f)(_random);
        const float radius = std::uniform_real_distribution<float>(kRingInner, kRingOuter)(_random);
        const Vector3 center = TowerManager::kCenterPosition;
        slot->transform.SetPosition(
            {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), 0});
        slot->GetComponent<EnemyStatus>()->Load(*enemies->Tower, kStage);
    }

    // A shot of the pool fired by a squad soldier of the class it is dressed as, at a monster.
    void Fire(GameObject& shot) {
        const SoldierType dressedAs = shot.GetComponent<MissileScript>()->sT;
        std::vector<GameObject*> shooters, anyGun;
        for (const auto& [number, soldier] : tower->actorSoldiers) {
            SoldierType type = soldier->GetComponent<SoldierStatus>()->soldierType;
            if (type == dressedAs) shooters.push_back(soldier);
            if (type == SoldierType::Gunner1) anyGun.push_back(soldier);
        }
        if (shooters.empty()) shooters.swap(anyGun);
        if (shooters.empty()) return;
        GameObject& soldier = *shooters[Uniform(0, static_cast<int>(shooters.size()) - 1)];
        GameObject& effect = *enemies->gunnerEffectList[Uniform(0, EnemyManager::kEffectPoolSize - 1)];
        const SoldierType type = soldier.GetComponent<SoldierStatus>()->soldierType;
        const int damage = data->gameData->soldier.at(static_cast<int>(type)).damage;
        enemies->ObjectRotate(soldier, RandomMonster().transform.position(), effect, shot, "GunnerShot",
                              damage, false, true);
    }

    GameObject& RandomMonster() {
        const auto& alive = enemies->actorMonster;
        return *alive[Uniform(0, static_cast<int>(alive.size()) - 1)].monster;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    Button* hire = nullptr;
    bool _bossesMet = false;
    std::mt19937 _random{20261223};
};

// One fixed step of the whole game scene at full load, kept there between the steps.
void BM_FullLoadFixedStep(benchmark::State& state) {
    FullBattle battle;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        battle.Refill();
        battle.scene.Tick(kStep);
    }

    size_t allocations = 0;
    double soldiers = 0, monsters = 0, shots = 0, explosions = 0, bossMissiles = 0, mines = 0;
    const long stepsBefore = battle.scene.time().fixedStepCount;
    const int monstersBefore = battle.enemies->monsterNo;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Refill();
        soldiers += battle.tower->GetActorSoldierCount();
        monsters += static_cast<double>(battle.enemies->actorMonster.size());
        shots += battle.shotsInFlight();
        explosions += battle.explosionsActive();
        bossMissiles += battle.bossMissilesInFlight();
        mines += battle.minesArmed();
        state.ResumeTiming();
        AllocationCounter counter;
        battle.scene.Tick(kStep);
        allocations += counter.count();
    }
    auto average = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["allocs_per_step"] = average(static_cast<double>(allocations));
    state.counters["fixed_steps"] =
        average(static_cast<double>(battle.scene.time().fixedStepCount - stepsBefore));
    // Monsters that died and came back: how hard the fight is.
    state.counters["kills"] = average(static_cast<double>(battle.enemies->monsterNo - monstersBefore));
    state.counters["soldiers"] = average(soldiers);
    state.counters["monsters"] = average(monsters);
    state.counters["shots"] = average(shots);
    state.counters["explosions"] = average(explosions);
    state.counters["boss_missiles"] = average(bossMissiles);
    state.counters["mines"] = average(mines);
}
BENCHMARK(BM_FullLoadFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
} // namespace fm
