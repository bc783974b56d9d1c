#pragma once

#include "engine/scene/Component.h"

namespace fm {

// Stacks the active children of its interface element from its top edge down, in child order, each child
// as tall as its RectTransform and `spacing` apart, centred horizontally. Runs before every render, so
// children shown, hidden or added during the frame are in place when it is drawn.
class VerticalLayoutGroup final : public Component {
public:
    float spacing = 0.0f;    // canvas units between two children
    float paddingTop = 0.0f; // canvas units above the first child

    void LateUpdate() override;
};

} // namespace fm
