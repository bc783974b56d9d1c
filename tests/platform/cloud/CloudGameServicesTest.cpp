#include "platform/cloud/CloudGameServices.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sstream>

#include "engine/system/TempDir.h"

#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/FolderSavedGameStore.h"
#include "platform/cloud/SavedGameFile.h"
#include "platform/cloud/WebDavSavedGameStore.h"

#include "support/NginxServer.h"

namespace fm {
namespace {

using Status = GameServices::Status;
using SavedGame = GameServices::SavedGame;

// A client of the services as the game thread uses them: it makes a request, then waits for the worker
// and takes the result the way the next frame would.
struct Client {
    explicit Client(std::unique_ptr<SavedGameStore> store)
        : services(std::make_unique<CloudGameServices>(std::move(store), "ann")) {}

    void Settle() {
        services->WaitIdle();
        services->DeliverResults();
    }
    bool SignIn() {
        bool answer = false;
        services->Authenticate([&](bool ok) { answer = ok; });
        Settle();
        return answer;
    }
    std::pair<Status, SavedGame> Open() {
        std::pair<Status, SavedGame> out{Status::InternalError, {}};
        services->Open("game_save_name", [&](Status s, SavedGame g) { out = {s, std::move(g)}; });
        Settle();
        return out;
    }
    std::pair<Status, GameServices::CommitResult> Commit(const SavedGame& game, std::string data,
                                                         double played) {
        std::pair<Status, GameServices::CommitResult> out{Status::InternalError, {}};
        services->Commit(game, std::move(data), played, [&](Status s, GameServices::CommitResult r) {
            out = {s, std::move(r)};
        });
        Settle();
        return out;
    }
    // Opens, then commits what it read, as one save of the game.
    Status Save(const std::string& data, double played) {
        auto [status, game] = Open();
        if (status != Status::Success) return status;
        return Commit(game, data, played).first;
    }

