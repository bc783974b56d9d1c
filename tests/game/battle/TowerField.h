#pragma once

#include <initializer_list>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"

#include "content/MonsterBuilder.h"
#include "content/TowerBuilder.h"

#include "support/GameField.h"

namespace fm::test {

// The battle without an interface: the controller, the data owner with a first-run record, the monster side
// with its real templates and pools, the field's tower and the tower side as the game builds it. The
// controller loads everything at the first tick. One Step() is one fixed step.
class TowerField : public GameField {
protected:
    TowerField() {
        TableData::dataLoad();
        for (const char* layer : {"Monster", "FieldBoss", "FieldBossBody", "Chest", "SoldierBody", "Tower",
                                  "Repair", "RepairMove", "BuildTrigger"}) {
            scene.layers().Define(layer);
        }
        scene.Build([&] {
            data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
            managers = &scene.CreateObject("Managers").AddComponent<Managers>();
            enemies = &BuildEnemyManager(scene);
            towerObject = &BuildStandInTower(scene, *enemies);
            GameObject& picture = scene.CreateObject("Body", &towerObject->transform);
            picture.AddComponent<SpriteRenderer>().sprite = "Tower";
            tower = &BuildTower(scene);
        });
        scene.Tick(0.0f); // the start hooks: the controller loads everything
    }

    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / scene.time().fixedDeltaTime + 0.5f)); }

    Protocol::GameData& record() { return *data->gameData; }

    // The player owns exactly these soldier types, with plain stats.
    struct Owned {
        SoldierType type;
        int damage = 5;
        int hp = 100;
        int atkSpd = 10; // tenths of a second
        int stack = 1;
    };
    void OwnOnly(std::initializer_list<Owned> owned) {
        record().soldier.clear();
        for (const Owned& o : owned) {
            Protocol::SoldierData& sd = record().soldier[static_cast<int>(o.type)];
            sd.index = static_cast<int>(o.type);
            sd.level = 1;
            sd.damage = o.damage;
            sd.hp = o.hp;
            sd.atkSpd = o.atkSpd;
            sd.stack = o.stack;
            sd.maxStack = 6;
        }
    }
    void SetItem(BuffType type, int value) {
        Protocol::BuffData& item = record().buff[static_cast<int>(type)];
        item.index = static_cast<int>(type);
        item.level = 1;
        item.value = value;
    }

    // A run through the controller with the monster waves held back, so that only the monsters a test
    // places are on the field.
    void StartRun() {
        managers->StageStart();
        enemies->currentStageMonster.clear();
        enemies->_startNextStageTimer = true;
    }

    // A living monster that stands still at pos; tough enough to survive a test's shots unless told
    // otherwise.
    GameObject& Spawn(Vector3 pos, int hp = 1000000, MonsterType type = MonsterType::Goblin1) {
        GameObject& monster = SpawnMonster(*enemies, type, pos);
        EnemyStatus& stats = status(monster);
        stats.mvSpd = 0;
        stats.hp = hp;
        stats.maxHp = hp;
        return monster;
    }

    GameObject& Hire(SoldierType type) {
        tower->IncreaseActvSoldier(type);
        auto& list = type == SoldierType::Repair1 ? tower->actorRepair : tower->actorSoldiers;
        return *list.at(tower->soldierNo - 1);
    }

    Vector3 center() const { return tower->SoldiersCenter->transform.position(); }
    void Steer(Vector2 axis) { scene.input().SetKeyAxis(axis); }
    // Shots fired so far: the shot pool (150) is taken in strict rotation, and no test fires that many.
    int shotsFired() const { return enemies->_bulletPoolIndex; }

    DataManager* data = nullptr;
    Managers* managers = nullptr;
    EnemyManager* enemies = nullptr;
    TowerManager* tower = nullptr;
    GameObject* towerObject = nullptr;
};

} // namespace fm::test
