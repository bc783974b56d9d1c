#pragma once

#include "engine/scene/Component.h"

namespace fm {

// On a hit-point bar lent to a monster or a boss: whichever way its holder faces (a negative horizontal
// scale mirrors every child), the bar keeps reading from left to right.
class UprightBar final : public Component {
public:
    void LateUpdate() override;
};

} // namespace fm
