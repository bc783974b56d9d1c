#include "game/persistence/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace fm {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class T> std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a leading "-" but no "+"; "+-1" must still fail.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

// Floats go through the C library rather than the float overloads of from_chars/to_chars, which not
// every standard library has (the web build's does not); the results are those of from_chars with
// chars_format::general and of the shortest to_chars, character for character.
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    // strtof would also take leading space and hexadecimal digits; from_chars takes neither.
    if (text.empty() || text.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    // Out of range both ways: a finite text that became infinite, or non-zero digits that became zero.
    const bool named = copy.find_first_of("iInN") != std::string::npos;
    if (std::isinf(value) && !named) {
        return std::nullopt;
    }
    const size_t exponent = copy.find_first_of("eE");
    if (value == 0.0f && copy.substr(0, exponent).find_first_of("123456789") != std::string::npos) {
        return std::nullopt;
    }
    return value;
}

// Each notation with the fewest digits that read back as the same float, as printf writes it (printf
// rounds correctly); the shorter of the two wins, plain notation on a tie.
std::string FormatFloat(float value) {
    if (std::isnan(value) || std::isinf(value)) {
        return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
    }
    const auto shortest = [value](const char* format, int most) {
        char text[128];
        for (int precision = 0; precision < most; ++precision) {
            std::snprintf(text, sizeof text, format, precision, static_cast<double>(value));
            if (std::strtof(text, nullptr) == value) {
                break;
            }
        }
        return std::string(text);
    };
    const std::string scientific = shortest("%.*e", 9);
    const std::string fixed = shortest("%.*f", 60);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

} // namespace fm
