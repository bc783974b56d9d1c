#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Text final : public Component {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 28.0f; // canvas units
    Color color;
    Align align = Align::Center;
    bool bold = false;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;
    bool raycastTarget = false;
    bool shrinkToFit = false; // one line, drawn smaller when it is wider than its rectangle (numbers)
};

} // namespace fm
