/*
 * Runs one soldier: its life, its shooting, its stack of ready shots, its repair work and the side
 * it faces. InitData prepares it, and the Control, TowerSoldierControl and RepairControl steps
 * advance its cooldowns and start a blow when one is due. Attack looks for a target among the
 * bosses, then the monsters, then the chest, and leaves the shot itself to the battle controller.
 * Listed monsters and bosses may have died or moved away since they were added, so they are
 * checked at the moment of use.
 */
#include "game/battle/SoldierStatus.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"

#include "game/battle/BattleEvents.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/MissileScript.h"
#include "game/battle/TowerManager.h"
#include "game/data/SoldierClass.h"
#include "game/data/SoldierData.h"

namespace fm {

namespace {

// A class without a row uses no stack; the two helpers below answer no in the same way.
bool UsesStack(SoldierType type) {
    const SoldierClass* row = SoldierClassOf(type);
    return row && row->stacks;
}

bool Repairs(SoldierType type) {
    const SoldierClass* row = SoldierClassOf(type);
    return row && row->repairs;
}

bool AlternatesWeapons(SoldierType type) {
    const SoldierClass* row = SoldierClassOf(type);
    return row && row->weapons == 2;
}

} // namespace

SoldierStatus::SoldierStatus() {
    // The list of monsters in range turns away slots beyond its size, so with a larger pool the
    // last monsters could never be targeted.
    static_assert(EnemyManager::kMonsterPoolSize <= MonstersInRange::kSlots);
    inTriggerBoss.reserve(kTriggerBossCapacity);
}

void SoldierStatus::Awake() {
    managers();
    // The scale, box offset and bar height read in this method are the base values. Turning and
    // shifting work from them and not from the current values, so repeated turns do not add up.
    scaleX = transform().localScale.x;
    // The order matters: index 0 is used for the body's box, 1 and 2 for the bar and its back.
    const char* shifted[] = {"Body", "HpBar", "HpBarBack", "WeaponStack"};
    for (size_t i = 0; i < std::size(_shifted); ++i)
        _shifted[i] = transform().Find(shifted[i]);
    if (_shifted[0]) _bodyBox = _shifted[0]->gameObject().GetComponent<BoxCollider2D>();
    if (_bodyBox) _bodyBoxX = _bodyBox->offset().x;
    if (_shifted[1]) _barBaseY = _shifted[1]->localPosition.y;
    _repairLayer = scene().layers().NameToLayer("Repair");
    _repairMoveLayer = scene().layers().NameToLayer("RepairMove");
    // The stacks are listed when the soldier is made, so that handing a pooled soldier out allocates nothing.
    if (WeaponStack) {
        char name[24]; // "stack" and any int
        // Keys start at 1, as _currentStack does, and a missing child leaves its key out. The
        // resting place is kept as well, for FillStack to restore.
        for (int k = 1; k <= kStackCount; ++k) {
            std::snprintf(name, sizeof name, "stack%d", k);
            Transform* stack = WeaponStack->transform.Find(name);
            if (!stack) continue;
            dicStack[k] = &stack->gameObject();
            dicStackPos[k] = stack->localPosition;
        }
    }
}

// --- life ----------------------------------------------------------------------------------------------

void SoldierStatus::InitData(const Protocol::SoldierData& sd, int thombValue, float attackDistance) {
    buffThombValue = thombValue;
    // The data counts tenths of a second: 15 becomes 1.5 s between blows.
    atkSpdf = static_cast<float>(sd.atkSpd) / 10.0f;
    anim = gameObject().GetComponent<Animator>();
    hp = static_cast<float>(sd.hp);
    maxHp = hp;

    // Looked up once only: a reused soldier may still face right with its bar's scale negated, and
    // reading that as the base scale would mirror the bar from then on.
    if (!_barFound) {
        _barFound = true;
        if (Transform* bar = transform().Find("HpBar")) {
            HpBar = bar->gameObject().GetComponent<Image>();
            hpScaleX = bar->localScale.x;
        }
    }

    weaponStack = std::min(static_cast<int>(sd.stack), kStackCount);
    maxWeaponStack = sd.maxStack;
    if (HpBar) HpBar->fillAmount = 1.0f;

    _pistolWeapon1 = true;
    _currentStack = 1;
    if (WeaponStack) WeaponStack->SetActive(false);

    // Zero means no new reach is given, and the soldier keeps the one it had.
    if (attackDistance != 0.0f) triggerDistance = attackDistance;
    InitRepairData();
}

// Gives the stack objects the weapon's picture and hides them; FillStack shows them again one at a
// time. Their missile scripts are disabled so that a shot waits in the stack instead of flying
// off.
void SoldierStatus::SetStackSprite(const std::string& weaponSprite, int /*dam*/) {
    if (WeaponStack) WeaponStack->SetActive(true);
    for (auto& [k, bullet] : dicStack) {
        if (auto* renderer = bullet->GetComponent<SpriteRenderer>()) renderer->sprite = weaponSprite;
        bullet->SetActive(false);
        if (auto* missile = bullet->GetComponent<MissileScript>()) missile->SetEnabled(false);
    }
}

// The target's object, status and number are compared together in ListContainsTarget, so they are
// forgotten together.
void SoldierStatus::FreeData() {
    inTriggerList.Clear();
    _target = nullptr;
    _targetStatus = nullptr;
    _targetNo = 0;
}

void SoldierStatus::ApplyDamage(int dam) {
    hp -= static_cast<float>(dam);
    if (HpBar) HpBar->fillAmount = maxHp > 0.0f ? hp / maxHp : 0.0f;
    if (hp > 0.0f) return;

    // A soldier out of hit points may come back at full health instead of dying. With
    // buffThombValue 30, a roll of 30 revives it and a roll of 31 does not; at zero or below no
    // roll is made.
    if (buffThombValue > 0) {
        int r = scene().random().Range(1, 101);
        if (buffThombValue >= r) {
            hp = maxHp;
            if (HpBar) HpBar->fillAmount = 1.0f;
            return;
        }
    }
    // Only a repairer that has been given a place reports its number; for the others the
    // controller receives 0.
    int dtdNo = Repairs(soldierType) && repairTowerNum > 0 ? repairTowerNum : 0;
    if (BattleEvents* controller = managers()) controller->DieSoldier(soldierType, soldierNo, dtdNo);
}

// --- the squad step ------------------------------------------------------------------------------------

void SoldierStatus::Control(SoldierMoveType moveType) {
    float step = scene().time().deltaTime;
    // Both clocks run while the soldier moves too, so one that has walked longer than atkSpdf can
    // strike on the first step it stands still.
    atkCool += step;
    stackCool += step;

    // One place is refilled per interval. _currentStack is the next place to fill: with
    // weaponStack 3, places 1, 2 and 3 are filled, then 4 fails the test and refilling rests until
    // Attack sets it back to 1.
    if (stackCool > atkSpdf) {
        if (UsesStack(soldierType) && _currentStack <= weaponStack) {
            for (auto& [k, bullet] : dicStack) {
                if (!bullet->activeSelf()) {
                    currentBullet = bullet;
                    break;
                }
            }
            // With every stack object still in flight, the one chosen last is taken back.
            if (currentBullet) FillStack(*currentBullet, _currentStack);
            _currentStack += 1;
        }
        stackCool = 0.0f;
    }

    switch (moveType) {
    case SoldierMoveType::Up:
        if (beforeMoveType == SoldierMoveType::Up) return;
        PlayRun();
        beforeMoveType = SoldierMoveType::Up;
        _animIdle = false;
        return;
    case SoldierMoveType::Right:
        if (beforeMoveType == SoldierMoveType::Right) return;
        FaceRight(true);
        PlayRun();
        beforeMoveType = SoldierMoveType::Right;
        _animIdle = false;
        return;
    case SoldierMoveType::Left:
        if (beforeMoveType == SoldierMoveType::Left) return;
        FaceLeft(true);
        PlayRun();
        beforeMoveType = SoldierMoveType::Left;
        _animIdle = false;
        return;
    default:
        // Forgetting the direction and clearing runSw lets the next move start the run animation
        // again, even when it goes the same way as the last one.
        beforeMoveType = SoldierMoveType::None;
        // The moves above clear _animIdle, so the idle animation starts once after a walk and not
        // on every step of standing.
        if (!_animIdle && atkCool > kIdleDelay) {
            if (anim) anim->Play("Idle");
            _animIdle = true;
        }
        runSw = false;
        if (atkCool > atkSpdf && (!inTriggerBoss.empty() || !inTriggerList.empty() || _chest)) Attack();
        return;
    }
}

// The step of a soldier that does not move. Each place is filled by the object stored under its
// own number, where Control takes the first inactive object it finds.
void SoldierStatus::TowerSoldierControl() {
    float step = scene().time().deltaTime;
    atkCool += step;
    stackCool += step;

    if (stackCool > atkSpdf && UsesStack(soldierType) && _currentStack <= weaponStack) {
        auto bullet = dicStack.find(_currentStack);
        if (bullet != dicStack.end()) FillStack(*bullet->second, _currentStack);
        // Zeroed only on a refill: once the stack is full the clock runs on, so the first place is
        // filled again on the step after the next shot.
        stackCool = 0.0f;
        _currentStack += 1;
    }
    if (!_animIdle && atkCool > kIdleDelay) {
        if (anim) anim->Play("Idle");
        _animIdle = true;
    }
    runSw = false;
    if (atkCool > atkSpdf && (!inTriggerBoss.empty() || !inTriggerList.empty() || _chest)) {
        Attack();
        // Zeroed even when Attack found nothing to aim at, so a vain search waits a full interval
        // before the next. Control leaves the clock as it is and tries again on its next step.
        atkCool = 0.0f;
    }
}

// Brings a shot back into the stack at the given place. The local position is set after the change
// of parent, since it is measured from the new one.
void SoldierStatus::FillStack(GameObject& bullet, int slot) {
    bullet.SetActive(true);
    if (WeaponStack) bullet.transform.SetParent(&WeaponStack->transform, false);
    if (auto* missile = bullet.GetComponent<MissileScript>()) missile->SetEnabled(false);
    bullet.transform.localPosition = dicStackPos[slot];
    bullet.transform.localRotation = 0.0f; // upright again after its flight's turn
}

// Counts the shots still waiting: an active object that hangs under another parent is left out.
int SoldierStatus::shownStackCount() const {
    int shown = 0;
    for (const auto& [k, bullet] : dicStack) {
        if (bullet->activeInHierarchy() && WeaponStack &&
            bullet->transform.parent() == &WeaponStack->transform) {
            ++shown;
        }
    }
    return shown;
}

// --- the repair step -----------------------------------------------------------------------------------

void SoldierStatus::RepairControl() {
    // There are three states. Without a RepairTarget the soldier mends towers whenever the
    // controller reports one in need; with a target and _repairMove set it walks there; with
    // _repairMove cleared it works on the building, one stroke per interval, until _complete is
    // set.
    float step = scene().time().deltaTime;
    atkCool += step;

    if (!RepairTarget) {
        if (atkCool > atkSpdf) {
            BattleEvents* controller = managers();
            if (controller && controller->CheckRepairTower()) {
                controller->TowerRepairSec();
                if (anim) anim->Play("Attack");
                _animIdle = false;
            }
            // Restarted even when there is nothing to mend, so the controller is asked once per
            // interval and not on every step.
            atkCool = 0.0f;
            return;
        }
    } else if (_repairMove) {
        Vector3 at = transform().position();
        // Only the direction is taken from the distance, so the pace stays the same all the way.
        // Arrival is not tested here: the walk goes on until MoveStop or InitRepairData clears
        // _repairMove.
        Vector2 toward = (RepairTarget->transform.position() - at).xy().normalized();
        transform().SetPosition(at + Vector3{toward * (kRepairWalkSpeed * step)});
        Face(toward.x, true);
        PlayRun();
        _animIdle = false;
        return;
    } else {
        if (_complete) return;
        if (atkCool > atkSpdf) {
            // The stroke may finish the slot, and the repairer is sent on before the swing plays.
            if (BattleEvents* controller = managers()) controller->AddBuildRate(repairTowerNum);
            if (anim) anim->Play("Attack");
            _animIdle = false;
            atkCool = 0.0f;
            return;
        }
    }
    // Once after each stroke or walk, so the idle animation runs on instead of restarting every step.
    if (!_animIdle && atkCool > kIdleDelay) {
        if (anim) anim->Play("Idle");
        _animIdle = true;
    }
}

// --- shooting ------------------------------------------------------------------------------------------

bool SoldierStatus::ListContainsTarget() const {
    // Holding the slot is not enough, because the same pooled monster may have entered again under
    // a new number; number and object must both match the remembered target.
    const MonstersInRange::Entry* entry = _targetStatus ? inTriggerList.At(_targetStatus->poolSlot) : nullptr;
    return _target && entry && entry->monsterNo == _targetNo && entry->monster == _target;
}

// Tells whether the target is within reach, with one unit of tolerance: for triggerDistance 3, a
// monster at 3.8 stays and one at 4.2 is taken off the list. The loop in SetTargetMonster relies
// on that removal to move on to the next entry.
bool SoldierStatus::TriggerInCheck(const GameObject& target, int monsterNo) {
    float d = Vector2::Distance(target.transform.position().xy(), transform().position().xy());
    if (triggerDistance < d - 1.0f) {
        RemoveTriggerMonster(monsterNo);
        return false;
    }
    return true;
}

// Picks the valid entry with the lowest number. Each pass either returns or takes an entry off the
// list, so the loop ends. When the list runs out, the target fields keep their old values.
void SoldierStatus::SetTargetMonster() {
    for (int slot = inTriggerList.Earliest(); slot >= 0; slot = inTriggerList.Earliest()) {
        const MonstersInRange::Entry entry = *inTriggerList.At(slot);
        // A monster that went back to the pool, or came out again under a new number, is stale.
        if (!entry.monster->activeInHierarchy() || !entry.status ||
            entry.status->MonsterNo != entry.monsterNo) {
            inTriggerList.Drop(slot);
            continue;
        }
        if (!TriggerInCheck(*entry.monster, entry.monsterNo)) continue;
        _target = entry.monster;
        _targetStatus = entry.status;
        _targetNo = entry.monsterNo;
        return;
    }
}

// Aims in a fixed order: the first active boss, then the monster already targeted or else the
// earliest one listed, then the chest. With nothing to aim at it returns before the cooldown is
// reset and before any animation plays.
void SoldierStatus::Attack() {
    Vector3 msPos;
    bool aimed = false;

    size_t b = 0;
    while (b < inTriggerBoss.size()) {
        GameObject* boss = inTriggerBoss[b].boss;
        if (!boss->activeInHierarchy()) {
            // Erasing moves the next boss to index b, so b does not advance.
            inTriggerBoss.erase(inTriggerBoss.begin() + static_cast<std::ptrdiff_t>(b));
            continue;
        }
        msPos = boss->transform.position();
        Face(msPos.x - transform().position().x, true);
        aimed = true;
        break;
    }

    if (!aimed) {
        if (_target && !_target->activeInHierarchy()) {
            if (ListContainsTarget()) RemoveTriggerMonster(_targetNo);
            _target = nullptr;
        }
        // Reach is checked again at each blow, since both sides may have moved since the last one.
        if (_target && !TriggerInCheck(*_target, _targetNo)) _target = nullptr;
        if (!_target) SetTargetMonster();
        // A target no longer on the list gives way to a listed one. If none is listed it is kept,
        // having just passed the distance check.
        if (!ListContainsTarget()) SetTargetMonster();

        if (_target) {
            msPos = _target->transform.position();
            // Faced with the bar too, so that the bar never shows mirrored.
            Face(msPos.x - transform().position().x, true);
            aimed = true;
        } else if (_chest) {
            msPos = _chest->transform.position();
            Face(msPos.x - transform().position().x, true);
            aimed = true;
        }
    }
    if (!aimed) return;

    if (BattleEvents* controller = managers()) {
        if (UsesStack(soldierType)) {
            controller->AttackMonster(gameObject(), msPos, dicStack);
        } else {
            // The flag is passed before it flips below, so the weapon the controller is told of
            // matches the animation: true goes with Attack1, false with Attack2.
            controller->AttackMonster(gameObject(), msPos, _pistolWeapon1);
        }
    }

    atkCool = 0.0f;
    if (AlternatesWeapons(soldierType)) {
        if (_pistolWeapon1) {
            if (anim) anim->Play("Attack1");
            _pistolWeapon1 = false;
        } else {
            _pistolWeapon1 = true;
            if (anim) anim->Play("Attack2");
        }
    } else {
        if (anim) anim->Play("Attack");
        // The blow starts the refill over from the first place.
        _currentStack = 1;
    }
}

// --- facing --------------------------------------------------------------------------------------------

void SoldierStatus::Face(float dx, bool withBar) {
    // A target straight above or below, with dx 0, counts as left.
    if (dx > 0.0f) {
        FaceRight(withBar);
    } else {
        FaceLeft(withBar);
    }
}

void SoldierStatus::FaceRight(bool withBar) {
    // The base scale faces left, so facing right negates it. Negating the bar as well cancels the
    // mirroring, and the bar keeps filling from the same side.
    transform().localScale.x = -scaleX;
    if (withBar && HpBar) HpBar->transform().localScale.x = -hpScaleX;
    ApplyDrawShift();
}

void SoldierStatus::FaceLeft(bool withBar) {
    transform().localScale.x = scaleX;
    if (withBar && HpBar) HpBar->transform().localScale.x = hpScaleX;
    ApplyDrawShift();
}

// The lift is measured from the height read in Awake, so asking for 0.2 twice raises the bars by
// 0.2 and not by 0.4.
void SoldierStatus::SetDrawShift(float x, float barLift) {
    _drawShift = x;
    // Both bars hang together: the frame and its fill.
    for (Transform* bar : {_shifted[1], _shifted[2]}) {
        if (bar) bar->localPosition.y = _barBaseY + barLift;
    }
    ApplyDrawShift();
}

// For a shift of 0.3 a mirrored soldier's parts get -0.3, which its negative scale turns back into
// 0.3 on screen. The sign depends on the side faced, so both facing methods call this after
// changing the scale.
void SoldierStatus::ApplyDrawShift() {
    // A mirrored soldier mirrors its children's places too.
    float local = transform().localScale.x < 0.0f ? -_drawShift : _drawShift;
    for (Transform* part : _shifted) {
        if (part) part->localPosition.x = local;
    }
    // Only the picture steps aside: the body's box moves back by as much, so what monsters bite stays on the
    // soldier's spot.
    if (_bodyBox) _bodyBox->SetOffset({_bodyBoxX - local, _bodyBox->offset().y});
}

void SoldierStatus::PlayRun() {
    if (runSw) return;
    runSw = true;
    if (anim) anim->Play("Run");
}

// --- the target lists ----------------------------------------------------------------------------------

void SoldierStatus::AddTriggerMonster(GameObject& monster) {
    auto* status = monster.GetComponent<EnemyStatus>();
    int key = status ? status->MonsterNo : 0;
    // Number 0 stands for no monster. Returning here also covers an object without a status, which
    // the lines below would dereference.
    if (key == 0) return;
    const MonstersInRange::Entry* listed = inTriggerList.At(status->poolSlot);
    if (listed && listed->monsterNo == key) return;
    // An entry left in this slot by the monster's earlier life is overwritten, so it needs no
    // removal first.
    inTriggerList.Put(status->poolSlot, {key, &monster, status});
}

void SoldierStatus::RemoveTriggerMonster(int monsterNo) {
    if (monsterNo == 0) return;
    // An unknown number gives slot -1, which Drop ignores.
    inTriggerList.Drop(inTriggerList.SlotOf(monsterNo));
}

void SoldierStatus::RemoveTriggerMonster(const GameObject& monster) {
    // Whatever number it carries now: its place in the pool is its own.
    const auto* status = monster.GetComponent<EnemyStatus>();
    if (!status) return;
    const MonstersInRange::Entry* listed = inTriggerList.At(status->poolSlot);
    // The object is compared as well, so a monster can only take away its own entry.
    if (listed && listed->monster == &monster) inTriggerList.Drop(status->poolSlot);
}

void SoldierStatus::AddTriggerFieldBoss(GameObject& fieldBoss, int fieldBossNo) {
    // Kept in ascending order of number, so Attack meets the lowest first; a number already listed
    // is not added again.
    auto it = std::lower_bound(inTriggerBoss.begin(), inTriggerBoss.end(), fieldBossNo,
                               [](const BossEntry& e, int k) { return e.fieldBossNo < k; });
    if (it != inTriggerBoss.end() && it->fieldBossNo == fieldBossNo) return;
    inTriggerBoss.insert(it, BossEntry{fieldBossNo, &fieldBoss});
}

void SoldierStatus::RemoveTriggerFieldBoss(int bN) {
    if (bN == 0) return;
    auto it = std::find_if(inTriggerBoss.begin(), inTriggerBoss.end(),
                           [bN](const BossEntry& e) { return e.fieldBossNo == bN; });
    if (it != inTriggerBoss.end()) inTriggerBoss.erase(it);
}

// --- defence-tower posts and repair assignment ---------------------------------------------------------

void SoldierStatus::SetBigDiatance(bool set) {
    if (set) {
        triggerDistance *= kBigDistanceFactor;
    } else {
        triggerDistance = 1.0f;
    }
}

// Assigns a place to build and starts the walk, which RepairControl carries out. A repairer
// changes layer for the time of the assignment, and InitRepairData changes it back.
void SoldierStatus::SetRepairData(GameObject& repairTarget, int tN) {
    RepairTarget = &repairTarget;
    repairTowerNum = tN;
    _repairMove = true;
    if (Repairs(soldierType)) gameObject().layer = _repairMoveLayer;
}

void SoldierStatus::ParkAtRepairPoint() {
    transform().SetPosition(TowerManager::kRepairPosition);
}

void SoldierStatus::MoveStop(int dtn) {
    // Only the assigned place ends the walk: a repairer sent to 3 that touches 2 on its way walks
    // on. RepairTarget stays set, so RepairControl goes over to building strokes.
    if (dtn != repairTowerNum) return;
    if (BattleEvents* controller = managers()) controller->StartBuild(gameObject(), repairTowerNum);
    _repairMove = false;
}

// Returns the soldier to having no assignment. InitData calls it too, so a reused soldier does not
// set off for the place its previous life was sent to.
void SoldierStatus::InitRepairData() {
    RepairTarget = nullptr;
    repairTowerNum = 0;
    _repairMove = false;
    _complete = false;
    if (Repairs(soldierType)) gameObject().layer = _repairLayer;
}

BattleEvents* SoldierStatus::managers() {
    if (!_managers) _managers = BattleEvents::Find(scene());
    return _managers;
}

} // namespace fm
