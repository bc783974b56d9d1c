#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// The player's currencies.
struct ResourceData {
    SecureInt gold;      // the meta currency
    SecureInt startGold; // silver, the in-run currency
    SecureInt diamond;
};

} // namespace fm::Protocol
