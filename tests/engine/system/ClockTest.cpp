#include "engine/system/Clock.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

using namespace std::chrono;

TEST(Clock, FollowsSystemTimeUntilFixed) {
    Clock clock;
    EXPECT_FALSE(clock.fixed());
    EXPECT_LT(abs(clock.NowUtc() - system_clock::now()), seconds(5));

    const Clock::TimePoint t = sys_days{2026y / December / 23} + 10h;
    clock.SetFixed(t);
    EXPECT_TRUE(clock.fixed());
    EXPECT_EQ(clock.NowUtc(), t);
    clock.Advance(seconds(90));
    EXPECT_EQ(clock.NowUtc(), t + 90s);
    clock.Advance(days(1));
    EXPECT_EQ(clock.NowUtc(), t + 90s + days(1));
}

TEST(Clock, AdvancingARunningClockFixesIt) {
    Clock clock;
    const auto before = system_clock::now();
    clock.Advance(hours(25));
    ASSERT_TRUE(clock.fixed());
    const auto now = clock.NowUtc();
    EXPECT_GE(now, before + 25h);
    EXPECT_LT(now, before + 25h + 5s);
    EXPECT_EQ(clock.NowUtc(), now);
}

TEST(Clock, ParsesIsoUtc) {
    const struct {
        const char* text;
        Clock::TimePoint expected;
    } cases[] = {
        {"2026-12-23T10:00:00Z", sys_days{2026y / December / 23} + 10h},
        {"1970-01-01T00:00:00Z", Clock::TimePoint{}},
        {"2024-02-29T23:59:59Z", sys_days{2024y / February / 29} + 23h + 59min + 59s},
        {"2000-02-29T12:34:56Z", sys_days{2000y / February / 29} + 12h + 34min + 56s},
        {"2026-12-31T23:59:59Z", sys_days{2027y / January / 1} - 1s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clock::ParseIsoUtc(c.text), c.expected) << c.text;
}

TEST(Clock, RejectsMalformedIsoUtc) {
    const char* cases[] = {
        "",
        "2026-12-23",
        "2026-12-23T10:00:00",
        "2026-12-23T10:00:00z",
        "2026-12-23 10:00:00Z",
        "2026-12-23T10:00:00+00:00",
        "2026-12-23T10:00:00.5Z",
        "2026-12-23T10:00:00Z ",
        " 2026-12-23T10:00:00Z",
        "2026-1-23T10:00:00Z",
        "+026-12-23T10:00:00Z",
        "2026-12-2aT10:00:00Z",
        "2026-00-10T10:00:00Z",
        "2026-13-01T10:00:00Z",
        "2026-12-00T10:00:00Z",
        "2026-04-31T10:00:00Z",
        "2026-02-29T10:00:00Z",
        "1900-02-29T10:00:00Z",
        "2026-12-23T24:00:00Z",
        "2026-12-23T10:60:00Z",
        "2026-12-23T10:00:60Z",
        "2821-01-31T12:00:00Z", // past the last time the clock's nanosecond ticks can hold (2262)
        "1000-01-01T00:00:00Z", // before the first (1677)
    };
    for (const char* text : cases)
        EXPECT_EQ(Clock::ParseIsoUtc(text), std::nullopt) << text;
}

} // namespace
} // namespace fm
