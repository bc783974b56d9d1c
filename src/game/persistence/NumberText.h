#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the save texts write and read them. Reading accepts what the platform's number parsers
// accept: white space around the number and one leading sign; anything else, or a value outside the
// type's range, does not parse.
namespace fm {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The shortest decimal text that reads back as the same float ("1.5", "1", "1e+30").
std::string FormatFloat(float value);

} // namespace fm
