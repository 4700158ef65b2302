/*
 * Keeps key-value pairs in one SQLite table, with a kind beside each value so that a read of
 * another kind gives the fallback. Open sets up and checks the database before a PreferenceStore
 * takes over the connection, and starts afresh once if the file is damaged. Getters share one
 * select; setters share one upsert through Write, which logs a failure instead of returning it.
 * The Preferences functions hold a single store for the process: OpenIn must succeed before Store
 * is called, and again after Close.
 */
#include "platform/storage/preference_store.h"

#include <sqlite3.h>

#include <cassert>
#include <string>

#include "platform/core/log.h"

namespace tank {
namespace {

// Owns one prepared statement for a scope. Handle stays null when the SQL cannot be prepared, so
// callers test the statement before binding; finalizing null does nothing.
struct Statement {
    sqlite3_stmt* Handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &Handle, nullptr); }
    ~Statement() { sqlite3_finalize(Handle); }
    explicit operator bool() const { return Handle != nullptr; }
};

// Fills ?1, which is the key in each statement that uses it. The length is passed because a view
// need not end in a zero, and SQLITE_TRANSIENT makes SQLite take its own copy.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

constexpr const char* kSelect = "SELECT kind, value FROM preferences WHERE key = ?1";

/// An open connection, or why there is none; `Damaged` when the file is there but is no sound store.
struct Opened {
    // Closing it is up to whoever receives the struct, unless it is handed on.
    sqlite3* Db = nullptr;
    std::string Cause;
    bool Damaged = false;
};

// Extended result codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// The first row of SQLite's own integrity check: "ok" for a sound store, else the first problem it found.
Opened CheckIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check(1)");
    if (!check) return {nullptr, sqlite3_errmsg(db), IsDamage(sqlite3_errcode(db))};
    const int step = sqlite3_step(check.Handle);
    if (step != SQLITE_ROW) return {nullptr, sqlite3_errmsg(db), IsDamage(step)};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.Handle, 0));
    // Copied, because the column's text belongs to the statement and goes with it.
    const std::string verdict = text ? text : "";
    if (verdict == "ok") return {db, {}, false};
    return {nullptr, verdict, true};
}

Opened OpenAndCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed after
        // the message is copied. It is null when SQLite had no memory for it.
        Opened failed{nullptr, db ? sqlite3_errmsg(db) : "out of memory", db && IsDamage(sqlite3_errcode(db))};
        sqlite3_close(db);
        return failed;
    }
    // FULL sync makes each committed write survive a crash or power loss.
    const char* setup =
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
    char* message = nullptr;
    // SQLite reads the file only when a statement needs it, so a file that is no database shows up
    // here and not at the open.
    if (const int code = sqlite3_exec(db, setup, nullptr, nullptr, &message); code != SQLITE_OK) {
        Opened failed{nullptr, message ? message : "unknown error", IsDamage(code)};
        // Cause already holds a copy of the message, which SQLite allocated and the caller must
        // free.
        sqlite3_free(message);
        sqlite3_close(db);
        return failed;
    }
    // A page overwritten inside the file opens without a word; reads would then quietly give defaults.
    Opened checked = CheckIntegrity(db);
    // By now the check's statement is finalized; sqlite3_close would refuse a connection with one
    // still live.
    if (!checked.Db) sqlite3_close(db);
    return checked;
}

/// Moves a damaged store (and its write-ahead log) to the first free "NAME.damaged-N.EXT"; returns the new path.
Result<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path kept = file;
        kept.replace_filename(file.stem().string() + ".damaged-" + std::to_string(n) + file.extension().string());
        std::error_code error;
        // A name counts as taken if either the store or its log exists: preferences.sqlite3 goes
        // to preferences.damaged-1.sqlite3, or to damaged-2 when a file or log of the first name
        // is there.
        if (std::filesystem::exists(kept, error) || std::filesystem::exists(kept.string() + "-wal", error)) continue;
        std::filesystem::rename(file, kept, error);
        if (error)
            return Error{file.string() + ": the damaged preference store cannot be moved aside: " + error.message()};
        // SQLite finds the log by the database's name plus "-wal", so the log takes the new name
        // to stay with its store and not be found beside the fresh one.
        const std::filesystem::path log = file.string() + "-wal";
        if (std::filesystem::exists(log, error)) std::filesystem::rename(log, kept.string() + "-wal", error);
        // The -shm file is only an index into the log, which SQLite can rebuild.
        std::filesystem::remove(file.string() + "-shm", error);
        return kept;
    }
    return Error{file.string() + ": the damaged preference store cannot be moved aside: no free name"};
}

}  // namespace

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::Open(const std::filesystem::path& file) {
    Opened opened = OpenAndCheck(file);
    // Only damage leads to a fresh store. On other failures, such as a missing permission, the
    // file stays in place and the error is returned.
    if (!opened.Db && opened.Damaged) {
        // Never written over: the player's coins and levels may still be recovered from the kept file.
        Result<std::filesystem::path> kept = SetAside(file);
        if (!kept) return Error{kept.Message()};
        Log::Error("{}: the preference store is damaged ({}); it was kept as {} and a fresh store was started",
                   file.string(), opened.Cause, kept->string());
        // Tried once more only; if this fails as well, the check below reports the new cause.
        opened = OpenAndCheck(file);
    }
    if (!opened.Db) return Error{file.string() + ": the preference store cannot be opened: " + opened.Cause};
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(opened.Db));
}

