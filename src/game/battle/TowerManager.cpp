/*
 * Runs the player's tower and the soldiers around it: hit points and shield, the rally point
 * steered by the stick, and a fixed pool of soldier objects that are dressed, placed and returned.
 * DataLoad builds the pool once, StageStart resets the rally point and applies the buffs, and
 * FixedUpdate then drives rally point and soldiers until StageEnd. A soldier in use sits in one of
 * three maps, for the squad, the repairers or the defence-tower posts, and a per-type count
 * follows the first two. Alloc fills a map and the count; Free touches neither, leaving that to
 * its callers.
 */
#include "game/battle/TowerManager.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"
#include "engine/system/Random.h"

#include "game/battle/BattleEvents.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerShake.h"
#include "game/data/Calculator.h"
#include "game/data/EnumNames.h"
#include "game/data/GameData.h"
#include "game/data/IntRange.h"
#include "game/data/SoldierClass.h"
#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/ui/JoyStick.h"

namespace fm {

namespace {

int Key(BuffType type) {
    return static_cast<int>(type);
}

// Columns of the drawn squad, filled from the middle outwards, close enough that the squad still reads as
// standing on its spot; neighbouring columns hang their bars at two heights (the bar frame is 0.42 × 0.1),
// so no two bars overlap.
constexpr float kSpreadStep = 0.3f;
constexpr int kSpreadColumns[] = {0, 1, -1, 2, -2, 3, -3};
constexpr float kBarStagger = 0.12f;

// A type without a class row counts as a fighter, which ends the redraw loops in
// BuyRandomActiveSoldier; Alloc then turns it away if it has no template.
bool IsRepairer(SoldierType type) {
    const SoldierClass* row = SoldierClassOf(type);
    return row && row->repairs;
}

int WeaponsOf(SoldierType type) {
    const SoldierClass* row = SoldierClassOf(type);
    return row ? row->weapons : 0;
}

Transform* Child(const GameObject& object, const char* path) {
    return object.transform.Find(path);
}

template <class T> T* ChildComponent(const GameObject& object, const char* path) {
    Transform* child = Child(object, path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// Switches the soldier's own box and the one on "Body" together. The circle on "AttackTrigger" is
// left alone, so a soldier with its boxes off keeps its attack area.
void SetBoxesEnabled(GameObject& sd, bool enabled) {
    if (auto* box = sd.GetComponent<BoxCollider2D>()) box->SetEnabled(enabled);
    if (auto* body = ChildComponent<BoxCollider2D>(sd, "Body")) body->SetEnabled(enabled);
}

// A picture travels with the size and pivot it is drawn at, as a sprite asset carries its own.
void CopySprite(const GameObject& from, GameObject& to, const char* path) {
    auto* source = ChildComponent<SpriteRenderer>(from, path);
    auto* target = ChildComponent<SpriteRenderer>(to, path);
    if (!source || !target) return;
    target->sprite = source->sprite;
    target->size = source->size;
    target->pivot = source->pivot;
}

void SetChildActive(GameObject& object, const char* path, bool active) {
    if (Transform* child = Child(object, path)) child->gameObject().SetActive(active);
}

// Shows a weapon and gives it the template's place, turn, picture and muzzle point.
void CopyWeapon(const GameObject& origin, GameObject& sd, const char* weapon, const char* aim) {
    Transform* from = Child(origin, weapon);
    Transform* to = Child(sd, weapon);
    // With the weapon missing on either side nothing is shown: Alloc has hidden both weapons
    // beforehand, so it simply stays hidden.
    if (!from || !to) return;
    to->gameObject().SetActive(true);
    to->localPosition = from->localPosition;
    to->localRotation = from->localRotation;
    CopySprite(origin, sd, weapon);
    Transform* fromAim = Child(origin, aim);
    Transform* toAim = Child(sd, aim);
    if (fromAim && toAim) toAim->localPosition = fromAim->localPosition;
}

} // namespace

// --- loading and the run -------------------------------------------------------------------------------

void TowerManager::DataLoad() {
    // DataLoad may run again, but the pool must be made once: a second CreatePool would
    // instantiate another set of soldiers and overwrite the pointers to the first.
    if (!_loaded) FirstLoad();
    int shieldValue = 0;
    if (DataManager* data = dataManager()) data->GetBuffValue(Key(BuffType::Shield), shieldValue);
    // Hidden by its opacity, so that a shield bought later still shows at the next run start.
    if (shieldValue == 0 && Shield) Shield->color.a = 0.0f;
}

void TowerManager::FirstLoad() {
    _loaded = true;
    managers();
    dataManager();
    if (SoldiersCenter) anim = SoldiersCenter->GetComponent<Animator>();
    // Only red, green and blue are taken from this later; UpdateShieldBar puts the shield's
    // fraction in place of the opacity.
    if (Shield) shieldColor = Shield->color;
    CreatePool();
}

void TowerManager::CreatePool() {
    if (defaultSoldier) {
        for (int i = 0; i < kPoolSize; ++i) {
            GameObject& copy = scene().Instantiate(*defaultSoldier, &transform());
            copy.SetActive(false);
            Soldiers[i] = &copy;
            _status[i] = copy.GetComponent<SoldierStatus>();
        }
    }
    // Templates and class rows are paired by position: soldier1 serves the type of the first row,
    // soldier2 that of the second. Reordering the rows without the templates would dress soldiers
    // as the wrong type. A type whose template is null gets no entry, and Alloc refuses it.
    GameObject* templates[] = {soldier1, soldier2, soldier3, soldier4, soldier5, soldier6, soldier7};
    const auto classes = SoldierClasses();
    for (size_t i = 0; i < std::size(templates) && i < classes.size(); ++i) {
        if (templates[i]) soldierByType[classes[i].type] = templates[i];
    }
    soldierNo = 1;
}

void TowerManager::CloudInit() {
    soldierNo = 0;
    hp = 0;
    shield = 0;
    maxShield = 0;
    _listNodes.Clear(actorSoldiers);
    _listNodes.Clear(actorRepair);
    _listNodes.Clear(actorTowerSoldier);
    _typeNodes.Clear(actorSoldierTypes);
    _currentDefenceTower = 0;
}

bool TowerManager::UpgradeTower(Protocol::GameData& gd) {
    if (!TableData::martData) return false;
    // The price follows from the level before the upgrade. Both refusals come before the first
    // write, so a failed upgrade leaves gold and level as they were.
    int price = Calculator::MartCalculator::GetMartPrice(gd.mart.level, TableData::martData->price);
    if (gd.resource.gold < price) return false;
    gd.resource.gold -= price;
    // Widened to 64 bits so that the addition itself cannot overflow before Saturate narrows the
    // result.
    gd.mart.level = Saturate(int64_t{gd.mart.level} + 1);
    return true;
}

void TowerManager::StageStart() {
    atSw = true;
    if (SoldiersCenter) SoldiersCenter->transform.SetPosition(kCenterPosition);
    // Both placement counters restart with the run, so PlaceInSquad begins again with the middle
    // column.
    _allocPos = kAllocPosStart;
    _squadPlaced = 0;
    // Cleared first: without the DefenceTower buff the limit stays 0, and BuyRandomActiveSoldier
    // then treats the repairers as full from the start.
    maxRepairCount = 0;
    if (DataManager* data = dataManager()) {
        auto item = data->gameData->buff.find(Key(BuffType::DefenceTower));
        if (item != data->gameData->buff.end()) maxRepairCount = item->second.value;
    }
    SetBuffsValue();
}

void TowerManager::SetBuffsValue() {
    DataManager* data = dataManager();
    if (!data) return;
    float shoes = 0.0f;
    data->GetBuffValue(Key(BuffType::Shoes), shoes);
    moveSpd = 2.0f + 2.0f * shoes;

    int value = 0;
    data->GetBuffValue(Key(BuffType::HammerLegend), value);
    buffHammerLegendValue = value;

    float hammer = 0.0f;
    data->GetBuffValue(Key(BuffType::Hammer), hammer);
    int martHp = data->gameData->mart.hp;
    // The bonus is a share of the base hit points, rounded up: 10 points with a Hammer value of
    // 0.25 give 2.5, rounded to 3, so the run starts with 13. The sum is made in 64 bits to keep
    // it from overflowing.
    hp = Saturate(int64_t{martHp} + TruncateToInt(std::ceil(hammer * static_cast<float>(martHp))));
    maxHp = static_cast<int>(hp);

    data->GetBuffValue(Key(BuffType::Shield), value);
    shield = value;
    maxShield = value;

    data->GetBuffValue(Key(BuffType::ShieldRepair), value);
    buffShieldRepairValue = value;
    data->GetBuffValue(Key(BuffType::Thomb), value);
    buffThombValue = value;

    UpdateHpBar();
    UpdateShieldBar();
}

// Puts the tower back to its base hit points, without the Hammer bonus that SetBuffsValue adds at
// the next run start, and undoes the rubble picture and hidden flag left by ApplyHp. The shield
// value is not changed here, only drawn again.
void TowerManager::SetTowerData() {
    int martHp = 0;
    if (DataManager* data = dataManager()) martHp = data->gameData->mart.hp;
    hp = martHp;
    maxHp = martHp;
    if (towerSprite) towerSprite->sprite = TowerSpriteName;
    if (towerFlag) towerFlag->SetActive(true);
    UpdateHpBar();
    UpdateShieldBar();
}

void TowerManager::StageNext() {
    // The heal between stages stops at the maximum: 95 of 100 points with a value of 10 would make
    // 105 and is cut to 100.
    hp += buffHammerLegendValue;
    if (hp >= maxHp) hp = static_cast<int>(maxHp);
    UpdateHpBar();
}

void TowerManager::StageEnd() {
    scene().log().Log("End =====================");
    atSw = false;
    // The soldiers are freed while the maps still hold them, since FreeList finds them there; Free
    // does not alter the maps, so the loop can walk them. Clearing the maps first would leave the
    // soldiers taken in the pool with nothing pointing to them.
    FreeList(actorSoldiers);
    FreeList(actorRepair);
    FreeList(actorTowerSoldier);
    _listNodes.Clear(actorSoldiers);
    _listNodes.Clear(actorRepair);
    _listNodes.Clear(actorTowerSoldier);
    _typeNodes.Clear(actorSoldierTypes);
    SetTowerData();
    scene().log().Log("End 2=====================");
}

void TowerManager::FreeList(std::map<int, GameObject*>& list) {
    for (auto& [number, sd] : list)
        Free(*sd);
}

// --- the tower -----------------------------------------------------------------------------------------

void TowerManager::ApplyDamage(int dam) {
    if (towerShake) towerShake->Shake();
    if (shield <= 0) {
        ApplyHp(dam);
        return;
    }
    // Kept from before the hit, because ApplyShield cuts the shield to 0 and the overflow could no
    // longer be worked out. With a shield of 30 and damage of 50, the shield drops to 0 and 20
    // goes to the hit points; damage of 30 stops at the shield.
    int s = shield;
    ApplyShield(dam);
    if (dam - s > 0) ApplyHp(dam - s);
}

void TowerManager::ApplyShield(int dam) {
    shield -= dam;
    if (shield < 0) shield = 0;
    UpdateShieldBar();
}

void TowerManager::ApplyHp(int dam) {
    hp -= dam;
    UpdateHpBar();
    // At 0 or below the tower falls: it turns to rubble, loses its flag, and the stage is handed
    // to BattleEvents.
    if (hp > 0) return;
    if (towerSprite) towerSprite->sprite = TowerRubbleSprite;
    if (towerFlag) towerFlag->SetActive(false);
    if (BattleEvents* controller = managers()) controller->StageReward();
}

void TowerManager::TowerRepairSec(int repairAmount) {
    hp += repairAmount;
    if (hp > maxHp) hp = static_cast<int>(maxHp);
    UpdateHpBar();
}

bool TowerManager::CheckRepairTower() const {
    return hp < maxHp;
}

void TowerManager::UpdateHpBar() {
    if (!HpBar) return;
    // A tower without hit points yet (before the first run) shows an empty bar rather than NaN.
    HpBar->fillAmount = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
}

void TowerManager::UpdateShieldBar() {
    float f = 0.0f;
    // One fraction serves both the bar and the opacity of the shield picture: 15 of 60 fills a
    // quarter of the bar and draws the shield at 0.25. A maximum of 0 gives 0 instead of a
    // division by zero.
    if (shield != 0 && maxShield > 0) f = static_cast<float>(shield) / static_cast<float>(maxShield);
    if (ShieldBar) ShieldBar->fillAmount = f;
    if (Shield) Shield->color = Color{shieldColor.r, shieldColor.g, shieldColor.b, f};
}

// --- the rally point -----------------------------------------------------------------------------------

void TowerManager::TeleportCenter() {
    if (SoldiersCenter) SoldiersCenter->transform.SetPosition(kCenterPosition);
}

void TowerManager::GoCenterStart() {
    goCenter = true;
}

void TowerManager::GoCenterEnd() {
    goCenter = false;
}

void TowerManager::FixedUpdate() {
    float step = scene().time().deltaTime;
    // The shield timer runs ahead of the atSw test, so the shield also refills while no run is on.
    // Past kShieldTick it adds one portion, capped at maxShield, and restarts from 0, dropping the
    // part of the step that went over.
    shieldCool += step;
    if (shieldCool > kShieldTick) {
        if (shield < maxShield) {
            shield += buffShieldRepairValue;
            if (shield > maxShield) shield = static_cast<int>(maxShield);
            UpdateShieldBar();
        }
        shieldCool = 0.0f;
    }
    if (!atSw) return;

    // Looked up once: finding the stick walks every component of the scene.
    if (!_joyStick) _joyStick = &JoyStick::Instance(scene());
    Vector3 stick = _joyStick->joyVec;
    direction = Vector3{stick.x, stick.y, 0.0f};
    MoveCenter(step);
    // While the squad gathers it gets no Control call; repairers and posted soldiers below are
    // driven in both cases.
    if (goCenter) {
        GatherSquad(step);
    } else {
        CommandSquad();
    }
    for (auto& [number, sd] : actorRepair) {
        if (!sd->activeInHierarchy()) continue;
        if (auto* status = sd->GetComponent<SoldierStatus>()) status->RepairControl();
    }
    for (auto& [slot, sd] : actorTowerSoldier) {
        if (auto* status = sd->GetComponent<SoldierStatus>()) status->TowerSoldierControl();
    }
}

void TowerManager::MoveCenter(float step) {
    if (!SoldiersCenter) return;
    Transform& center = SoldiersCenter->transform;
    // Squad soldiers are children of the rally point, so moving it carries them along. The speed
    // scales with how far the stick is pushed: a stick at 0.5 with moveSpd 2 moves one unit per
    // second.
    center.SetPosition(center.position() + direction * (step * moveSpd));
    if (direction.x == 0.0f && direction.y == 0.0f) {
        runSw = false;
        if (anim) anim->Play("Idle");
    } else if (!runSw) {
        // runSw lets "Move" be started once per walk rather than again at each step; standing
        // still clears it for the next walk.
        runSw = true;
        if (anim) anim->Play("Move");
    }
}

void TowerManager::GatherSquad(float step) {
    if (!SoldiersCenter) return;
    Vector3 target = SoldiersCenter->transform.position();
    for (auto& [number, sd] : actorSoldiers) {
        Vector3 at = sd->transform.position();
        // The direction is normalized, so near and distant soldiers walk at the same speed.
        // Repairers and posted soldiers are in other maps and stay where they are.
        sd->transform.SetPosition(at + (target - at).normalized() * (kGatherSpeed * step));
    }
}

void TowerManager::CommandSquad() {
    // Sideways movement wins over vertical: a stick at (-0.1, 0.9) still commands Left, so the
    // soldiers face the way they drift.
    if (direction.x < 0.0f) {
        soldierMoveType = SoldierMoveType::Left;
    } else if (direction.x > 0.0f) {
        soldierMoveType = SoldierMoveType::Right;
    } else {
        // Up stands for any purely vertical movement, downwards too.
        soldierMoveType = direction.y == 0.0f ? SoldierMoveType::Stop : SoldierMoveType::Up;
    }
    for (auto& [number, sd] : actorSoldiers) {
        if (!sd->activeInHierarchy()) continue;
        if (auto* status = sd->GetComponent<SoldierStatus>()) status->Control(soldierMoveType);
    }
}

// --- the roster ----------------------------------------------------------------------------------------

bool TowerManager::BuyRandomActiveSoldier() {
    SoldierType type = DrawOwnedType();
    // The redraws end because a player always owns Gunner1. A damaged record owning nothing but repairers
    // would draw for ever: a refused repairer then places nobody.
    bool redraw = OwnsFighter();
    // The first soldier of a squad has to be a fighter, so a repairer drawn for an empty squad is
    // drawn again.
    if (actorSoldiers.empty()) {
        while (redraw && IsRepairer(type))
            type = DrawOwnedType();
    }
    // Two limits apply, the bought one and the fixed kMaxRepairers, and the lower one decides.
    // With maxRepairCount 0 the test 0 >= 0 already holds, so no repairer joins.
    bool repairersFull = static_cast<int>(actorRepair.size()) >= maxRepairCount ||
                         static_cast<int>(actorRepair.size()) >= kMaxRepairers;
    if (repairersFull) {
        while (redraw && IsRepairer(type))
            type = DrawOwnedType();
    }
    if (!IsRepairer(type) || (!actorSoldiers.empty() && !repairersFull)) Alloc(type);
    // Alloc uses the number but does not advance it, so each caller must, or the next soldier
    // would take the same map key. It also goes up when nobody was placed; gaps in the numbering
    // are expected.
    soldierNo += 1;
    return true;
}

bool TowerManager::OwnsFighter() {
    DataManager* data = dataManager();
    if (!data) return false;
    for (const auto& [type, record] : data->gameData->soldier) {
        if (!IsRepairer(static_cast<SoldierType>(type))) return true;
    }
    return false;
}

SoldierType TowerManager::DrawOwnedType() {
    DataManager* data = dataManager();
    if (!data || data->gameData->soldier.empty()) return SoldierType::none;
    const auto& owned = data->gameData->soldier;
    int i = scene().random().Range(0, static_cast<int>(owned.size()));
    // The map has no access by position, so the draw steps i entries from its start. An empty map
    // has returned none above, as there would be no entry to read.
    return static_cast<SoldierType>(static_cast<int>(std::next(owned.begin(), i)->second.index));
}

// Posted soldiers are included here, although actorSoldierTypes leaves them out; the sum of the
// type counts can therefore be smaller.
int TowerManager::GetActorSoldierCount() const {
    return static_cast<int>(actorSoldiers.size() + actorRepair.size() + actorTowerSoldier.size());
}

GameObject* TowerManager::FirstFreeSoldier() const {
    for (int i = 0; i < kPoolSize; ++i) {
        // The type, not the active flag, marks a free object: Dress sets it and Free puts it back
        // to none. Null means the whole pool is taken.
        if (_status[i] && _status[i]->soldierType == SoldierType::none) return Soldiers[i];
    }
    return nullptr;
}

void TowerManager::Alloc(SoldierType sT) {
    GameObject* sd = FirstFreeSoldier();
    if (!sd) return;
    auto origin = soldierByType.find(sT);
    // Checked before Dress, so a type without template or table row leaves the pooled object
    // untouched and free.
    if (origin == soldierByType.end() || !TableData::soldierData.contains(static_cast<int>(sT))) return;
    const GameObject& from = *origin->second;

    Dress(*sd, from, sT);
    if (IsRepairer(sT)) {
        PlaceAtRepairPoint(*sd);
    } else {
        PlaceInSquad(*sd);
    }

    float attackDistance = 0.0f;
    auto* fromTrigger = ChildComponent<CircleCollider2D>(from, "AttackTrigger");
    // The template's radius serves twice, as the size of the trigger circle and as the attack
    // distance handed to InitData. Free sets the circle back to 0, so it has to be copied for each
    // new life.
    if (fromTrigger) attackDistance = fromTrigger->radius();
    if (auto* trigger = ChildComponent<CircleCollider2D>(*sd, "AttackTrigger"))
        trigger->SetRadius(attackDistance);

    CopySprite(from, *sd, "Body");
    CopySprite(from, *sd, "Body/Head");
    // Both weapons are hidden first because a reused object may still show those of its last life;
    // then only as many as the class carries are shown.
    SetChildActive(*sd, "Body/Weapon1", false);
    SetChildActive(*sd, "Body/Weapon2", false);
    const int weapons = WeaponsOf(sT);
    if (weapons >= 1) CopyWeapon(from, *sd, "Body/Weapon1", "Body/Weapon1/Aim");
    if (weapons >= 2) CopyWeapon(from, *sd, "Body/Weapon2", "Body/Weapon2/Aim");

    // A type the player does not own goes straight back to the pool: placed but in no list, the object
    // would stay taken and be driven by nothing until the game restarts.
    const Protocol::SoldierData* record = OwnedRecord(sT);
    if (!record) {
        Free(*sd);
        return;
    }
    sd->GetComponent<SoldierStatus>()->InitData(*record, buffThombValue, attackDistance);
    AddToLists(*sd, sT, record->damage);
}

void TowerManager::Dress(GameObject& sd, const GameObject& origin, SoldierType sT) {
    auto* status = sd.GetComponent<SoldierStatus>();
    auto* originStatus = origin.GetComponent<SoldierStatus>();
    sd.layer = origin.layer;
    status->soldierNo = soldierNo;
    // This takes the object out of the pool, since FirstFreeSoldier goes by the type. The
    // template's own type comes first, and sT stands in only when the template has no
    // SoldierStatus.
    status->soldierType = originStatus ? originStatus->soldierType : sT;
    auto* box = sd.GetComponent<BoxCollider2D>();
    auto* originBox = origin.GetComponent<BoxCollider2D>();
    if (box && originBox) {
        box->SetOffset(originBox->offset());
        box->SetSize(originBox->size());
    }
    auto* animator = sd.GetComponent<Animator>();
    auto* originAnimator = origin.GetComponent<Animator>();
    if (animator && originAnimator) animator->controller = originAnimator->controller;
    sd.SetActive(true);
}

void TowerManager::PlaceAtRepairPoint(GameObject& sd) {
    // The new parent comes before the position and scale, because changing the parent afterwards
    // could alter where the soldier ends up.
    if (RepairCenter) sd.transform.SetParent(&RepairCenter->transform);
    sd.transform.SetPosition(kRepairPosition);
    sd.transform.localScale = Vector3{1.0f, 1.0f, 1.0f};
    SetBoxesEnabled(sd, true);
}

void TowerManager::PlaceInSquad(GameObject& sd) {
    if (SoldiersCenter) sd.transform.SetParent(&SoldiersCenter->transform);
    SetBoxesEnabled(sd, true);
    sd.transform.localScale = Vector3{1.0f, 1.0f, 1.0f};
    // With a positive kAllocStep the heights go round in threes: 0, then above the rally point,
    // then below it, then 0 again.
    if (_allocPos < 0.0f) {
        _allocPos = 0.0f;
    } else if (_allocPos == 0.0f) {
        _allocPos = kAllocStep;
    } else {
        _allocPos = -kAllocStep;
    }
    Vector3 center = SoldiersCenter ? SoldiersCenter->transform.position() : Vector3{};
    sd.transform.SetPosition(Vector3{center.x, center.y + _allocPos, center.z});
    // Soldiers on the same spot are drawn side by side rather than on top of each other.
    const int column = kSpreadColumns[(_squadPlaced / 3) % std::size(kSpreadColumns)];
    // Three soldiers share a column before the next one is used: placements 0 to 2 stand at 0, 3
    // to 5 at 0.3, 6 to 8 at -0.3, and placement 21 starts over at 0. The test is != 0 because -1
    // % 2 is -1 in C++, and the odd columns on the left must lift their bars too.
    sd.GetComponent<SoldierStatus>()->SetDrawShift(kSpreadStep * static_cast<float>(column),
                                                   column % 2 != 0 ? kBarStagger : 0.0f);
    ++_squadPlaced;
}

const std::string* TowerManager::StackSpriteOf(SoldierType sT) const {
    const SoldierClass* row = SoldierClassOf(sT);
    if (!row || !row->stacks) return nullptr;
    // A class marked as stacking also needs its picture listed here; without an entry null comes
    // back and AddToLists sets no stack sprite.
    const std::pair<SoldierType, const std::string*> sprites[] = {
        {SoldierType::Stone1, &StoneWeaponSprite},
        {SoldierType::Witch1, &WitchWeaponSprite},
    };
    for (const auto& [type, sprite] : sprites) {
        if (type == sT) return sprite;
    }
    return nullptr;
}

void TowerManager::AddToLists(GameObject& sd, SoldierType sT, int damage) {
    auto* status = sd.GetComponent<SoldierStatus>();
    if (IsRepairer(sT)) {
        if (DataManager* data = dataManager()) data->CheckDefenceTower(sd, 0);
        _listNodes.At(actorRepair, soldierNo) = &sd;
    } else {
        if (const std::string* stack = StackSpriteOf(sT)) status->SetStackSprite(*stack, damage);
        _listNodes.At(actorSoldiers, soldierNo) = &sd;
    }
    // Repairers are counted as well as fighters, which is why DieSoldier releases the type for
    // both.
    _typeNodes.At(actorSoldierTypes, sT) += 1;
}

// Undoes what Alloc dressed up and makes the object available again. The boxes are not reset,
// since both placing methods switch them on.
void TowerManager::Free(GameObject& sd) {
    auto* status = sd.GetComponent<SoldierStatus>();
    if (defaultSoldier) sd.layer = defaultSoldier->layer;
    status->soldierNo = 0;
    status->soldierType = SoldierType::none;
    if (auto* animator = sd.GetComponent<Animator>()) animator->ClearController();
    sd.SetActive(false);

    if (auto* trigger = ChildComponent<CircleCollider2D>(sd, "AttackTrigger")) trigger->SetRadius(0.0f);

    if (defaultSoldier) {
        CopySprite(*defaultSoldier, sd, "Body");
        CopySprite(*defaultSoldier, sd, "Body/Head");
        CopySprite(*defaultSoldier, sd, "Body/Weapon1");
    }
    SetChildActive(sd, "Body/Weapon2", false);

    Transform* shadow = Child(sd, "Body/shadow");
    Transform* originShadow = defaultSoldier ? Child(*defaultSoldier, "Body/shadow") : nullptr;
    if (shadow && originShadow) {
        shadow->localPosition = originShadow->localPosition;
        shadow->localScale = originShadow->localScale;
    }

    status->SetDrawShift(0.0f);
    status->FreeData();
}

bool TowerManager::DieSoldier(SoldierType sT, int sN) {
    // Posted soldiers are in neither map, so for them the answer is false and nothing changes.
    // False also comes back when the type has no count, but by then the soldier has been freed.
    auto& list = IsRepairer(sT) ? actorRepair : actorSoldiers;
    auto entry = list.find(sN);
    if (entry == list.end()) return false;
    GameObject* sd = entry->second;
    _listNodes.Erase(list, entry);
    Free(*sd);
    auto count = actorSoldierTypes.find(sT);
    if (count == actorSoldierTypes.end()) return false;
    ReleaseType(sT);
    return true;
}

void TowerManager::ReleaseType(SoldierType sT) {
    auto count = actorSoldierTypes.find(sT);
    if (count == actorSoldierTypes.end()) return;
    // The last soldier of a type removes the entry instead of leaving a 0, so the map names only
    // types that are present: 3 becomes 2, while 1 disappears.
    if (count->second <= 1) {
        _typeNodes.Erase(actorSoldierTypes, count);
    } else {
        count->second -= 1;
    }
}

// Places the given type without the checks of a random purchase: neither the empty squad nor the
// repairer limits are looked at.
void TowerManager::IncreaseActvSoldier(SoldierType sT) {
    Alloc(sT);
    soldierNo += 1;
}

void TowerManager::DecreaseActvSoldier(SoldierType sT) {
    // Takes the squad soldier of this type with the lowest number. The loop must end after the
    // erase, because the iterator is no longer valid.
    for (auto it = actorSoldiers.begin(); it != actorSoldiers.end(); ++it) {
        GameObject* sd = it->second;
        if (sd->GetComponent<SoldierStatus>()->soldierType != sT) continue;
        // Taken out of the squad and the per-type count as a death does: a freed soldier left in a list
        // would be driven and counted while it sits in the pool.
        _listNodes.Erase(actorSoldiers, it);
        ReleaseType(sT);
        Free(*sd);
        return;
    }
    scene().log().Log("Error Decrease Soldier Type : " + ToString(sT));
}

void TowerManager::TextSoldier(const std::string& soldierType) {
    SoldierType parsed;
    // The name only has to parse; after that each class row gets one soldier, whichever type was
    // named. Alloc sends back those the player does not own.
    if (!TryParse(soldierType, parsed)) return;
    for (const SoldierClass& row : SoldierClasses()) {
        Alloc(row.type);
        soldierNo += 1;
    }
}

void TowerManager::DieRepairReCheck(int dtdNo) {
    for (auto& [number, sd] : actorRepair) {
        auto* status = sd->GetComponent<SoldierStatus>();
        // Only a repairer without a target is given the tower dtdNo, the lowest-numbered first,
        // and the search stops after one. BuildStart clears its completed flag before the new
        // assignment.
        if (status->RepairTarget) continue;
        status->BuildStart();
        if (DataManager* data = dataManager()) data->CheckDefenceTower(*sd, dtdNo);
        return;
    }
}

GameObject* TowerManager::DeploySoldierTower(SoldierType sT) {
    // The map of posted soldiers is keyed by defence tower, not by soldier number, so there is one
    // soldier per tower. A post already held by the wanted type needs no change and gives null.
    if (auto posted = actorTowerSoldier.find(_currentDefenceTower); posted != actorTowerSoldier.end()) {
        GameObject* sd = posted->second;
        auto* status = sd->GetComponent<SoldierStatus>();
        if (status->soldierType == sT) return nullptr;
        // Back to the squad from where it stands: it follows the rally point from the tower.
        _listNodes.Erase(actorTowerSoldier, posted);
        _listNodes.At(actorSoldiers, status->soldierNo) = sd;
        SetBoxesEnabled(*sd, true);
        if (SoldiersCenter) sd->transform.SetParent(&SoldiersCenter->transform);
        sd->transform.localScale = Vector3{1.0f, 1.0f, 1.0f};
        status->SetBigDiatance(false);
        // Posting takes a soldier out of the type count, so its return adds it again. The search
        // below cannot pick this soldier straight back, as its type differs from sT.
        _typeNodes.At(actorSoldierTypes, status->soldierType) += 1;
    }

    for (auto it = actorSoldiers.begin(); it != actorSoldiers.end(); ++it) {
        GameObject* sd = it->second;
        auto* status = sd->GetComponent<SoldierStatus>();
        if (status->soldierType != sT) continue;
        _listNodes.Erase(actorSoldiers, it);
        ReleaseType(sT);
        // Off the monsters' reach: with its boxes off, nothing finds the soldier to bite it.
        SetBoxesEnabled(*sd, false);
        _listNodes.At(actorTowerSoldier, _currentDefenceTower) = sd;
        status->SetBigDiatance(true);
        status->SetDrawShift(0.0f); // alone on its deck, it stands on the post itself
        return sd;
    }
    // No such soldier is in the squad. A soldier of another type that held the post has already
    // gone back to the squad by now.
    return nullptr;
}

// Points into the game data rather than to a copy. Null means the type is not owned or there is no
// DataManager; Alloc then frees the object it had dressed.
const Protocol::SoldierData* TowerManager::OwnedRecord(SoldierType sT) {
    DataManager* data = dataManager();
    if (!data) return nullptr;
    auto owned = data->gameData->soldier.find(static_cast<int>(sT));
    return owned == data->gameData->soldier.end() ? nullptr : &owned->second;
}

BattleEvents* TowerManager::managers() {
    if (!_managers) _managers = BattleEvents::Find(scene());
    return _managers;
}

// Only a successful search is kept, so a DataManager that appears later is still found at the next
// call; until then callers must cope with null.
DataManager* TowerManager::dataManager() {
    if (!_dataMng) {
        if (GameObject* object = scene().Find("DataManager")) _dataMng = object->GetComponent<DataManager>();
    }
    return _dataMng;
}

} // namespace fm
