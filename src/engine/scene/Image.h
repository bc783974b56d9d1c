#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Image final : public Component {
public:
    enum class FillMethod { None, Horizontal };
    std::string sprite; // empty: a plain (optionally rounded) rectangle in color
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f; // with Horizontal fill, the left part shown
    bool raycastTarget = true;
    bool preserveAspect = true;
    float cornerRadius = 0.0f; // canvas units, plain rectangles only
    Color borderColor = Color::Clear();
    float borderWidth = 0.0f;
};

} // namespace fm
