/*
 * Pins three rules of the field as plain functions: how many shots a boss fires for its remaining
 * hit points, which chest follows an opened one, and what a chest pays. Each test walks a table of
 * cases, most of them chosen at the edge where the answer changes.
 */
#include "game/data/FieldRules.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

using namespace FieldRules;

TEST(FieldRules, TheVolleyGrowsAsTheBossLosesHitPoints) {
    struct Case {
        int hp, maxHp, expected;
    };
    // Each edge belongs to the larger ring: 4001 of 5000 still gives 4, while exactly 4000 gives
    // 8.
    const Case cases[] = {
        // The rabbit's 5000: rings of 4 above 4000, 8 above 3000, 12 above 1250, 16 from 1250 down.
        {5000, 5000, 4},
        {4001, 5000, 4},
        {4000, 5000, 8},
        {3001, 5000, 8},
        {3000, 5000, 12},
        {1251, 5000, 12},
        {1250, 5000, 16},
        {1, 5000, 16},
        // Fifths and the quarter are whole numbers: 4999 div 5 is 999, so the steps fall at 3996, 2997 and
        // 1249 (4999 div 4).
        {3997, 4999, 4},
        {3996, 4999, 8},
        {2998, 4999, 8},
        {2997, 4999, 12},
        {1250, 4999, 12},
        {1249, 4999, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VolleySize(c.hp, c.maxHp), c.expected) << c.hp << " of " << c.maxHp;
}

TEST(FieldRules, TheChestClimbsThroughFourKindsAndStartsAgainElsewhere) {
    struct Case {
        ChestType opened;
        ChestKind expected;
    };
    // The hit points belong to the chest that comes next, not to the opened one. Only the step
    // from DarkChest back to NormalChest sets movesAway.
    const Case cases[] = {
        {ChestType::NormalChest, {ChestType::MagicChest, 2000, false}},
        {ChestType::MagicChest, {ChestType::LegendChest, 10000, false}},
        {ChestType::LegendChest, {ChestType::DarkChest, 30000, false}},
        {ChestType::DarkChest, {ChestType::NormalChest, 500, true}},
        {ChestType::None, {ChestType::None, 500, false}}, // never set up: keeps its kind
    };
    for (const Case& c : cases) {
        const ChestKind next = NextChest(c.opened);
        EXPECT_EQ(next.type, c.expected.type) << static_cast<int>(c.opened);
        EXPECT_EQ(next.hp, c.expected.hp) << static_cast<int>(c.opened);
        EXPECT_EQ(next.movesAway, c.expected.movesAway) << static_cast<int>(c.opened);
    }
    // The first chest has the same kind and hit points as the one that follows a DarkChest.
    EXPECT_EQ(FirstChest().type, ChestType::NormalChest);
    EXPECT_EQ(FirstChest().hp, 500);
}

TEST(FieldRules, ChestsPaySilverWithTheCoinBonusThenDiamondsWithout) {
    struct Case {
        ChestType opened;
        int coin;
        ResourceType type;
        int amount;
    };
    // The coin value is a percentage on top: 3000 silver with 7 gives 3000 + 210 = 3210.
    const Case cases[] = {
        {ChestType::NormalChest, 0, ResourceType::Silver, 1000},
        {ChestType::NormalChest, 10, ResourceType::Silver, 1100},
        {ChestType::MagicChest, 7, ResourceType::Silver, 3210},
        {ChestType::LegendChest, 50, ResourceType::Diamond, 5}, // the coin item raises no diamonds
        {ChestType::DarkChest, 50, ResourceType::Diamond, 20},
    };
    for (const Case& c : cases) {
        const auto reward = ChestReward(c.opened, c.coin);
        // Asserted rather than expected, because the lines below dereference the reward.
        ASSERT_TRUE(reward) << static_cast<int>(c.opened);
        EXPECT_EQ(reward->type, c.type) << static_cast<int>(c.opened);
        EXPECT_EQ(reward->amount, c.amount) << static_cast<int>(c.opened) << " coin " << c.coin;
    }
    // A chest without a kind has no reward at all, which differs from a reward of 0.
    EXPECT_FALSE(ChestReward(ChestType::None, 10));
}

} // namespace
} // namespace fm
