#include "engine/system/Random.h"

#include <algorithm>
#include <cmath>

namespace fm {

Random::Random(uint32_t seed) : _engine(seed) {}

void Random::Seed(uint32_t seed) {
    _engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    const int64_t a = minInclusive, b = maxExclusive;
    const auto span = static_cast<uint32_t>(a < b ? b - a : a - b);
    const int64_t k = Below(span);
    // Reversed bounds count down from the first one, so the result lies in (b, a].
    return static_cast<int>(a < b ? a + k : a - k);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double a = minInclusive, b = maxInclusive;
    const double v = a + (b - a) * UnitInclusive();
    // Rounding must not step outside the bounds, whichever order they come in.
    return std::clamp(static_cast<float>(v), std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

float Random::value() {
    return static_cast<float>(UnitInclusive());
}

Vector2 Random::insideUnitCircle() {
    // Rejection from the enclosing square keeps the points uniform over the disc.
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

// Uniform in [0, bound) for bound > 0 (Lemire's multiply-and-reject, no modulo bias).
uint32_t Random::Below(uint32_t bound) {
    uint64_t m = uint64_t{_engine()} * bound;
    auto low = static_cast<uint32_t>(m);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = uint64_t{_engine()} * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

double Random::UnitInclusive() {
    return static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max());
}

} // namespace fm
