/*
 * Holds one record in memory and moves it to and from its file. The first Instance() call reads
 * the file; when that gives no usable record, a fresh one is written instead. Save() moves a
 * deadline and, unless a save routine is already running, starts one on RoutineRunner that waits,
 * then repeats SaveInternal() until a write succeeds. _savingInProgress and the routine handle are
 * what let later requests join a running save. FlushPendingSave() and Unload() stop that routine
 * before they touch the record.
 */
#include "game/data/player_data.h"

#include <algorithm>
#include <memory>

#include "game/data/date_time_binary.h"
#include "game/data/preference_keys.h"
#include "game/data/routine_runner.h"
#include "game/flow/in_game_events.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"
#include "platform/routines/routine_scheduler.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"

namespace tank::game {
namespace {

constexpr float kCoalesceSeconds = 0.3f;
constexpr float kMinSecondsBetweenWrites = 2.0f;
// Waits between failed writes run 0.5, 1, 2, 4, 8 seconds and then stay at 8.
constexpr double kFirstRetrySeconds = 0.5;
constexpr double kLongestRetrySeconds = 8.0;

// Holds null before the first Instance() call and again after Unload(), so callers that must not
// create the record test the slot directly.
std::unique_ptr<PlayerData>& Slot() {
    static std::unique_ptr<PlayerData> record;
    return record;
}

float GameTime() { return static_cast<float>(Engine::Get().GetClock().Time()); }

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : _out(out) {}
    void Bool(bool value) { _out.push_back(value ? 1 : 0); }
    void Int32(int32_t value) { Raw(static_cast<uint64_t>(static_cast<uint32_t>(value)), 4); }
    void Int64(int64_t value) { Raw(static_cast<uint64_t>(value), 8); }

private:
    // Emits the low byte first whatever the host's byte order: Int32(258) becomes 02 01 00 00.
    void Raw(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) _out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::vector<uint8_t>& _out;
};

// Does no bounds check of its own: the caller must make sure that enough bytes are there before
// reading.
class ByteReader {
public:
    explicit ByteReader(const std::vector<uint8_t>& in) : _in(in) {}
    bool Bool() { return _in[_at++] != 0; }
    int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
    int64_t Int64() { return static_cast<int64_t>(Raw(8)); }

private:
    uint64_t Raw(int bytes) {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= uint64_t{_in[_at++]} << (8 * i);
        return value;
    }
    const std::vector<uint8_t>& _in;
    size_t _at = 0;
};

}  // namespace

PlayerData::PlayerData() : RateUsLastTime(DateTimeBinary::UtcNow()) {}

PlayerData& PlayerData::Instance() {
    if (!Slot()) Create();
    return *Slot();
}

// A save that is still waiting is dropped here, not written; call FlushPendingSave() first to keep
// it.
void PlayerData::Unload() {
    PlayerData* record = Slot().get();
    if (!record) return;
    // The save routine runs on this record: it must not outlive it.
    if (Component* runner = record->_runner.Get()) runner->StopRoutine(record->_routine);
    Slot().reset();
}

void PlayerData::Create() {
    // The slot must be filled before NewSave() runs, because NewSave() calls Instance(), which
    // would come back here without end if the slot were empty.
    Slot() = std::make_unique<PlayerData>();
    PlayerData& record = *Slot();
    record.SaveFile = (PersistentData::Folder() / "save.bin").string();
    if (std::filesystem::exists(record.SaveFile)) record.Read();
    else NewSave();
}

void PlayerData::Read() {
    Result<std::vector<uint8_t>> bytes = ReadWholeFile(SaveFile);
    std::optional<PlayerData> parsed = bytes ? ProcessPlayerData(*bytes) : std::nullopt;
    if (!parsed) {
        NewSave();
        return;
    }
    ApplyPlayerData(*parsed);
}

std::optional<PlayerData> PlayerData::ProcessPlayerData(const std::vector<uint8_t>& bytes) {
    // The one size check covers every read below, which together take exactly 61 bytes. Extra
    // bytes at the end are ignored.
    if (bytes.size() < kRecordSize) return std::nullopt;
    ByteReader in(bytes);
    if (in.Int32() > _version) return std::nullopt;
    PlayerData record = GetNewSave();
    // The reads must keep the order and widths of GetBinaryData(); swapping two of them shifts or
    // mixes up the fields without any error.
    record.VibrationOn = in.Bool();
    record.SoundOn = in.Bool();
    record.MusicOn = in.Bool();
    record.PrivacyAndTermsAccepted = in.Bool();
    record.LevelCount = in.Int32();
    record.LevelLoop = in.Int32();
    record.Rated = in.Bool();
    record.RateUsAttempts = in.Int32();
    record.RateUsLastTime = in.Int64();
    record.LevelNumber = in.Int32();
    record.TutorialStage = in.Int32();
    record.LastSavedTime = in.Int64();
    record.InterstitialsShown = in.Int32();
    record.CurrentLevelIndex = in.Int32();
    record.CrystalsCount = in.Int32();
    record.LevelNumberThroughLoops = in.Int32();
    return record;
}

