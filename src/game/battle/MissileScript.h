#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/UpAxis.h"

#include "game/data/Enums.h"

namespace fm {

class BattleEvents;

// A shot in flight: flies along its negative up axis (its picture points down), hits the first monster,
// field boss or chest it enters and is put away; a witch's shot passes through and hits everything it
// crosses until its life runs out; a bomber's shot sets off an explosion instead of hitting.
class MissileScript final : public Component {
public:
    int speed = 1;     // units per second
    float life = 0.5f; // seconds of flight
    int _d = 0;
    float lifeCnt = 0.0f;
    BattleEvents* Managers = nullptr; // on the scene object "Managers"
    SoldierType sT = SoldierType::none;
    bool attackSw = false;
    bool _critical = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void InitBullet(SoldierType sdType, int dam, bool critical);
    int GetDam() const { return _d; }

private:
    int _monsterLayer = -1;
    int _fieldBossBodyLayer = -1;
    int _chestLayer = -1;
    UpAxis _up;
};

} // namespace fm
