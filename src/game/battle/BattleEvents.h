#pragma once

#include <map>

#include "engine/core/Math.h"

#include "game/data/Enums.h"

namespace fm {

class GameObject;
class Scene;

// What the battle reports to the game controller, under the controller's own operation names: hits,
// kills, field bosses and chests opened, explosions, tower damage, soldier deaths, repairs and the end of a
// stage or of the run. The controller on the scene object "Managers" implements it; the battle never sees
// more of it than this.
class BattleEvents {
public:
    // The receiver on the scene object "Managers"; null while there is none.
    static BattleEvents* Find(const Scene& scene);

    // A soldier fires at a target: the controller rolls the hit and launches the shot.
    virtual void AttackMonster(GameObject& soldier, Vector3 targetPosition, bool weapon1) = 0;
    virtual void AttackMonster(GameObject& soldier, Vector3 targetPosition,
                               const std::map<int, GameObject*>& stackBullet) = 0;
    virtual void SummonExplosion(Vector3 position, int d) = 0;
    virtual void DieMonster(SoldierType sT, GameObject& monster) = 0;
    // A field boss or the treasure chest has been shot to nothing: its reward, shown at the position.
    virtual void DieFieldBoss(SoldierType sT, GameObject& boss, Vector3 position) = 0;
    virtual void DieTreasureChest(ChestType cT, Vector3 position) = 0;
    virtual void ApplyTowerDamage(int dam, GameObject& attacker) = 0;
    virtual void TowerRepairSec() = 0;
    virtual bool CheckRepairTower() = 0;
    virtual void DieSoldier(SoldierType sT, int sN, int dtdNo) = 0;
    // The stage is cleared; the new stage number.
    virtual int StageNext() = 0;
    // The tower has fallen.
    virtual void StageReward() = 0;

    // Defence towers: a repairer arrived at its slot and builds it one percent a stroke; the rally point
    // entered or left the build area at the field's centre.
    virtual void StartBuild(GameObject& repair, int towerNum) = 0;
    virtual void AddBuildRate(int towerNum) = 0;
    virtual void InCenterFlag() = 0;
    virtual void DeactiveBuildFlag(bool triggerSw) = 0;

protected:
    ~BattleEvents() = default;
};

} // namespace fm
