#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace fm {

class Transform;

// A transform's up axis, worked out again only when its world turn changed: for what flies straight on
// every frame, whose sine and cosine would cost more than the rest of its flight.
class UpAxis {
public:
    // Exactly what transform.up() gives now.
    Vector3 Of(const Transform& transform);

private:
    uint32_t _turnBits = 0; // the world turn it was worked out for
    bool _known = false;
    Vector3 _up;
};

} // namespace fm
