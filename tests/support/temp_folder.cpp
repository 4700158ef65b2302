/*
 * Gives a test its own randomly named folder to write files into.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <random>

namespace tank::testing {

TempFolder::TempFolder() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    // False means the folder already exists, so another number is drawn.
    do {
        _path = base / ("tank-test-" + std::to_string(device()));
    } while (!std::filesystem::create_directory(_path));
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports filesystem errors without throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& text) const {
    const auto file = _path / name;
    // Lets "a/b.txt" work by creating "a" first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
}

}  // namespace tank::testing
