/*
 * Checks a Clock that follows the system time until SetFixed or Advance pins it, and its
 * conversion to and from ISO UTC text. Once fixed, the time moves only through further calls, so
 * later readings can be compared exactly; readings of a running clock get a few seconds of slack.
 * The table tests probe both ends of the span that the time point can hold.
 */
#include "engine/system/Clock.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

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
    // Advances add up: the day comes on top of the earlier 90 seconds.
    EXPECT_EQ(clock.NowUtc(), t + 90s + days(1));
}

TEST(Clock, AdvancingARunningClockFixesIt) {
    Clock clock;
    // Read before Advance, so it is a lower bound for the pinned time; the extra 5 seconds below
    // allow for a slow run.
    const auto before = system_clock::now();
    clock.Advance(hours(25));
    ASSERT_TRUE(clock.fixed());
    const auto now = clock.NowUtc();
    EXPECT_GE(now, before + 25h);
    EXPECT_LT(now, before + 25h + 5s);
    // A second reading equal to the first shows that the clock has stopped.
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
    // The parser returns an optional, and an empty one equals no time point, so a refused text
    // fails here too.
    for (const auto& c : cases)
        EXPECT_EQ(Clock::ParseIsoUtc(c.text), c.expected) << c.text;
}

TEST(Clock, RejectsMalformedIsoUtc) {
    const char* cases[] = {
        "", "2026-12-23", "2026-12-23T10:00:00", "2026-12-23T10:00:00z", "2026-12-23 10:00:00Z",
        "2026-12-23T10:00:00+00:00", "2026-12-23T10:00:00.5Z", "2026-12-23T10:00:00Z ",
        " 2026-12-23T10:00:00Z", "2026-1-23T10:00:00Z", "+026-12-23T10:00:00Z", "2026-12-2aT10:00:00Z",
        "2026-00-10T10:00:00Z", "2026-13-01T10:00:00Z", "2026-12-00T10:00:00Z", "2026-04-31T10:00:00Z",
        "2026-02-29T10:00:00Z", "1900-02-29T10:00:00Z", "2026-12-23T24:00:00Z", "2026-12-23T10:60:00Z",
        "2026-12-23T10:00:60Z",
        // Real dates the clock cannot hold.
        "1296-01-01T00:00:00Z", "0000-01-01T00:00:00Z", "1677-09-21T00:12:43Z", "2262-04-11T23:47:17Z",
        "9999-12-31T23:59:59Z",
        "2821-01-31T12:00:00Z", // past the last time the clock's nanosecond ticks can hold (2262)
        "1000-01-01T00:00:00Z", // before the first (1677)
    };
    // For the far years a plain conversion would wrap: 2^64 nanoseconds are about 584.5 years, so
    // 2821 would come out as a believable date in 2236.
    for (const char* text : cases)
        EXPECT_EQ(Clock::ParseIsoUtc(text), std::nullopt) << text;
}

TEST(Clock, HoldsTheWholeSecondsOfItsSpanAndWritesThemBack) {
    const struct {
        const char* text;
        Clock::TimePoint expected;
    } cases[] = {
        {"1677-09-21T00:12:44Z", Clock::Earliest()},
        {"2262-04-11T23:47:16Z", Clock::Latest()},
        {"1970-01-01T00:00:00Z", Clock::TimePoint{}},
        {"2026-12-24T10:00:00Z", sys_days{2026y / December / 24} + 10h},
        {"1969-12-31T23:59:59Z", Clock::TimePoint{} - 1s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::ParseIsoUtc(c.text), c.expected) << c.text;
        EXPECT_EQ(Clock::FormatIsoUtc(c.expected), c.text);
    }
    // The fraction is dropped, not rounded: 5.6 seconds are written as 05.
    EXPECT_EQ(Clock::FormatIsoUtc(sys_days{2026y / May / 2} + 3h + 4min + 5s + 600ms),
              "2026-05-02T03:04:05Z");
}

// A move past either end of the span would overflow the time point; it is refused and changes nothing.
TEST(Clock, RefusesToMovePastWhatItHolds) {
    // This is about 1.8e9 seconds after 1970 and the span ends near 9.22e9 on either side, so
    // adding 9e9 is refused while subtracting it fits.
    const Clock::TimePoint start = sys_days{2026y / December / 24} + 10h;
    const struct {
        Clock::TimePoint from;
        int64_t seconds;
        bool moves;
    } cases[] = {
        {start, 86400, true},
        {start, 9'000'000'000, false},
        {start, std::numeric_limits<int64_t>::max(), false},
        {start, -9'000'000'000, true}, // back to 1741
        {start, -12'000'000'000, false},
        {start, std::numeric_limits<int64_t>::min(), false},
        {Clock::Latest() - 10s, 10, true},
        {Clock::Latest() - 10s, 11, false},
        {Clock::Earliest() + 10s, -10, true},
    };
    for (const auto& c : cases) {
        Clock clock;
        clock.SetFixed(c.from);
        EXPECT_EQ(clock.Advance(seconds(c.seconds)), c.moves) << c.seconds;
        // The sum is formed only for moves that fit, since in the refused rows it could itself
        // overflow.
        EXPECT_EQ(clock.NowUtc(), c.moves ? c.from + seconds(c.seconds) : c.from) << c.seconds;
    }
}

} // namespace
} // namespace fm
