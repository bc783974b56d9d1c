#include "game/data/RunRules.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

using namespace RunRules;

TEST(RunRules, RollHitAddsTheUpgradeAndRaisesCriticalsByTheirValue) {
    struct Case {
        int card, upgrade, rate, value, roll;
        Hit expected;
    };
    const Case cases[] = {
        {10, 0, 5, 0, 6, {10, false}},     // the roll above the rate: a plain hit
        {10, 0, 5, 0, 5, {11, true}},      // the rate reaches the roll; no item: 105 %, rounded up
        {7, 0, 0, 0, 0, {8, true}},        // even without the item a roll of 0 is critical
        {10, 2, 100, 150, 99, {18, true}}, // the upgrade is part of what the critical raises
        {10, 3, 0, 150, 50, {13, false}},
    };
    for (const Case& c : cases) {
        const Hit hit = RollHit(c.card, c.upgrade, c.rate, c.value, c.roll);
        EXPECT_EQ(hit.damage, c.expected.damage) << c.card << "+" << c.upgrade << " roll " << c.roll;
        EXPECT_EQ(hit.critical, c.expected.critical) << c.card << "+" << c.upgrade << " roll " << c.roll;
    }
}

TEST(RunRules, RewardGoldPaysStagesSilverAndTheTreasureBonus) {
    struct Case {
        int silver, stage, treasure;
        RunReward expected;
    };
    const Case cases[] = {
        {135, 5, 0, {13, 150, 163}},
        {135, 5, 10, {13, 150, 180}}, // 10 % of 163, rounded up
        {9, 1, 0, {0, 10, 10}},       // less than ten silver pays nothing
        {0, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const RunReward r = RewardGold(c.silver, c.stage, c.treasure);
        EXPECT_EQ(r.goldFromSilver, c.expected.goldFromSilver) << "stage " << c.stage;
        EXPECT_EQ(r.goldFromStage, c.expected.goldFromStage) << "stage " << c.stage;
        EXPECT_EQ(r.total, c.expected.total) << "stage " << c.stage << " treasure " << c.treasure;
    }
}

TEST(RunRules, HirePriceGrowsPerHireLessTheBoardRoundedUp) {
    struct Case {
        int hired, board, price;
    };
    const Case cases[] = {{0, 0, 100}, {2, 0, 300}, {2, 10, 270}, {1, 33, 134}, {0, 100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(HirePrice(c.hired, c.board), c.price) << c.hired << " " << c.board;
}

TEST(RunRules, MonsterStatsGrowWithTheStageAndAChampionsRank) {
    struct Case {
        int type, hp, dam, stage;
        MonsterStats expected;
    };
    const Case cases[] = {
        {101, 10, 2, 6, {14, 3}},
        {101, 10, 2, 14, {18, 5}},
        {10003, 100, 5, 10, {238, 35}}, // rank 3: (3 + 2·10)·(10/2 + 1) more hit points, 5× the blow
        {10000, 100, 5, 0, {100, 12}},
    };
    for (const Case& c : cases) {
        const MonsterStats s = MonsterStatsAt(c.type, c.hp, c.dam, c.stage);
        EXPECT_EQ(s.hp, c.expected.hp) << c.type << " at stage " << c.stage;
        EXPECT_EQ(s.dam, c.expected.dam) << c.type << " at stage " << c.stage;
    }
}

TEST(RunRules, KillSilverByStageChampionAndCoin) {
    struct DrawCase {
        int stage;
        Range expected;
    };
    const DrawCase draws[] = {{5, {5, 5}}, {35, {6, 37}}, {100, {13, 6}}, {130, {14, 38}}};
    for (const DrawCase& c : draws) {
        EXPECT_EQ(KillSilverDraw(c.stage).min, c.expected.min) << "stage " << c.stage;
        EXPECT_EQ(KillSilverDraw(c.stage).max, c.expected.max) << "stage " << c.stage;
    }

    struct Case {
        int type, stage, draw, coin, silver;
    };
    const Case cases[] = {
        {101, 5, 5, 0, 6},
        {101, 5, 5, 50, 9},       // 50 % of 6
        {10004, 10, 12, 0, 2514}, // a rank-4 champion pays 250 per stage
        {10004, 10, 12, 10, 2766},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KillSilver(c.type, c.stage, c.draw, c.coin), c.silver) << c.type << " at stage " << c.stage;
}

// An edited save can hold any 32-bit value: every rule saturates instead of wrapping, and no reward or
// price ever turns negative.
TEST(RunRules, ExtremeValuesSaturateAndRewardsNeverTurnNegative) {
    constexpr int kMax = 2147483647;
    constexpr int kMin = -2147483647 - 1;
    // The silver a run starts with at base level -2147483648, and at 2147483647.
    EXPECT_EQ(RewardGold(kMin, 5, 0).total, 150) << "negative silver pays nothing, the stages still pay";
    EXPECT_GE(RewardGold(kMin, kMin, kMin).total, 0);
    EXPECT_EQ(RewardGold(kMax, kMax, kMax).total, kMax);
    EXPECT_EQ(RewardGold(kMax, 5, 0).goldFromSilver, kMax / 10);
    EXPECT_EQ(RewardGold(0, 70000, 0).goldFromStage, kMax) << "the stage sum passes 2^31 near stage 20724";

    EXPECT_EQ(PercentBonus(kMax, kMax), kMax);
    EXPECT_EQ(PercentBonus(kMax, kMin), kMin);

    EXPECT_EQ(RollHit(kMax, kMax, 100, kMax, 0).damage, kMax);
    EXPECT_EQ(RollHit(kMax, 1, 0, 0, 50).damage, kMax);

    EXPECT_EQ(HirePrice(kMax, 0), kMax);
    EXPECT_EQ(HirePrice(0, 150), 0) << "a board item past 100 % gives the hire away, never pays for it";
    EXPECT_GE(HirePrice(kMin, 0), 0);

    const MonsterStats monster = MonsterStatsAt(10004, kMax, kMax, kMax);
    EXPECT_EQ(monster.hp, kMax);
    EXPECT_EQ(monster.dam, kMax);
    EXPECT_EQ(MonsterStatsAt(1, kMax, 1, kMax).hp, kMax);

    EXPECT_EQ(KillSilver(10099, kMax, kMax, kMax), kMax);
    EXPECT_GE(KillSilver(1, kMin, kMin, 0), 0) << "a kill never takes silver away";
}

} // namespace
} // namespace fm
