#pragma once

#include "engine/scene/Component.h"

namespace fm {

// Sorts the renderers below it as one unit, at the group's own depth.
class SortingGroup final : public Component {
public:
    int sortingOrder = 0;
    bool sortByY = true; // lower on screen draws in front
};

} // namespace fm
