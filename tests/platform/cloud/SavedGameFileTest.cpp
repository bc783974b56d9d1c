/*
 * Checks the text form of a saved game: a header line with a version and the play time, then the
 * data. One test sends a game through Encode and Decode, one compares Decode's number reading with
 * a reference parser, and the parameterized one feeds it texts it has to refuse.
 */
#include "platform/cloud/SavedGameFile.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace fm {
namespace {

TEST(SavedGameFileTest, KeepsTheDataByteForByteWithItsPlayTime) {
    // The data has a line break of its own, so only the first one may end the header.
    const SavedGameFile file{"first:abc,gold:d\ne\0f", 1234.5};
    const auto back = SavedGameFile::Decode(file.Encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data, file.data);
    EXPECT_DOUBLE_EQ(back->playedSeconds, 1234.5);
}

// The play time is read without from_chars for double (the web build's library lacks it); the native
// from_chars is the oracle for which texts pass and what they read as.
TEST(SavedGameFileTest, ReadsThePlayTimeAsFromCharsWould) {
    const char* numbers[] = {"0",  "12.500", "1e3",   "1E+3",   "2.5e-1",   ".5",    "5.",  "-0",  "-1",
                             "+1", " 1",     "1 ",    "0x10",   "inf",      "nan",   "1e",  "1e+", "e1",
                             ".",  "",       "1e400", "1e-400", "4.9e-324", "1.5.2", "--1", "1-2"};
    for (const char* number : numbers) {
        const std::string text(number);
        double oracle = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), oracle);
        // "1 " and "0x10" fail because parsing stops before the end, "inf" because it is not
        // finite, "-1" because it is negative; "-0" passes, since -0.0 >= 0.0 holds.
        const bool valid =
            ec == std::errc{} && end == text.data() + text.size() && std::isfinite(oracle) && oracle >= 0.0;
        const auto file = SavedGameFile::Decode("fablemoor-saved-game 1 played=" + text + "\ndata");
        ASSERT_EQ(file.has_value(), valid) << '"' << text << '"';
        if (file) {
            // Exact equality, so a reading that is off by one rounding step fails.
            EXPECT_EQ(file->playedSeconds, oracle) << '"' << text << '"';
        }
    }
}

struct Refused {
    const char* what;
    std::string stored;
};

void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.what;
}

class SavedGameFileRefusal : public ::testing::TestWithParam<Refused> {};

// What a server hands back is not trusted: anything but a whole saved game of ours is refused.
TEST_P(SavedGameFileRefusal, RefusesWhatIsNoSavedGameOfOurs) {
    EXPECT_FALSE(SavedGameFile::Decode(GetParam().stored));
}

// The "too large" text is kMaxBytes of data plus a valid 32-byte header.
INSTANTIATE_TEST_SUITE_P(
    Stored, SavedGameFileRefusal,
    ::testing::Values(Refused{"empty", ""}, Refused{"an html page", "<html><body>Welcome</body></html>"},
                      Refused{"header cut off", "fablemoor-saved-game 1 played=12"},
                      Refused{"no number", "fablemoor-saved-game 1 played=\nx"},
                      Refused{"not a number", "fablemoor-saved-game 1 played=soon\nx"},
                      Refused{"negative play time", "fablemoor-saved-game 1 played=-5\nx"},
                      Refused{"another version", "fablemoor-saved-game 2 played=5\nx"},
                      Refused{"too large", "fablemoor-saved-game 1 played=5\n" +
                                               std::string(SavedGameFile::kMaxBytes, 'x')}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest allows only letters, digits and underscores here, and names must stay
        // distinct: "header cut off" becomes "header_cut_off".
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

} // namespace
} // namespace fm
