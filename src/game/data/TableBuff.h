#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// An item row.
struct TableBuff {
    SecureInt index;
    SecureInt value;
    SecureInt defaultValue;
    SecureInt maxValue; // highest level, 0 for no limit
};

} // namespace fm::Protocol
