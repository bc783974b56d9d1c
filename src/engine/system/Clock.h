#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace fm {

// The UTC clock the game reads for real-world dates. It follows the system time unless fixed. A time
// point holds only a limited span of years (about 1677 to 2262 here); the clock never leaves it.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint NowUtc() const;
    void SetFixed(TimePoint t);
    // Moves a fixed clock forward; a running clock is first fixed at the current time. A move that would
    // leave the span the clock holds is refused: it returns false and the clock stays where it was.
    bool Advance(std::chrono::seconds s);
    bool fixed() const;

    // The first and last whole seconds the clock holds.
    static TimePoint Earliest();
    static TimePoint Latest();

    // Exactly "YYYY-MM-DDTHH:MM:SSZ" with a real calendar date inside the span the clock holds; nullopt
    // for anything else.
    static std::optional<TimePoint> ParseIsoUtc(std::string_view text);
    // The same form, to the whole second (rounded down).
    static std::string FormatIsoUtc(TimePoint t);

private:
    std::optional<TimePoint> _fixed;
};

} // namespace fm
