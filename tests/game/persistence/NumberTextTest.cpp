/*
 * Checks FormatFloat and ParseFloat by running the same input through a standard-library oracle
 * and comparing the outcome. OracleFormat gives the expected text, OracleParse the expected value
 * or rejection, and ExpectSameFloat compares two parse results by their bits. Both tests first go
 * through a hand-picked table of edge cases, then through random bit patterns from a fixed seed,
 * so a failure repeats on the next run.
 */
#include "game/persistence/NumberText.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

// The float texts are written without the standard library's float to_chars/from_chars (the web build
// lacks them); the native library's results are the oracle, character for character.
namespace fm {
namespace {

// to_chars with no format or precision gives the shortest text that reads back as the same float.
// It writes no terminating zero, so the string is built from the returned end pointer.
std::string OracleFormat(float value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// What ParseFloat must give: from_chars after the same trimming and the one leading "+".
std::optional<float> OracleParse(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    // Blank input has no first non-space character and becomes an empty view, which from_chars
    // then rejects.
    text = first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // from_chars takes a leading "-" but no "+", so one "+" is removed here. "+-1" keeps its sign
    // and is refused, where stripping it would turn it into a valid "-1". A lone "+" is also left
    // to fail.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    float value = 0.0f;
    const auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Stopping early counts as failure: for "1 2" from_chars succeeds with 1 but leaves " 2"
    // unread, so the answer is nullopt. Out-of-range input such as "1e39" fails through ec.
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

void ExpectSameFloat(std::optional<float> got, std::optional<float> want, std::string_view text) {
    ASSERT_EQ(got.has_value(), want.has_value()) << '"' << text << '"';
    // Both sides agree on has_value by now, so the dereferences below are reached only when both
    // hold a value.
    if (!got) return;
    if (std::isnan(*want)) {
        EXPECT_TRUE(std::isnan(*got)) << '"' << text << '"';
    } else {
        // Comparing bits tells -0 from 0, which == would not. NaN is handled apart because it
        // never equals itself and its payload bits may differ.
        EXPECT_EQ(std::bit_cast<uint32_t>(*got), std::bit_cast<uint32_t>(*want)) << '"' << text << '"';
    }
}

TEST(NumberTextTest, FormatFloatMatchesShortestToChars) {
    using limits = std::numeric_limits<float>;
    // Many entries sit where the notation changes: the shorter text wins and fixed wins a tie.
    // 0.001 ties with 1e-03 at five characters and stays fixed, while 1e-4f becomes 1e-04 because
    // 0.0001 is longer.
    const float table[] = {0.0f,
                           -0.0f,
                           1.0f,
                           -1.5f,
                           0.1f,
                           100.0f,
                           1e6f,
                           1e7f,
                           123456789.0f,
                           1e16f,
                           1e30f,
                           3e-5f,
                           1e-4f,
                           0.001f,
                           1.25e-3f,
                           0.3f,
                           2.0f / 3.0f,
                           limits::max(),
                           limits::lowest(),
                           limits::min(),
                           limits::denorm_min(),
                           limits::epsilon(),
                           limits::infinity(),
                           -limits::infinity(),
                           limits::quiet_NaN(),
                           3e-44f,
                           12345.678f,
                           1234567.0f,
                           9999999.0f,
                           10000000.0f,
                           99999990.0f,
                           0.000123f};
    for (float value : table)
        EXPECT_EQ(FormatFloat(value), OracleFormat(value)) << value;

    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Reinterpreting 32 random bits reaches subnormals and both signs across the whole
        // exponent range, which drawing from a numeric interval would hardly do.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isnan(value)) continue;
        // The bits are printed on failure because streaming a float rounds it to six digits and
        // could hide which value failed.
        ASSERT_EQ(FormatFloat(value), OracleFormat(value)) << std::bit_cast<uint32_t>(value);
    }
}

TEST(NumberTextTest, ParseFloatMatchesFromChars) {
    // Range limits are included: 3.4028235e38 is the largest float, while 3.4028236e38 lies past
    // the rounding midpoint and overflows. 1e-45 rounds to the smallest subnormal, 7e-46 falls
    // just under half of it, and "0e-50" is a true zero despite its exponent.
    const char* table[] = {"1",
                           "-1",
                           "+1",
                           "+-1",
                           "-+1",
                           " 2.5 ",
                           "\t-0.5\n",
                           ".5",
                           "5.",
                           "-.5e-3",
                           "1e5",
                           "1E+5",
                           "1e",
                           "1e+",
                           "e5",
                           ".",
                           "",
                           " ",
                           "+",
                           "-",
                           "+ 1",
                           "1 2",
                           "1,5",
                           "0x10",
                           "0X1p3",
                           "inf",
                           "-inf",
                           "+inf",
                           "infinity",
                           "INF",
                           "nan",
                           "-nan",
                           "nan(123)",
                           "in",
                           "1e39",
                           "-1e39",
                           "3.4028235e38",
                           "3.4028236e38",
                           "1e-40",
                           "1e-45",
                           "7e-46",
                           "1e-50",
                           "0e-50",
                           "0.0000",
                           "-0",
                           "00012",
                           "1.0000000000000000000001",
                           "123456789012345678901234567890",
                           "1e-38"};
    for (const char* text : table)
        ExpectSameFloat(ParseFloat(text), OracleParse(text), text);

    // Every formatted float reads back as itself.
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isnan(value)) continue;
        const std::string text = FormatFloat(value);
        ExpectSameFloat(ParseFloat(text), OracleParse(text), text);
        // Agreement with the oracle shows only that both parsers read the text alike; this
        // compares with the original value, so digits lost in formatting are caught too.
        ASSERT_EQ(std::bit_cast<uint32_t>(*ParseFloat(text)), std::bit_cast<uint32_t>(value)) << text;
    }
}

} // namespace
} // namespace fm
