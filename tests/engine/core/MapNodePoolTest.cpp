#include "engine/core/MapNodePool.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace fm {
namespace {

using Map = std::map<int, int>;

// Two maps drawing on one pool follow the same steps as two plain maps, and the pool's spare count
// shows every node going out and coming back.
TEST(MapNodePool, MapsKeepTheirEntriesWhileTheNodesGoRound) {
    const struct {
        char op; // '+' adds to the value (putting the key in), '-' takes the key out, 'c' clears the map
        int map, key, amount;
        size_t spareAfter;
    } steps[] = {
        {'+', 0, 5, 1, 2}, {'+', 0, 5, 2, 2}, {'+', 1, 5, 7, 1},
        {'+', 0, 3, 4, 0}, {'+', 1, 9, 1, 0}, // the pool is empty: the map makes its own node
        {'-', 0, 5, 0, 1}, {'+', 1, 2, 6, 0}, {'c', 1, 0, 0, 3},
        {'+', 0, 8, 3, 2}, {'-', 0, 3, 0, 3}, {'c', 0, 0, 0, 4},
    };
    MapNodePool<Map> pool(3);
    Map pooled[2], plain[2];
    for (const auto& s : steps) {
        Map& m = pooled[s.map];
        Map& p = plain[s.map];
        if (s.op == '+') {
            pool.At(m, s.key) += s.amount;
            p[s.key] += s.amount;
        } else if (s.op == '-') {
            pool.Erase(m, m.find(s.key));
            p.erase(s.key);
        } else {
            pool.Clear(m);
            p.clear();
        }
        EXPECT_EQ(pooled[0], plain[0]) << s.op << s.key;
        EXPECT_EQ(pooled[1], plain[1]) << s.op << s.key;
        EXPECT_EQ(pool.spare(), s.spareAfter) << s.op << s.key;
    }
}

TEST(MapNodePool, AnEntryPutInAgainTakesTheNodeOfTheOneTakenOut) {
    MapNodePool<Map> pool(0);
    Map squad, posted;
    pool.At(squad, 1) = 10;
    pool.At(squad, 2) = 20;
    const int* first = &squad.at(1);
    EXPECT_EQ(pool.Erase(squad, squad.find(1)), squad.find(2)) << "the entry after the one taken out";
    int& moved = pool.At(posted, 7);
    EXPECT_EQ(&moved, first);
    EXPECT_EQ(moved, 0) << "a reused node starts from a fresh value";
    EXPECT_EQ(posted, (Map{{7, 0}}));
    EXPECT_EQ(squad, (Map{{2, 20}}));
}

} // namespace
} // namespace fm
