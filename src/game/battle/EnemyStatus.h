#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"
#include "game/ui/HpBarHolder.h"

namespace fm {

class Animator;
class GameObject;
class BattleEvents;
class UiTextManager;

// One monster: its stats for the stage, its straight walk at the tower, its melee blows on soldiers
// and on the tower, the damage it takes, its hit flash and its hit-point bar. A pooled slot of the
// EnemyManager, which calls Load when it spawns and Control once per fixed step while it lives.
class EnemyStatus final : public Component, public HpBarHolder {
public:
    static constexpr float kFlashSeconds = 0.07f;
    static constexpr float kWalkFactor = 0.2f; // mvSpd 5 walks one unit per second
    // A hit-point bar's height above the position, for a monster of no known kind.
    static constexpr float kHpBarHeight = 0.7f;

    int MonsterNo = 0;
    int poolSlot = -1; // its place in the monster pool; -1 for a monster outside it
    fm::MonsterType MonsterType = fm::MonsterType::None;
    SecureInt hp;
    SecureInt maxHp;
    SecureInt dam;
    SecureInt atckSpd; // tenths of a second between blows
    SecureInt mvSpd;
    std::vector<GameObject*> triggerList; // soldier bodies touching the monster, in order of contact
    GameObject* _target = nullptr;
    UiTextManager* UiMng = nullptr;   // on the scene object "UiTextManager"
    BattleEvents* Managers = nullptr; // on the scene object "Managers"
    bool atkSw = false;
    Vector3 direction;
    float atkCool = 0.0f;
    bool towerSw = false;
    GameObject* HpBar = nullptr; // the fill (child "bar") of the borrowed bar
    // Where the borrowed bar sits above the position: just over the head of the monster's kind.
    float hpBarHeight = kHpBarHeight;
    Material matWhite = Material::Flash;
    Material matDefault = Material::Default;
    float matTime = 0.0f;
    bool matWhiteSw = true;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void Load(GameObject& target, int currentStage);
    void SetStatus(int stage);
    void Control();
    void Attack();
    void ApplyDam(SoldierType sT, int damage, bool critical);
    void FreeHpBar() override;
    float HpBarHeight() const override { return hpBarHeight; }

private:
    void Play(const char* state);
    SpriteRenderer* FlashRenderer() const;

    float _towerX = 0.0f; // where the tower stood at Load
    int _towerLayer = -1;
    int _soldierBodyLayer = -1;
    Animator* _anim = nullptr; // on the child "Animation"
};

} // namespace fm
