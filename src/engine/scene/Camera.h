#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Camera final : public Component {
public:
    float orthographicSize = 8.0f; // half the visible height, world units
    Color backgroundColor = Color::Hex(0x2f5d3a);
};

} // namespace fm
