#include "engine/system/SqlitePreferenceStore.h"

#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <system_error>

#include "engine/system/DebugLog.h"

namespace fm {

namespace fs = std::filesystem;

namespace {

constexpr const char* schemaSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

// Failures that say the file itself is no usable preference database. Anything else (busy, read-only,
// input/output, out of memory) may pass, so such a file is left where it is.
bool MeansUnusable(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_ERROR: // e.g. a table "prefs" of another shape
        return true;
    default: return false;
    }
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// "20261223-100000" in UTC, for the name of a moved-aside file.
std::string UtcStamp() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind SQL NULL instead of an empty text; a text too long for SQLite stays unbound
    // (NULL), which the table refuses, so the write fails and is reported.
    sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Clears a statement for its next use, whatever happened to it.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& file, DebugLog& log) : _log(log), _file(file) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error)
        _log.LogWarning("preferences: cannot create the folder " + PathText(file.parent_path()) + ": " +
                        error.message());

    OpenResult result = Open(file);
    if (result == OpenResult::Unusable) {
        MoveAside(file);
        result = Open(file);
    }
    if (result != OpenResult::Ok) OpenInMemory();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Closing the connection rolls an open transaction back: an unfinished group is not a complete save.
    if (_groupDepth > 0)
        _log.LogWarning("preferences: closed inside a group of writes; the group is discarded");
    Close();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const fs::path& file) {
    const bool inMemory = file.empty();
    const std::string name = inMemory ? ":memory:" : PathText(file);
    const auto fail = [&](const std::string& what, int rc) {
        _log.LogWarning("preferences: " + what + " " + name + ": " +
                        (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc)));
        Close();
        return MeansUnusable(rc) ? OpenResult::Unusable : OpenResult::Failed;
    };

    int rc = sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A file that exists but cannot be opened at all (no permission, not a file) is moved aside; when
        // there is no file, there is nothing to move.
        const OpenResult result = fail("cannot open", rc);
        std::error_code error;
        return fs::exists(file, error) ? result : OpenResult::Failed;
    }
    sqlite3_busy_timeout(_db, 2000);
    // The checks come before anything that writes, and until they pass, closing must not checkpoint or remove
    // the journal either: an unusable file is moved aside exactly as it was found.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first statement reads the file header, so a file that is no database fails here.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const std::string check = rc == SQLITE_ROW ? ColumnText(stmt, 0) : std::string();
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail("cannot read", rc);
    if (check != "ok") {
        _log.LogWarning("preferences: " + name + " is damaged: " + check);
        Close();
        return OpenResult::Unusable;
    }

    rc = sqlite3_exec(_db, schemaSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail("cannot create the table in", rc);
    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&_get, "SELECT value FROM prefs WHERE key = ?1"},
        {&_set, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM prefs"},
        {&_keys, "SELECT key FROM prefs ORDER BY key"},
    };
    for (const auto& statement : statements) {
        rc = sqlite3_prepare_v3(_db, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.stmt, nullptr);
        if (rc != SQLITE_OK) return fail("cannot use", rc);
    }

    stmt = nullptr;
    rc = sqlite3_prepare_v2(_db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const std::string journal = rc == SQLITE_ROW ? ColumnText(stmt, 0) : sqlite3_errmsg(_db);
    sqlite3_finalize(stmt);
    if (!inMemory && journal != "wal") {
        _log.LogWarning("preferences: " + name + " cannot use a WAL journal (" + journal +
                        "); writes stay safe but slower");
    }
    sqlite3_exec(_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** stmt : {&_get, &_set, &_delete, &_deleteAll, &_keys}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close_v2(_db);
    _db = nullptr;
}

void SqlitePreferenceStore::MoveAside(const fs::path& file) {
    const std::string stamp = UtcStamp();
    fs::path backup = file;
    backup += ".corrupt-" + stamp;
    std::error_code error;
    for (int n = 2; fs::exists(backup, error); ++n) {
        backup = file;
        backup += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    fs::rename(file, backup, error);
    if (error) {
        _log.LogWarning("preferences: cannot move the unusable " + PathText(file) +
                        " aside: " + error.message());
        return;
    }
    // The journal files go along under matching names: the backup then opens as it was, and no old journal
    // is ever applied to the new file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path from = file, to = backup;
        from += suffix;
        to += suffix;
        if (fs::exists(from, error)) fs::rename(from, to, error);
    }
    _log.LogWarning("preferences: the unusable " + PathText(file) + " was moved to " + PathText(backup) +
                    "; starting with empty preferences");
}

void SqlitePreferenceStore::OpenInMemory() {
    _log.LogWarning("preferences: " + PathText(_file) +
                    " cannot be used; preferences are kept in memory and lost on exit");
    Open({});
}

bool SqlitePreferenceStore::Exec(const char* sql, const char* what) {
    const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Warn(what, rc);
    return rc == SQLITE_OK;
}

bool SqlitePreferenceStore::Write(sqlite3_stmt* stmt, const char* what) {
    StatementReset reset{stmt};
    // Once a write of the group has failed, the rest of the group must not land on its own.
    if (_groupDepth > 0 && !_groupOk) return false;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) {
        if (_groupDepth == 0 && _onCommit) _onCommit();
        return true;
    }
    Warn(what, rc);
    if (_groupDepth > 0) {
        _groupOk = false;
        DiscardGroup();
    }
    return false;
}

