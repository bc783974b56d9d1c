#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fm {

// Balance arithmetic stays inside the 32-bit range instead of wrapping or hitting undefined conversions.

inline int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncation toward zero, clamped where the plain conversion would be undefined.
inline int TruncateToInt(double value) {
    if (value >= 2147483648.0) return std::numeric_limits<int>::max();
    if (value <= -2147483649.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int TruncateToInt(float value) {
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace fm
