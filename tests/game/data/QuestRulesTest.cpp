/*
 * Checks the quest arithmetic: the target at a level, the fill of a progress bar, the date key of
 * a moment and the neighbours of a daily slot. The functions get their inputs as arguments, so the
 * tests need no set-up and can run in any order. Each test walks a table of cases and prints
 * values that identify a failing row.
 */
#include "game/data/QuestRules.h"

#include <gtest/gtest.h>
#include <limits>

namespace fm {
namespace {

using namespace QuestRules;
using namespace std::chrono;

TEST(QuestRules, TheTargetIsTheStepTimesTheLevel) {
    struct Case {
        int step, level, expected;
    };
    // 5000 × 1,000,000 is 5,000,000,000, which no 32-bit int holds, so the product must be limited
    // before it becomes an int.
    const Case cases[] = {
        {5, 1, 5},
        {5000, 1, 5000},
        {5, 3, 15},
        {5, 0, 5}, // a level below 1 counts as the first
        {5, -4, 5},
        {5000, 1'000'000, std::numeric_limits<int>::max()}, // stays at the top instead of wrapping round
    };
    for (const Case& c : cases)
        EXPECT_EQ(Target(c.step, c.level), c.expected) << c.step << " × " << c.level;
}

TEST(QuestRules, TheBarFillsWithTheProgressAndStopsFull) {
    struct Case {
        int progress, target;
        float expected;
    };
    const Case cases[] = {{0, 5, 0.0f}, {1, 5, 0.2f}, {5, 5, 1.0f}, {12, 10, 1.0f}, {2500, 5000, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Fill(c.progress, c.target), c.expected) << c.progress << "/" << c.target;
}

TEST(QuestRules, TheDateKeyIsTheUtcCalendarDay) {
    struct Case {
        Clock::TimePoint at;
        int expected;
    };
    // The key is year × 10000 + month × 100 + day: 2026, 12 and 17 give 20261217.
    const Case cases[] = {
        {sys_days{2026y / December / 17} + 12h, 20261217},
        {sys_days{2026y / December / 24} + 23h + 59min + 59s, 20261224},
        {sys_days{2026y / December / 25}, 20261225}, // midnight belongs to the new day
        {sys_days{2026y / December / 31} + 23h, 20261231},
        {sys_days{2027y / January / 1} + 1min, 20270101}, // a new year's key is still larger
        {sys_days{2024y / February / 29} + 6h, 20240229},
        {sys_days{1969y / December / 31} + 23h, 19691231}, // before 1970 too
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateKey(c.at), c.expected) << c.expected;
}

TEST(QuestRules, TheDailyCycleWrapsAfterTheSeventhSlot) {
    struct Case {
        int slot, next, last;
    };
    // LastDailySlot steps back from the given slot, so slot 1 gives 7.
    const Case cases[] = {{1, 2, 7}, {2, 3, 1}, {6, 7, 5}, {7, 1, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(NextDailySlot(c.slot), c.next) << c.slot;
        EXPECT_EQ(LastDailySlot(c.slot), c.last) << c.slot;
    }
}

} // namespace
} // namespace fm
