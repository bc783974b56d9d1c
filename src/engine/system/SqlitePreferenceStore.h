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
// previous or the new state. A file that cannot be used is moved aside and the store starts empty; a
// write that fails is logged and leaves what was saved before. Nothing here throws.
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
    void CommitGroup() override;
    std::vector<std::string> Keys() const override;

    // Called after every change that has reached the file: each write outside a group, each group
    // committed. A web page copies the file into the browser's storage there.
    void SetOnCommit(std::function<void()> onCommit) { _onCommit = std::move(onCommit); }

private:
    enum class OpenResult { Ok, Unusable, Failed };

    OpenResult Open(const std::filesystem::path& file);
    void Close();
    void MoveAside(const std::filesystem::path& file);
    void OpenInMemory();
    bool Exec(const char* sql, const char* what);
    bool Write(sqlite3_stmt* stmt, const char* what);
    // Rolls the open transaction back, if any: the group of writes leaves nothing behind.
    void DiscardGroup();
    void Warn(const char* what, int rc) const;

    DebugLog& _log;
    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _keys = nullptr;
    int _groupDepth = 0;
    std::function<void()> _onCommit;
    // False once a write inside the open group has failed: the group is then rolled back as a whole.
    bool _groupOk = true;
};

} // namespace fm
