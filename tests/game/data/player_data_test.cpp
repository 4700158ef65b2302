// The save file: its exact bytes, damaged files, coalesced writes, failed writes that keep the old file and
// retry by themselves, and the coin balance kept in the stored preferences.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "game/data/date_time_binary.h"
#include "game/data/player_data.h"
#include "game/flow/in_game_events.h"
#include "game/flow/singleton.h"
#include "platform/events/event_bus.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/engine_fixture.h"
#include "support/game_storage.h"
#include "support/log_capture.h"

namespace tank::game {
namespace {

using Bytes = std::vector<uint8_t>;

// Gives each test its own storage and checks the save file as raw bytes at fixed offsets, so a
// change to the record's layout shows up here. Tests write a file first when they need one, and
// the first PlayerData::Instance() call then reads it or creates a new record. Time moves only
// through RunFrames, at 60 frames a second, which makes the delays of coalesced and retried writes
// countable in frames.
class PlayerDataTest : public testing::EngineTest {
protected:
    void SetUp() override { EngineTest::SetUp(); }
    void TearDown() override { EngineTest::TearDown(); }
    std::filesystem::path SaveFile() const { return storage.Path() / "save.bin"; }
    Bytes FileBytes() const {
        Result<Bytes> bytes = ReadWholeFile(SaveFile());
        // An unreadable file comes back empty, so size checks fail plainly while StoredSaveTime
        // throws from at().
        return bytes ? *bytes : Bytes{};
    }
    void WriteFile(const Bytes& bytes) const {
        std::ofstream(SaveFile(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    /// The LastSavedTime stored in the file: it changes with every write.
    int64_t StoredSaveTime() const {
        const Bytes bytes = FileBytes();
        int64_t value = 0;
        // Assembles eight bytes from offset 37, lowest first: a 2 in byte 38 adds 2 << 8, or 512.
        for (int i = 0; i < 8; ++i) value |= int64_t{bytes.at(37 + i)} << (8 * i);
        return value;
    }
    /// Runs frames and counts the writes seen, checking the file after every frame.
    int CountWrites(int frames) {
        // Seeded with the time already on disk, so that one is subtracted at the end. Two writes
        // within one frame would count as one, since the file is looked at once a frame.
        std::set<int64_t> seen{StoredSaveTime()};
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            seen.insert(StoredSaveTime());
        }
        return static_cast<int>(seen.size()) - 1;
    }
    // Builds a file image from a default record, then overwrites the version and any listed
    // offsets. The version goes through uint32_t so negative values shift cleanly: -5 becomes FB
    // FF FF FF.
    static Bytes Record(int32_t version, std::initializer_list<std::pair<size_t, uint8_t>> bytes = {}) {
        PlayerData fresh;
        Bytes image = fresh.GetBinaryData();
        for (int i = 0; i < 4; ++i) image[i] = static_cast<uint8_t>(static_cast<uint32_t>(version) >> (8 * i));
        for (const auto& [offset, value] : bytes) image[offset] = value;
        return image;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it outlasts the
    // engine that writes into it.
    testing::GameStorage storage;
};

TEST_F(PlayerDataTest, AFirstStartWritesANewPlayersRecordOf61Bytes) {
    const int64_t before = DateTimeBinary::UtcNow();
    PlayerData::Instance();
    const Bytes bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 61u);
    Bytes expected(61, 0);
    expected[0] = 1;  // version
    expected[4] = expected[5] = expected[6] = 1;  // vibration, sound, music
    expected[29] = 1;  // LevelNumber
    expected[33] = 1;  // TutorialStage
    expected[57] = 1;  // LevelNumberThroughLoops
    // The two time stamps come from the clock, so they are copied from the file here and checked
    // by range below.
    for (size_t timestamp : {size_t{21}, size_t{37}})
        for (size_t i = 0; i < 8; ++i) expected[timestamp + i] = bytes[timestamp + i];
    EXPECT_EQ(bytes, expected);
    const PlayerData& record = PlayerData::Instance();
    for (int64_t stamp : {record.RateUsLastTime, record.LastSavedTime}) {
        EXPECT_EQ(stamp >> 62, 1) << "UTC kind bits";
        EXPECT_GE(DateTimeBinary::Ticks(stamp), DateTimeBinary::Ticks(before));
        // At ten million ticks a second, the stamp must lie within a minute of the start of the
        // test.
        EXPECT_LT(DateTimeBinary::Ticks(stamp) - DateTimeBinary::Ticks(before), 10'000'000 * 60LL);
    }
}

TEST_F(PlayerDataTest, AResetBeforeTheRecordWasReadWritesANewPlayersRecord) {
    WriteFile(Record(1, {{29, 7}}));  // at level 7
    // Runs before any Instance() call, so the level 7 on disk must not be loaded back over the new
    // record afterwards.
    PlayerData::NewSave();
    EXPECT_EQ(PlayerData::Instance().LevelNumber, 1);
    EXPECT_EQ(FileBytes()[29], 1);
}

TEST_F(PlayerDataTest, DamagedOrNewerFilesResetTheRecordButVersionZeroAndLongFilesAreRead) {
    struct Case {
        const char* name;
        Bytes file;
        bool reset;
    };
    Bytes shortFile = Record(1, {{29, 7}});
    // One byte short of the 61 a record needs.
    shortFile.resize(60);
    Bytes longFile = Record(1, {{29, 7}});
    longFile.insert(longFile.end(), {0xAA, 0xBB, 0xCC});
    const Case cases[] = {
        {"60 bytes", shortFile, true},
        {"version 2", Record(2, {{29, 7}}), true},
        {"version 0", Record(0, {{29, 7}}), false},
        {"negative version", Record(-5, {{29, 7}}), false},
        {"longer than a record", longFile, false},
    };
    for (const Case& c : cases) {
        // Drops the record held from the previous case; otherwise Instance() would return it
        // without reading the new file.
        PlayerData::Unload();
        Preferences::Store().SetInt("Coin", 42);
        WriteFile(c.file);
        EXPECT_EQ(PlayerData::Instance().LevelNumber, c.reset ? 1 : 7) << c.name;
        // The balance is not part of the save file, so it survives even the cases that reset the
        // record.
        EXPECT_EQ(PlayerData::Instance().GetCrystalsCount(), 42) << c.name;
        if (c.reset) {
            EXPECT_EQ(FileBytes().size(), 61u) << c.name << ": rewritten at once";
        }
    }
}

TEST_F(PlayerDataTest, AFlagByteOfTwoReadsTrueAndIsWrittenBackAsOne) {
    WriteFile(Record(1, {{7, 2}}));
    EXPECT_TRUE(PlayerData::Instance().PrivacyAndTermsAccepted);
    PlayerData::Instance().Save(true);
    // Byte 7 is read straight after the call, so Save(true) has to write before it returns.
    EXPECT_EQ(FileBytes()[7], 1);
}

TEST_F(PlayerDataTest, AWriteKeepsTheBytesALongerFileHasAfterTheRecord) {
    Bytes longFile = Record(1);
    longFile.insert(longFile.end(), {0xAA, 0xBB, 0xCC});
    WriteFile(longFile);
    PlayerData::Instance().LevelCount = 5;
    PlayerData::Instance().Save(true);
    const Bytes bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes[8], 5);
    // The record ends at byte 60; the three bytes after it must be carried over, not cut off.
    EXPECT_EQ((Bytes{bytes[61], bytes[62], bytes[63]}), (Bytes{0xAA, 0xBB, 0xCC}));
}

TEST_F(PlayerDataTest, ABurstOfRequestsSoonAfterAWriteCostsOneWriteAfterTheLastRequest) {
    PlayerData& record = PlayerData::Instance();  // first write at game time 0
    EXPECT_EQ(CountWrites(60), 0);
    for (int i = 0; i < 10; ++i) {
        record.LevelCount = i;
        record.Save(false);
        // A frame after every second request gives five frames for ten requests, so the burst
        // spans several frames rather than one.
        if (i % 2 == 1) RunFrames(1);  // ten requests over about 0.08 s
    }
    // One frame has already run since the last request, so this reaches frame 16, about 0.27 s.
    // The ten frames after it pass the 0.3 s mark at frame 18.
    EXPECT_EQ(CountWrites(15), 0);  // not yet 0.3 s after the last request
    EXPECT_EQ(CountWrites(10), 1);
    // The value of the last request, so the single write takes the record as it stands when
    // written, not as it was at the first request.
    EXPECT_EQ(FileBytes()[8], 9);
    EXPECT_EQ(CountWrites(120), 0);
}

TEST_F(PlayerDataTest, ARequestLongAfterTheLastWriteIsWrittenDuringTheRequest) {
    PlayerData& record = PlayerData::Instance();
    // Three seconds without a write, after which a request is no longer held back. No frame runs
    // between the request and the check.
    RunFrames(180);
    const int64_t before = StoredSaveTime();
    record.LevelCount = 3;
    record.Save(false);
    EXPECT_NE(StoredSaveTime(), before);
    EXPECT_EQ(FileBytes()[8], 3);
}

TEST_F(PlayerDataTest, APendingSaveWaitsWhileGameTimeIsFrozen) {
    PlayerData& record = PlayerData::Instance();
    // Only half a second after the first write, so the request below is delayed rather than
    // written at once.
    RunFrames(30);
    engine().GetClock().SetTimeScale(0.0f);
    record.Save(false);
    EXPECT_EQ(CountWrites(300), 0);
    engine().GetClock().SetTimeScale(1.0f);
    // 25 frames are about 0.42 s of game time, enough for the 0.3 s delay that made no progress
    // while frozen.
    EXPECT_EQ(CountWrites(25), 1);
}

TEST_F(PlayerDataTest, AFailedWriteKeepsTheOldFileLogsOnceAndRetriesByItself) {
    PlayerData& record = PlayerData::Instance();
    const Bytes before = FileBytes();
    // A folder where the temporary file would go makes every write fail, even for root.
    std::filesystem::create_directory(storage.Path() / "save.bin.tmp");
    testing::LogCapture log;
    record.LevelCount = 8;
    record.Save(true);
    RunFrames(120);  // two seconds: the retries at 0.5 s and 1.5 s fail too
    EXPECT_EQ(FileBytes(), before);
    // The first attempt and both retries failed by now, yet a run of failures is logged a single
    // time.
    EXPECT_EQ(log.Count("E: The save file could not be written"), 1);
    std::filesystem::remove(storage.Path() / "save.bin.tmp");
    // The retry delays double: 0.5 s, 1 s, then 2 s, which puts the next attempt at 3.5 s. These
    // frames run from 2 s to about 5.3 s and so include it.
    RunFrames(200);  // the next retry, 2 s later, succeeds without another request
    EXPECT_EQ(FileBytes()[8], 8);
}

TEST_F(PlayerDataTest, ASaveStillWaitingWhenTheApplicationQuitsIsWritten) {
    PlayerData& record = PlayerData::Instance();
    RunFrames(10);
    record.LevelCount = 4;
    record.Save(false);  // coalesced: due 0.3 s later
    RunFrames(2);
    // Confirms that the save is still pending, so the write seen below can only come from the quit
    // notification.
    ASSERT_EQ(FileBytes()[8], 0);
    engine().NotifyApplicationQuit();
    EXPECT_EQ(FileBytes()[8], 4);
}

TEST_F(PlayerDataTest, CoinsLiveInThePreferencesAndAnnounceEveryChange) {
    struct Counter {
        int Heard = 0;
        void OnCrystals() { ++Heard; }
    } counter;
    // Declared after the counter it points to, so it is destroyed first.
    const Subscription listening =
        engine().Events().Subscribe(InGameEvents::CrystalsChanged, &counter, &Counter::OnCrystals);
    PlayerData& record = PlayerData::Instance();
    record.AddCrystals(10);
    record.AddCrystals(-4);
    EXPECT_EQ(record.GetCrystalsCount(), 6);
    EXPECT_EQ(Preferences::Store().GetInt("Coin"), 6);
    EXPECT_EQ(record.CrystalsCount, 6);
    EXPECT_EQ(counter.Heard, 2);
    PlayerData::NewSave();
    // Read through the reference taken before the reset, so NewSave must clear the same object in
    // place. The field drops to 0 while GetCrystalsCount still returns the stored 6.
    EXPECT_EQ(record.CrystalsCount, 0);
    EXPECT_EQ(record.GetCrystalsCount(), 6);  // a reset keeps the balance
}

TEST_F(PlayerDataTest, CoinsAtTheLargestBalanceStayThereInsteadOfWrapping) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    Preferences::Store().SetInt("Coin", kLargest - 5);
    PlayerData& record = PlayerData::Instance();
    // SetInt changes only the stored balance, so the record's own copy is set by hand to match.
    record.CrystalsCount = kLargest - 5;
    // The plain sum would pass the largest int by 15.
    record.AddCrystals(20);
    EXPECT_EQ(record.GetCrystalsCount(), kLargest);
    EXPECT_EQ(record.CrystalsCount, kLargest);
    // The lower end is held too: this balance minus 3 would fall 2 below the smallest int.
    // Negative balances are kept, not raised to zero.
    Preferences::Store().SetInt("Coin", std::numeric_limits<int>::min() + 1);
    record.AddCrystals(-3);
    EXPECT_EQ(record.GetCrystalsCount(), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace tank::game
