#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// The base growth row.
struct TableMart {
    SecureInt level;
    SecureInt hp;
    SecureInt population;
    SecureInt damage;
    SecureInt price;
    SecureInt startGold;
};

} // namespace fm::Protocol
