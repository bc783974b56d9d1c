#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fm {

// The stored form of one saved game: a header line with the play time, then the game's data as it is.
//   fablemoor-saved-game 1 played=1234.5\n<data>
// What a storage hands back is not trusted: anything else, or more than kMaxBytes, is refused.
struct SavedGameFile {
    static constexpr size_t kMaxBytes = 1 << 20;

    std::string data;
    double playedSeconds = 0.0;

    std::string Encode() const;
    static std::optional<SavedGameFile> Decode(std::string_view stored);
};

} // namespace fm
