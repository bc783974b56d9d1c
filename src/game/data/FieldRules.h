#pragma once

#include <optional>

#include "game/data/Enums.h"

namespace fm::FieldRules {

// Shots in a field boss's volley by the hit points it has left: 4 while it holds more than four fifths,
// 8 above three fifths, 12 above a quarter, 16 below (integer fifths and quarter of the full hit points).
int VolleySize(int hp, int maxHp);

// A kind the treasure chest takes: its hit points, and whether it moves to a new place as it takes it.
struct ChestKind {
    ChestType type;
    int hp;
    bool movesAway;
};
// The kind a run starts with.
ChestKind FirstChest();
// The kind that follows an opened chest: each tougher than the last, and after the fourth the first again
// somewhere else. A chest of no known kind stays as it is with the first kind's hit points.
ChestKind NextChest(ChestType opened);

// What an opened chest pays: silver (raised by the coin item's percentage) for the first two kinds,
// diamonds for the last two; nothing for a chest of no known kind.
struct Reward {
    ResourceType type;
    int amount;
};
std::optional<Reward> ChestReward(ChestType opened, int coinPercent);

} // namespace fm::FieldRules
