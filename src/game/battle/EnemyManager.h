#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PoolPlaces.h"
#include "engine/scene/Component.h"

#include "game/data/Enums.h"

namespace fm {

class EnemyStatus;
class GameObject;
class BattleEvents;

// The monster side of the battle, on the scene object "EnemyManager": decides which monsters a stage
// brings, spawns them one per fixed step around the field, drives every living monster, tells the
// controller when a stage is over, owns the shot, muzzle-effect and explosion pools, and sets up the
// treasure chest and the five field bosses at the start of a run.
class EnemyManager final : public Component {
public:
    static constexpr int kMonsterPoolSize = 200;
    static constexpr int kBulletPoolSize = 150;
    static constexpr int kExplosionPoolSize = 50;
    static constexpr int kEffectPoolSize = 20;
    static constexpr int kMaxAlive = 100;
    static constexpr float kSummonDelay = 3.0f;      // seconds the spawn accumulator must hold
    static constexpr float kFirstSummonDelay = 5.0f; // set at a stage's start, so spawning begins at once
    static constexpr float kNextStageFallback = 20.0f;

    // A living monster under its monster number. actorMonster keeps them in ascending number: an ordered
    // map held in a vector reserved for the whole pool, so spawns and deaths never allocate.
    struct ActorMonster {
        int monsterNo;
        GameObject* monster;
        EnemyStatus* status;
    };
    // Stacked weapons of a stone thrower or witch: stack slot number to the stack object.
    using StackMap = std::map<int, GameObject*>;

    // --- scene contract (set by the scene content; the code never writes them) ---
    GameObject* DummyMonster = nullptr;
    std::vector<GameObject*> BossMonster;   // the twelve champions, MonsterType 10000..10011
    std::vector<GameObject*> NormalMonster; // the twenty normal monsters, MonsterType 0..19
    GameObject* GunnerEffect = nullptr;
    GameObject* SniperEffect = nullptr;
    GameObject* BomberEffect = nullptr;
    GameObject* PistolEffect = nullptr;
    GameObject* GunnerBulletOrigin = nullptr;
    GameObject* SniperBulletOrigin = nullptr;
    GameObject* BomberBulletOrigin = nullptr;
    GameObject* PistolBulletOrigin = nullptr;
    GameObject* ExplosionOrigin = nullptr;
    GameObject* Tower = nullptr;
    GameObject* SpaceWorldCanvas = nullptr;
    GameObject* Chest = nullptr;
    GameObject* FieldBoss1 = nullptr;
    GameObject* FieldBoss2 = nullptr;
    GameObject* FieldBoss3 = nullptr;
    GameObject* FieldBoss4 = nullptr;
    GameObject* FieldBoss5 = nullptr;
    GameObject* ChampionText = nullptr; // carries a ChampionMonster

    // --- wave state ---
    std::vector<GameObject*> Monsters;
    PoolPlaces monsterPlaces; // the places of Monsters that hold a monster on the field
    std::map<MonsterType, GameObject*> monsterByType;
    std::vector<ActorMonster> actorMonster;
    int monsterNo = 1;
    int monsterPoolIndex = 0;
    // The spawn queue of MonsterType values, taken from the front: the front is the entry at
    // currentStageMonsterHead, those before it are spawned already. A spawn only moves the head on; the
    // queue is emptied, head and all, when its last entry is taken.
    std::vector<int> currentStageMonster;
    size_t currentStageMonsterHead = 0;
    int _currentStage = 0;
    bool Started = false;
    float summonDelayTime = 0.0f;
    int maxMonster = kMonsterPoolSize;
    bool _startNextStageTimer = false;
    float _timer = 0.0f;

    // --- shot, effect and explosion pools ---
    std::vector<GameObject*> listBulletPool;
    std::vector<GameObject*> ExplosionPool;
    std::vector<GameObject*> gunnerEffectList;
    std::vector<GameObject*> sniperEffectList;
    std::vector<GameObject*> bomberEffectList;
    std::vector<GameObject*> pistolEffectList;
    int _bulletPoolIndex = 0;
    int gunnerEffectIndex = 0;
    int sniperEffectIndex = 0;
    int bomberEffectIndex = 0;
    int pistolEffectIndex = 0;

    void Awake() override;
    void FixedUpdate() override;

    // --- waves ---
    void DataLoad();
    void StageStart(int currentStage);
    void StageNext(int currentStage);
    void StageEnd();
    void Free(GameObject& Monster, bool dieMonster);
    void CheckAllDie(bool dieMonster);
    void ClearMoster();
    void MonsterLoad(int currentStage);
    bool Summonbossmonster(int currentStage);
    bool Alloc(GameObject& copied, const GameObject& origin);
    void CloudInit();

    // --- field bosses ---
    void FieldBossInit();
    void FieldBossFree();

    // --- shots and explosions ---
    void AttackMonster(GameObject& sd, SoldierType sT, int dam, Vector3 msPos, bool critical, bool weapon1,
                       const StackMap* guidedBullet);
    GameObject& AllocBullet(const GameObject& Origin);
    void ObjectRotate(GameObject& sd, Vector3 msPos, GameObject& EffectObj, GameObject& bulletObj,
                      std::string_view shotType, int dam, bool critical, bool weapon1);
    void GuidedObjectRotate(GameObject& sd, Vector3 msPos, GameObject& bulletObj, int dam, bool critical);
    void SummonExplosion(Vector3 pos, int d);

private:
    void Spawn();
    // A bullet-firing class's shot template and its muzzle effects with their turn.
    struct ShotSource {
        GameObject* origin;
        std::vector<GameObject*>* effects;
        int* index;
    };
    ShotSource ShotSourceOf(SoldierType sT);
    GameObject& NextEffect(std::vector<GameObject*>& pool, int& index);
    BattleEvents* managers();

    BattleEvents* _managers = nullptr;
};

} // namespace fm
