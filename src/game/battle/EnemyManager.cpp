#include "game/battle/EnemyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"

#include "game/battle/BattleEvents.h"
#include "game/battle/BossScript.h"
#include "game/battle/ChestScript.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/ExplosionScript.h"
#include "game/battle/MissileScript.h"
#include "game/battle/SoldierStatus.h"
#include "game/data/SoldierClass.h"

namespace fm {

namespace {

constexpr size_t kQueueCapacity = 4096; // a stage-1000 wave queues about 2300 monsters

// Weapon turn for a weapon picture whose barrel sits 18.6° below the left horizontal of its frame.
constexpr float kWeaponTurnFacingLeft = 161.4f;
constexpr float kWeaponTurnFacingRight = 18.6f;
constexpr float kEffectTurn = 90.0f; // effect pictures point down
constexpr float kShotTurn = -270.0f; // shot pictures point down and fly along their negative up axis

auto LowerBound(std::vector<EnemyManager::ActorMonster>& actors, int number) {
    return std::lower_bound(actors.begin(), actors.end(), number,
                            [](const EnemyManager::ActorMonster& a, int n) { return a.monsterNo < n; });
}

// Where the first monster numbered above that number stands: at the guess when the ones either side of it say
// so (the list is in ascending number), else found by halving.
size_t FirstAfter(const std::vector<EnemyManager::ActorMonster>& actors, int number, size_t guess) {
    const size_t count = actors.size();
    if (guess <= count && (guess == 0 || actors[guess - 1].monsterNo <= number) &&
        (guess == count || actors[guess].monsterNo > number))
        return guess;
    return static_cast<size_t>(
        std::upper_bound(actors.begin(), actors.end(), number,
                         [](int n, const EnemyManager::ActorMonster& a) { return n < a.monsterNo; }) -
        actors.begin());
}

float AimAngle(Vector3 from, Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * math::Rad2Deg;
}

// The weapon child "Weapon1" or "Weapon2" under the soldier's "Body".
Transform* FindWeapon(GameObject& sd, bool weapon1) {
    Transform* body = sd.transform.Find("Body");
    return body ? body->Find(weapon1 ? "Weapon1" : "Weapon2") : nullptr;
}

void CopyBox(GameObject& to, const GameObject& from) {
    auto* target = to.GetComponent<BoxCollider2D>();
    auto* source = from.GetComponent<BoxCollider2D>();
    if (!target || !source) return;
    target->SetOffset(source->offset());
    target->SetSize(source->size());
}

} // namespace

void EnemyManager::Awake() {
    actorMonster.reserve(static_cast<size_t>(maxMonster));
    currentStageMonster.reserve(kQueueCapacity);
}

// --- waves -------------------------------------------------------------------------------------------

void EnemyManager::DataLoad() {
    if (!monsterByType.empty() || !Monsters.empty()) return;
    // 1. The templates by type.
    for (const std::vector<GameObject*>* list : {&BossMonster, &NormalMonster}) {
        for (GameObject* origin : *list) {
            if (auto* status = origin ? origin->GetComponent<EnemyStatus>() : nullptr) {
                monsterByType[status->MonsterType] = origin;
            }
        }
    }
    // 2. The monster pool.
    Transform* root = &transform();
    if (DummyMonster) {
        for (int i = 0; i < maxMonster; ++i) {
            Monsters.push_back(&scene().Instantiate(*DummyMonster, root));
            Monsters.back()->transform.ReserveChildren(1); // the hit-point bar it is handed when hit
            if (auto* status = Monsters.back()->GetComponent<EnemyStatus>()) status->poolSlot = i;
        }
    }
    monsterPlaces.Resize(Monsters.size());
    // 3. The shot, explosion and muzzle-effect pools.
    auto fill = [&](std::vector<GameObject*>& pool, const GameObject* origin, int count) {
        if (!origin) return;
        for (int i = 0; i < count; ++i)
            pool.push_back(&scene().Instantiate(*origin, root));
    };
    fill(listBulletPool, GunnerBulletOrigin, kBulletPoolSize);
    fill(ExplosionPool, ExplosionOrigin, kExplosionPoolSize);
    fill(gunnerEffectList, GunnerEffect, kEffectPoolSize);
    fill(sniperEffectList, SniperEffect, kEffectPoolSize);
    fill(bomberEffectList, BomberEffect, kEffectPoolSize);
    fill(pistolEffectList, PistolEffect, kEffectPoolSize);
    // Wake every pooled object once now (its components register their trigger areas and reserve their
    // lists as they wake), so that no first use during play allocates.
    for (auto* pool : {&Monsters, &listBulletPool, &ExplosionPool}) {
        for (GameObject* object : *pool) {
            object->SetActive(true);
            object->SetActive(false);
        }
    }
}

void EnemyManager::StageStart(int currentStage) {
    _currentStage = currentStage;
    MonsterLoad(currentStage);
    Started = true;
    // 2. The chest and the field bosses are set up once per run.
    if (Chest) {
        if (auto* chest = Chest->GetComponent<ChestScript>()) chest->FirstData();
    }
    // 3.
    FieldBossInit();
}

void EnemyManager::StageNext(int currentStage) {
    _currentStage = currentStage;
    Started = false;
    MonsterLoad(currentStage);
    Started = true;
}

void EnemyManager::StageEnd() {
    ClearMoster();
    actorMonster.clear();
    currentStageMonster.clear();
    currentStageMonsterHead = 0;
    Started = false;
    FieldBossFree();
}

// --- field bosses ----------------------------------------------------------------------------------------

void EnemyManager::FieldBossInit() {
    for (GameObject* boss : {FieldBoss1, FieldBoss2, FieldBoss3, FieldBoss4, FieldBoss5}) {
        if (!boss) continue;
        boss->SetActive(true);
        if (auto* script = boss->GetComponent<BossScript>()) script->InitBossData();
    }
}

void EnemyManager::FieldBossFree() {
    for (GameObject* boss : {FieldBoss1, FieldBoss2, FieldBoss3, FieldBoss4, FieldBoss5}) {
        if (auto* script = boss ? boss->GetComponent<BossScript>() : nullptr) script->FreeBossData();
    }
}

void EnemyManager::MonsterLoad(int stage) {
    // 1.
    summonDelayTime = kFirstSummonDelay;
    monsterPoolIndex = 0;
    // 2. Champion stages.
    if (stage % 5 == 0 && Summonbossmonster(stage)) {
        if (ChampionText) ChampionText->SetActive(true);
    } else {
        // 3. The ordinary wave: type 0 first and at every odd i, type k at every i that 2k divides.
        for (int i = 0; i < stage; ++i) {
            if (i == 0 || i % 2 == 1) currentStageMonster.push_back(0);
            for (int k = 1; k <= 19; ++k) {
                if (i > 0 && i % (2 * k) == 0) currentStageMonster.push_back(k);
            }
        }
    }
    // 4.
    _startNextStageTimer = false;
    _timer = 0.0f;
}

bool EnemyManager::Summonbossmonster(int stage) {
    constexpr int kFirstChampion = static_cast<int>(MonsterType::Anubis);
    if (stage > 100) {
        for (int i = 0; i < stage / 100 + 1; ++i) {
            currentStageMonster.push_back(kFirstChampion + scene().random().Range(0, 12));
        }
        return true;
    }
    static constexpr std::pair<int, MonsterType> kChampionByStage[] = {
        {5, MonsterType::Anubis},      {10, MonsterType::DeathNight}, {15, MonsterType::Demon1},
        {20, MonsterType::Demon2},     {30, MonsterType::Demon3},     {40, MonsterType::Elemental1},
        {50, MonsterType::Elemental2}, {60, MonsterType::Lich},       {70, MonsterType::Mask},
        {80, MonsterType::Mummy},      {90, MonsterType::Pumpkin},    {100, MonsterType::Zombie},
    };
    for (const auto& [championStage, type] : kChampionByStage) {
        if (championStage == stage) {
            currentStageMonster.push_back(static_cast<int>(type));
            return true;
        }
    }
    return false;
}

void EnemyManager::FixedUpdate() {
    if (!Started) return;
    float step = scene().time().deltaTime;
    // 1. Drive the living monsters in ascending number. Each turn looks the next number up afresh, since
    // a monster may die during its own turn (thorn damage from the tower); it most often stands just behind
    // the one driven last.
    size_t at = 0;
    for (int last = 0;;) {
        at = FirstAfter(actorMonster, last, at);
        if (at == actorMonster.size()) break;
        last = actorMonster[at].monsterNo;
        actorMonster[at++].status->Control();
    }
    // 2. Draining: the 20-second fallback.
    if (currentStageMonster.empty()) {
        _timer += step;
        if (_timer >= kNextStageFallback && !_startNextStageTimer) {
            _startNextStageTimer = true;
            if (BattleEvents* m = managers()) m->StageNext();
        }
        return;
    }
    // 3. Spawning.
    summonDelayTime += step;
    if (summonDelayTime < kSummonDelay || static_cast<int>(actorMonster.size()) >= kMaxAlive) return;
    Spawn();
}

void EnemyManager::Spawn() {
    // 4. The template of the front entry; without one the entry waits at the front.
    auto origin = monsterByType.find(static_cast<MonsterType>(currentStageMonster[currentStageMonsterHead]));
    if (origin == monsterByType.end() || Monsters.empty()) return;
    // 5. The next free slot from monsterPoolIndex on, wrapping round.
    int count = static_cast<int>(Monsters.size());
    for (int tried = 0; Monsters[monsterPoolIndex]->activeSelf(); ++tried) {
        if (tried == count) return; // no free slot: cannot happen with 100 alive in a pool of 200
        monsterPoolIndex = (monsterPoolIndex + 1) % count;
    }
    Alloc(*Monsters[monsterPoolIndex], *origin->second);
    if (++currentStageMonsterHead == currentStageMonster.size()) {
        currentStageMonster.clear();
        currentStageMonsterHead = 0;
    }
    monsterNo += 1;
}

bool EnemyManager::Alloc(GameObject& copied, const GameObject& origin) {
    auto& status = *copied.GetComponent<EnemyStatus>();
    const auto& originStatus = *origin.GetComponent<EnemyStatus>();
    // 1. What makes the slot this monster.
    copied.tag = origin.tag;
    copied.layer = origin.layer;
    status.MonsterType = originStatus.MonsterType;
    status.hpBarHeight = originStatus.hpBarHeight;
    CopyBox(copied, origin);
    Transform* animation = copied.transform.Find("Animation");
    Transform* originAnimation = origin.transform.Find("Animation");
    Animator* animator = animation ? animation->gameObject().GetComponent<Animator>() : nullptr;
    if (animator && originAnimation) {
        if (auto* source = originAnimation->gameObject().GetComponent<Animator>()) {
            animator->controller = source->controller;
        }
    }
    Transform* shadow = copied.transform.Find("shadow");
    Transform* originShadow = origin.transform.Find("shadow");
    if (shadow && originShadow) {
        shadow->localPosition = originShadow->localPosition;
        shadow->localScale = originShadow->localScale;
    }
    status.MonsterNo = monsterNo;
    // 2. On the field. On the reference engine a newly assigned controller starts in its entry state; here
    // that state, "Walk", is played explicitly.
    copied.SetActive(true);
    if (status.poolSlot >= 0) monsterPlaces.Take(static_cast<size_t>(status.poolSlot));
    if (SpaceWorldCanvas) copied.transform.SetParent(&SpaceWorldCanvas->transform);
    if (animator) animator->Play("Walk");
    // 3. Around the field: x across it, then below or above it.
    Random& random = scene().random();
    float x = random.Range(-5.0f, 6.0f);
    float magnitude = random.Range(11.0f, 12.5f);
    float y = random.Range(0, 2) == 0 ? -magnitude : magnitude;
    copied.transform.SetPosition({x, y, 0.0f});
    // 4.
    if (Tower)
        status.Load(*Tower, _currentStage);
    else
        status.SetStatus(_currentStage);
    // 5. Numbers only grow, so the new entry goes last.
    actorMonster.insert(LowerBound(actorMonster, status.MonsterNo), {status.MonsterNo, &copied, &status});
    return true;
}

void EnemyManager::Free(GameObject& Monster, bool dieMonster) {
    auto* status = Monster.GetComponent<EnemyStatus>();
    // 1. Neutral again.
    int number = status ? status->MonsterNo : 0;
    if (status) {
        status->MonsterNo = 0;
        status->MonsterType = MonsterType::None;
    }
    if (DummyMonster) {
        Monster.tag = DummyMonster->tag;
        Monster.layer = DummyMonster->layer;
    }
    if (Transform* animation = Monster.transform.Find("Animation")) {
        if (auto* animator = animation->gameObject().GetComponent<Animator>()) animator->ClearController();
    }
    // 2.
    if (dieMonster) {
        auto entry = LowerBound(actorMonster, number);
        if (entry != actorMonster.end() && entry->monsterNo == number) actorMonster.erase(entry);
    }
    // 3.
    Monster.SetActive(false);
    if (status && status->poolSlot >= 0) monsterPlaces.Release(static_cast<size_t>(status->poolSlot));
    CheckAllDie(dieMonster);
}

void EnemyManager::CheckAllDie(bool dieMonster) {
    if (!dieMonster || !actorMonster.empty() || !currentStageMonster.empty()) return;
    if (BattleEvents* m = managers()) m->StageNext();
}

void EnemyManager::ClearMoster() {
    for (const ActorMonster& actor : actorMonster)
        Free(*actor.monster, false);
    actorMonster.clear();
}

void EnemyManager::CloudInit() {
    actorMonster.clear();
    currentStageMonster.clear();
    currentStageMonsterHead = 0;
    monsterNo = 1;
    _bulletPoolIndex = 0;
    monsterPoolIndex = 0;
    Started = false;
    summonDelayTime = 0.0f;
    _currentStage = 0;
    maxMonster = kMonsterPoolSize;
    _startNextStageTimer = false;
    _timer = 0.0f;
}

// --- shots and explosions ------------------------------------------------------------------------------

void EnemyManager::AttackMonster(GameObject& sd, SoldierType sT, int dam, Vector3 msPos, bool critical,
                                 bool weapon1, const StackMap* guidedBullet) {
    const SoldierClass* row = SoldierClassOf(sT);
    if (!row) return;
    switch (row->shot) {
    case ShotKind::Bullet: {
        const ShotSource source = ShotSourceOf(sT);
        if (!source.origin || source.effects->empty()) return;
        // Only a class with two weapons fires from the second one.
        ObjectRotate(sd, msPos, NextEffect(*source.effects, *source.index), AllocBullet(*source.origin),
                     row->shotAnimation, dam, critical, row->weapons < 2 || weapon1);
        return;
    }
    case ShotKind::Stacked:
        if (!guidedBullet) return;
        for (const auto& [slot, weapon] : *guidedBullet) {
            if (weapon && weapon->activeSelf()) GuidedObjectRotate(sd, msPos, *weapon, dam, critical);
        }
        return;
    case ShotKind::None: return;
    }
}

EnemyManager::ShotSource EnemyManager::ShotSourceOf(SoldierType sT) {
    const std::pair<SoldierType, ShotSource> sources[] = {
        {SoldierType::Gunner1, {GunnerBulletOrigin, &gunnerEffectList, &gunnerEffectIndex}},
        {SoldierType::Sniper1, {SniperBulletOrigin, &sniperEffectList, &sniperEffectIndex}},
        {SoldierType::Bomb1, {BomberBulletOrigin, &bomberEffectList, &bomberEffectIndex}},
        {SoldierType::Pistol1, {PistolBulletOrigin, &pistolEffectList, &pistolEffectIndex}},
    };
    for (const auto& [type, source] : sources) {
        if (type == sT) return source;
    }
    return {nullptr, &gunnerEffectList, &gunnerEffectIndex};
}

GameObject& EnemyManager::NextEffect(std::vector<GameObject*>& pool, int& index) {
    GameObject& effect = *pool[index];
    index = (index + 1) % static_cast<int>(pool.size());
    return effect;
}

GameObject& EnemyManager::AllocBullet(const GameObject& Origin) {
    // 1. Strict rotation, in flight or not.
    GameObject& bullet = *listBulletPool[_bulletPoolIndex];
    _bulletPoolIndex = (_bulletPoolIndex + 1) % static_cast<int>(listBulletPool.size());
    auto* shot = bullet.GetComponent<MissileScript>();
    const auto* originShot = Origin.GetComponent<MissileScript>();
    // 2. Already a shot of this class.
    if (!shot || !originShot || shot->sT == originShot->sT) return bullet;
    // 3. Reconfigured from the template.
    bullet.transform.localScale = Origin.transform.localScale;
    shot->speed = originShot->speed;
    shot->life = originShot->life;
    shot->sT = originShot->sT;
    auto* sprite = bullet.GetComponent<SpriteRenderer>();
    const auto* originSprite = Origin.GetComponent<SpriteRenderer>();
    if (sprite && originSprite) {
        sprite->sprite = originSprite->sprite;
        sprite->size = originSprite->size; // the picture's size in the world belongs with the picture
    }
    CopyBox(bullet, Origin);
    return bullet;
}

void EnemyManager::ObjectRotate(GameObject& sd, Vector3 msPos, GameObject& EffectObj, GameObject& bulletObj,
                                std::string_view shotType, int dam, bool critical, bool weapon1) {
    // 1.
    Transform* weapon = FindWeapon(sd, weapon1);
    const auto* soldier = sd.GetComponent<SoldierStatus>();
    SoldierType shooter = soldier ? soldier->soldierType : SoldierType::none;
    float facing = sd.transform.localScale.x;
    // 2.
    Vector3 weaponPos = weapon ? weapon->position() : sd.transform.position();
    float angle = AimAngle(weaponPos, msPos);
    // 3. Some classes (pistols) do not turn their guns. A mirrored soldier (facing right) reverses every
    // turn of its weapon, so the turn is mirrored too, to keep the barrel on the aim.
    const SoldierClass* row = SoldierClassOf(shooter);
    if (weapon && row && row->turnsWeapon) {
        weapon->SetRotation(facing > 0.0f ? angle + kWeaponTurnFacingLeft
                                          : -(angle + kWeaponTurnFacingRight));
    }
    // 4.
    EffectObj.transform.SetRotation(angle + kEffectTurn);
    bulletObj.transform.SetRotation(angle + kShotTurn);
    // 5.
    Transform* aim = weapon ? weapon->Find("Aim") : nullptr;
    Vector3 aimPos = aim ? aim->position() : weaponPos;
    bulletObj.SetActive(true);
    bulletObj.transform.SetPosition(aimPos);
    if (auto* shot = bulletObj.GetComponent<MissileScript>()) shot->InitBullet(shooter, dam, critical);
    // 6.
    EffectObj.transform.SetPosition(aimPos);
    if (Transform* effect = EffectObj.transform.Find("Effect")) {
        if (auto* animator = effect->gameObject().GetComponent<Animator>()) animator->Play(shotType);
    }
}

void EnemyManager::GuidedObjectRotate(GameObject& sd, Vector3 msPos, GameObject& bulletObj, int dam,
                                      bool critical) {
    // 1.
    float angle = AimAngle(bulletObj.transform.position(), msPos);
    bulletObj.transform.SetRotation(angle + kShotTurn);
    // 2. The stacked weapon leaves the soldier and flies as a shot.
    bulletObj.SetActive(true);
    bulletObj.transform.SetParent(&transform());
    const auto* soldier = sd.GetComponent<SoldierStatus>();
    if (auto* shot = bulletObj.GetComponent<MissileScript>()) {
        shot->SetEnabled(true);
        shot->InitBullet(soldier ? soldier->soldierType : SoldierType::none, dam, critical);
    }
}

void EnemyManager::SummonExplosion(Vector3 pos, int d) {
    auto free = std::find_if(ExplosionPool.begin(), ExplosionPool.end(),
                             [](const GameObject* e) { return !e->activeSelf(); });
    // All of them are going off: the request is dropped.
    if (free == ExplosionPool.end()) return;
    GameObject& explosion = **free;
    explosion.SetActive(true);
    if (auto* blast = explosion.GetComponent<ExplosionScript>()) blast->InitData(d);
    explosion.transform.SetPosition(pos);
    if (auto* animator = explosion.GetComponentInChildren<Animator>()) animator->Play("Explosion");
}

BattleEvents* EnemyManager::managers() {
    if (!_managers) _managers = BattleEvents::Find(scene());
    return _managers;
}

} // namespace fm
