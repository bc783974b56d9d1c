#include "engine/scene/UpAxis.h"

#include <cstring>

#include "engine/scene/Transform.h"

namespace fm {

Vector3 UpAxis::Of(const Transform& transform) {
    const float turn = transform.rotation();
    // Compared bit for bit, so that -0 and 0 are told apart; a turn that is not a number is worked out each
    // time.
    uint32_t bits;
    std::memcpy(&bits, &turn, sizeof bits);
    if (!_known || bits != _turnBits || turn != turn) {
        _up = transform.up();
        _turnBits = bits;
        _known = true;
    }
    return _up;
}

} // namespace fm
