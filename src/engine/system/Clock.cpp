/*
 * Gives the current UTC time, either from the system clock or from a fixed point that replaces it
 * once set, and converts time points to and from ISO text. Range checks are done in whole seconds,
 * because the time point's finer ticks cover a much shorter span than a 64-bit count of seconds.
 */
#include "engine/system/Clock.h"

#include <cstdint>
#include <cstdio>

namespace fm {

namespace {

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t digits) {
    // The caller must have checked the length, as the text is read without a bounds test.
    int value = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

using Seconds = std::chrono::seconds;

int64_t EarliestSecond() {
    // Rounded up here and down in LatestSecond, so both limits lie inside what a time point can
    // hold.
    return std::chrono::ceil<Seconds>(Clock::TimePoint::min().time_since_epoch()).count();
}

int64_t LatestSecond() {
    return std::chrono::floor<Seconds>(Clock::TimePoint::max().time_since_epoch()).count();
}

Clock::TimePoint AtSecond(int64_t second) {
    return Clock::TimePoint{std::chrono::duration_cast<Clock::TimePoint::duration>(Seconds{second})};
}

} // namespace

Clock::TimePoint Clock::NowUtc() const {
    return _fixed ? *_fixed : std::chrono::system_clock::now();
}

void Clock::SetFixed(TimePoint t) {
    _fixed = t;
}

// Also stops a running clock: the result is stored as the fixed time, fraction of a second
// included. A refused step leaves the clock as it was.
bool Clock::Advance(std::chrono::seconds s) {
    const TimePoint now = NowUtc();
    const int64_t at = std::chrono::floor<Seconds>(now.time_since_epoch()).count();
    // Compared in whole seconds, where neither side can overflow.
    if (s.count() > LatestSecond() - at || s.count() < EarliestSecond() - at) return false;
    _fixed = now + s;
    return true;
}

bool Clock::fixed() const {
    return _fixed.has_value();
}

Clock::TimePoint Clock::Earliest() {
    return AtSecond(EarliestSecond());
}

Clock::TimePoint Clock::Latest() {
    return AtSecond(LatestSecond());
}

std::optional<Clock::TimePoint> Clock::ParseIsoUtc(std::string_view text) {
    // Each d stands for a digit, checked later by Digits; the other characters must match exactly,
    // so lower-case t or z and time offsets are refused.
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != 'd' && text[i] != shape[i]) return std::nullopt;
    }
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // A leap second written as 60 is refused too.
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    using namespace std::chrono;
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // Catches what the digits alone allow, such as month 13 or 30 February.
    if (!date.ok()) return std::nullopt;
    // Whole seconds since 1970 fit easily for any four-digit year; the time point's finer ticks do not.
    const int64_t at = static_cast<int64_t>(sys_days{date}.time_since_epoch().count()) * 86400 +
                       *hour * 3600 + *minute * 60 + *second;
    if (at < EarliestSecond() || at > LatestSecond()) return std::nullopt;
    return AtSecond(at);
}

std::string Clock::FormatIsoUtc(TimePoint t) {
    using namespace std::chrono;
    // Rounds down before 1970 as well: half a second before the epoch prints as
    // 1969-12-31T23:59:59Z.
    const auto second = floor<seconds>(t);
    const auto day = floor<days>(second);
    const year_month_day date{day};
    const hh_mm_ss time{second - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

} // namespace fm
