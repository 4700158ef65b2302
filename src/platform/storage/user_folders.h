#pragma once
// The desktop's folder for pictures, as xdg-user-dirs sets it: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs). A folder set to the home folder itself means "none".
#include <filesystem>
#include <string_view>

namespace tank::UserFolders {

/// The pictures folder, or an empty path when the desktop names none.
std::filesystem::path Pictures();
/// The XDG_PICTURES_DIR of a user-dirs.dirs text (`XDG_PICTURES_DIR="$HOME/Pictures"`), with $HOME put in; empty when
/// the text has none, or names the home folder itself or a relative path.
std::filesystem::path PicturesFromUserDirs(std::string_view text, const std::filesystem::path& home);

}  // namespace tank::UserFolders
