#include "game/data/SecureConverter.h"

#include <random>

namespace fm {

int SecureConverter::SecureInt(int data) {
    return data ^ xorCode();
}

std::u16string SecureConverter::SecureString(std::u16string_view data) {
    std::u16string result;
    result.reserve(data.size());
    for (char16_t unit : data) {
        result.push_back(static_cast<char16_t>(unit ^ xorCode()));
    }
    return result;
}

int SecureConverter::xorCode() {
    // The sum of three draws from [0, 10000). The mask only hides values in memory and never reaches
    // a save or a screen, so it comes from the system's entropy rather than the game's seeded source.
    static const int code = [] {
        std::random_device device;
        std::mt19937 engine(device());
        std::uniform_int_distribution<int> draw(0, 9999);
        int sum = 0;
        for (int i = 0; i < 3; ++i) {
            sum += draw(engine);
        }
        return sum;
    }();
    return code;
}

} // namespace fm
