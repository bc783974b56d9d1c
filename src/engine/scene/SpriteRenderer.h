#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

enum class Material { Default, Flash }; // Flash draws the picture's shape in plain white

// A picture in the world. Pictures face left; a negative horizontal scale mirrors them.
class SpriteRenderer final : public Component {
public:
    std::string sprite; // picture name: assets/<sprite>.svg
    Color color;
    Material material = Material::Default;
    Vector2 size{1.0f, 1.0f};  // world units the picture is fitted into (aspect kept)
    Vector2 pivot{0.5f, 0.5f}; // 0..1 from the picture's bottom-left corner
    int sortingOrder = 0;
};

} // namespace fm
