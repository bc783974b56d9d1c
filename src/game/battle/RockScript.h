#pragma once

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// A destructible rock on the field: 1000 hit points each time it is enabled; gone at none.
class RockScript final : public Component {
public:
    static constexpr int kHp = 1000;

    GameObject* Hpbar = nullptr; // carries the bar's image; may be none
    int hp = kHp;
    int maxHp = kHp;

    void OnEnable() override;

    void ApplyDamage(int dam);
    void UpdateHpBar();
};

} // namespace fm
