#include "game/data/RunRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/data/IntRange.h"

namespace fm::RunRules {

namespace {

constexpr int kChampionTypes = 10000; // monster types from here on are champions
constexpr int kDefaultCriticalValue = 105;

} // namespace

int PercentBonus(int amount, int percent) {
    return TruncateToInt(std::ceil(static_cast<float>(amount) * static_cast<float>(percent) / 100.0f));
}

Hit RollHit(int cardDamage, int attackUpgrade, int criticalRate, int criticalValue, int roll) {
    int damage = Saturate(int64_t{cardDamage} + attackUpgrade);
    const bool critical = criticalRate >= roll;
    if (critical) damage = PercentBonus(damage, criticalValue > 0 ? criticalValue : kDefaultCriticalValue);
    return {damage, critical};
}

// Silver or stages below zero (only an edited save has them) earn nothing, and a treasure percentage below
// zero takes nothing: a reward is never negative.
RunReward RewardGold(int silverLeft, int stage, int treasurePercent) {
    const int goldFromSilver = std::max(silverLeft, 0) / 10;
    // Past stage 20724 the sum of the stages leaves the 32-bit range anyway; the cap keeps it inside 64.
    const int64_t stages = std::clamp(stage, 0, 1000000);
    const int goldFromStage = Saturate(stages * (stages + 1) / 2 * 10);
    const int64_t total = int64_t{goldFromStage} + goldFromSilver;
    const int bonus =
        TruncateToInt(std::ceil(static_cast<double>(total) * std::max(treasurePercent, 0) / 100.0));
    return {goldFromSilver, goldFromStage, Saturate(total + bonus)};
}

// Never below 0: a board item past 100 % makes hires free, it does not pay for them.
int HirePrice(int hiredCount, int boardPercent) {
    const int base = Saturate((int64_t{std::max(hiredCount, 0)} + 1) * 100);
    const float discount = static_cast<float>(base) * static_cast<float>(boardPercent) / 100.0f;
    return static_cast<int>(std::clamp<int64_t>(int64_t{base} - TruncateToInt(std::ceil(discount)), 0, base));
}

MonsterStats MonsterStatsAt(int monsterType, int tableHp, int tableDam, int stage) {
    const int64_t hpStep = stage / 2 + 1;
    const int64_t dam = int64_t{tableDam} + stage / 7 + 1;
    if (monsterType < kChampionTypes) return {Saturate(tableHp + hpStep), Saturate(dam)};
    const int64_t k = monsterType % kChampionTypes;
    // The products stay far inside 64 bits: each factor is within 2^32.
    return {Saturate(tableHp + (k + 2 * int64_t{stage}) * hpStep), Saturate((k + 2) * Saturate(dam))};
}

Range KillSilverDraw(int stage) {
    return {stage % 30 + stage / 30, stage % 100 + 2 * (stage / 30)};
}

// Never below 0: a kill at a stage or a draw below zero (an edited save) adds nothing.
int KillSilver(int monsterType, int stage, int draw, int coinPercent) {
    const int64_t champion = monsterType >= kChampionTypes ? ((monsterType + 1) % 100) * 50 : 0;
    const int silver = std::max(Saturate(int64_t{draw} + champion * stage + stage / 5), 0);
    return std::max(Saturate(int64_t{silver} + PercentBonus(silver, coinPercent)), 0);
}

} // namespace fm::RunRules
