#pragma once

#include <filesystem>
#include <functional>
#include <utility>

#include "engine/system/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fm {

class DebugLog;

// The preference store kept in one SQLite file (WAL journal, synchronous=NORMAL): every write outside a
// group is its own transaction and a group is one transaction, so a killed process leaves either the
// previous or the new state. Nothing here throws.
//
// Only a file that SQLite finds to be no database, damaged, or holding a table of another shape is moved
// aside (and the store starts empty). Every other failure is the machine's (no space, no permission, no
// file handles) and leaves the file where it is:
// - when the file cannot be opened for writing but can be read, the store reads it and refuses writes;
//   each later write first tries to open it for writing again;
// - when it cannot be read at all, the store keeps its values in memory for this run and never writes
//   that file, so nothing saved in it is overwritten;
// - a write that fails is logged and leaves what was saved before; the next write tries again.
// health() tells which of these holds.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Creates the folders and the file as needed.
    SqlitePreferenceStore(const std::filesystem::path& file, DebugLog& log);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    void BeginGroup() override;
    bool CommitGroup() override;
    std::vector<std::string> Keys() const override;
    StoreHealth health() const override { return _health; }

    // Called after every change that has reached the file: each write outside a group, each group
    // committed. A web page copies the file into the browser's storage there.
    void SetOnCommit(std::function<void()> onCommit) { _onCommit = std::move(onCommit); }

private:
    enum class Mode { ReadWrite, ReadOnly, Memory };
    enum class OpenResult { Ok, Unusable, Failed };
    // One open database and the statements prepared on it; a statement is null when the table is absent.
    struct Connection {
        sqlite3* db = nullptr;
        sqlite3_stmt* get = nullptr;
        sqlite3_stmt* set = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* removeAll = nullptr;
        sqlite3_stmt* keys = nullptr;
        void Close();
    };

    // Opens the file (or memory, for an empty path) into `c`. Read-only opens never write anything; an
    // immutable one reads the main file alone, without locks or journal files. Failures are logged when
    // `report` is set, and a machine's refusal is noted in the health.
    OpenResult Open(Connection& c, const std::filesystem::path& file, Mode mode, bool immutable, bool report);
    // After the file could not be opened for writing: reads it if it can, else keeps values in memory.
    void OpenReadable();
    void MoveAside(const std::filesystem::path& file);
    void OpenInMemory();
    // Before a write outside read-write mode: opens the file for writing if the machine now allows it.
    void RetryWriting();
    bool Exec(const char* sql, const char* what);
    // True when the write reached the file.
    bool Write(sqlite3_stmt* stmt, const char* what);
    // Rolls the open transaction back, if any: the group of writes leaves nothing behind.
    void DiscardGroup();
    void Warn(const char* what, int rc) const;
    // Notes that the machine refused a write or an open; the system's error number says more than SQLite's.
    void Refused(int rc, int systemError);
    // Notes that a write reached the file.
    void Stored();

    DebugLog& _log;
    std::filesystem::path _file;
    Mode _mode = Mode::Memory;
    // Memory mode over a file that could not be read: that file is never written in this run.
    bool _keepOffFile = false;
    StoreHealth _health;
    Connection _c;
    int _groupDepth = 0;
    std::function<void()> _onCommit;
    // False once a write inside the open group has failed: the group is then rolled back as a whole.
    bool _groupOk = true;
};

} // namespace fm
