#pragma once

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/data/TableData.h"

#include "content/MonsterBuilder.h"

#include "support/GameField.h"

namespace fm::test {

// A field with the real monster, shot and explosion templates, the EnemyManager's pools and a tower, but no
// controller: the monster side is driven through its own operations. One Step() is one fixed step.
class MonsterField : public GameField {
protected:
    MonsterField() {
        TableData::dataLoad();
        for (const char* layer : {"Monster", "SoldierBody", "Tower", "FieldBossBody", "Chest"}) {
            scene.layers().Define(layer);
        }
        scene.Build([&] {
            enemies = &BuildEnemyManager(scene);
            tower = &BuildStandInTower(scene, *enemies);
        });
        enemies->DataLoad();
        scene.Tick(0.0f); // runs the start hooks
    }

    // A living monster of the type at pos, set up for the stage, as the spawner would make it.
    GameObject& Spawn(MonsterType type, Vector3 pos, int stage = 1) {
        enemies->_currentStage = stage;
        GameObject& monster = SpawnMonster(*enemies, type, pos);
        status(monster).Load(*tower, stage);
        enemies->Started = true;
        return monster;
    }

    // A soldier of the type at pos: a root with SoldierStatus, its body on the layer "SoldierBody" and two
    // weapons, each with an aim point at its muzzle on the weapon's left.
    GameObject& AddSoldier(Vector3 pos, SoldierType type = SoldierType::Gunner1, float hp = 1000.0f) {
        GameObject* root = nullptr;
        scene.Build([&] {
            root = &scene.CreateObject("Soldier");
            root->transform.localPosition = pos;
            auto& soldier = root->AddComponent<SoldierStatus>();
            soldier.soldierType = type;
            soldier.hp = soldier.maxHp = hp;
            GameObject& body = scene.CreateObject("Body", &root->transform);
            body.layer = scene.layers().NameToLayer("SoldierBody");
            body.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.8f});
            for (const char* name : {"Weapon1", "Weapon2"}) {
                GameObject& weapon = scene.CreateObject(name, &body.transform);
                weapon.transform.localPosition = {name[6] == '1' ? -0.2f : 0.2f, 0.1f, 0.0f};
                scene.CreateObject("Aim", &weapon.transform).transform.localPosition = {-0.4f, 0.0f, 0.0f};
            }
        });
        return *root;
    }

    EnemyManager* enemies = nullptr;
    GameObject* tower = nullptr;
};

} // namespace fm::test
