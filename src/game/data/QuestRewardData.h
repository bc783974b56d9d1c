#pragma once

#include <optional>
#include <string>

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"

namespace fm::Protocol {

// A quest row.
struct QuestRewardData {
    SecureInt rewardValue;
    QuestType index = QuestType::None;
    int maxCount = 0;
    ResourceType rewardType = ResourceType::Gold;
    std::optional<std::string> dataKey; // preference-store key of the quest's counter, if it has one
};

} // namespace fm::Protocol
