#pragma once

#include "game/data/SecureConverter.h"

namespace fm {

// A masked int property: reads and writes like an int while the object's bits hold the value
// XOR-masked by SecureConverter. A new one reads 0. Copies carry the masked bits as they are.
class SecureInt {
public:
    SecureInt() : SecureInt(0) {}
    SecureInt(int value) : _value(SecureConverter::SecureInt(value)) {}

    SecureInt& operator=(int value) {
        _value = SecureConverter::SecureInt(value);
        return *this;
    }
    operator int() const { return SecureConverter::SecureInt(_value); }

    // Arithmetic saturates at the int range instead of wrapping: a balance pushed past the maximum
    // stays at the maximum rather than turning negative.
    SecureInt& operator+=(int amount);
    SecureInt& operator-=(int amount);
    SecureInt& operator++() { return *this += 1; }
    SecureInt& operator--() { return *this -= 1; }

private:
    int _value;
};

} // namespace fm
