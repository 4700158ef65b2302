#pragma once
// The game's stored data for one test: a fresh folder for the save file and the preference store, set up when
// made and put away when it goes, the player record first (it may still be waiting to write), then the store.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/player_data.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/temp_folder.h"

namespace tank::testing {

class GameStorage {
public:
    GameStorage() {
        EXPECT_TRUE(PersistentData::SetFolder(_folder.Path()));
        EXPECT_TRUE(Preferences::OpenIn(_folder.Path()));
    }
    ~GameStorage() {
        game::PlayerData::Unload();
        Preferences::Close();
    }
    GameStorage(const GameStorage&) = delete;
    GameStorage& operator=(const GameStorage&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }
    const TempFolder& Folder() const { return _folder; }

private:
    TempFolder _folder;
};

}  // namespace tank::testing
