/*
 * Looks an account up in its own store first and in the game's preferences second, so the newer
 * entry wins if both hold the name. LegacyStoreFor guards that second step in Entry and Store: it
 * gives nothing for a name the game uses or while the preferences are closed.
 */
#include "game/login/account_book.h"

#include "game/data/preference_keys.h"

namespace tank::game {

Result<std::unique_ptr<AccountBook>> AccountBook::OpenIn(const std::filesystem::path& folder) {
    Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::Open(folder / kFileName);
    if (!store) return Error{store.Message()};
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<AccountBook>(new AccountBook(std::move(*store)));
}

PreferenceStore* AccountBook::LegacyStoreFor(std::string_view name) {
    if (PreferenceKeys::IsGameKey(name) || !Preferences::IsOpen()) return nullptr;
    return &Preferences::Store();
}

bool AccountBook::IsNameTaken(std::string_view name) const {
    if (PreferenceKeys::IsGameKey(name) || _store->HasKey(name)) return true;
    return Preferences::IsOpen() && Preferences::Store().HasKey(name);
}

std::optional<std::string> AccountBook::Entry(std::string_view name) const {
    if (_store->HasKey(name)) return _store->GetString(name);
    if (PreferenceStore* legacy = LegacyStoreFor(name); legacy && legacy->HasKey(name)) return legacy->GetString(name);
    return std::nullopt;
}

void AccountBook::Store(std::string_view name, std::string_view entry) {
    _store->SetString(name, entry);
    // Deleted only after the write, so the entry is never absent from both stores.
    if (PreferenceStore* legacy = LegacyStoreFor(name); legacy && legacy->HasKey(name)) legacy->DeleteKey(name);
}

}  // namespace tank::game
