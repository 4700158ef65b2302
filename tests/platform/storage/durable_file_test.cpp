// Replacing a file's head: the tail of our own longer file is kept, nothing is taken from what a link points at,
// and a folder in the file's place is named as such. Replacing a whole file keeps nothing of the old one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/storage/durable_file.h"
#include "support/temp_folder.h"

namespace tank {
namespace {

using Bytes = std::vector<uint8_t>;

std::string Text(const Result<Bytes>& bytes) { return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>"; }

TEST(DurableFileTest, ALinkInTheFilesPlaceIsReplacedWithoutTakingItsTargetsBytes) {
    testing::TempFolder folder;
    const auto target = folder.Write("secret.txt", "HEAD-and-someone-else's-bytes");
    const auto file = folder.Path() / "save.bin";
    std::filesystem::create_symlink(target, file);

    ASSERT_TRUE(ReplaceFileHead(file, Bytes{'n', 'e', 'w'}));
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(Text(ReadWholeFile(file)), "new");
    EXPECT_EQ(Text(ReadWholeFile(target)), "HEAD-and-someone-else's-bytes");
}

TEST(DurableFileTest, OnlyARegularFileOfOurOwnKeepsItsTail) {
    testing::TempFolder folder;
    const auto file = folder.Write("save.bin", "old-tail");
    ASSERT_TRUE(ReplaceFileHead(file, Bytes{'N', 'E', 'W', '-'}));
    EXPECT_EQ(Text(ReadWholeFile(file)), "NEW-tail");

    // A pipe is neither waited on nor read.
    const auto pipe = folder.Path() / "pipe.bin";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(ReplaceFileHead(pipe, Bytes{'p'}));
    EXPECT_EQ(Text(ReadWholeFile(pipe)), "p");
}

TEST(DurableFileTest, ReplacingAWholeFileLeavesNothingOfALongerOldOne) {
    testing::TempFolder folder;
    const auto file = folder.Write("settings.json", "{\"a long old value\": 1}");
    ASSERT_TRUE(ReplaceFile(file, Bytes{'{', '}'}));
    EXPECT_EQ(Text(ReadWholeFile(file)), "{}");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(DurableFileTest, AFolderInTheFilesPlaceIsNamedAsTheReasonTheWriteFailed) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "save.bin";
    std::filesystem::create_directory(file);
    const Status written = ReplaceFileHead(file, Bytes{'x'});
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Message(), file.string() + ": cannot be written: it is a folder");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

}  // namespace
}  // namespace tank
