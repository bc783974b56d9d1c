#include "engine/core/PoolPlaces.h"

#include <gtest/gtest.h>
#include <vector>

namespace fm {
namespace {

std::vector<size_t> Walk(const PoolPlaces& places, size_t stopAfter = 1000) {
    std::vector<size_t> seen;
    places.ForEachTaken([&](size_t place) {
        seen.push_back(place);
        return seen.size() < stopAfter;
    });
    return seen;
}

// Places on both sides of each word's edge come back in ascending order, each once.
TEST(PoolPlaces, WalksTheTakenPlacesInOrderAcrossWords) {
    PoolPlaces places;
    places.Resize(200);
    for (size_t place : {199u, 64u, 0u, 63u, 127u, 128u, 5u})
        places.Take(place);
    places.Take(64); // twice is once
    EXPECT_EQ(Walk(places), (std::vector<size_t>{0, 5, 63, 64, 127, 128, 199}));
    EXPECT_EQ(Walk(places, 3), (std::vector<size_t>{0, 5, 63})) << "the walk stops when told";

    places.Release(63);
    places.Release(199);
    places.Release(6); // never taken
    EXPECT_EQ(Walk(places), (std::vector<size_t>{0, 5, 64, 127, 128}));
    EXPECT_TRUE(places.Taken(128));
    EXPECT_FALSE(places.Taken(63));
    EXPECT_FALSE(places.Taken(500)) << "beyond the pool nothing is taken";

    places.Resize(200);
    EXPECT_TRUE(Walk(places).empty()) << "a fresh size starts empty";
}

} // namespace
} // namespace fm
