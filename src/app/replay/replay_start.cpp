/*
 * Copies the save file and a fixed set of preferences into a replay, and writes them back before
 * the replay plays. Both directions use whichever preference store is open, so the caller must
 * first open the one that belongs to `folder`.
 */
#include "app/replay/replay_start.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/preference_keys.h"
#include "platform/storage/preference_store.h"

namespace tank::app::ReplayStart {
namespace {

constexpr const char* kSaveFile = "save.bin";

// Restore goes by what the file holds, so an integer preference that steers play is recorded only
// if it is listed here.
std::vector<std::string> IntegerKeys() {
    namespace Keys = game::PreferenceKeys;
    std::vector<std::string> keys;
    for (std::string_view key : {Keys::Coin, Keys::Level, Keys::CurrentColor, Keys::Stamina, Keys::StaminaGranted,
                                 Keys::SignInDay, Keys::SignInWeek})
        keys.emplace_back(key);
    // Colours the shop sells, by their 1-based index.
    for (int index = 1; index <= 8; ++index) keys.push_back(Keys::BoughtColor(index));
    return keys;
}

}  // namespace

void Capture(const std::filesystem::path& folder, ReplayFile& file) {
    // A missing save leaves StartSave empty, and Restore then writes no file.
    std::ifstream stream(folder / kSaveFile, std::ios::binary);
    if (stream) file.StartSave.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    PreferenceStore& store = Preferences::Store();
    // Keys that are not stored are left out, so they are also missing when the replay starts.
    for (const std::string& key : IntegerKeys())
        if (store.HasKey(key)) file.StartPreferences[key] = store.GetInt(key);
    // Kept as a string, and its JSON type makes Restore choose SetString.
    const std::string_view staminaTime = game::PreferenceKeys::StaminaTime;
    if (store.HasKey(staminaTime)) file.StartPreferences[std::string(staminaTime)] = store.GetString(staminaTime);
}

Status Restore(const ReplayFile& file, const std::filesystem::path& folder) {
    if (!file.StartSave.empty()) {
        std::ofstream stream(folder / kSaveFile, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(file.StartSave.data()),
                     static_cast<std::streamsize>(file.StartSave.size()));
        if (!stream) return Error{(folder / kSaveFile).string() + ": cannot be written"};
    }
    PreferenceStore& store = Preferences::Store();
    for (const auto& [key, value] : file.StartPreferences) {
        if (value.is_string()) store.SetString(key, value.get<std::string>());
        else store.SetInt(key, value.get<int>());
    }
    return Status::Success();
}

}  // namespace tank::app::ReplayStart
