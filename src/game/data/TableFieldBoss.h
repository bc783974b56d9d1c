#pragma once

#include "game/data/Enums.h"
#include "game/data/SecureInt.h"

namespace fm::Protocol {

// A field boss row.
struct TableFieldBoss {
    SecureInt fieldBossNo;
    SecureInt hp;
    SecureInt dam;
    SecureInt rewardValue;
    int randX1 = 0; // wander area and start point, world units
    int randX2 = 0;
    int randY1 = 0;
    int randY2 = 0;
    int originX = 0;
    int originY = 0;
    ResourceType rewardType = ResourceType::Gold;
};

} // namespace fm::Protocol
