#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// One owned soldier type.
struct SoldierData {
    SecureInt index;  // the SoldierType value
    SecureInt level;  // card level, 1 to 20
    SecureInt damage; // attack damage at this level
    SecureInt count;  // cards collected towards the next level
    SecureInt hp;
    SecureInt atkSpd;
    SecureInt stack; // weapon stack size
    SecureInt maxStack;
};

} // namespace fm::Protocol
