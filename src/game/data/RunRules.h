#pragma once

namespace fm::RunRules {

// A bonus of `percent` on `amount`: ceil(amount × percent / 100), computed in single precision.
int PercentBonus(int amount, int percent);

// A soldier's hit: its card damage plus the run's attack upgrade; critical when the critical rate is at
// least the roll (an integer draw in [0, 100)), and then raised by the critical value in percent (105
// while the player has no critical item).
struct Hit {
    int damage;
    bool critical;
};
Hit RollHit(int cardDamage, int attackUpgrade, int criticalRate, int criticalValue, int roll);

// The run's reward: a tenth of the silver left, ten gold per stage summed over the stages reached, and
// the treasure item's percentage on both.
struct RunReward {
    int goldFromSilver;
    int goldFromStage;
    int total;
};
RunReward RewardGold(int silverLeft, int stage, int treasurePercent);

// The silver price of the next in-run hire: 100 per soldier hired so far plus 100, less the board
// item's percentage rounded up.
int HirePrice(int hiredCount, int boardPercent);

// A monster's hit points and blow at a stage; champions (types from 10000) grow with their rank too.
struct MonsterStats {
    int hp;
    int dam;
};
MonsterStats MonsterStatsAt(int monsterType, int tableHp, int tableDam, int stage);

// The bounds of the random part of a kill's silver at a stage (an integer draw in [min, max)). From
// stage 100 on the lower bound can pass the upper one; the draw then still lies between them.
struct Range {
    int min;
    int max;
};
Range KillSilverDraw(int stage);
// The silver for a kill: the draw, a champion's bonus per stage, a fifth of the stage, and the coin
// item's percentage on all of it.
int KillSilver(int monsterType, int stage, int draw, int coinPercent);

} // namespace fm::RunRules
