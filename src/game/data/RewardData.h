#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// Gold and diamonds that the current run pays when it ends.
struct RewardData {
    SecureInt gold;
    SecureInt diamond;
};

} // namespace fm::Protocol
