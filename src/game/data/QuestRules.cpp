/*
 * Pure arithmetic for quest targets, progress bars, date keys and the daily reward slots, which
 * run from 1 to 7.
 */
#include "game/data/QuestRules.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace fm::QuestRules {

namespace {

constexpr int kDailySlots = 7;

} // namespace

int Target(int step, int level) {
    // Multiplied in 64 bits, so the cap below sees the true product and not a wrapped one.
    const int64_t target = static_cast<int64_t>(step) * std::max(level, 1);
    return static_cast<int>(std::min<int64_t>(target, std::numeric_limits<int>::max()));
}

float Fill(int progress, int target) {
    // A target of zero or less counts as reached, which also avoids dividing by zero.
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

int DateKey(Clock::TimePoint utc) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(utc)};
    return static_cast<int>(date.year()) * 10000 +
           static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

int NextDailySlot(int slot) {
    return slot + 1 == kDailySlots + 1 ? 1 : slot + 1;
}

int LastDailySlot(int slot) {
    return slot == 1 ? kDailySlots : slot - 1;
}

} // namespace fm::QuestRules