PreferenceStore::~PreferenceStore() { sqlite3_close(_db); }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    Statement query(_db, kSelect);
    if (!query) return fallback;
    BindKey(query.Handle, key);
    // SQLite would convert a stored float or text to an integer without complaint, so the kind is
    // compared before the value is read.
    if (sqlite3_step(query.Handle) != SQLITE_ROW || sqlite3_column_int(query.Handle, 0) != static_cast<int>(Kind::Int))
        return fallback;
    return sqlite3_column_int(query.Handle, 1);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    Statement query(_db, kSelect);
    if (!query) return fallback;
    BindKey(query.Handle, key);
    if (sqlite3_step(query.Handle) != SQLITE_ROW ||
        sqlite3_column_int(query.Handle, 0) != static_cast<int>(Kind::Float))
        return fallback;
    // Stored as a double, which holds each finite float exactly, so the cast gives back the value
    // that was set.
    return static_cast<float>(sqlite3_column_double(query.Handle, 1));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    Statement query(_db, kSelect);
    if (!query) return std::string(fallback);
    BindKey(query.Handle, key);
    if (sqlite3_step(query.Handle) != SQLITE_ROW ||
        sqlite3_column_int(query.Handle, 0) != static_cast<int>(Kind::String))
        return std::string(fallback);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.Handle, 1));
    // The byte count is asked for after the text, so it is the length of that UTF-8 form; passing
    // it keeps zeros inside the string.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(query.Handle, 1)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    Statement query(_db, "SELECT 1 FROM preferences WHERE key = ?1");
    if (!query) return false;
    BindKey(query.Handle, key);
    return sqlite3_step(query.Handle) == SQLITE_ROW;
}

// bindValue must fill ?3. The update replaces kind and value together, so setting a key with
// another type changes its kind, and a read of the old type then gives the fallback.
void PreferenceStore::Write(std::string_view key, Kind kind, const std::function<int(sqlite3_stmt*)>& bindValue) {
    Statement upsert(_db,
                     "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (upsert) {
        BindKey(upsert.Handle, key);
        sqlite3_bind_int(upsert.Handle, 2, static_cast<int>(kind));
        bindValue(upsert.Handle);
        // No transaction is opened here, so the upsert commits by itself before this returns
        // SQLITE_DONE.
        if (sqlite3_step(upsert.Handle) == SQLITE_DONE) return;
    }
    Log::Error("Preference '{}' could not be stored: {}", key, sqlite3_errmsg(_db));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, Kind::Int, [value](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 3, value); });
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, Kind::Float, [value](sqlite3_stmt* statement) { return sqlite3_bind_double(statement, 3, value); });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The captured view stays valid, as Write runs the lambda before it returns.
    Write(key, Kind::String, [value](sqlite3_stmt* statement) {
        return sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// Deleting a key that is not there also ends in SQLITE_DONE, so it logs nothing.
void PreferenceStore::DeleteKey(std::string_view key) {
    Statement remove(_db, "DELETE FROM preferences WHERE key = ?1");
    if (remove) {
        BindKey(remove.Handle, key);
        if (sqlite3_step(remove.Handle) == SQLITE_DONE) return;
    }
    Log::Error("Preference '{}' could not be removed: {}", key, sqlite3_errmsg(_db));
}

namespace Preferences {
namespace {
// The store lives in a function's static, made on first use and shared by the functions below.
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

Status OpenIn(const std::filesystem::path& folder) {
    Result<std::unique_ptr<PreferenceStore>> opened = PreferenceStore::Open(folder / "preferences.sqlite3");
    if (!opened) return Error{opened.Message()};
    // Reached only after a successful open, so a failed OpenIn leaves an earlier store in use.
    Current() = std::move(*opened);
    return Status::Success();
}

PreferenceStore& Store() {
    assert(Current() && "the preference store is opened at start-up");
    return *Current();
}

bool IsOpen() { return Current() != nullptr; }

// References got from Store end here, as they do when a later OpenIn replaces the store.
void Close() { Current().reset(); }

}  // namespace Preferences

}  // namespace tank
