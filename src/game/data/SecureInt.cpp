#include "game/data/SecureInt.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fm {
namespace {

int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

SecureInt& SecureInt::operator+=(int amount) {
    return *this = Saturate(std::int64_t{static_cast<int>(*this)} + amount);
}

SecureInt& SecureInt::operator-=(int amount) {
    return *this = Saturate(std::int64_t{static_cast<int>(*this)} - amount);
}

} // namespace fm
