#include "temp_folder.h"

#include <random>
#include <system_error>

#include <gtest/gtest.h>

namespace sa::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& tag) {
    // A random name, taken only if nobody has it (create_directory is false
    // for a folder that exists), so parallel test processes never share one.
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = base / (tag + "_" + std::to_string(random()));
        std::error_code ec;
        if (fs::create_directory(path_, ec))
            return;
    }
    ADD_FAILURE() << "no temporary folder in " << base;
}

TempFolder::~TempFolder() {
    // Fault tests take permissions away; give them back so everything goes.
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

} // namespace sa::test
