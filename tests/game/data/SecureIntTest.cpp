/*
 * Checks integers and strings that are held in memory XORed with a mask, and the UTF-8 and UTF-16
 * conversions that the string masking relies on. The mask is drawn at run time, so the tests read
 * it through Mask() and compute the expected bits from it instead of fixing them. Since XOR undoes
 * itself, the same call both masks and unmasks.
 */
#include "game/data/SecureInt.h"

#include <bit>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "game/data/SecureConverter.h"
#include "game/data/SoldierData.h"
#include "game/data/Utf16.h"

namespace fm {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Zero XORed with the mask is the mask itself, so masking 0 reveals it.
int Mask() {
    return SecureConverter::SecureInt(0);
}
// Reads the raw bits without the unmasking conversion to int. bit_cast compiles only while
// SecureInt has the size of an int and is trivially copyable, so a further data member would break
// it.
int StoredBits(const SecureInt& value) {
    return std::bit_cast<int>(value);
}

TEST(SecureConverter, MaskIsTheSumOfThreeDrawsBelowTenThousand) {
    EXPECT_GE(Mask(), 0);
    EXPECT_LE(Mask(), 3 * 9999);
    EXPECT_EQ(Mask(), SecureConverter::SecureInt(0)) << "the mask is drawn once per process";
}

TEST(SecureInt, RoundTripsAndKeepsOnlyMaskedBits) {
    for (int value : {0, 1, -1, 50, 99999999, kMax, kMin, -123456789}) {
        SCOPED_TRACE(value);
        SecureInt masked = value;
        EXPECT_EQ(static_cast<int>(masked), value);
        EXPECT_EQ(StoredBits(masked), value ^ Mask());
        EXPECT_NE(StoredBits(masked), value);

        SecureInt assigned;
        assigned = value;
        EXPECT_EQ(static_cast<int>(assigned), value);
        const SecureInt copy = assigned;
        EXPECT_EQ(static_cast<int>(copy), value);
    }
}

// Storage filled with plain zeros would read back as the mask, so a new field has to hold the
// masked form of 0.
TEST(SecureInt, NewFieldsReadZero) {
    const Protocol::SoldierData sd;
    for (const SecureInt* field :
         {&sd.index, &sd.level, &sd.damage, &sd.count, &sd.hp, &sd.atkSpd, &sd.stack, &sd.maxStack}) {
        EXPECT_EQ(static_cast<int>(*field), 0);
    }
}

TEST(SecureInt, ArithmeticSaturatesAtTheIntRange) {
    // kMax - 10 plus 10 lands exactly on the limit, and plus 11 goes one past it; both must give
    // kMax.
    const struct {
        int start;
        int add;
        int expected;
    } adds[] = {
        {5, 7, 12},         {kMax - 10, 10, kMax}, {kMax - 10, 11, kMax},
        {kMax, kMax, kMax}, {kMin, -1, kMin},      {-5, 3, -2},
    };
    for (const auto& c : adds) {
        SecureInt value = c.start;
        value += c.add;
        EXPECT_EQ(static_cast<int>(value), c.expected) << c.start << " + " << c.add;
    }

    // kMin + 1 less 2 would fall one below the range. Subtracting -1 from kMax is an addition, so
    // subtraction needs the upper limit as well.
    SecureInt low = kMin + 1;
    low -= 2;
    EXPECT_EQ(static_cast<int>(low), kMin);
    SecureInt high = kMax;
    high -= -1;
    EXPECT_EQ(static_cast<int>(high), kMax);
    ++high;
    EXPECT_EQ(static_cast<int>(high), kMax);
    SecureInt counter = 0;
    ++counter;
    ++counter;
    --counter;
    EXPECT_EQ(static_cast<int>(counter), 1);
}

TEST(SecureString, MasksEveryUtf16UnitAndRoundTrips) {
    // Korean, ASCII and a character outside the basic plane (two UTF-16 units).
    const std::string text = "골드 x4 \U0001F600!";
    const std::u16string units = Utf8ToUtf16(text);
    ASSERT_EQ(units, u"골드 x4 \U0001F600!");
    // Two Korean letters, two spaces, "x4", a surrogate pair and "!" make 2 + 2 + 2 + 2 + 1 = 9
    // units.
    ASSERT_EQ(units.size(), 9u);

    const std::u16string masked = SecureConverter::SecureString(units);
    ASSERT_EQ(masked.size(), units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The XOR is computed as an int, so it is cut back to 16 bits for the comparison.
        EXPECT_EQ(masked[i], static_cast<char16_t>(units[i] ^ Mask())) << i;
    }
    EXPECT_NE(masked, units);
    EXPECT_EQ(Utf16ToUtf8(SecureConverter::SecureString(masked)), text);
    EXPECT_EQ(SecureConverter::SecureString(u""), u"");
}

TEST(Utf16, ConvertsBothWays) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"Reard x4", u"Reard x4"},
        {"\xEC\x83\x81    \xEC\xA0\x90", u"\uC0C1    \uC810"},
        {"\xE2\x80\x8B", u"\u200B"},
        {"\xC2\xA9", u"\u00A9"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16, ReplacesMalformedInput) {
    // A cut-off but so far valid sequence such as E0 A4 gives one replacement character. In ED A0
    // 80 the second byte can't follow the first, so each of the three bytes is replaced
    // separately.
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"a\x80z", u"a\uFFFDz"},                           // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xE0\xA4", u"\uFFFD"},                           // truncated sequence
        {"\xE0\xA4x", u"\uFFFDx"},                         // the breaking byte starts the next character
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz");
    // Both halves of a pair in the wrong order are two lone surrogates, not one character.
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
} // namespace fm
