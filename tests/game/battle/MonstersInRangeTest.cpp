/*
 * Checks a set of monsters that is indexed by pool slot but ordered by monster number: Earliest
 * gives the slot with the lowest number, SlotOf turns a number back into its slot, and both give
 * -1 when there is nothing to find. Put, Drop and Clear must keep the lookups and the size in
 * agreement.
 */
#include "game/battle/MonstersInRange.h"

#include <gtest/gtest.h>
#include <vector>

namespace fm {
namespace {

// Places on both sides of a word of the set, and its ends.
TEST(MonstersInRange, TheEarliestIsTheLowestNumberWhereverItsPlace) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> put; // slot, monster number
        int earliest;                         // slot
    };
    // In the case across a word, slot 64 wins with number 6 although slots 0 and 63 come before
    // it.
    const Case cases[] = {
        {"one", {{5, 40}}, 5},
        {"later place, earlier number", {{3, 90}, {200, 12}, {64, 50}}, 200},
        {"across a word", {{63, 7}, {64, 6}, {0, 8}}, 64},
        {"the last place", {{MonstersInRange::kSlots - 1, 1}, {1, 2}}, MonstersInRange::kSlots - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonstersInRange range;
        for (auto [slot, number] : c.put)
            range.Put(slot, {number, nullptr, nullptr});
        EXPECT_EQ(range.size(), c.put.size());
        EXPECT_EQ(range.Earliest(), c.earliest);
        for (auto [slot, number] : c.put)
            EXPECT_EQ(range.SlotOf(number), slot);
    }
}

TEST(MonstersInRange, APlaceHoldsOneEntryAndPlacesOutsideThePoolHoldNone) {
    MonstersInRange range;
    range.Put(70, {1, nullptr, nullptr});
    range.Put(70, {2, nullptr, nullptr}); // the same monster under its next number
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range.At(70)->monsterNo, 2);
    // The replaced number must be gone too, or a lookup by it would lead to the slot's new
    // monster.
    EXPECT_EQ(range.SlotOf(1), -1);

    // Valid slots run from 0 to kSlots - 1, so these two are the nearest outside.
    for (int outside : {-1, MonstersInRange::kSlots}) {
        range.Put(outside, {9, nullptr, nullptr});
        EXPECT_EQ(range.At(outside), nullptr);
        range.Drop(outside);
    }
    EXPECT_EQ(range.size(), 1u);

    range.Drop(71); // never held
    range.Drop(70);
    range.Drop(70);
    EXPECT_TRUE(range.empty());
    EXPECT_EQ(range.At(70), nullptr);
    EXPECT_EQ(range.Earliest(), -1);

    range.Put(3, {4, nullptr, nullptr});
    range.Clear();
    EXPECT_TRUE(range.empty());
    EXPECT_EQ(range.At(3), nullptr);
}

} // namespace
} // namespace fm
