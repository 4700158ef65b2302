#pragma once
// A fresh folder under the system's temporary directory, removed with its contents at the end of the test.
#include <filesystem>
#include <string>

namespace tank::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Writes `text` to a file in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

}  // namespace tank::testing
