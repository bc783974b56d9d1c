#include "platform/cloud/SavedGameFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace fm {

namespace {

constexpr std::string_view kHeader = "fablemoor-saved-game 1 played=";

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
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), file.playedSeconds);
    if (ec != std::errc{} || end != number.data() + number.size() || !std::isfinite(file.playedSeconds) ||
        file.playedSeconds < 0.0)
        return std::nullopt;
    file.data = std::string(stored.substr(lineEnd + 1));
    return file;
}

} // namespace fm
