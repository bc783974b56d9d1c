#pragma once

#include "engine/scene/Component.h"

namespace fm {

// On the champion banner: hides it a fixed time after it was shown.
class ChampionMonster final : public Component {
public:
    static constexpr float kShowSeconds = 2.5f;

    float lifeTime = 0.0f;

    void OnEnable() override;
    void Update() override;
};

} // namespace fm
