/*
 * Adds and subtracts on the unmasked value in 64 bits, clamps the result, then masks it again by
 * assignment.
 */
#include "game/data/SecureInt.h"

#include <cstdint>

#include "game/data/IntRange.h"

namespace fm {

SecureInt& SecureInt::operator+=(int amount) {
    return *this = Saturate(std::int64_t{static_cast<int>(*this)} + amount);
}

SecureInt& SecureInt::operator-=(int amount) {
    return *this = Saturate(std::int64_t{static_cast<int>(*this)} - amount);
}

} // namespace fm
