#pragma once

#include "engine/scene/Component.h"

namespace fm {

// Marks a muzzle-effect object; it has no behaviour of its own.
class ShotEffectScript final : public Component {};

} // namespace fm
