/*
 * Lists the regular files under a folder, sorts them and runs one hash over their names and
 * contents.
 */
#include "app/replay/asset_hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace tank::app {
namespace {

void Mix(uint64_t& hash, const char* bytes, size_t size) {
    // The cast matters where char is signed: byte 0x80 would widen to 0xFFFFFFFFFFFFFF80 and
    // change the high bits too.
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ull;
}

}  // namespace

std::string AssetHash(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file()) files.push_back(std::filesystem::relative(it->path(), folder));
    // Directory order is unspecified, so without the sort equal folders could hash differently.
    std::sort(files.begin(), files.end());
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.generic_string();
        // The extra byte is the name's closing zero, which keeps name "ab" with content "c" apart
        // from name "a" with content "bc".
        Mix(hash, name.c_str(), name.size() + 1);
        std::ifstream stream(folder / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        Mix(hash, bytes.data(), bytes.size());
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace tank::app
