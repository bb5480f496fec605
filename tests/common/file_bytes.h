#pragma once
// A file's bytes exactly as they are on disk, for tests that write fixtures
// and check what a save left behind.

#include <filesystem>
#include <string>

namespace sa::test {

// Every byte of the file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& p);

// Replaces the file's content with these bytes.
void WriteBytes(const std::filesystem::path& p, const std::string& bytes);

} // namespace sa::test
