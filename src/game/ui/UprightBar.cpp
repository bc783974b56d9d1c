/*
 * Copies the sign of the parent's world scale onto the bar's local scale, so the two mirrorings
 * cancel out.
 */
#include "game/ui/UprightBar.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace fm {

void UprightBar::LateUpdate() {
    Transform& self = transform();
    const Transform* holder = self.parent();
    const float sign = holder && holder->lossyScale().x < 0.0f ? -1.0f : 1.0f;
    self.localScale.x = std::abs(self.localScale.x) * sign;
}

} // namespace fm
