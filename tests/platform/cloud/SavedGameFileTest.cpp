#include "platform/cloud/SavedGameFile.h"

#include <gtest/gtest.h>
#include <ostream>

namespace fm {
namespace {

TEST(SavedGameFileTest, KeepsTheDataByteForByteWithItsPlayTime) {
    const SavedGameFile file{"first:abc,gold:d\ne\0f", 1234.5};
    const auto back = SavedGameFile::Decode(file.Encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data, file.data);
    EXPECT_DOUBLE_EQ(back->playedSeconds, 1234.5);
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
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

} // namespace
} // namespace fm