    std::unique_ptr<CloudGameServices> services;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The same saved-game behaviour on both backends: a local folder, and WebDAV on a test nginx.
enum class Backend { Folder, WebDav };

void PrintTo(Backend b, std::ostream* out) {
    *out << (b == Backend::Folder ? "Folder" : "WebDav");
}

class SavedGamesTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::WebDav) {
            if (!test::NginxServer::Available()) GTEST_SKIP() << "nginx is not installed (scripts/setup)";
            server = std::make_unique<test::NginxServer>();
            ASSERT_TRUE(server->running());
        }
    }
    std::unique_ptr<SavedGameStore> Store() const {
        if (GetParam() == Backend::Folder)
            return std::make_unique<FolderSavedGameStore>(folder.path() / "cloud");
        return std::make_unique<WebDavSavedGameStore>(WebDavSavedGameStore::Account{server->url(), "", ""},
                                                      10);
    }
    std::filesystem::path File(const std::string& name) const {
        return GetParam() == Backend::Folder ? folder.path() / "cloud" / name : server->file(name);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(File("").parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir folder;
    std::unique_ptr<test::NginxServer> server;
};

TEST_P(SavedGamesTest, ASavedGameReadsBackWithItsPlayTime) {
    Client game(Store());
    ASSERT_TRUE(game.SignIn());
    auto [status, nothing] = game.Open();
    EXPECT_EQ(status, Status::Success);
    EXPECT_FALSE(nothing.data) << "nothing was saved yet";

    EXPECT_EQ(game.Save("first:a,gold:b", 90.0), Status::Success);
    EXPECT_EQ(game.Save("first:a,gold:c", 120.0), Status::Success);
    auto [read, saved] = game.Open();
    EXPECT_EQ(read, Status::Success);
    EXPECT_EQ(saved.data, "first:a,gold:c");
    EXPECT_DOUBLE_EQ(saved.playedSeconds, 120.0);
    EXPECT_EQ(Files(), std::vector<std::string>{"game_save_name"}) << "no temporary or backup file is left";
}

TEST_P(SavedGamesTest, NothingIsReadOrWrittenBeforeTheSignIn) {
    Client game(Store());
    EXPECT_EQ(game.Open().first, Status::AuthenticationError);
    EXPECT_EQ(game.Commit(SavedGame{"game_save_name", {}, 0, "none", ""}, "x", 1).first,
              Status::AuthenticationError);
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name")));
}

// Requests overlap (a save follows every hire): a later save that opened before an earlier one was written
// finds the game's own copy, which is no second writer.
TEST_P(SavedGamesTest, OverlappingSavesOfOneGameAreNoConflict) {
    Client game(Store());
    ASSERT_TRUE(game.SignIn());
    auto [s1, first] = game.Open();
    auto [s2, second] = game.Open();
    EXPECT_EQ(game.Commit(first, "one", 10).second.conflict, std::nullopt);
    auto [status, result] = game.Commit(second, "two", 11);
    EXPECT_EQ(status, Status::Success);
    EXPECT_EQ(result.conflict, std::nullopt);
    EXPECT_EQ(game.Open().second.data, "two");
}

struct ConflictCase {
    const char* what;
    double ownPlayed;
    double otherPlayed;
    bool ownKept;
};

class SavedGamesConflictTest : public SavedGamesTest {};

// A second device saved between this game's open and its commit: the copy with the longer play time stays
// under the name, the other one is kept whole under the backup name; neither is lost.
TEST_P(SavedGamesConflictTest, ASecondWriterNeverLosesEitherCopy) {
    const ConflictCase cases[] = {{"this game played longer", 500, 300, true},
                                  {"the other device played longer", 300, 500, false}};
    for (const ConflictCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(File("").parent_path());
        Client mine(Store());
        Client other(Store());
        ASSERT_TRUE(mine.SignIn());
        ASSERT_TRUE(other.SignIn());
        ASSERT_EQ(mine.Save("mine-1", 100), Status::Success);
        auto [opened, game] = mine.Open();
        ASSERT_EQ(other.Save("other", c.otherPlayed), Status::Success);

        auto [status, result] = mine.Commit(game, "mine-2", c.ownPlayed);
        ASSERT_EQ(status, Status::Success);
        ASSERT_TRUE(result.conflict);
        EXPECT_EQ(result.conflict->ownCopyKept, c.ownKept);
        const auto backup = SavedGameFile::Decode(ReadFile(File(result.conflict->backupName)));
        ASSERT_TRUE(backup) << result.conflict->backupName;
        EXPECT_EQ(backup->data, c.ownKept ? "other" : "mine-2");
        EXPECT_EQ(mine.Open().second.data, c.ownKept ? "mine-2" : "other");
        EXPECT_EQ(result.written.data, c.ownKept ? "mine-2" : "other");
    }
}

TEST_P(SavedGamesTest, AGarbledOrOversizedCopyIsRefusedAndLeftAlone) {
    const std::string copies[] = {"<html>502 Bad Gateway</html>", "fablemoor-saved-game 1 pla",
                                  "fablemoor-saved-game 1 played=1\n" +
                                      std::string(SavedGameFile::kMaxBytes, 'x')};
    Client game(Store());
    ASSERT_TRUE(game.SignIn());
    ASSERT_EQ(game.Save("placeholder", 1), Status::Success);
    for (const std::string& copy : copies) {
        std::ofstream(File("game_save_name"), std::ios::binary | std::ios::trunc) << copy;
        auto [status, read] = game.Open();
        EXPECT_EQ(status, Status::BadInput) << copy.substr(0, 40);
        EXPECT_FALSE(read.data);
        EXPECT_EQ(ReadFile(File("game_save_name")), copy) << "a refused copy is not touched";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SavedGamesTest, ::testing::Values(Backend::Folder, Backend::WebDav),
                         [](const auto& info) {
                             return info.param == Backend::Folder ? "Folder" : "WebDav";
                         });
INSTANTIATE_TEST_SUITE_P(Backends, SavedGamesConflictTest,
                         ::testing::Values(Backend::Folder, Backend::WebDav), [](const auto& info) {
                             return info.param == Backend::Folder ? "Folder" : "WebDav";
                         });

// --- WebDAV only -------------------------------------------------------------------------------------------

class WebDavTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::NginxServer::Available()) GTEST_SKIP() << "nginx is not installed (scripts/setup)";
    }
    static Client Connect(const std::string& url, std::string user, std::string password, long timeout = 10) {
        return Client(std::make_unique<WebDavSavedGameStore>(
            WebDavSavedGameStore::Account{url, std::move(user), std::move(password)}, timeout));
    }
};