std::vector<uint8_t> PlayerData::GetBinaryData() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(kRecordSize);
    ByteWriter out(bytes);
    out.Int32(_version);
    out.Bool(VibrationOn);
    out.Bool(SoundOn);
    out.Bool(MusicOn);
    out.Bool(PrivacyAndTermsAccepted);
    out.Int32(LevelCount);
    out.Int32(LevelLoop);
    out.Bool(Rated);
    out.Int32(RateUsAttempts);
    out.Int64(RateUsLastTime);
    out.Int32(LevelNumber);
    out.Int32(TutorialStage);
    out.Int64(LastSavedTime);
    out.Int32(InterstitialsShown);
    out.Int32(CurrentLevelIndex);
    out.Int32(CrystalsCount);
    out.Int32(LevelNumberThroughLoops);
    return bytes;
}

// Copies just the stored fields. Assigning the whole object would also replace SaveFile with the
// other record's empty path and lose the state of a running save.
void PlayerData::ApplyPlayerData(const PlayerData& other) {
    VibrationOn = other.VibrationOn;
    SoundOn = other.SoundOn;
    MusicOn = other.MusicOn;
    PrivacyAndTermsAccepted = other.PrivacyAndTermsAccepted;
    LevelCount = other.LevelCount;
    LevelLoop = other.LevelLoop;
    Rated = other.Rated;
    RateUsAttempts = other.RateUsAttempts;
    RateUsLastTime = other.RateUsLastTime;
    LevelNumber = other.LevelNumber;
    TutorialStage = other.TutorialStage;
    LastSavedTime = other.LastSavedTime;
    InterstitialsShown = other.InterstitialsShown;
    CurrentLevelIndex = other.CurrentLevelIndex;
    CrystalsCount = other.CrystalsCount;
    LevelNumberThroughLoops = other.LevelNumberThroughLoops;
}

void PlayerData::NewSave() {
    // A reset may come before anything read the record.
    PlayerData& record = Instance();
    record.ApplyPlayerData(GetNewSave());
    record.LastSavedTime = DateTimeBinary::UtcNow();
    record.Save(true);
}

// Makes a single attempt without retries, since the routine that would repeat it has been stopped.
void PlayerData::FlushPendingSave() {
    PlayerData* record = Slot().get();
    if (!record || !record->_savingInProgress) return;
    if (Component* runner = record->_runner.Get()) runner->StopRoutine(record->_routine);
    record->_savingInProgress = false;
    record->SaveInternal();
}

void PlayerData::Save(bool force) {
    // Moved on every request, even when a routine is already waiting, because that routine
    // compares this value each frame.
    _timeToSave = GameTime() + kCoalesceSeconds;
    if (_savingInProgress) {
        // A routine cut short (its runner went with the scenes) no longer counts as running.
        if (_runner && Engine::Get().Routines().IsRunning(_routine)) return;
        _savingInProgress = false;
    }
    RoutineRunner* runner = RoutineRunner::Instance();
    if (!runner) {
        // While the application quits there is no runner: write now rather than lose the record.
        SaveInternal();
        return;
    }
    _runner = Ref<Component>(runner);
    _routine = runner->StartRoutine(SaveRoutine(force));
}

Routine PlayerData::SaveRoutine(bool force) {
    _savingInProgress = true;
    if (!force) {
        // Waits only while both conditions hold, so either 0.3 quiet seconds or 2 seconds since
        // the last attempt end it. With an attempt at 10.0 and requests at 10.5 and 10.7, the
        // write comes at about 11.0; requests that never pause are written at about 12.0. If the
        // last attempt is already 2 seconds old there is no wait.
        while (_timeToSave > GameTime() && GameTime() - _lastSaveTime < kMinSecondsBetweenWrites)
            co_await Wait::NextFrame();
    }
    // A failed write is tried again by itself, further apart each time, in real time so a pause cannot hold it.
    double retrySeconds = kFirstRetrySeconds;
    // Each attempt builds the file image anew, so changes made during the retries are included in
    // the next try.
    while (!SaveInternal()) {
        co_await Wait::RealSeconds(retrySeconds);
        retrySeconds = std::min(retrySeconds * 2.0, kLongestRetrySeconds);
    }
    _savingInProgress = false;
}

bool PlayerData::SaveInternal() {
    // Stamped before the image is built, so that the file carries the time of this write.
    LastSavedTime = DateTimeBinary::UtcNow();
    // Set for failed attempts as well: it spaces attempts, not successes.
    _lastSaveTime = GameTime();
    Status written = ReplaceFileHead(SaveFile, GetBinaryData());
    if (written) {
        // A success arms the log again, so each run of failures is reported once rather than at
        // every retry.
        _writeFailureLogged = false;
        return true;
    }
    if (!_writeFailureLogged) {
        Log::Error("The save file could not be written and will be tried again: {}", written.Message());
        _writeFailureLogged = true;
    }
    return false;
}

int PlayerData::GetCrystalsCount() const { return Preferences::Store().GetInt(PreferenceKeys::Coin, 0); }

void PlayerData::AddCrystals(int count) {
    PreferenceStore& store = Preferences::Store();
    store.SetInt(PreferenceKeys::Coin, SaturatingAdd(store.GetInt(PreferenceKeys::Coin, 0), count));
    // A separate tally that GetCrystalsCount() does not read. After NewSave() it is 0 while the
    // preference keeps, say, 50; adding 5 then gives 5 here and 55 there.
    CrystalsCount = SaturatingAdd(CrystalsCount, count);
    Save(false);
    // Published after the preference is set, so a listener that asks for the balance gets the new
    // one.
    Engine::Get().Events().Publish(InGameEvents::CrystalsChanged);
}

}  // namespace tank::game
