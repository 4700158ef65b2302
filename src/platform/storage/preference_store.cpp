/*
 * Keeps typed preferences in a single SQLite table, one row per key with a kind number beside the
 * value. Reads prepare a query, bind the key and accept the row only if its kind matches; the
 * setters go through one upsert that differs only in how the value is bound. The Preferences
 * functions hold one process-wide store, which OpenIn must fill before Store is used.
 */
#include "platform/storage/preference_store.h"

#include <sqlite3.h>

#include <cassert>

#include "platform/core/log.h"

namespace tank {
namespace {

// Owns a prepared statement for one scope. A failed prepare leaves Handle null, which the bool
// conversion reports; finalizing a null handle does nothing. Statements must be finalized before
// the connection closes, which the scoping ensures here.
struct Statement {
    sqlite3_stmt* Handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &Handle, nullptr); }
    ~Statement() { sqlite3_finalize(Handle); }
    explicit operator bool() const { return Handle != nullptr; }
};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // A string_view need not end in a zero byte, so the length is passed explicitly;
    // SQLITE_TRANSIENT makes SQLite take its own copy.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// The getters rely on this column order: 0 is the kind, 1 is the value.
constexpr const char* kSelect = "SELECT kind, value FROM preferences WHERE key = ?1";

}  // namespace

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite normally hands back a connection even when opening fails. It holds the error
        // text, so the message is copied before the close.
        std::string cause = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return Error{file.string() + ": the preference store cannot be opened: " + cause};
    }
    // FULL sync makes each committed write survive a crash or power loss.
    const char* setup =
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
    char* message = nullptr;
    if (sqlite3_exec(db, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string cause = message ? message : "unknown error";
        // sqlite3_exec allocates the message, so it must be released with sqlite3_free after
        // copying.
        sqlite3_free(message);
        sqlite3_close(db);
        return Error{file.string() + ": the preference store cannot be opened: " + cause};
    }
    // The constructor is private, which rules out std::make_unique. From here the store owns the
    // connection.
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(db));
}

PreferenceStore::~PreferenceStore() { sqlite3_close(_db); }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    Statement query(_db, kSelect);
    if (!query) return fallback;
    BindKey(query.Handle, key);
    // Without the kind check SQLite would convert silently: the stored string "12" would read as
    // the integer 12.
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
    return static_cast<float>(sqlite3_column_double(query.Handle, 1));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    Statement query(_db, kSelect);
    if (!query) return std::string(fallback);
    BindKey(query.Handle, key);
    if (sqlite3_step(query.Handle) != SQLITE_ROW ||
        sqlite3_column_int(query.Handle, 0) != static_cast<int>(Kind::String))
        return std::string(fallback);
    // The text pointer belongs to the statement and dies with it, so the bytes are copied out
    // before returning. Asking for the text first makes the byte count refer to that same text
    // form. A NULL value gives a null pointer and length 0, hence an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.Handle, 1));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(query.Handle, 1)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    Statement query(_db, "SELECT 1 FROM preferences WHERE key = ?1");
    if (!query) return false;
    BindKey(query.Handle, key);
    return sqlite3_step(query.Handle) == SQLITE_ROW;
}

// Inserts the key or overwrites both kind and value of its row, so a key can change type.
// `bindValue` has to fill parameter 3; parameters 1 and 2 are bound here. No transaction is
// opened, so SQLite commits the statement by itself.
void PreferenceStore::Write(std::string_view key, Kind kind, const std::function<int(sqlite3_stmt*)>& bindValue) {
    Statement upsert(_db,
                     "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (upsert) {
        BindKey(upsert.Handle, key);
        sqlite3_bind_int(upsert.Handle, 2, static_cast<int>(kind));
        bindValue(upsert.Handle);
        if (sqlite3_step(upsert.Handle) == SQLITE_DONE) return;
    }
    // Reached when either the prepare or the step failed; the connection still holds the message
    // of that failure.
    Log::Error("Preference '{}' could not be stored: {}", key, sqlite3_errmsg(_db));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, Kind::Int, [value](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 3, value); });
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // Widening a float to double is exact, so a finite value comes back from GetFloat unchanged.
    Write(key, Kind::Float, [value](sqlite3_stmt* statement) { return sqlite3_bind_double(statement, 3, value); });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::String, [value](sqlite3_stmt* statement) {
        return sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

namespace Preferences {
namespace {
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

Status OpenIn(const std::filesystem::path& folder) {
    Result<std::unique_ptr<PreferenceStore>> opened = PreferenceStore::Open(folder / "preferences.sqlite3");
    if (!opened) return Error{opened.Message()};
    // The previous store, if any, is closed only now, after the new one has opened; a failed open
    // leaves it in use.
    Current() = std::move(*opened);
    return Status::Success();
}

// Requires a successful OpenIn with no Close since; IsOpen tests for that. The reference is
// invalid once Close or another successful OpenIn destroys the store.
PreferenceStore& Store() {
    assert(Current() && "the preference store is opened at start-up");
    return *Current();
}

bool IsOpen() { return Current() != nullptr; }

void Close() { Current().reset(); }

}  // namespace Preferences

}  // namespace tank
