// Writing the host's text files: CR LF line ends, UTF-8 with a byte-order mark
// or code page 932, through a temporary file renamed over the target so that a
// failed write leaves the old file as it was.

#include "files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "codepage.h"

namespace sa {

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// The process's file-creation mask, read without changing it (umask() would
// set it, racing with other threads).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            std::string value;
            status >> value;
            return static_cast<mode_t>(std::strtoul(value.c_str(), nullptr, 8));
        }
    }
    return 022;
}

// The mode the new file gets: that of the file it replaces, else what a plain
// create would give.
mode_t TargetMode(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        return st.st_mode & 07777;
    }
    return 0666 & ~CurrentUmask();
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself has already happened
        ::close(fd);
    }
}

} // namespace

std::string EncodeTextLines(const std::vector<Text>& lines, bool utf8) {
    Text joined;
    std::size_t total = 0;
    for (const Text& line : lines) {
        total += line.size() + 2;
    }
    joined.reserve(total);
    for (const Text& line : lines) {
        joined += line;
        joined += u"\r\n";
    }
    if (utf8) {
        return "\xEF\xBB\xBF" + EncodeUtf8(joined);
    }
    return EncodeCp932(joined);
}

bool WriteTextFileLines(const Text& name, const std::vector<Text>& lines, bool utf8) {
    if (!UsableFileName(name)) {
        return false;
    }
    std::filesystem::path target = TextToPath(name);
    if (!target.has_filename()) {
        return false;
    }
    // A link is written through, so that the rename replaces the file it
    // points to and not the link itself.
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
        if (ec || !resolved.has_filename()) {
            return false;
        }
        target = std::move(resolved);
    }
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const std::string bytes = EncodeTextLines(lines, utf8);

    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, TargetMode(target.string())) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder.string());
    return true;
}

} // namespace sa
