/*
 * Runs a preference store against real SQLite files in a temporary folder and checks what survives
 * damage, machine faults, failed writes and sudden death. Most tests share one pattern: a store
 * writes, something goes wrong, and a new store on the same path shows what reached the disk.
 * Expected warnings are read back from a captured log. Faults that would harm the test process
 * itself, such as resource limits or a kill, are staged in a forked child, which reports by exit
 * status or through a pipe before the parent reopens the file. Stores must be closed before their
 * file is damaged or compared.
 */
#include "engine/system/SqlitePreferenceStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <regex>
#include <signal.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/system/DebugLog.h"
#include "engine/system/TempDir.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes can be read by others on
// return. The length comes from the view, so embedded zero bytes are written too.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The pattern must match the whole name, so a "-wal" file beside a backup is not counted as a
// backup of its own. The optional last number tells apart backups with the same time stamp.
// Directory order is unspecified, hence the sort.
std::vector<fs::path> Backups(const fs::path& dir) {
    static const std::regex name(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Adding 100 gives the keys one width, so text order equals number order: Key(0) is "k100",
// Key(299) is "k399". This holds for 0 to 899.
std::string Key(int i) {
    return std::string("k").append(std::to_string(100 + i));
}

// A store can still log while it closes, so the log has to outlive it; stores are locals of the
// test bodies and go before these members. The empty sink takes the place of normal output while
// capture keeps the text for Contains.
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    SqlitePreferenceStoreTest() {
        log.SetCapture(true);
        log.SetSink([](std::string_view, bool) {});
    }

    test::TempDir dir;
    // Initialized from dir, so it must stay declared after it.
    fs::path file = dir.path() / "prefs.sqlite";
    DebugLog log;
};

TEST_F(SqlitePreferenceStoreTest, WritesAreDurableWithoutFlushOrClose) {
    SqlitePreferenceStore writer(file, log);
    writer.Set("gold", "50");
    writer.Set("gone", "x");
    writer.DeleteKey("gone");
    {
        // The group commits when its scope ends, so "gems" must be in the file before the reader
        // opens.
        PreferenceGroup group(writer);
        writer.Set("gems", "3");
    }
    // A second connection sees exactly what the first one has committed, while the first is still open.
    {
        SqlitePreferenceStore reader(file, log);
        // Keys come back sorted, not in the order written, and the deleted key is absent.
        EXPECT_EQ(reader.Keys(), (std::vector<std::string>{"gems", "gold"}));
        EXPECT_EQ(reader.Get("gold"), "50");
    }
    EXPECT_FALSE(log.Contains("warning"));
    EXPECT_TRUE(Backups(dir.path()).empty());
}

TEST_F(SqlitePreferenceStoreTest, CreatesMissingFolders) {
    const fs::path nested = dir.path() / "a" / "b" / "prefs.sqlite";
    // The temporary store closes at the end of this statement, so the next line reads through a
    // new connection.
    SqlitePreferenceStore(nested, log).Set("x", "1");
    EXPECT_EQ(SqlitePreferenceStore(nested, log).Get("x"), "1");
    EXPECT_FALSE(log.Contains("warning"));
}

// Writes a real store to `file`, then damages it with `damage`.
struct UnusableFile {
    // Also becomes part of the test's name, so it must stay unique after its punctuation is
    // replaced.
    const char* name;
    void (*damage)(const fs::path& file);
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the struct's
// raw bytes.
void PrintTo(const UnusableFile& f, std::ostream* out) {
    *out << f.name;
}

const UnusableFile unusableFiles[] = {
    {"garbage bytes",
     [](const fs::path& file) { WriteFile(file, "this is not a database \x01\x02\xFF\xFE garbage"); }},
    {"a database header followed by garbage",
     [](const fs::path& file) {
         // The explicit length of 16 keeps the zero byte that ends the SQLite header string;
         // without it the string would stop at 15 characters.
         WriteFile(file, std::string("SQLite format 3\0", 16) + std::string(4000, '\x5A'));
     }},
    {"a database with a scribbled page",
     [](const fs::path& file) {
         // The 300 stored values of 100 bytes fill far more than one page, so there is content to
         // damage from byte 4104 on. The first 4096 bytes stay intact, which leaves a file that
         // still starts as a proper database.
         std::string bytes = ReadFile(file);
         // The first page holds the schema; every later page is table or index content.
         for (size_t i = 4096 + 8; i < bytes.size(); i += 7)
             bytes[i] = static_cast<char>(i * 31);
         WriteFile(file, bytes);
     }},
    {"a table of another shape",
     [](const fs::path& file) {
         // Starting without a file yields a sound database whose table merely has the wrong
         // columns, so the store has to notice the shape, not broken bytes.
         fs::remove(file);
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (a INTEGER, b BLOB)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

// Has no log of its own, because the test needs one for filling the store and a separate one for
// opening the damaged file.
class SqliteUnusableFileTest : public ::testing::TestWithParam<UnusableFile> {
protected:
    test::TempDir dir;
    fs::path file = dir.path() / "prefs.sqlite";
};

TEST_P(SqliteUnusableFileTest, IsLoggedMovedAsideAndReplacedByAnEmptyStore) {
    {
        DebugLog quiet;
        quiet.SetSink([](std::string_view, bool) {});
        SqlitePreferenceStore store(file, quiet);
        for (int i = 0; i < 300; ++i)
            store.Set(Key(i), std::string(100, 'v'));
    }
    // The first store is closed by now, so no open connection can write over the damage.
    GetParam().damage(file);
    // The bytes must be taken before the next store opens, since opening replaces the file.
    const bool isFile = fs::is_regular_file(file);
    const std::string damaged = isFile ? ReadFile(file) : std::string();

    DebugLog log;
    log.SetCapture(true);
    log.SetSink([](std::string_view, bool) {});
    {
        SqlitePreferenceStore store(file, log);
        EXPECT_TRUE(log.Contains("warning: preferences:")) << GetParam().name;
        EXPECT_TRUE(log.Contains("moved to")) << GetParam().name;
        // None of the 300 keys may show through, and the replacement must work at once, without a
        // restart.
        EXPECT_TRUE(store.Keys().empty());
        store.Set("fresh", "1");
        EXPECT_EQ(store.Get("fresh"), "1");
    }
    const auto backups = Backups(dir.path());
    // An assertion that ends the test, because backups[0] is read below.
    ASSERT_EQ(backups.size(), 1u);
    if (isFile) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing the binary contents.
        EXPECT_TRUE(ReadFile(backups[0]) == damaged) << "the backup differs from the damaged file";
    }

    // Drops the warning of the first opening; the replacement file has to open without a new one.
    log.ClearCaptured();
    SqlitePreferenceStore reopened(file, log);
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"fresh"}));
    EXPECT_FALSE(log.Contains("warning"));
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteUnusableFileTest, ::testing::ValuesIn(unusableFiles),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores: "garbage
                             // bytes" becomes "garbage_bytes".
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST_F(SqlitePreferenceStoreTest, BackupsTakeTheirJournalAlongAndNeverOverwriteEachOther) {
    WriteFile(file, "first garbage");
    // Appends to a copy of the path without adding a separator, giving "prefs.sqlite-wal"; `file`
    // itself is unchanged.
    WriteFile(fs::path(file) += "-wal", "first journal");
    { SqlitePreferenceStore store(file, log); }
    // Both openings can fall in the same second, so the time stamp alone does not keep the two
    // backup names apart.
    WriteFile(file, "second garbage");
    { SqlitePreferenceStore store(file, log); }

    const auto backups = Backups(dir.path());
    ASSERT_EQ(backups.size(), 2u);
    // Which name holds which text is left open: the contents are compared sorted, and the first
    // backup is then found by its content.
    std::vector<std::string> contents = {ReadFile(backups[0]), ReadFile(backups[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
    const fs::path first = ReadFile(backups[0]) == "first garbage" ? backups[0] : backups[1];
    EXPECT_EQ(ReadFile(fs::path(first) += "-wal"), "first journal");
}

// Runs `body` in a child process and returns its exit status; the child never returns into the test.
int RunInChild(const std::function<int()>& body) {
    // The child works on a copy of memory, so variables it changes stay unchanged in the parent
    // and only the exit status comes back. _exit skips the destructors of the test's own frame,
    // which would otherwise remove the temporary folder under the parent. The result is the raw
    // wait status, to be read with WIFEXITED and WEXITSTATUS.
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// The lowest file descriptor not in use: a limit on open files of this much allows no further file.
int LowestFreeDescriptor() {
    // dup returns the lowest free number, and closing it at once frees that number again.
    const int probe = dup(0);
    close(probe);
    return probe;
}

// Allows `more` further open files than are open now.
bool LimitOpenFiles(int more) {
    // The limit is one above the highest number allowed. With 5 as the lowest free descriptor,
    // `more` = 1 sets 6, so 5 can still be opened and nothing after it; `more` = 0 sets 5 and
    // allows none. Only the soft limit changes, so the process may raise it again later.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(LowestFreeDescriptor() + more);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// A sick machine is no sick file: when SQLite cannot open, write or lock the store for reasons of the
// machine, the file stays where it is, byte for byte, and is read when it can be read at all.
struct MachineFault {
    const char* name;
    // Run in the child before the store opens; false when the fault cannot be staged here.
    bool (*stage)(const fs::path& dir);
    // Whether the store must still load the saved value under this fault; if not, Get has to
    // return nothing.
    bool readable;
    StoreProblem problem;
};

void PrintTo(const MachineFault& c, std::ostream* out) {
    *out << c.name;
}

// One handle is enough to read the database but not for the further file that writing needs; with
// none, even reading fails. In the folder case the group is changed before the user, because a
// process that has given up the superuser may no longer change its group.
const MachineFault machineFaults[] = {
    {"one file handle left", [](const fs::path&) { return LimitOpenFiles(1); }, true,
     StoreProblem::noFileHandles},
    {"no file handle left", [](const fs::path&) { return LimitOpenFiles(0); }, false,
     StoreProblem::noFileHandles},
    {"a read-only data folder",
     [](const fs::path& dir) {
         // The superuser may write anywhere, so the child becomes nobody, to whom the folder is not open.
         if (getuid() == 0) return setgid(65534) == 0 && setuid(65534) == 0;
         // Without write permission on the folder no file can be created beside the database,
         // while reading still works. The mode outlives the child, so the parent has to set it
         // back.
         return chmod(dir.c_str(), 0555) == 0;
     },
     true, StoreProblem::readOnly},
    {"a folder in the file's place",
     [](const fs::path& dir) {
         // The real file is kept under another name so that the parent can put it back and compare
         // it.
         fs::rename(dir / "prefs.sqlite", dir / "saved");
         fs::create_directory(dir / "prefs.sqlite");
         return true;
     },
     false, StoreProblem::failing},
};

class SqliteMachineFaultTest : public ::testing::TestWithParam<MachineFault> {
protected:
    test::TempDir dir;
    fs::path file = dir.path() / "prefs.sqlite";
};

TEST_P(SqliteMachineFaultTest, LeavesTheFileAloneAndReadsItWhenItCan) {
    {
        DebugLog quiet;
        SqlitePreferenceStore store(file, quiet);
        store.Set("gold", "777");
    }
    // Taken after the store has closed and before the fork, as the reference for the byte
    // comparison at the end.
    const std::string saved = ReadFile(file);
    const MachineFault fault = GetParam();
    const int status = RunInChild([&] {
        // 77 means the fault could not be staged and becomes a skip; 10 to 15 name the check that
        // failed.
        if (!fault.stage(dir.path())) return 77;
        DebugLog childLog;
        childLog.SetCapture(true);
        childLog.SetSink([](std::string_view, bool) {});
        SqlitePreferenceStore store(file, childLog);
        const StoreHealth health = store.health();
        if (health.loaded != fault.readable) return 10;
        if (health.saving || health.problem != fault.problem) return 11;
        if (store.Get("gold") != (fault.readable ? std::optional<std::string>("777") : std::nullopt))
            return 12;
        PreferenceGroup group(store);
        store.Set("gold", "1");
        // The commit must report failure, and the rejected value must not linger in memory: a
        // readable store goes on answering "777".
        if (group.Commit()) return 13;
        if (fault.readable && store.Get("gold") != "777") return 14;
        return childLog.Contains("moved to") ? 15 : 0;
    });
    // Limits and user changes end with the child, but the folder's mode does not. It is restored
    // before any check can leave the test, so that the file can be moved and the folder removed.
    chmod(dir.path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << "child died, status " << status;
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot stage " << fault.name << " here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << fault.name;
    // Undoes the fault that put a folder in the file's place, so the comparison below sees the
    // real file.
    if (fs::is_directory(file)) {
        fs::remove_all(file);
        fs::rename(dir.path() / "saved", file);
    }
    EXPECT_TRUE(ReadFile(file) == saved) << "the save file was changed";
    EXPECT_TRUE(Backups(dir.path()).empty()) << "a sound file was moved aside";
    DebugLog log;
    EXPECT_EQ(SqlitePreferenceStore(file, log).Get("gold"), "777");
}

INSTANTIATE_TEST_SUITE_P(Faults, SqliteMachineFaultTest, ::testing::ValuesIn(machineFaults),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// Once the machine allows it again, the next write opens the file for writing and lands.
TEST_F(SqlitePreferenceStoreTest, ReadOnlyStoreWritesAgainOnceTheMachineAllowsIt) {
    { SqlitePreferenceStore(file, log).Set("gold", "5"); }
    const int status = RunInChild([&] {
        // Keeps the original limit, to be restored once the failed write has been seen.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (!LimitOpenFiles(1)) return 9;
        DebugLog childLog;
        childLog.SetSink([](std::string_view, bool) {});
        SqlitePreferenceStore store(file, childLog);
        if (store.health().saving || store.Get("gold") != "5") return 10;
        {
            // This group has its own scope so that it is over before the next begins; otherwise
            // the second would be nested in it.
            PreferenceGroup group(store);
            store.Set("gold", "6");
            if (group.Commit()) return 11;
        }
        // Raising the soft limit needs no privilege, as the hard limit was never lowered.
        setrlimit(RLIMIT_NOFILE, &limit);
        PreferenceGroup group(store);
        store.Set("gold", "7");
        if (!group.Commit()) return 12;
        // One successful commit must clear the earlier problem as well as save the value.
        const StoreHealth health = store.health();
        return health.saving && health.problem == StoreProblem::none && store.Get("gold") == "7" ? 0 : 13;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "child died, status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(SqlitePreferenceStore(file, log).Get("gold"), "7");
}

TEST_F(SqlitePreferenceStoreTest, FolderThatCannotBeMadeFallsBackToMemory) {
    // A plain file where a folder is needed makes creation fail for the superuser too, unlike a
    // permission.
    WriteFile(dir.path() / "plain", "a file, not a folder");
    SqlitePreferenceStore store(dir.path() / "plain" / "prefs.sqlite", log);
    EXPECT_TRUE(log.Contains("kept in memory"));
    store.Set("gold", "5");
    EXPECT_EQ(store.Get("gold"), "5");
    EXPECT_EQ(ReadFile(dir.path() / "plain"), "a file, not a folder");
}

TEST_F(SqlitePreferenceStoreTest, UnbalancedCommitIsHarmless) {
    SqlitePreferenceStore store(file, log);
    // No group is open here. The stray commit must only be logged, and the next Set must still
    // reach the file on its own, as a second connection shows.
    store.CommitGroup();
    EXPECT_TRUE(log.Contains("never begun"));
    store.Set("a", "1");
    EXPECT_EQ(SqlitePreferenceStore(file, log).Get("a"), "1");
}

TEST_F(SqlitePreferenceStoreTest, UnfinishedGroupIsDiscardedOnClose) {
    {
        SqlitePreferenceStore store(file, log);
        store.Set("a", "old");
        // Begun directly, because a PreferenceGroup would commit at the end of its scope and leave
        // nothing unfinished. Closing the store then brings "a" back to "old" and drops "b".
        store.BeginGroup();
        store.Set("a", "new");
        store.Set("b", "new");
    }
    EXPECT_TRUE(log.Contains("group is discarded"));
    SqlitePreferenceStore reopened(file, log);
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(reopened.Get("a"), "old");
}

TEST_F(SqlitePreferenceStoreTest, CommitNoticeFollowsEachChangeThatReachedTheFile) {
    int notices = 0;
    {
        SqlitePreferenceStore store(file, log);
        store.SetOnCommit([&] {
            ++notices;
            // The change is in the file by then: another connection reads it.
            EXPECT_EQ(SqlitePreferenceStore(file, log).Keys(), store.Keys());
        });
        store.Set("a", "1");
        store.DeleteKey("a");
        // One notice for the Set and one for the DeleteKey.
        EXPECT_EQ(notices, 2);
        {
            PreferenceGroup outer(store);
            store.Set("a", "2");
            {
                PreferenceGroup inner(store);
                store.Set("b", "2");
            }
            // The inner group has ended, but only the end of the outermost one commits.
            EXPECT_EQ(notices, 2) << "a group is announced once, when it is committed";
        }
        EXPECT_EQ(notices, 3);
        store.DeleteAll();
        EXPECT_EQ(notices, 4);
        store.BeginGroup();
        store.Set("a", "never");
    }
    // Checked after the store has closed, so a notice sent during closing would be counted too.
    EXPECT_EQ(notices, 4) << "an unfinished group reaches nothing";
}

// A file size limit in a child process makes every write past it fail, as a full disk would.
TEST_F(SqlitePreferenceStoreTest, FailedWritesAreLoggedAndLoseNothing) {
    {
        SqlitePreferenceStore store(file, log);
        store.Set("keep", "safe");
        // Declared after the store and so destroyed before it: the group commits while the store
        // is still open.
        PreferenceGroup group(store);
        for (int i = 0; i < 10; ++i)
            store.Set(Key(i), "old");
    }
    // 4 MiB against the limit of 1 MiB set below, so this value can never fit, whatever the file
    // holds already.
    const std::string big(4 << 20, 'b');
    const int status = RunInChild([&] {
        DebugLog childLog;
        childLog.SetCapture(true);
        childLog.SetSink([](std::string_view, bool) {});
        SqlitePreferenceStore store(file, childLog);
        int notices = 0;
        store.SetOnCommit([&] { ++notices; });
        // By default this signal ends the process at the first write past the limit; ignored, the
        // write returns an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);

        store.Set("big", big);
        if (!childLog.Contains("warning: preferences: cannot save a value")) return 10;
        if (store.health().saving || store.health().problem != StoreProblem::diskFull) return 14;
        childLog.ClearCaptured();
        {
            // The oversized value sits in the middle on purpose of the check: keys 0 to 4 must be
            // rolled back, and keys 5 to 9, written after the failure, must not slip into the file
            // one by one.
            PreferenceGroup group(store);
            for (int i = 0; i < 5; ++i)
                store.Set(Key(i), "new");
            store.Set("big", big);
            for (int i = 5; i < 10; ++i)
                store.Set(Key(i), "new");
        }
        if (!childLog.Contains("group of writes is discarded")) return 11;
        if (store.Get("keep") != "safe" || store.Get(Key(0)) != "old" || store.Get("big")) return 12;
        // Nothing reached the file, so nothing is announced.
        if (notices != 0) return 14;
        // After two failures a value that fits must be saved, announced once, and turn the health
        // back to saving.
        store.Set("small", "fits");
        if (notices != 1) return 16;
        if (!store.health().saving) return 15;
        return store.Get("small") == "fits" ? 0 : 13;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "child died, status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);

    SqlitePreferenceStore reopened(file, log);
    EXPECT_EQ(reopened.Get("keep"), "safe");
    EXPECT_EQ(reopened.Get("big"), std::nullopt);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(reopened.Get(Key(i)), "old") << i;
    EXPECT_EQ(reopened.Get("small"), "fits");
    // The child logged to its own log, so this covers the parent's stores only.
    EXPECT_FALSE(log.Contains("warning"));
}

// A writer process saves groups of 50 keys, all carrying one generation number, and reports each
// committed generation through a pipe; it is killed at random moments. Every reopening must find one
// generation throughout, and never an older one than the writer last reported committed.
TEST_F(SqlitePreferenceStoreTest, KillDuringGroupLeavesOneWholeGeneration) {
    constexpr int keys = 50;
    // The fixed seed repeats the same delays in every run, though where a kill lands in the
    // writer's work still varies.
    std::mt19937 random(2024);
    int previous = 0;
    for (int round = 0; round < 15; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            DebugLog childLog;
            SqlitePreferenceStore store(file, childLog);
            // Each writer goes on from the generation in the file; the first finds none and starts
            // at 0, so it saves 1.
            int generation = std::stoi(store.Get(Key(0)).value_or("0"));
            for (;;) {
                ++generation;
                {
                    PreferenceGroup group(store);
                    for (int i = 0; i < keys; ++i)
                        store.Set(Key(i), std::to_string(generation));
                }
                // Sent only after the group's scope has ended, so a reported number is already
                // committed. A write this small to a pipe is never split.
                if (write(fds[1], &generation, sizeof generation) != sizeof generation) _exit(1);
            }
        }
        // The parent must give up its writing end, or the draining loop below would never see the
        // end of the pipe and would hang.
        close(fds[1]);
        int committed = 0;
        // Waits for the first commit, so a kill cannot come before this round has saved something
        // new.
        ASSERT_EQ(read(fds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
        // Drains the reports left in the pipe; the last one is the newest known commit.
        for (int reported; read(fds[0], &reported, sizeof reported) == sizeof reported;)
            committed = reported;
        close(fds[0]);

        SqlitePreferenceStore store(file, log);
        const std::string first = store.Get(Key(0)).value_or("missing");
        for (int i = 1; i < keys; ++i)
            ASSERT_EQ(store.Get(Key(i)), first) << "round " << round << " key " << i;
        const int generation = std::stoi(first);
        // If 41 was the last report, the file may hold 41, or 42 when the kill fell between commit
        // and report. It cannot hold 43, because 42 would have been reported first.
        EXPECT_GE(generation, committed) << "round " << round;
        EXPECT_LE(generation, committed + 1) << "round " << round;
        // Holds because this round's writer started from the previous generation and committed at
        // least one more.
        EXPECT_GT(generation, previous) << "round " << round;
        previous = generation;
    }
    // Recovery after a kill is ordinary work for the store: no warning, and no file moved aside.
    EXPECT_FALSE(log.Contains("warning"));
    EXPECT_TRUE(Backups(dir.path()).empty());
}

} // namespace
} // namespace fm
