#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Text;

// A reward label ("+ 1000") that rises slowly where a field boss or chest paid, and hides after 3 s.
class ResourceRewardScript final : public Component {
public:
    static constexpr float kLife = 3.0f;
    static constexpr float kRise = 0.2f; // units per second

    Text* rewardText = nullptr;
    float time = 0.0f;

    void SetRewardData(int reward);
    void FixedUpdate() override;
};

} // namespace fm
