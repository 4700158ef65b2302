// Stored preferences: typed values with defaults, keys that survive reopening, and keys that are plain text.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/preference_store.h"
#include "support/temp_folder.h"

namespace tank {
namespace {

// Writes and reads typed preferences in a database file inside a temporary folder. Opening twice
// within a test reaches the same file, which is how persistence is checked, and failures to open
// come back as a Result with a message.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> Open() {
        Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::Open(folder.Path() / "prefs.sqlite3");
        EXPECT_TRUE(store) << (store ? "" : store.Message());
        return store ? std::move(*store) : nullptr;
    }
    // Belongs to the fixture, so it outlives the stores held by a test body.
    testing::TempFolder folder;
};

TEST_F(PreferenceStoreTest, AbsentKeysReadTheirDefaultsAndWrittenOnesTheirValues) {
    auto store = Open();
    EXPECT_EQ(store->GetInt("Coin"), 0);
    EXPECT_EQ(store->GetString("beforeTime", "0"), "0");
    EXPECT_FALSE(store->HasKey("Coin"));
    store->SetInt("Coin", 25);
    // A second write to a key replaces the first, and negative numbers are kept.
    store->SetInt("Coin", -3);
    store->SetFloat("Volume", 0.25f);
    // The escapes are one three-byte UTF-8 character, so text outside ASCII has to come back byte
    // for byte.
    store->SetString("player1", "secret \xe4\xb8\xad");
    EXPECT_EQ(store->GetInt("Coin"), -3);
    EXPECT_FLOAT_EQ(store->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store->GetString("player1"), "secret \xe4\xb8\xad");
    EXPECT_TRUE(store->HasKey("player1"));
    // A key holds one type: read as another, it gives the default.
    EXPECT_EQ(store->GetInt("player1", 9), 9);
}

TEST_F(PreferenceStoreTest, ValuesSurviveClosingAndReopening) {
    // The temporary store is destroyed at the end of this statement, which closes it before the
    // next one opens the file.
    Open()->SetInt("Level", 4);
    EXPECT_EQ(Open()->GetInt("Level"), 4);
}

TEST_F(PreferenceStoreTest, KeysWithQuotesAndSqlAreStoredAsPlainText) {
    auto store = Open();
    // Pasted into a statement, this key would end the quoted text and drop the table. The integer
    // written afterwards shows that the table is still there.
    const std::string key = "x'); DROP TABLE preferences; --";
    store->SetString(key, "value");
    store->SetInt("Coin", 1);
    EXPECT_EQ(store->GetString(key), "value");
    EXPECT_EQ(store->GetInt("Coin"), 1);
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeOpenedIsAClearError) {
    const auto notADatabase = folder.Write("prefs.sqlite3", "this is not a database file, just some text......");
    Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::Open(notADatabase);
    ASSERT_FALSE(store);
    EXPECT_NE(store.Message().find("prefs.sqlite3: the preference store cannot be opened"), std::string::npos)
        << store.Message();
    // The folder "no" does not exist, and opening a store does not create it.
    Result<std::unique_ptr<PreferenceStore>> missingFolder = PreferenceStore::Open(folder.Path() / "no" / "p.db");
    EXPECT_FALSE(missingFolder);
}

}  // namespace
}  // namespace tank
