#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SpriteRenderer.h"

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"
#include "game/data/TableFieldBoss.h"

namespace fm {

class Animator;
class BattleEvents;
class GameObject;
class UiTextManager;

// A field boss, on the layer "FieldBoss" with its trigger area; its child "Body" on "FieldBossBody" is what
// shots hit. For a whole run it idles and wanders inside its rectangle on a half-second routine, fires a
// ring of missiles and lays a ring of mines every fourth tick while soldiers stand inside its area, widens
// the ring as its hit points fall, and when killed pays its reward once and leaves the field for the rest
// of the run. Its missiles and mines are made at the first soldier contact and kept for the whole game.
class BossScript final : public Component {
public:
    static constexpr int kPoolSize = 16;         // missiles and mines each: the largest volley
    static constexpr float kTickSeconds = 0.5f;  // one routine tick, scaled game time
    static constexpr int kVolleyTicks = 4;       // a volley every 4th tick while soldiers are near
    static constexpr int kFirstIdleTicks = 30;   // a run begins with 15 s of idling
    static constexpr int kWalkTicks = 25;        // a walk ends after 12.5 s at the latest
    static constexpr int kIdleTicksMin = 35;     // a walk and the idle after it last 35 .. 59 ticks
    static constexpr int kIdleTicksMax = 60;     // (exclusive)
    static constexpr float kWalkSpeed = 1.0f;    // units per second
    static constexpr float kArrived = 0.5f;      // on both axes
    static constexpr float kTargetDepth = -3.0f; // the depth of every walk target
    static constexpr float kMissileSpeed = 0.2f; // units per rendered frame at time scale 1
    static constexpr int kMineSpread = 5;        // mines land within 5 units of the home point
    static constexpr float kFlashSeconds = 0.07f;
    static constexpr Vector3 kOutOfSight{1000.0f, 1000.0f, -2.0f}; // where a killed boss is put

    int FieldBossNo = 0;
    FieldBossType fieldBossType = FieldBossType::none;
    GameObject* WeaponOrigin = nullptr; // missile template; none: the boss fires no missiles
    GameObject* MineOrigin = nullptr;   // mine template; none: the boss lays no mines
    std::vector<GameObject*> WeaponList;
    std::vector<GameObject*> MineList;
    bool attackSw = false;                // a soldier is inside the area
    std::vector<GameObject*> triggerList; // soldier bodies inside, one entry per entry
    SecureInt hp;
    SecureInt maxHp;
    SecureInt dam;
    int attackCount = 4;
    Animator* anim = nullptr;    // states "Idle" and "Walk"
    GameObject* HpBar = nullptr; // the fill (child "bar") of the borrowed bar
    UiTextManager* UiMng = nullptr;
    float angle = 0.0f;     // degrees between the missiles of a ring
    float _moveTime = 0.0f; // routine ticks into the current walk or idle
    bool _moveSw = false;   // walking
    Vector3 _moveTarget;
    std::optional<Protocol::TableFieldBoss> bossData;
    float scaleX = 1.0f;
    bool corStartSw = false; // the routine runs
    bool missileSw = false;
    bool mineSw = false;
    Material matWhite = Material::Flash;
    Material matDefault = Material::Default;
    float matTime = 0.0f;
    bool matWhiteSw = true;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void InitBossData();
    void BossDataLoad();
    void FreeHpBar();
    void FreeBossData() { corStartSw = false; }
    void ApplyDam(SoldierType sT, int damage, bool critical);
    void Attack(int index);
    void SetDirection();

    // The boss whose body that is (the body's parent); null for any other object.
    static BossScript* OfBody(const GameObject& body);

private:
    Routine _corAttack();
    Vector3 RandomTarget();
    void Restart(const char* state);
    void SetMaterial(Material material);
    void MakePool(const GameObject& origin, std::vector<GameObject*>& pool);

    SpriteRenderer* _renderers[2] = {}; // the first child's picture and its own first child's
    RoutineId _routine = 0;
    int _soldierBodyLayer = -1;
    BattleEvents* _managers = nullptr;
};

} // namespace fm
