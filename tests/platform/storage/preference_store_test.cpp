// Stored preferences: typed values with defaults, keys that survive reopening, and keys that are plain text.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/storage/preference_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tank {
namespace {

// Tests write through a store opened on a database file in a temporary folder, and often close and
// reopen it to see what really reached the file. Only one store is meant to be open on the file at
// a time, so the order of closing, damaging and reopening matters. The damage test alters the file
// between two openings and follows both the old bytes and the new store.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // A failed open is recorded as a test failure and gives null, so callers that go on to use the
    // store rely on it having opened.
    std::unique_ptr<PreferenceStore> Open() {
        Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::Open(folder.Path() / "prefs.sqlite3");
        EXPECT_TRUE(store) << (store ? "" : store.Message());
        return store ? std::move(*store) : nullptr;
    }
    testing::TempFolder folder;
};

TEST_F(PreferenceStoreTest, AbsentKeysReadTheirDefaultsAndWrittenOnesTheirValues) {
    auto store = Open();
    EXPECT_EQ(store->GetInt("Coin"), 0);
    EXPECT_EQ(store->GetString("beforeTime", "0"), "0");
    EXPECT_FALSE(store->HasKey("Coin"));
    store->SetInt("Coin", 25);
    // A second write replaces the first value.
    store->SetInt("Coin", -3);
    store->SetFloat("Volume", 0.25f);
    // The last three bytes lie outside ASCII and must come back unchanged.
    store->SetString("player1", "secret \xe4\xb8\xad");
    EXPECT_EQ(store->GetInt("Coin"), -3);
    EXPECT_FLOAT_EQ(store->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store->GetString("player1"), "secret \xe4\xb8\xad");
    EXPECT_TRUE(store->HasKey("player1"));
    // A key holds one type: read as another, it gives the default.
    EXPECT_EQ(store->GetInt("player1", 9), 9);
}

TEST_F(PreferenceStoreTest, ValuesSurviveClosingAndReopening) {
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the next line opens it again.
    Open()->SetInt("Level", 4);
    EXPECT_EQ(Open()->GetInt("Level"), 4);
}

TEST_F(PreferenceStoreTest, ADeletedKeyIsGoneForGoodAndOthersStay) {
    auto store = Open();
    store->SetString("player1", "x");
    store->SetInt("Coin", 2);
    store->DeleteKey("player1");
    // Deleting a key that is absent does nothing.
    store->DeleteKey("never-there");
    // Closes the old store first; assigning the result of Open directly would open the file a
    // second time while it was still in use.
    store.reset();
    store = Open();
    EXPECT_FALSE(store->HasKey("player1"));
    EXPECT_EQ(store->GetInt("Coin"), 2);
}

TEST_F(PreferenceStoreTest, KeysWithQuotesAndSqlAreStoredAsPlainText) {
    auto store = Open();
    // Pasted into a quoted SQL statement, this key would end the string early and drop the table.
    // Reading "Coin" afterwards shows that the table is still there.
    const std::string key = "x'); DROP TABLE preferences; --";
    store->SetString(key, "value");
    store->SetInt("Coin", 1);
    EXPECT_EQ(store->GetString(key), "value");
    EXPECT_EQ(store->GetInt("Coin"), 1);
}

/// The file's bytes, to compare a kept-aside store with what it was.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PreferenceStoreTest, ADamagedStoreIsKeptAsideUnderANewNameAndAFreshOneStarts) {
    const auto file = folder.Path() / "prefs.sqlite3";
    {
        auto store = Open();
        // Enough rows for the table to span many pages.
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
        // A marker: if it can be read after the damage, the new store was not a fresh one.
        store->SetInt("Coin", 99);
    }
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"a page overwritten inside",
         [&] {
             // Opening for both reading and writing keeps the contents; writing alone would empty
             // the file first.
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             // Byte 12288 is the start of the fourth page at SQLite's default page size of 4096.
             // The 300 values of 200 bytes take at least 60000 bytes, so this lies well inside the
             // file.
             out.seekp(3 * 4096);
             out << std::string(4096, '\x55');
         }},
        {"not a database at all",
         [&] { folder.Write("prefs.sqlite3", "this is not a database file, just some text"); }},
    };
    // Counts on across the cases: the second damaged file must become number 2, as number 1 is
    // already taken.
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store of the previous round was closed at the end of the loop body, so the second
        // case damages the fresh store which the first one left.
        c.damage();
        // Read before Open, which puts a new store in this file's place.
        const std::string damaged = FileText(file);
        testing::LogCapture log;
        auto store = Open();
        ASSERT_NE(store, nullptr);
        const auto aside = folder.Path() / ("prefs.damaged-" + std::to_string(++kept) + ".sqlite3");
        EXPECT_EQ(FileText(aside), damaged) << "kept as it was, never written over";
        EXPECT_EQ(log.Count("E: " + file.string() + ": the preference store is damaged"), 1);
        EXPECT_EQ(log.Count("it was kept as " + aside.string()), 1);
        EXPECT_FALSE(store->HasKey("Coin"));
        store->SetInt("Coin", 5);
        EXPECT_EQ(store->GetInt("Coin"), 5);
    }
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeOpenedIsAClearError) {
    // The folder "no" does not exist and Open does not make it. This gives an error to the caller,
    // where a damaged file is set aside and replaced.
    Result<std::unique_ptr<PreferenceStore>> missingFolder = PreferenceStore::Open(folder.Path() / "no" / "p.db");
    ASSERT_FALSE(missingFolder);
    EXPECT_NE(missingFolder.Message().find("p.db: the preference store cannot be opened"), std::string::npos)
        << missingFolder.Message();
}

}  // namespace
}  // namespace tank
