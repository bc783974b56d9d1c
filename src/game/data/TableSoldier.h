#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// A soldier type row.
struct TableSoldier {
    SecureInt index;
    SecureInt hp;
    SecureInt damage; // attack per card level
    SecureInt price;
    SecureInt atkSpd; // attack interval in tenths of a second
    SecureInt stack;
    SecureInt maxStack;
};

} // namespace fm::Protocol
