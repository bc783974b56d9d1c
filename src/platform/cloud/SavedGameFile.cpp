#include "platform/cloud/SavedGameFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fm {

namespace {

constexpr std::string_view kHeader = "fablemoor-saved-game 1 played=";

// A decimal number as from_chars reads it, through strtod: from_chars for double is not in every
// standard library (the web build's lacks it). Leading space or "+", hexadecimal digits and infinities
// are refused, and so are digits too small for a double, which strtod would make zero.
std::optional<double> ReadNumber(std::string_view text) {
    if (text.empty() || text.front() == '+' ||
        text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    if (value == 0.0 &&
        copy.substr(0, copy.find_first_of("eE")).find_first_of("123456789") != std::string::npos)
        return std::nullopt;
    return value;
}

} // namespace

std::string SavedGameFile::Encode() const {
    char played[32];
    std::snprintf(played, sizeof played, "%.3f", playedSeconds);
    return std::string(kHeader) + played + "\n" + data;
}

std::optional<SavedGameFile> SavedGameFile::Decode(std::string_view stored) {
    if (stored.size() > kMaxBytes || !stored.starts_with(kHeader)) return std::nullopt;
    const size_t lineEnd = stored.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string_view number = stored.substr(kHeader.size(), lineEnd - kHeader.size());
    SavedGameFile file;
    const std::optional<double> played = ReadNumber(number);
    if (!played || !std::isfinite(*played) || *played < 0.0) return std::nullopt;
    file.playedSeconds = *played;
    file.data = std::string(stored.substr(lineEnd + 1));
    return file;
}

} // namespace fm
