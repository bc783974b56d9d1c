/*
 * Checks which cloud URLs and config files are accepted and what a refusal says. URL cases go
 * straight to CheckUrl, file cases write a cloud.conf with a chosen mode into a temporary folder
 * and read it back, and the last case asks for services directly. A refusal shows as a missing
 * result plus an error text.
 */
#include "platform/cloud/CloudSettings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

#include "engine/scene/GameServices.h"
#include "engine/system/TempDir.h"

namespace fm {
namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

void PrintTo(const UrlCase& c, std::ostream* out) {
    *out << c.url;
}

class CloudUrlPolicy : public ::testing::TestWithParam<UrlCase> {};

// HTTPS anywhere; plain HTTP only to this machine, where nobody can listen in.
TEST_P(CloudUrlPolicy, AllowsPlainHttpOnlyToThisMachine) {
    // An empty answer from CheckUrl means the URL is accepted.
    EXPECT_EQ(CloudSettings::CheckUrl(GetParam().url).empty(), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Urls, CloudUrlPolicy,
                         ::testing::Values(UrlCase{"https://dav.example.org/fablemoor/", true},
                                           UrlCase{"http://127.0.0.1:8080/dav/", true},
                                           UrlCase{"http://127.0.0.2/dav/", true},
                                           UrlCase{"http://localhost/dav/", true},
                                           UrlCase{"http://[::1]:81/", true},
                                           UrlCase{"http://dav.example.org/fablemoor/", false},
                                           UrlCase{"http://192.168.1.5/dav/", false},
                                           UrlCase{"http://127.0.0.1.example.org/", false},
                                           UrlCase{"/home/player/Sync/fablemoor", true},
                                           UrlCase{"file:///home/player/Sync", true}));

class CloudConfigFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text, mode_t mode) {
        const auto file = dir.path() / "cloud.conf";
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the file is read.
        std::ofstream(file) << text;
        ::chmod(file.c_str(), mode);
        return file;
    }
    test::TempDir dir;
};

TEST_F(CloudConfigFileTest, ReadsTheSettingsOfAFileThatIsThePlayersAlone) {
    // Spaces around a value go but inner ones stay, so the password reads as "s3 cret".
    const auto loaded = CloudSettings::ReadConfigFile(
        Write("# my server\nurl = https://dav.example.org/fm/\nuser=ann\n  password = s3 cret  \n", 0600));
    ASSERT_TRUE(loaded.settings) << loaded.error;
    EXPECT_EQ(loaded.settings->url, "https://dav.example.org/fm/");
    EXPECT_EQ(loaded.settings->user, "ann");
    EXPECT_EQ(loaded.settings->password, "s3 cret");
}

TEST_F(CloudConfigFileTest, RefusesAFileOthersMayReadAndSaysHowToFixIt) {
    // 0640 opens the file to the group alone, 0604 to others alone. Each mode keeps the owner's
    // write bit, so the next round can overwrite the same file.
    for (mode_t mode : {0644, 0640, 0604, 0660}) {
        const auto loaded = CloudSettings::ReadConfigFile(Write("password = hunter2\n", mode));
        EXPECT_FALSE(loaded.settings) << std::oct << mode;
        EXPECT_NE(loaded.error.find("chmod 600"), std::string::npos) << loaded.error;
    }
}

TEST_F(CloudConfigFileTest, AMistypedLineIsReportedWithoutShowingIt) {
    const auto loaded =
        CloudSettings::ReadConfigFile(Write("url = https://a.example/\npasword = hunter2\n", 0600));
    EXPECT_FALSE(loaded.settings);
    // Lines count from one; the valid first line does not rescue the file.
    EXPECT_NE(loaded.error.find(":2:"), std::string::npos) << loaded.error;
    EXPECT_EQ(loaded.error.find("hunter2"), std::string::npos) << loaded.error;
}

TEST_F(CloudConfigFileTest, NoFileIsNoError) {
    const auto loaded = CloudSettings::ReadConfigFile(dir.path() / "absent.conf");
    // No settings with an empty error tells a missing file from a refused one.
    EXPECT_FALSE(loaded.settings);
    EXPECT_TRUE(loaded.error.empty());
}

TEST(CloudSettingsTest, RefusesToMakeServicesForAPlainHttpRemoteHost) {
    CloudSettings settings;
    settings.url = "http://dav.example.org/fm/";
    settings.password = "hunter2";
    std::string error;
    EXPECT_EQ(settings.MakeServices("/tmp", 10, error), nullptr);
    EXPECT_NE(error.find("https://"), std::string::npos) << error;
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
}

} // namespace
} // namespace fm
