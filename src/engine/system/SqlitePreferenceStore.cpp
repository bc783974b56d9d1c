#include "engine/system/SqlitePreferenceStore.h"

#include <cctype>
#include <cerrno>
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

// Failures that say the file itself is no database. Anything else (cannot open, busy, read-only,
// input/output, out of memory, no space) may be the machine's, so such a file is left where it is.
bool MeansUnusable(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

StoreProblem ProblemOf(int rc, int systemError) {
    if (systemError == EMFILE || systemError == ENFILE) return StoreProblem::noFileHandles;
    // A file grown past the process's size limit counts as a full disk, as the player sees no difference.
    if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG || (rc & 0xFF) == SQLITE_FULL)
        return StoreProblem::diskFull;
    if ((rc & 0xFF) == SQLITE_READONLY || (rc & 0xFF) == SQLITE_PERM || systemError == EROFS ||
        systemError == EACCES || systemError == EPERM)
        return StoreProblem::readOnly;
    return StoreProblem::failing;
}

// SQLite's error number is the last of several attempts (a failed create is followed by a plain open that
// finds no file), so an unexplained refusal is asked of the folder itself: is it out of space, and can a
// file be made in it at all? The probe file is removed at once.
StoreProblem ProbeFolder(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (!error && space.available == 0) return StoreProblem::diskFull;
    const fs::path probe = folder / ".write-probe";
    errno = 0;
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    const int systemError = errno;
    if (file) {
        std::fclose(file);
        fs::remove(probe, error);
        return StoreProblem::failing;
    }
    const StoreProblem problem = ProblemOf(0, systemError);
    return problem == StoreProblem::failing && systemError == ENOENT ? StoreProblem::readOnly : problem;
}

// A file name for SQLite's URI form: everything but plain path characters percent-encoded.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char ch : path) {
        if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            uri += static_cast<char>(ch);
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", ch);
        uri += escaped;
    }
    return uri + "?immutable=1";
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

