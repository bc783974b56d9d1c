#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

// Marks the root of an interface. Screen space canvases are laid out in canvas units (540 × 960, origin at
// the centre, y up); world space canvases are placed in the world by their own transform.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    static constexpr Vector2 kReferenceSize{540.0f, 960.0f};
};

} // namespace fm