TEST_F(WebDavTest, SignsInAndSavesOnlyWithTheRightPassword) {
    test::NginxServer server("ann", "correct horse");
    ASSERT_TRUE(server.running());
    struct Login {
        const char* user;
        const char* password;
        bool accepted;
    };
    for (const Login& login : {Login{"ann", "correct horse", true}, Login{"ann", "wrong", false},
                               Login{"", "", false}, Login{"bob", "correct horse", false}}) {
        SCOPED_TRACE(std::string(login.user) + "/" + login.password);
        Client game = Connect(server.url(), login.user, login.password);
        EXPECT_EQ(game.SignIn(), login.accepted);
    }
    Client game = Connect(server.url(), "ann", "correct horse");
    ASSERT_TRUE(game.SignIn());
    EXPECT_EQ(game.Save("first:a", 5), Status::Success);
    EXPECT_TRUE(std::filesystem::exists(server.file("game_save_name")));
}

TEST_F(WebDavTest, ARevokedPasswordIsAnAuthenticationErrorAndWritesNothing) {
    test::NginxServer server("ann", "secret");
    Client game = Connect(server.url(), "ann", "secret");
    ASSERT_TRUE(game.SignIn());
    ASSERT_EQ(game.Save("kept", 5), Status::Success);
    std::ofstream(server.root().parent_path() / "users", std::ios::trunc) << "ann:{PLAIN}changed\n";
    EXPECT_EQ(game.Save("lost?", 6), Status::AuthenticationError);
    EXPECT_EQ(SavedGameFile::Decode(ReadFile(server.file("game_save_name")))->data, "kept");
}

TEST_F(WebDavTest, AServerThatIsDownIsAnErrorNotAHang) {
    Client game =
        Connect("http://127.0.0.1:" + std::to_string(test::FreeLoopbackPort()) + "/fablemoor/", "", "");
    EXPECT_FALSE(game.SignIn());
}

// The game thread never waits: while the server stalls the request is still out, and it ends as a time-out.
TEST_F(WebDavTest, AStalledServerTimesOutWhileTheGameGoesOn) {
    test::StalledServer stalled;
    Client game = Connect(stalled.url(), "", "", 1);
    bool answered = false;
    bool signedIn = true;
    game.services->Authenticate([&](bool ok) {
        answered = true;
        signedIn = ok;
    });
    game.services->DeliverResults();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(game.services->Idle());
    game.Settle();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(signedIn);
}

TEST_F(WebDavTest, StoppingTheGameDuringAStalledRequestEndsItAtOnce) {
    test::StalledServer stalled;
    bool answered = false;
    {
        Client game = Connect(stalled.url(), "", "", 600);
        game.services->Authenticate([&](bool) { answered = true; });
    } // joins the worker: the request is cut off instead of waiting out its ten minutes
    EXPECT_FALSE(answered);
}

TEST(WebDavDescriptionTest, NeverShowsThePassword) {
    CloudSettings settings;
    settings.url = "https://ann:hunter2@dav.example.org/fm/";
    settings.user = "ann";
    settings.password = "hunter3";
    WebDavSavedGameStore store({settings.url, settings.user, settings.password}, 10);
    EXPECT_EQ(store.Describe().find("hunter2"), std::string::npos) << store.Describe();
    EXPECT_EQ(store.Describe().find("hunter3"), std::string::npos) << store.Describe();
}

} // namespace
} // namespace fm
