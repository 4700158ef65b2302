// Screenshots of F12 get names of their own: one already there is never overwritten.
#include <gtest/gtest.h>

#include "app/screenshot_key.h"
#include "support/temp_folder.h"

namespace tank::app {
namespace {

TEST(ScreenshotKeyTest, AScreenshotNeverTakesTheNameOfOneAlreadyThere) {
    testing::TempFolder folder;
    const auto when = std::chrono::system_clock::now();
    const auto first = ScreenshotKey::FreeName(folder.Path(), when);
    EXPECT_EQ(first.parent_path(), folder.Path());
    EXPECT_EQ(first.filename().string().rfind("tankgame-", 0), 0u);
    EXPECT_EQ(first.extension(), ".png");
    folder.Write(first.filename().string(), "taken");
    const auto second = ScreenshotKey::FreeName(folder.Path(), when);
    EXPECT_EQ(second.stem().string(), first.stem().string() + "-2");
}

}  // namespace
}  // namespace tank::app
