#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// The base (mart) level and the values derived from it.
struct MartData {
    SecureInt level;
    SecureInt hp;
    SecureInt population;
    SecureInt damage;
    SecureInt startGold;
};

} // namespace fm::Protocol
