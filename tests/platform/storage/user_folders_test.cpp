// The pictures folder as xdg-user-dirs names it: the environment first, then user-dirs.dirs; home itself means none.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/storage/user_folders.h"
#include "support/temp_folder.h"

namespace tank {
namespace {

// The text and the home folder are both passed in, so these cases touch neither the environment
// nor the disk.
TEST(UserFoldersTest, UserDirsLinesGiveThePicturesFolder) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Expected;
    };
    // "$HOME/" expands to "/home/ana/", which is home itself, so the result is an empty path. The
    // commented line holds a well-formed entry that must still be skipped, and the spaces and
    // carriage return after a closing quote must not end up in the path.
    const Case cases[] = {
        {"under home", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana/Bilder"},
        {"absolute", "XDG_PICTURES_DIR=\"/srv/pictures\"", "/srv/pictures"},
        {"comments and spaces", "# XDG_PICTURES_DIR=\"/no\"\n  XDG_PICTURES_DIR=\"$HOME/Pics\"  \r\n",
         "/home/ana/Pics"},
        {"the last line wins", "XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"/second\"\n", "/second"},
        {"home itself means none", "XDG_PICTURES_DIR=\"$HOME/\"\n", ""},
        {"relative is refused", "XDG_PICTURES_DIR=\"Pictures\"\n", ""},
        {"unquoted is refused", "XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
        {"none named", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserFolders::PicturesFromUserDirs(c.Text, "/home/ana"), std::filesystem::path(c.Expected)) << c.Name;
}

TEST(UserFoldersTest, TheEnvironmentComesBeforeTheUserDirsFile) {
    testing::TempFolder config;
    config.Write("user-dirs.dirs", "XDG_PICTURES_DIR=\"/from/the/file\"\n");
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedPictures = std::getenv("XDG_PICTURES_DIR");
    // Copied before the first setenv, because setenv and unsetenv may invalidate what getenv
    // returned. After this the raw pointers serve only as a test for null.
    const std::string keepConfig = savedConfig ? savedConfig : "", keepPictures = savedPictures ? savedPictures : "";
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    // A value inherited from the session running the tests would otherwise hide the file.
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(UserFolders::Pictures(), "/from/the/file");
    setenv("XDG_PICTURES_DIR", "/from/the/environment", 1);
    EXPECT_EQ(UserFolders::Pictures(), "/from/the/environment");
    // A null pointer means the variable was unset, which differs from set but empty, so that case
    // is restored with unsetenv.
    if (savedConfig) setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    if (savedPictures) setenv("XDG_PICTURES_DIR", keepPictures.c_str(), 1);
    else unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
}  // namespace tank
