#include "game/data/RunRules.h"

#include <cmath>

namespace fm::RunRules {

namespace {

constexpr int kChampionTypes = 10000; // monster types from here on are champions
constexpr int kDefaultCriticalValue = 105;

} // namespace

int PercentBonus(int amount, int percent) {
    return static_cast<int>(std::ceil(static_cast<float>(amount) * static_cast<float>(percent) / 100.0f));
}

Hit RollHit(int cardDamage, int attackUpgrade, int criticalRate, int criticalValue, int roll) {
    int damage = cardDamage + attackUpgrade;
    const bool critical = criticalRate >= roll;
    if (critical) damage = PercentBonus(damage, criticalValue > 0 ? criticalValue : kDefaultCriticalValue);
    return {damage, critical};
}

RunReward RewardGold(int silverLeft, int stage, int treasurePercent) {
    const int goldFromSilver = silverLeft / 10;
    const int goldFromStage = (stage * (stage + 1) / 2) * 10;
    int total = goldFromStage + goldFromSilver;
    total += static_cast<int>(std::ceil(static_cast<double>(total) * treasurePercent / 100.0));
    return {goldFromSilver, goldFromStage, total};
}

int HirePrice(int hiredCount, int boardPercent) {
    const int base = hiredCount * 100 + 100;
    const float discount = static_cast<float>(base) * static_cast<float>(boardPercent) / 100.0f;
    return base - static_cast<int>(std::ceil(discount));
}

MonsterStats MonsterStatsAt(int monsterType, int tableHp, int tableDam, int stage) {
    if (monsterType < kChampionTypes) return {tableHp + (stage / 2 + 1), tableDam + stage / 7 + 1};
    const int k = monsterType % kChampionTypes;
    return {tableHp + (k + 2 * stage) * (stage / 2 + 1), (k + 2) * (tableDam + stage / 7 + 1)};
}

Range KillSilverDraw(int stage) {
    return {stage % 30 + stage / 30, stage % 100 + 2 * (stage / 30)};
}

int KillSilver(int monsterType, int stage, int draw, int coinPercent) {
    const int champion = monsterType >= kChampionTypes ? ((monsterType + 1) % 100) * 50 : 0;
    const int silver = draw + champion * stage + stage / 5;
    return silver + PercentBonus(silver, coinPercent);
}

} // namespace fm::RunRules