void SqlitePreferenceStore::DiscardGroup() {
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    _log.LogWarning("preferences: the whole group of writes is discarded");
}

void SqlitePreferenceStore::Warn(const char* what, int rc) const {
    _log.LogWarning(std::string("preferences: cannot ") + what + " in " + PathText(_file) + ": " +
                    (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc)));
}

std::optional<std::string> SqlitePreferenceStore::Get(std::string_view key) const {
    if (!_get) return std::nullopt;
    StatementReset reset{_get};
    BindText(_get, 1, key);
    const int rc = sqlite3_step(_get);
    if (rc == SQLITE_ROW) return ColumnText(_get, 0);
    if (rc != SQLITE_DONE) Warn("read a value", rc);
    return std::nullopt;
}

void SqlitePreferenceStore::Set(std::string_view key, std::string_view value) {
    if (!_set) return;
    BindText(_set, 1, key);
    BindText(_set, 2, value);
    Write(_set, "save a value");
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!_delete) return;
    BindText(_delete, 1, key);
    Write(_delete, "delete a value");
}

void SqlitePreferenceStore::DeleteAll() {
    if (_deleteAll) Write(_deleteAll, "delete all values");
}

// Committed writes are already safe from a crash of the process; a checkpoint also makes them safe from a
// loss of power.
void SqlitePreferenceStore::Flush() {
    if (_db && _groupDepth == 0) Exec("PRAGMA wal_checkpoint(PASSIVE)", "flush");
}

void SqlitePreferenceStore::BeginGroup() {
    if (_groupDepth++ > 0) return;
    _groupOk = _db && Exec("BEGIN IMMEDIATE", "start a group of writes");
}

void SqlitePreferenceStore::CommitGroup() {
    if (_groupDepth == 0) {
        _log.LogWarning("preferences: a group of writes was committed that was never begun");
        return;
    }
    if (--_groupDepth > 0 || !_groupOk) return;
    if (!Exec("COMMIT", "commit a group of writes")) {
        DiscardGroup();
        return;
    }
    if (_onCommit) _onCommit();
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::vector<std::string> keys;
    if (!_keys) return keys;
    StatementReset reset{_keys};
    int rc;
    while ((rc = sqlite3_step(_keys)) == SQLITE_ROW)
        keys.push_back(ColumnText(_keys, 0));
    if (rc != SQLITE_DONE) Warn("list the keys", rc);
    return keys;
}

} // namespace fm
