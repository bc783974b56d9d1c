#pragma once

#include "game/data/Enums.h"

namespace fm::Protocol {

// A daily-reward row.
struct DailyRewardData {
    int index = 0; // day 1 to 7
    ResourceType rewardType = ResourceType::Gold;
    int rewardValue = 0;
};

} // namespace fm::Protocol
