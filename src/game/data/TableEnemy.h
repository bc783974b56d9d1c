#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// A monster row: base values that the stage scales.
struct TableEnemy {
    SecureInt monsterType;
    SecureInt hp;
    SecureInt dam;
    SecureInt atkSpd;
    SecureInt mvSpd;
};

} // namespace fm::Protocol
