#pragma once
// Stored preferences: typed int, float and string values by key, kept in one SQLite table.
// Every write is committed before the call returns, so nothing is lost when the game stops.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tank {

class PreferenceStore {
public:
    /// Opens (creating when missing) the store in `file` and checks it with SQLite's integrity check. A damaged store
    /// is never written over: it is moved to "NAME.damaged-N.EXT" beside it, the log says where, and a fresh store
    /// starts. Any other failure is an error naming the file and the cause.
    static Result<std::unique_ptr<PreferenceStore>> Open(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The value stored under `key`, or `fallback` when the key is absent or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    /// Writes are durable; a failed write is logged as an error and leaves the old value.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Removes the key and its value, durably; a key that is not there is no error.
    void DeleteKey(std::string_view key);

private:
    explicit PreferenceStore(sqlite3* db) : _db(db) {}
    enum class Kind { Int = 0, Float = 1, String = 2 };
    void Write(std::string_view key, Kind kind, const std::function<int(sqlite3_stmt*)>& bindValue);

    sqlite3* _db;
};

/// The store the game uses, opened at start-up.
namespace Preferences {
/// Opens the store beside the save file: `folder`/preferences.sqlite3.
Status OpenIn(const std::filesystem::path& folder);
/// The open store; the app opens it before any scene loads.
PreferenceStore& Store();
bool IsOpen();
void Close();
}  // namespace Preferences

}  // namespace tank
