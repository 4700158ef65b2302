#pragma once
// The local accounts: one entry per account name, holding the hash text of its password. They live in a store of
// their own beside the game's preferences, so an account name can never read or overwrite the game's data; a name
// the game uses, or one already in either store, is taken. An account written by an earlier version sits in the
// game's store as plain text; it is read from there until it is stored again, which moves it here.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/storage/preference_store.h"

namespace tank::game {

class AccountBook {
public:
    static constexpr const char* kFileName = "accounts.sqlite3";

    /// Opens (creating when missing) the accounts in `folder`/accounts.sqlite3.
    static Result<std::unique_ptr<AccountBook>> OpenIn(const std::filesystem::path& folder);

    /// True when `name` may not be registered: an account, a key of the game's store or a name the game uses.
    bool IsNameTaken(std::string_view name) const;
    /// The stored entry of account `name`, or none when there is no such account.
    std::optional<std::string> Entry(std::string_view name) const;
    /// Stores `entry` for `name`, and removes what an earlier version kept of it among the game's preferences.
    void Store(std::string_view name, std::string_view entry);

private:
    explicit AccountBook(std::unique_ptr<PreferenceStore> store) : _store(std::move(store)) {}
    /// The game's store, when open and `name` may be an earlier version's account there.
    static PreferenceStore* LegacyStoreFor(std::string_view name);

    std::unique_ptr<PreferenceStore> _store;
};

}  // namespace tank::game
