#pragma once

#include "game/data/SecureInt.h"

namespace fm::Protocol {

// First-run flag and stage counter of the player's record.
struct DefaultData {
    SecureInt first;          // 1 once the first-run record has been written, else 0
    SecureInt lastClearStage; // during a run the stage being played, after a run the stage its end left
};

} // namespace fm::Protocol
