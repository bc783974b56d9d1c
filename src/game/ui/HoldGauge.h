#pragma once

#include "engine/scene/Component.h"

namespace fm {

class GameObject;
class HoldButton;
class Image;

// Shows that a control acts while it is held: the gauge fills across the control in a moment once it is
// pressed and drains when it is let go, and the glow lights while it is held.
class HoldGauge final : public Component {
public:
    static constexpr float kFillSeconds = 0.3f;
    HoldButton* button = nullptr;
    Image* fill = nullptr;
    GameObject* glow = nullptr;

    void Update() override;
};

} // namespace fm
