#pragma once

#include "engine/scene/Component.h"

namespace fm {

// A spinning saw on the field: turns a fixed angle every rendered frame, whatever the frame's length.
class SawScript final : public Component {
public:
    static constexpr float kDegreesPerFrame = 7.0f;

    void Update() override;
};

} // namespace fm
