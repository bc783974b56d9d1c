#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// One owned item.
struct BuffData {
    SecureInt index; // the BuffType value
    SecureInt level;
    SecureInt value; // the item's effect value at this level
};

} // namespace fm::Protocol
