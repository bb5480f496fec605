/*
 * Reads and writes whole files in binary mode, so line ends pass unchanged; a write creates the
 * file or empties it first.
 */
#include "file_bytes.h"

#include <fstream>
#include <iterator>

namespace sa::test {

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace sa::test
