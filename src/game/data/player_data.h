#pragma once
// The player's persistent record: settings switches, privacy acceptance and level progress, kept in "save.bin"
// (61 bytes, little-endian, format version 1). Save requests are coalesced so a burst costs one write.
// The coin balance itself is the stored preference "Coin".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace tank::game {

class PlayerData {
public:
    static constexpr size_t kRecordSize = 61;

    // Written to the file (in this order after the version).
    bool VibrationOn = true;
    bool SoundOn = true;
    bool MusicOn = true;
    bool PrivacyAndTermsAccepted = false;
    int32_t LevelCount = 0;
    int32_t LevelLoop = 0;
    bool Rated = false;
    int32_t RateUsAttempts = 0;
    int64_t RateUsLastTime = 0;
    int32_t LevelNumber = 1;
    int32_t TutorialStage = 1;
    int64_t LastSavedTime = 0;
    int32_t InterstitialsShown = 0;
    int32_t CurrentLevelIndex = 0;
    int32_t CrystalsCount = 0;
    int32_t LevelNumberThroughLoops = 1;

    /// Full path of the file: the persistent data folder followed by "/save.bin".
    std::string SaveFile;

    /// The one record, made and loaded from the file on first use.
    static PlayerData& Instance();
    /// Drops the record; the next Instance() loads it again (after the data folder changed).
    static void Unload();

    /// Asks for a write: at once with `force` (unless a save is running), otherwise coalesced.
    void Save(bool force);
    /// Writes a coalesced save that is still waiting, now (the application is quitting).
    static void FlushPendingSave();
    /// Resets the record to a new player's values and writes it at once; stored preferences are kept.
    static void NewSave();
    /// Adds `count` (may be negative) to the coin balance, saves and announces "CrystalsChanged".
    void AddCrystals(int count);
    /// The coin balance: stored preference "Coin", default 0.
    int GetCrystalsCount() const;

    /// The 61-byte image of the record.
    std::vector<uint8_t> GetBinaryData() const;
    /// A fresh record read from a file image; nothing when it is shorter than a record or of a newer version.
    static std::optional<PlayerData> ProcessPlayerData(const std::vector<uint8_t>& bytes);

    PlayerData();

private:
    static constexpr int32_t _version = 1;

    static void Create();
    void Read();
    void ApplyPlayerData(const PlayerData& other);
    static PlayerData GetNewSave() { return PlayerData(); }
    /// Writes the file; false (and logged once) when it failed.
    bool SaveInternal();
    Routine SaveRoutine(bool force);

    /// The runner and routine of the save in progress, to tell a finished routine from one cut short.
    Ref<Component> _runner;
    RoutineHandle _routine;
    float _timeToSave = 0.0f;
    float _lastSaveTime = 0.0f;
    bool _savingInProgress = false;
    bool _writeFailureLogged = false;
};

}  // namespace tank::game
