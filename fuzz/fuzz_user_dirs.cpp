// user-dirs.dirs: any text gives no pictures folder or an absolute one, without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/storage/user_folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = tank::UserFolders::PicturesFromUserDirs(
        std::string_view(reinterpret_cast<const char*>(data), size), "/home/player");
    if (!folder.empty() && !folder.is_absolute()) __builtin_trap();
    return 0;
}
