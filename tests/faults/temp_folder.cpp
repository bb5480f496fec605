/*
 * Gives each test a folder of its own and byte-exact file access; the destructor first undoes
 * permission changes made by the test, since a read-only folder would block the removal of its
 * contents.
 */
#include "temp_folder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace sa::faults {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& tag) {
    static int counter = 0;
    path_ =
        fs::temp_directory_path() / ("solid_area_faults_" + tag + "_" + std::to_string(::getpid()) +
                                     "_" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Each folder gets its permissions back before the iteration descends into it.
    for (const auto& e : fs::recursive_directory_iterator(path_, ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace sa::faults
