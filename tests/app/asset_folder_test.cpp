// The assets are found beside the executable: an installed layout first, then the build tree's link.
#include <gtest/gtest.h>

#include "app/asset_folder.h"
#include "support/temp_folder.h"

namespace tank::app {
namespace {

TEST(AssetFolderTest, AnInstalledLayoutComesBeforeTheBuildTreesLink) {
    testing::TempFolder root;
    const auto executable = root.Path() / "prefix" / "bin" / "tankgame";
    EXPECT_FALSE(FindAssetFolder(executable));

    root.Write("prefix/bin/assets/build_list.json", "{}");
    EXPECT_EQ(FindAssetFolder(executable), root.Path() / "prefix" / "bin" / "assets");
    root.Write("prefix/share/tankgame/build_list.json", "{}");
    EXPECT_EQ(FindAssetFolder(executable), root.Path() / "prefix" / "share" / "tankgame");
    // A folder without a build list is not the game's.
    EXPECT_FALSE(FindAssetFolder(root.Path() / "elsewhere" / "bin" / "tankgame"));
}

}  // namespace
}  // namespace tank::app
