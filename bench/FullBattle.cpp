#include "FullBattle.h"

#include <cmath>

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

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

namespace fm {

namespace {

constexpr int kSoldiers = TowerManager::kPoolSize;
constexpr size_t kMonsters = EnemyManager::kMaxAlive;
constexpr int kStage = 31;                // an ordinary wave late enough for sturdy monsters
constexpr int kPopulationLevel = 99 * 99; // the base level whose population is 100
constexpr int kSilver = 100'000'000;
constexpr int kTowerHp = 1'000'000'000; // the tower must outlive the measurement
constexpr int kBlastDamage = 1;         // refilled blasts only scratch, so they do not empty the field
// The monsters stand in a ring round the squad, inside the attack areas, walking in at it.
constexpr float kRingInner = 1.5f;
constexpr float kRingOuter = 4.5f;
constexpr int kUnbreakable = 1'000'000'000; // bosses and chest must outlive the measurement
// The chest stands inside the ring, in the line of fire of the shots crossing it.
constexpr Vector3 kChestOffset{0.0f, 2.5f, -5.0f};
constexpr SoldierType kClasses[] = {SoldierType::Gunner1, SoldierType::Sniper1, SoldierType::Bomb1,
                                    SoldierType::Repair1, SoldierType::Pistol1, SoldierType::Stone1,
                                    SoldierType::Witch1};

int ActiveCount(const std::vector<GameObject*>& pool) {
    int n = 0;
    for (const GameObject* object : pool)
        n += object->activeSelf();
    return n;
}

} // namespace

FullBattle::FullBattle() : urls(log), scene({log, random, clock, prefs, audio, urls}) {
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
    CloseStartPanels();
    Press("StageStartBtn");
    _hire = scene.Find("HireBtn")->GetComponent<Button>();
    // Monsters of a later stage, and a wave queued behind them that the field never drains.
    enemies->_currentStage = kStage;
    enemies->MonsterLoad(kStage);
    const Vector3 center = TowerManager::kCenterPosition;
    enemies->Chest->transform.SetPosition(
        {center.x + kChestOffset.x, center.y + kChestOffset.y, kChestOffset.z});
    GameObject* bosses[] = {enemies->FieldBoss1, enemies->FieldBoss2, enemies->FieldBoss3,
                            enemies->FieldBoss4, enemies->FieldBoss5};
    for (size_t i = 0; i < _bosses.size(); ++i)
        _bosses[i] = bosses[i]->GetComponent<BossScript>();
    _squad.resize(std::size(kClasses));
    for (ClassGroup& group : _squad)
        group.soldiers.reserve(kSoldiers);
}

void FullBattle::Refill() {
    tower->hp = kTowerHp;
    tower->maxHp = kTowerHp;
    data->gameData->resource.startGold = kSilver;
    while (tower->GetActorSoldierCount() < kSoldiers && data->actorSoldierCount < kSoldiers) {
        _hire->Click();
    }
    while (enemies->actorMonster.size() < kMonsters)
        SpawnNearSquad();
    for (GameObject* blast : enemies->ExplosionPool) {
        if (!blast->activeSelf())
            enemies->SummonExplosion(RandomMonster().transform.position(), kBlastDamage);
    }
    _squadRead = false;
    for (GameObject* shot : enemies->listBulletPool) {
        if (shot->activeSelf()) continue;
        if (!_squadRead) ReadSquad();
        Fire(*shot);
    }
    // Every boss has met a soldier (its missiles and mines are made) and keeps fighting.
    if (!_bossesMet && !tower->actorSoldiers.empty()) {
        GameObject& soldier = *tower->actorSoldiers.begin()->second;
        Collider2D& body = *soldier.transform.Find("Body")->gameObject().GetComponent<BoxCollider2D>();
        for (BossScript* boss : _bosses)
            boss->OnTriggerEnter2D(body);
        _bossesMet = true;
    }
    // Full rings: whatever missile expired or mine went off is launched or laid again.
    for (BossScript* boss : _bosses) {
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

int FullBattle::bossMissilesInFlight() const {
    int n = 0;
    for (const BossScript* boss : _bosses)
        n += ActiveCount(boss->WeaponList);
    return n;
}
int FullBattle::minesArmed() const {
    int n = 0;
    for (const BossScript* boss : _bosses) {
        for (const GameObject* mine : boss->MineList)
            n += mine->GetComponent<BossMineScript>()->_attackSw;
    }
    return n;
}

int FullBattle::shotsInFlight() const {
    return ActiveCount(enemies->listBulletPool);
}

int FullBattle::explosionsActive() const {
    return ActiveCount(enemies->ExplosionPool);
}

void FullBattle::Press(const char* name) {
    scene.Find(name)->GetComponent<Button>()->Click();
}

// The first start's tutorial, daily reward and review prompt lie over the start button.
void FullBattle::CloseStartPanels() {
    while (scene.Find("TutorialPanel")) {
        Press("TutorialNextBtn");
        scene.Tick(kStep);
    }
    if (scene.Find("DailyRewardBtn")) Press("DailyRewardBtn");
    if (scene.Find("DailyRewardPaenl")) Press("DailyCloseBtn");
    if (scene.Find("ReviewPanel")) Press("ReviewCloseBtn");
    scene.Tick(kStep);
}

// As the wave's spawn does it, then moved from the field's edge into the ring and turned at the tower.
void FullBattle::SpawnNearSquad() {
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

void FullBattle::ReadSquad() {
    for (size_t i = 0; i < _squadClasses; ++i)
        _squad[i].soldiers.clear();
    _squadClasses = 0;
    for (const auto& [number, soldier] : tower->actorSoldiers) {
        const SoldierType type = soldier->GetComponent<SoldierStatus>()->soldierType;
        std::vector<GameObject*>* soldiers = SoldiersOf(type);
        if (!soldiers) {
            if (_squadClasses == _squad.size()) _squad.emplace_back();
            _squad[_squadClasses].type = type;
            soldiers = &_squad[_squadClasses++].soldiers;
        }
        soldiers->push_back(soldier);
    }
    _squadRead = true;
}

std::vector<GameObject*>* FullBattle::SoldiersOf(SoldierType type) {
    for (size_t i = 0; i < _squadClasses; ++i) {
        if (_squad[i].type == type) return &_squad[i].soldiers;
    }
    return nullptr;
}

// A shot of the pool fired by a squad soldier of the class it is dressed as, at a monster.
void FullBattle::Fire(GameObject& shot) {
    const SoldierType dressedAs = shot.GetComponent<MissileScript>()->sT;
    const std::vector<GameObject*>* dressed = SoldiersOf(dressedAs);
    const std::vector<GameObject*>* shooters = dressed ? dressed : SoldiersOf(SoldierType::Gunner1);
    if (!shooters) return;
    GameObject& soldier = *(*shooters)[Uniform(0, static_cast<int>(shooters->size()) - 1)];
    GameObject& effect = *enemies->gunnerEffectList[Uniform(0, EnemyManager::kEffectPoolSize - 1)];
    const SoldierType type = soldier.GetComponent<SoldierStatus>()->soldierType;
    const int damage = data->gameData->soldier.at(static_cast<int>(type)).damage;
    enemies->ObjectRotate(soldier, RandomMonster().transform.position(), effect, shot, "GunnerShot", damage,
                          false, true);
}

GameObject& FullBattle::RandomMonster() {
    const auto& alive = enemies->actorMonster;
    return *alive[Uniform(0, static_cast<int>(alive.size()) - 1)].monster;
}

int FullBattle::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

} // namespace fm
