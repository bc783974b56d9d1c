#pragma once

#include "engine/system/Clock.h"

namespace fm::QuestRules {

// A quest's target at its level: the step times the level, so each claim raises it by one more step. A
// level below 1 never comes from the game and counts as 1; a target past the integer range stays at its
// top, so it is never reached by a counter that cannot pass it either.
int Target(int step, int level);
// The part of the bar filled: progress over target, from 0 to 1.
float Fill(int progress, int target);

// The daily reward's date key of a UTC time: year × 10000 + month × 100 + day.
int DateKey(Clock::TimePoint utc);
// The slot claimed after `slot`: the next one, and the first again after the seventh.
int NextDailySlot(int slot);
// The slot claimed last when `slot` is the next to claim: the one before, or the seventh before the first.
int LastDailySlot(int slot);

} // namespace fm::QuestRules
