#pragma once

#include <string>
#include <string_view>

namespace fm {

// The in-memory mask of every masked value. The mask is drawn once per process, on first use, and
// never stored, so masked values are meaningless outside the running process.
class SecureConverter {
public:
    // data XOR the mask; the same call masks and unmasks.
    static int SecureInt(int data);
    // Every UTF-16 unit XOR the mask. The mask is below 2^15, so each unit stays one unit; the result
    // may hold lone surrogates and is only meaningful as input to a second call.
    static std::u16string SecureString(std::u16string_view data);

private:
    static int xorCode();
};

} // namespace fm
