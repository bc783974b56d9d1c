#pragma once

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// Draws the keyboard and gamepad focus: the ring (an interface element on a canvas of its own, over every
// other) sits on the focused control, slightly larger than it and gently pulsing, while the player moves
// the focus by keys.
class FocusFrame final : public Component {
public:
    static constexpr float kMargin = 8.0f; // canvas units around the control
    GameObject* ring = nullptr;

    void LateUpdate() override;
};

} // namespace fm
