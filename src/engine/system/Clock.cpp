#include "engine/system/Clock.h"

namespace fm {

namespace {

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t digits) {
    int value = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

Clock::TimePoint Clock::NowUtc() const {
    return _fixed ? *_fixed : std::chrono::system_clock::now();
}

void Clock::SetFixed(TimePoint t) {
    _fixed = t;
}

void Clock::Advance(std::chrono::seconds s) {
    _fixed = NowUtc() + s;
}

bool Clock::fixed() const {
    return _fixed.has_value();
}

std::optional<Clock::TimePoint> Clock::ParseIsoUtc(std::string_view text) {
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != 'd' && text[i] != shape[i]) return std::nullopt;
    }
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    using namespace std::chrono;
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok()) return std::nullopt;
    // The clock's ticks reach about 292 years either side of 1970; a day beyond them is no time it can hold.
    const sys_days dayPoint{date};
    if (dayPoint >= floor<days>(TimePoint::max()) || dayPoint <= ceil<days>(TimePoint::min()))
        return std::nullopt;
    return dayPoint + hours{*hour} + minutes{*minute} + seconds{*second};
}

} // namespace fm
