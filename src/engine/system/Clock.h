#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace fm {

// The UTC clock the game reads for real-world dates. It follows the system time unless fixed.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint NowUtc() const;
    void SetFixed(TimePoint t);
    // Moves a fixed clock forward; a running clock is first fixed at the current time.
    void Advance(std::chrono::seconds s);
    bool fixed() const;

    // Exactly "YYYY-MM-DDTHH:MM:SSZ" with a real calendar date; nullopt for anything else.
    static std::optional<TimePoint> ParseIsoUtc(std::string_view text);

private:
    std::optional<TimePoint> _fixed;
};

} // namespace fm
