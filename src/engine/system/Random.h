#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace fm {

// The seeded random source. Draws map the raw std::mt19937 output themselves (rather than through the
// standard distributions, whose results differ between standard libraries), so one seed gives the same
// run on every platform.
class Random {
public:
    explicit Random(uint32_t seed = 1);

    void Seed(uint32_t seed);
    // [a, b); a == b returns a; with a > b the result lies in (b, a].
    int Range(int minInclusive, int maxExclusive);
    // [a, b], both ends included; with a > b the result lies in [b, a].
    float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    float value();
    // A point with magnitude at most 1.
    Vector2 insideUnitCircle();

private:
    uint32_t Below(uint32_t bound);
    double UnitInclusive();

    std::mt19937 _engine;
};

} // namespace fm
