#pragma once

#include <string>
#include <string_view>

namespace fm {

// UTF-8 text to UTF-16 units. Each malformed byte sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// UTF-16 units to UTF-8 text. A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace fm