void SqlitePreferenceStore::Connection::Close() {
    for (sqlite3_stmt** stmt : {&get, &set, &remove, &removeAll, &keys}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
}

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& file, DebugLog& log) : _log(log), _file(file) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error)
        _log.LogWarning("preferences: cannot create the folder " + PathText(file.parent_path()) + ": " +
                        error.message());

    OpenResult result = Open(_c, file, Mode::ReadWrite, false, true);
    if (result == OpenResult::Unusable) {
        MoveAside(file);
        result = Open(_c, file, Mode::ReadWrite, false, true);
    }
    if (result == OpenResult::Ok) {
        _mode = Mode::ReadWrite;
        return;
    }
    OpenReadable();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Closing the connection rolls an open transaction back: an unfinished group is not a complete save.
    if (_groupDepth > 0)
        _log.LogWarning("preferences: closed inside a group of writes; the group is discarded");
    _c.Close();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(Connection& c, const fs::path& file, Mode mode,
                                                              bool immutable, bool report) {
    const bool inMemory = mode == Mode::Memory;
    const std::string name = inMemory ? ":memory:" : PathText(file);
    const auto fail = [&](const std::string& what, int rc) {
        const int systemError = c.db ? sqlite3_system_errno(c.db) : 0;
        if (report)
            _log.LogWarning("preferences: " + what + " " + name + ": " +
                            (c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc)));
        c.Close();
        if (MeansUnusable(rc)) return OpenResult::Unusable;
        Refused(rc, systemError);
        return OpenResult::Failed;
    };

    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(immutable ? FileUri(name).c_str() : name.c_str(), &c.db,
                             flags | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
    if (rc != SQLITE_OK) return fail("cannot open", rc);
    sqlite3_extended_result_codes(c.db, 1);
    sqlite3_busy_timeout(c.db, 2000);
    // The checks come before anything that writes, and until they pass, closing must not checkpoint or remove
    // the journal either: an unusable file is moved aside exactly as it was found.
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first statement reads the file header, so a file that is no database fails here.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(c.db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const std::string check = rc == SQLITE_ROW ? ColumnText(stmt, 0) : std::string();
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail("cannot read", rc);
    if (check != "ok") {
        if (report) _log.LogWarning("preferences: " + name + " is damaged: " + check);
        c.Close();
        return OpenResult::Unusable;
    }

    stmt = nullptr;
    rc = sqlite3_prepare_v2(c.db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                            &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail("cannot read", rc);
    const bool hasTable = rc == SQLITE_ROW;
    if (!hasTable) {
        // A file to be read only, without our table, simply holds no values.
        if (mode == Mode::ReadOnly) return OpenResult::Ok;
        rc = sqlite3_exec(c.db, schemaSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail("cannot create the table in", rc);
    }
    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&c.get, "SELECT value FROM prefs WHERE key = ?1"},
        {&c.set, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&c.remove, "DELETE FROM prefs WHERE key = ?1"},
        {&c.removeAll, "DELETE FROM prefs"},
        {&c.keys, "SELECT key FROM prefs ORDER BY key"},
    };
    for (const auto& statement : statements) {
        rc = sqlite3_prepare_v3(c.db, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.stmt, nullptr);
        if (rc == SQLITE_OK) continue;
        // The schema was just read, so a statement that does not fit it means a table of another shape.
        if (hasTable && (rc & 0xFF) == SQLITE_ERROR) {
            if (report)
                _log.LogWarning("preferences: " + name +
                                " holds a table of another shape: " + sqlite3_errmsg(c.db));
            c.Close();
            return OpenResult::Unusable;
        }
        return fail("cannot use", rc);
    }
    if (mode != Mode::ReadWrite) return OpenResult::Ok;

    stmt = nullptr;
    rc = sqlite3_prepare_v2(c.db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const std::string journal = rc == SQLITE_ROW ? ColumnText(stmt, 0) : sqlite3_errmsg(c.db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail("cannot start the journal of", rc);
    if (journal != "wal" && report) {
        _log.LogWarning("preferences: " + name + " cannot use a WAL journal (" + journal +
                        "); writes stay safe but slower");
    }
    sqlite3_exec(c.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

void SqlitePreferenceStore::OpenReadable() {
    std::error_code error;
    if (!fs::exists(_file, error) && !error) {
        OpenInMemory();
        return;
    }
    // A journal still holding writes belongs to the file; an immutable read would skip them.
    fs::path wal = _file;
    wal += "-wal";
    const bool walHoldsWrites = fs::exists(wal, error) && fs::file_size(wal, error) > 0;
    if (fs::is_regular_file(_file, error) &&
        (Open(_c, _file, Mode::ReadOnly, false, true) == OpenResult::Ok ||
         (!walHoldsWrites && Open(_c, _file, Mode::ReadOnly, true, true) == OpenResult::Ok))) {
        _mode = Mode::ReadOnly;
        _health.saving = false;
        _log.LogWarning("preferences: " + PathText(_file) +
                        " cannot be written; its values are read, and every write tries again");
        return;
    }
    // Neither read nor moved: whatever is saved there stays for a start on a healthy machine.
    _keepOffFile = true;
    _health.loaded = false;
    OpenInMemory();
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
    _mode = Mode::Memory;
    _health.saving = false;
    _log.LogWarning("preferences: " + PathText(_file) +
                    (_keepOffFile ? " cannot be read and is left as it is" : " cannot be used") +
                    "; preferences are kept in memory and lost on exit");
    Open(_c, {}, Mode::Memory, false, true);
}

void SqlitePreferenceStore::RetryWriting() {
    if (_mode == Mode::ReadWrite || _keepOffFile) return;
    Connection fresh;
    if (Open(fresh, _file, Mode::ReadWrite, false, false) != OpenResult::Ok) return;
    // Values held only in memory are dropped: they were never on disk, and the writer saves what matters.
    _c.Close();
    _c = fresh;
    _mode = Mode::ReadWrite;
    Stored();
    _log.Log("preferences: " + PathText(_file) + " can be written again");
}

bool SqlitePreferenceStore::Exec(const char* sql, const char* what) {
    const int rc = sqlite3_exec(_c.db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Warn(what, rc);
        Refused(rc, sqlite3_system_errno(_c.db));
    }
    return rc == SQLITE_OK;
}

bool SqlitePreferenceStore::Write(sqlite3_stmt* stmt, const char* what) {
    StatementReset reset{stmt};
    // Once a write of the group has failed, the rest of the group must not land on its own.
    if (_groupDepth > 0 && !_groupOk) return false;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) {
        if (_groupDepth == 0) Stored();
        return _mode == Mode::ReadWrite;
    }
    Warn(what, rc);
    Refused(rc, sqlite3_system_errno(_c.db));
    if (_groupDepth > 0) {
        _groupOk = false;
        DiscardGroup();
    }
    return false;
}

void SqlitePreferenceStore::DiscardGroup() {
    if (_c.db && !sqlite3_get_autocommit(_c.db)) sqlite3_exec(_c.db, "ROLLBACK", nullptr, nullptr, nullptr);
    _log.LogWarning("preferences: the whole group of writes is discarded");
}

void SqlitePreferenceStore::Warn(const char* what, int rc) const {
    _log.LogWarning(std::string("preferences: cannot ") + what + " in " + PathText(_file) + ": " +
                    (_c.db ? sqlite3_errmsg(_c.db) : sqlite3_errstr(rc)));
}

void SqlitePreferenceStore::Refused(int rc, int systemError) {
    _health.saving = false;
    // Writes refused by a connection opened only for reading tell nothing new: the reason is the open's.
    if (_mode != Mode::ReadWrite && _health.problem != StoreProblem::none) return;
    _health.problem = ProblemOf(rc, systemError);
    if (_health.problem == StoreProblem::failing) _health.problem = ProbeFolder(_file.parent_path());
}

void SqlitePreferenceStore::Stored() {
    if (_mode != Mode::ReadWrite) return;
    _health.saving = true;
    _health.problem = StoreProblem::none;
    if (_onCommit) _onCommit();
}

std::optional<std::string> SqlitePreferenceStore::Get(std::string_view key) const {
    if (!_c.get) return std::nullopt;
    StatementReset reset{_c.get};
    BindText(_c.get, 1, key);
    const int rc = sqlite3_step(_c.get);
    if (rc == SQLITE_ROW) return ColumnText(_c.get, 0);
    if (rc != SQLITE_DONE) Warn("read a value", rc);
    return std::nullopt;
}

void SqlitePreferenceStore::Set(std::string_view key, std::string_view value) {
    if (_groupDepth == 0) RetryWriting();
    if (!_c.set) return;
    BindText(_c.set, 1, key);
    BindText(_c.set, 2, value);
    Write(_c.set, "save a value");
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (_groupDepth == 0) RetryWriting();
    if (!_c.remove) return;
    BindText(_c.remove, 1, key);
    Write(_c.remove, "delete a value");
}

void SqlitePreferenceStore::DeleteAll() {
    if (_groupDepth == 0) RetryWriting();
    if (_c.removeAll) Write(_c.removeAll, "delete all values");
}

// Committed writes are already safe from a crash of the process; a checkpoint also makes them safe from a
// loss of power.
void SqlitePreferenceStore::Flush() {
    if (_mode == Mode::ReadWrite && _groupDepth == 0) Exec("PRAGMA wal_checkpoint(PASSIVE)", "flush");
}

void SqlitePreferenceStore::BeginGroup() {
    if (_groupDepth++ > 0) return;
    RetryWriting();
    // A file opened only for reading takes no transaction: its group fails as a whole at its first write.
    _groupOk = _c.db && _c.set &&
               Exec(_mode == Mode::ReadOnly ? "BEGIN" : "BEGIN IMMEDIATE", "start a group of writes");
}

bool SqlitePreferenceStore::CommitGroup() {
    if (_groupDepth == 0) {
        _log.LogWarning("preferences: a group of writes was committed that was never begun");
        return false;
    }
    if (--_groupDepth > 0) return _groupOk;
    if (!_groupOk) return false;
    if (!Exec("COMMIT", "commit a group of writes")) {
        DiscardGroup();
        return false;
    }
    Stored();
    return _mode == Mode::ReadWrite;
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::vector<std::string> keys;
    if (!_c.keys) return keys;
    StatementReset reset{_c.keys};
    int rc;
    while ((rc = sqlite3_step(_c.keys)) == SQLITE_ROW)
        keys.push_back(ColumnText(_c.keys, 0));
    if (rc != SQLITE_DONE) Warn("list the keys", rc);
    return keys;
}

} // namespace fm
