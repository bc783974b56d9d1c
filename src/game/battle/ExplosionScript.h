#pragma once

#include "engine/scene/Component.h"

#include "game/data/SecureInt.h"

namespace fm {

// An area blast of a bomber's shot: every monster, field boss or chest that enters it during its short
// life takes its damage once per entry, credited to the bomber class.
class ExplosionScript final : public Component {
public:
    static constexpr float kLifeSeconds = 0.7f;

    SecureInt dam;
    float time = 0.0f; // seconds since it went off

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void InitData(int d);

private:
    int _monsterLayer = -1;
    int _fieldBossBodyLayer = -1;
    int _chestLayer = -1;
};

} // namespace fm
