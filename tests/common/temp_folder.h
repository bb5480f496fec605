#pragma once
// A fresh folder of one test under the system's temp folder, removed with
// everything in it when the test ends, read-only files and folders included.

#include <filesystem>
#include <string>

namespace sa::test {

class TempFolder {
public:
    // The tag starts the folder's name, so a folder left behind by a crash
    // tells which tests made it. Adds a test failure when no folder can be
    // made.
    explicit TempFolder(const std::string& tag = "sa_test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace sa::test
