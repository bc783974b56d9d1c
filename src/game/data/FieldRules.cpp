/*
 * Computes a field boss's volley size and a treasure chest's progress and payout from one constant
 * table. RowOf finds a kind's row; NextChest steps to the row after it and wraps at the end, while
 * ChestReward reads its payment and adds the coin bonus where allowed. No state is kept between
 * calls.
 */
#include "game/data/FieldRules.h"

#include <iterator>

#include "game/data/RunRules.h"

namespace fm::FieldRules {

namespace {

// The chest's kinds in the order it climbs through them, with what each pays when opened.
struct ChestRow {
    ChestType type;
    int hp;
    ResourceType rewardType;
    int reward;
    bool coinBonus; // the coin item raises the reward
};

constexpr ChestRow kChests[] = {
    {ChestType::NormalChest, 500, ResourceType::Silver, 1000, true},
    {ChestType::MagicChest, 2000, ResourceType::Silver, 3000, true},
    {ChestType::LegendChest, 10000, ResourceType::Diamond, 5, false},
    {ChestType::DarkChest, 30000, ResourceType::Diamond, 20, false},
};
constexpr size_t kChestCount = std::size(kChests);

const ChestRow* RowOf(ChestType type) {
    for (const ChestRow& row : kChests) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

} // namespace

int VolleySize(int hp, int maxHp) {
    // Tests run from the highest threshold down, so the first match wins. With maxHp 1003 the
    // limits are 800, 600 and 250: 801 gives 4, exactly 800 gives 8, and 250 gives 16. Dividing
    // first keeps the product within maxHp.
    if (hp > (maxHp / 5) * 4) return 4;
    if (hp > (maxHp / 5) * 3) return 8;
    if (hp > maxHp / 4) return 12;
    return 16;
}

ChestKind FirstChest() {
    return {kChests[0].type, kChests[0].hp, false};
}

ChestKind NextChest(ChestType opened) {
    const ChestRow* row = RowOf(opened);
    if (!row) return {opened, kChests[0].hp, false};
    const size_t next = static_cast<size_t>(row - kChests) + 1;
    if (next == kChestCount) return {kChests[0].type, kChests[0].hp, true};
    return {kChests[next].type, kChests[next].hp, false};
}

std::optional<Reward> ChestReward(ChestType opened, int coinPercent) {
    const ChestRow* row = RowOf(opened);
    if (!row) return std::nullopt;
    const int bonus = row->coinBonus ? RunRules::PercentBonus(row->reward, coinPercent) : 0;
    return Reward{row->rewardType, row->reward + bonus};
}

} // namespace fm::FieldRules
