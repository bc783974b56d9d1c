#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/MapNodePool.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"

namespace fm {

class Animator;
class DataManager;
class GameObject;
class Image;
class JoyStick;
class BattleEvents;
class SoldierStatus;
class SpriteRenderer;
class TowerShake;

namespace Protocol {
class GameData;
struct SoldierData;
} // namespace Protocol

// The player's side of the battle, on one scene object: the central tower's hit points and shield, the
// rally point the squad follows, and the roster of hired soldiers drawn from a pool of 100. Its fixed step
// regenerates the shield, moves the rally point by the stick and drives every soldier once.
class TowerManager final : public Component {
public:
    static constexpr int kPoolSize = 100;
    // Where the rally point stands at every run start and after a teleport.
    static constexpr Vector3 kCenterPosition{0.5f, -0.5f, -2.0f};
    // Where repairers stand while they serve the central tower.
    static constexpr Vector3 kRepairPosition{0.5f, -0.5f, -3.0f};
    static constexpr float kAllocPosStart = -0.8f;
    static constexpr float kAllocStep = 0.8f;
    static constexpr int kMaxRepairers = 3;
    static constexpr float kShieldTick = 1.0f;  // seconds between shield regeneration ticks
    static constexpr float kGatherSpeed = 2.0f; // units per second in gather mode

    // --- scene contract (set by the scene content) ---
    GameObject* SoldiersCenter = nullptr;  // the rally point; squad soldiers are its children
    GameObject* RepairCenter = nullptr;    // parent of the repairers
    Image* HpBar = nullptr;                // horizontal fill
    Image* ShieldBar = nullptr;            // horizontal fill
    SpriteRenderer* Shield = nullptr;      // over the tower picture; its opacity shows the shield fraction
    TowerShake* towerShake = nullptr;      // on the tower picture: shaken by every hit
    SpriteRenderer* towerSprite = nullptr; // the tower picture: rubble once the tower has fallen
    std::string TowerSpriteName = "Tower";
    GameObject* towerFlag = nullptr; // the pennant waving over the standing tower, gone with it
    std::string TowerRubbleSprite = "TowerRubble";
    GameObject* defaultSoldier = nullptr; // the neutral template every pool object is copied from
    GameObject* soldier1 = nullptr;       // Gunner1
    GameObject* soldier2 = nullptr;       // Sniper1
    GameObject* soldier3 = nullptr;       // Bomb1
    GameObject* soldier4 = nullptr;       // Repair1
    GameObject* soldier5 = nullptr;       // Pistol1
    GameObject* soldier6 = nullptr;       // Stone1
    GameObject* soldier7 = nullptr;       // Witch1
    std::string StoneWeaponSprite;        // picture of a stone in the stack
    std::string WitchWeaponSprite;        // picture of a witch's orb in the stack

    // --- tower state ---
    SecureInt hp;
    SecureInt maxHp;
    SecureInt shield;
    SecureInt maxShield;
    SecureInt buffHammerLegendValue;
    SecureInt buffShieldRepairValue;
    SecureInt buffThombValue;
    float moveSpd = 2.0f;
    float shieldCool = 0.0f;
    Color shieldColor;
    bool atSw = false;
    bool goCenter = false;
    Vector3 direction;
    SoldierMoveType soldierMoveType = SoldierMoveType::Stop;
    bool runSw = false;
    Animator* anim = nullptr; // the rally point's
    int maxRepairCount = 0;

    // --- roster state ---
    std::array<GameObject*, kPoolSize> Soldiers{};
    std::map<SoldierType, GameObject*> soldierByType;
    int soldierNo = 1;
    std::map<int, GameObject*> actorSoldiers;     // the squad, by soldier number
    std::map<int, GameObject*> actorRepair;       // the repairers, by soldier number
    std::map<int, GameObject*> actorTowerSoldier; // soldiers posted on defence towers, by slot number
    std::map<SoldierType, int> actorSoldierTypes; // living squad and repair soldiers per type

    // --- loading and the run ---
    void DataLoad();
    void CloudInit();
    bool UpgradeTower(Protocol::GameData& gd);
    void StageStart();
    void SetBuffsValue();
    void SetTowerData();
    void StageNext();
    void StageEnd();

    // --- the tower ---
    void ApplyDamage(int dam);
    void ApplyShield(int dam);
    void ApplyHp(int dam);
    void TowerRepairSec(int repairAmount);
    bool CheckRepairTower() const;
    void UpdateHpBar();
    void UpdateShieldBar();

    // --- the rally point ---
    void TeleportCenter();
    void GoCenterStart();
    void GoCenterEnd();

    // --- the roster ---
    bool BuyRandomActiveSoldier();
    int GetActorSoldierCount() const;
    bool DieSoldier(SoldierType sT, int sN);
    void Alloc(SoldierType sT);
    void Free(GameObject& sd);
    void IncreaseActvSoldier(SoldierType sT);
    void DecreaseActvSoldier(SoldierType sT);
    // A testing aid: a text naming any soldier type places one soldier of every base class; the named
    // type only gates the call, it does not pick what is placed.
    void TextSoldier(const std::string& soldierType);
    // A building repairer died: the first repairer serving the central tower takes its slot over.
    void DieRepairReCheck(int dtdNo);
    void SetCurrentDefenceTower(int defenceTowerNo) { _currentDefenceTower = defenceTowerNo; }
    // Posts the first squad soldier of that type on the chosen slot, sending the soldier posted there before
    // back to the squad; null when the slot already holds that type or the squad has none of it.
    GameObject* DeploySoldierTower(SoldierType sT);
    int currentDefenceTower() const { return _currentDefenceTower; }
    float allocPos() const { return _allocPos; }

    void FixedUpdate() override;

private:
    void FirstLoad();
    void CreatePool();
    SoldierType DrawOwnedType();
    bool OwnsFighter();
    GameObject* FirstFreeSoldier() const;
    void Dress(GameObject& sd, const GameObject& origin, SoldierType sT);
    void PlaceInSquad(GameObject& sd);
    void PlaceAtRepairPoint(GameObject& sd);
    void AddToLists(GameObject& sd, SoldierType sT, int damage);
    // The picture of a stacking class's stack pieces; null for the classes that stack nothing.
    const std::string* StackSpriteOf(SoldierType sT) const;
    void ReleaseType(SoldierType sT);
    void FreeList(std::map<int, GameObject*>& list);
    void MoveCenter(float step);
    void GatherSquad(float step);
    void CommandSquad();
    const Protocol::SoldierData* OwnedRecord(SoldierType sT);
    BattleEvents* managers();
    DataManager* dataManager();

    std::array<SoldierStatus*, kPoolSize> _status{}; // the behaviour of each pool object
    // The roster lists' nodes, one per pool soldier: hiring, deaths and postings allocate nothing.
    MapNodePool<std::map<int, GameObject*>> _listNodes{kPoolSize};
    MapNodePool<std::map<SoldierType, int>> _typeNodes{kPoolSize};
    bool _loaded = false;
    float _allocPos = kAllocPosStart;
    int _squadPlaced = 0; // squad soldiers placed in this run: picks the drawn column
    int _currentDefenceTower = 0;
    BattleEvents* _managers = nullptr;
    DataManager* _dataMng = nullptr;
    JoyStick* _joyStick = nullptr;
};

} // namespace fm
