#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

// Size and pivot of an interface element, in canvas units, centred on its transform's position by pivot.
class RectTransform final : public Component {
public:
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

} // namespace fm
