#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include "game/battle/MonstersInRange.h"
#include "game/data/Enums.h"
#include "game/data/SecureInt.h"
#include "game/persistence/RepairWorker.h"

namespace fm {

class Animator;
class BoxCollider2D;
class EnemyStatus;
class GameObject;
class Image;
class BattleEvents;
class Transform;

namespace Protocol {
struct SoldierData;
}

// The behaviour of one pooled soldier: hit points, attack and stack timers, the monsters, field bosses
// and chest inside its attack area, its target, and for repairers the repair and building work. The tower's
// fixed step drives it; SoldierTriggerScript on its child "AttackTrigger" feeds the target lists.
class SoldierStatus final : public Component, public RepairWorker {
public:
    static constexpr int kStackCount = 6;
    static constexpr int kTriggerBossCapacity = 8;
    static constexpr float kIdleDelay = 0.3f;       // seconds after a shot before "Idle" plays
    static constexpr float kRepairWalkSpeed = 2.0f; // units per second towards a defence-tower slot
    static constexpr float kBigDistanceFactor = 1.477168f;

    // A field boss inside the attack area, keyed by its field-boss number.
    struct BossEntry {
        int fieldBossNo;
        GameObject* boss;
    };

    int soldierNo = 0;
    SoldierType soldierType = SoldierType::none;
    GameObject* WeaponStack = nullptr; // holder of "stack1" .. "stack6"
    float atkSpdf = 0.0f;
    float atkCool = 0.0f;
    float stackCool = 0.0f;
    float scaleX = 1.0f;
    float hp = 0.0f;
    float maxHp = 0.0f;
    Image* HpBar = nullptr;
    float hpScaleX = 1.0f;
    // Made with the soldier, so that monsters entering and leaving the area in the middle of the battle never
    // allocate; the bosses as an ordered map kept as a sorted vector, reserved up front.
    MonstersInRange inTriggerList;        // shot in ascending monster number
    std::vector<BossEntry> inTriggerBoss; // ascending field-boss number
    float triggerDistance = 0.0f;
    SecureInt buffThombValue;
    SecureInt weaponStack;
    SecureInt maxWeaponStack;
    std::map<int, GameObject*> dicStack; // 1..6 -> the stack objects
    std::map<int, Vector3> dicStackPos;  // 1..6 -> their local positions in the template
    GameObject* currentBullet = nullptr;
    bool runSw = false;
    SoldierMoveType beforeMoveType = SoldierMoveType::None;
    GameObject* RepairTarget = nullptr;
    int repairTowerNum = 0;
    Animator* anim = nullptr;

    SoldierStatus();

    void Awake() override;

    void InitData(const Protocol::SoldierData& sd, int thombValue, float attackDistance);
    void SetStackSprite(const std::string& weaponSprite, int dam);
    void FreeData();

    // Driven by the tower's fixed step.
    void Control(SoldierMoveType moveType);
    void RepairControl();
    void TowerSoldierControl();

    void ApplyDamage(int dam);

    // The target lists.
    void AddTriggerMonster(GameObject& monster);
    void RemoveTriggerMonster(int monsterNo);
    // By the object: a monster back in the pool has lost its number, or carries its next life's.
    void RemoveTriggerMonster(const GameObject& monster);
    void AddTriggerFieldBoss(GameObject& fieldBoss, int fieldBossNo);
    void RemoveTriggerFieldBoss(int bN);
    void AddTriggerChest(GameObject& chest) { _chest = &chest; }
    void RemoveTriggerChest() { _chest = nullptr; }

    // Posting on and off a defence tower.
    void SetBigDiatance(bool set);

    // Repair assignment.
    void SetRepairData(GameObject& repairTarget, int tN) override;
    void InitRepairData() override;
    void BuildStart() { _complete = false; }
    void CompleteBuild() override { _complete = true; }
    void ParkAtRepairPoint() override;
    void MoveStop(int dtn);

    // Draws the soldier a little aside from its spot, whichever way it faces: the body's picture (with
    // weapons), the bar and the stack step aside, the bar also lifted by barLift; the soldier itself, its
    // attack area and the body's box stay on the spot.
    void SetDrawShift(float x, float barLift = 0.0f);

    GameObject* target() const { return _target; }
    GameObject* chest() const { return _chest; }
    int currentStack() const { return _currentStack; }
    bool pistolWeapon1() const { return _pistolWeapon1; }
    bool repairMove() const { return _repairMove; }
    bool complete() const { return _complete; }
    // The stack objects currently shown.
    int shownStackCount() const;

private:
    bool TriggerInCheck(const GameObject& target, int monsterNo);
    void SetTargetMonster();
    void Attack();
    void FillStack(GameObject& bullet, int slot);
    void Face(float dx, bool withBar);
    void FaceRight(bool withBar);
    void FaceLeft(bool withBar);
    void PlayRun();
    void ApplyDrawShift();
    bool ListContainsTarget() const;
    BattleEvents* managers();

    GameObject* _chest = nullptr;
    GameObject* _target = nullptr;
    EnemyStatus* _targetStatus = nullptr;
    int _targetNo = 0; // the monster number _target had when it was chosen
    int _currentStack = 1;
    bool _pistolWeapon1 = true;
    bool _animIdle = false;
    bool _repairMove = false;
    bool _complete = false;
    bool _barFound = false;
    float _drawShift = 0.0f;
    BoxCollider2D* _bodyBox = nullptr; // on "Body"
    float _bodyBoxX = 0.0f;            // its offset as built
    float _barBaseY = 0.0f;            // the bar's height as built
    Transform* _shifted[4] = {};       // "Body", "HpBar", "HpBarBack", "WeaponStack"
    int _repairLayer = -1;
    int _repairMoveLayer = -1;
    BattleEvents* _managers = nullptr;
};

} // namespace fm
