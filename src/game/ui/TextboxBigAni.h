#pragma once

#include "engine/scene/Component.h"

namespace fm {

// A text box's grow animation, kept as a hook for the scene: it does nothing yet.
class TextboxBigAni final : public Component {
public:
    void BigAni() {}
};

} // namespace fm
