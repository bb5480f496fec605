// The file functions on Linux: POSIX calls on UTF-8 names.

#include "files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "codepage.h"

namespace sa {

namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same number twice, and by then the number may belong to another open
    // file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Leaves -1 behind, which the destructor skips, so the caller now has to close the descriptor.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The result is always false, so a bool function can report and return in one statement; functions
// that return a pointer or an optional call it and then return their own empty value.
bool Fail(std::string* why, std::string reason) {
    if (why != nullptr) {
        *why = std::move(reason);
    }
    return false;
}

// Reads errno, so it must come straight after the failed call, before anything else can change it.
bool FailErrno(std::string* why) {
    return Fail(why, ReasonForErrno(errno));
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next turn starts at offset 4
    // with 6 left. On failure errno is left for the caller to read.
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
            // The value is octal text: "0022" becomes 022, and TargetMode then gives 0666 & ~022 =
            // 0644.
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
        // Keeps the permission bits together with set-user-ID, set-group-ID and sticky, but not
        // the file type bits.
        return st.st_mode & 07777;
    }
    return 0666 & ~CurrentUmask();
}

// Flushes the folder entry that the rename changed. Failures are ignored because the new file is
// already in place.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself has already happened
        ::close(fd);
    }
}

} // namespace

std::filesystem::path TextToPath(const Text& name) {
    const std::string utf8 = EncodeUtf8(name);
    return std::filesystem::path(utf8);
}

Text PathToText(const std::filesystem::path& p) {
    return DecodeUtf8(p.native());
}

bool FileExistsText(const Text& name) {
    if (!UsableFileName(name)) {
        return false;
    }
    struct stat st {};
    // stat follows symbolic links to their target.
    return ::stat(TextToPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteFileQuiet(const Text& name) {
    if (!UsableFileName(name)) {
        return false;
    }
    // unlink removes a symbolic link itself, not the file it points to.
    return ::unlink(TextToPath(name).c_str()) == 0;
}

bool ReadTextFileLines(const Text& name, std::vector<Text>& lines, TextEncoding* used,
                       std::string* why) {
    // Cleared before any check, so that a failed read leaves no lines of an earlier file.
    lines.clear();
    if (!UsableFileName(name)) {
        return Fail(why, reason::kBadName);
    }
    FileDescriptor fd(::open(TextToPath(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return FailErrno(why);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return FailErrno(why);
    }
    if (S_ISDIR(st.st_mode)) {
        return Fail(why, reason::kIsAFolder);
    }
    // One read of the announced size; special files without a size are read
    // until their end.
    std::string bytes;
    std::size_t filled = 0;
    // The extra byte leaves room for the read that finds the end: a 10-byte file gets 11 bytes,
    // the first read fills 10 and the next returns 0 without the buffer growing. It also keeps the
    // buffer from being empty, as doubling 0 would stay 0.
    bytes.resize(S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FailErrno(why);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    lines = SplitTextLines(bytes, used);
    return true;
}

std::FILE* OpenFileForReading(const Text& name, std::string* why) {
    if (!UsableFileName(name)) {
        Fail(why, reason::kBadName);
        return nullptr;
    }
    // Opened without waiting (a pipe without a writer would block), checked,
    // and only then switched back to ordinary blocking reads.
    FileDescriptor fd(::open(TextToPath(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        FailErrno(why);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        FailErrno(why);
        return nullptr;
    }
    // Checked on the open descriptor rather than on the name, so the answer holds for the very
    // file that will be read.
    if (!S_ISREG(st.st_mode)) {
        Fail(why, S_ISDIR(st.st_mode) ? reason::kIsAFolder : reason::kNotARegularFile);
        return nullptr;
    }
    // The flags are read first so that only O_NONBLOCK is cleared and the others stay.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        FailErrno(why);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd.get(), "rb");
    if (f == nullptr) {
        FailErrno(why);
        return nullptr;
    }
    // The stream now owns the descriptor and fclose will close it. Without the release the
    // destructor would close it under the stream. Until here, every early return leaves the
    // closing to fd.
    fd.release();
    return f;
}

const char16_t* PathSeparators() {
    return u"/";
}

Text ExecutablePath() {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? Text() : PathToText(p);
}

// The file to write: a usable name, a link followed to the file it points
// to (so that the rename replaces that file and not the link); nothing, and
// the reason, otherwise.
std::optional<std::filesystem::path> WritableTarget(const Text& name, std::string* why) {
    if (!UsableFileName(name)) {
        Fail(why, reason::kBadName);
        return std::nullopt;
    }
    std::filesystem::path target = TextToPath(name);
    // A path that ends in a separator, such as "dir/", has no file name.
    if (!target.has_filename()) {
        Fail(why, reason::kIsAFolder);
        return std::nullopt;
    }
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
        if (ec || !resolved.has_filename()) {
            Fail(why, ec ? ReasonForErrno(ec.value()) : reason::kIsAFolder);
            return std::nullopt;
        }
        target = std::move(resolved);
    }
    return target;
}

struct ReplacingFile::State {
    int fd = -1;
    std::string temp;   // the temporary file
    std::string target; // the file it replaces
    std::string folder; // theirs
    bool failed = false;
    int error = 0; // the first failure's errno
};

ReplacingFile::ReplacingFile() = default;

ReplacingFile::~ReplacingFile() {
    Abandon();
}

bool ReplacingFile::Open(const Text& name, std::string* why) {
    Abandon();
    const std::optional<std::filesystem::path> found = WritableTarget(name, why);
    if (!found) {
        return false;
    }
    const std::filesystem::path& target = *found;
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return FailErrno(why);
    }
    auto state = std::make_unique<State>();
    state->fd = fd;
    state->temp = std::move(temp);
    state->target = target.string();
    state->folder = folder.string();
    if (::fchmod(fd, TargetMode(state->target)) != 0) {
        state->failed = true; // told at Commit, as a failed write is
        state->error = errno;
    }
    state_ = std::move(state);
    return true;
}

bool ReplacingFile::IsOpen() const {
    return state_ != nullptr;
}

bool ReplacingFile::Write(const std::string& bytes) {
    if (state_ == nullptr || state_->failed) {
        return false;
    }
    if (!WriteAll(state_->fd, bytes)) {
        state_->failed = true;
        state_->error = errno;
        return false;
    }
    return true;
}

bool ReplacingFile::Commit(std::string* why) {
    if (state_ == nullptr) {
        return Fail(why, ReasonForErrno(EBADF));
    }
    State& s = *state_;
    bool ok = !s.failed && ::fsync(s.fd) == 0;
    int error = s.failed ? s.error : (ok ? 0 : errno);
    ok = (::close(s.fd) == 0) && ok;
    s.fd = -1;
    if (!ok && error == 0) {
        error = errno;
    }
    if (ok && ::rename(s.temp.c_str(), s.target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(s.temp.c_str());
        state_.reset();
        return Fail(why, ReasonForErrno(error));
    }
    SyncFolder(s.folder);
    state_.reset();
    return true;
}

void ReplacingFile::Abandon() {
    if (state_ == nullptr) {
        return;
    }
    if (state_->fd >= 0) {
        ::close(state_->fd);
    }
    ::unlink(state_->temp.c_str());
    state_.reset();
}

bool WriteTextFileLines(const Text& name, const std::string& encoded,
                        const std::vector<Text>& lines, bool utf8, std::string* why) {
    ReplacingFile file;
    if (!file.Open(name, why)) {
        return false;
    }
    // A failed write is kept by the file and told by Commit.
    EncodeTextLinesInPieces(encoded, lines, utf8,
                            [&file](const std::string& piece) { return file.Write(piece); });
    return file.Commit(why);
}

bool WriteFileThrough(const Text& name, const FillFile& fill, std::string* why) {
    const std::optional<std::filesystem::path> found = WritableTarget(name, why);
    if (!found) {
        return false;
    }
    const std::filesystem::path& target = *found;
    std::error_code ec;
    // Found out before fill does its work, not at the rename. A target that does not exist yet is
    // no error here and passes.
    if (std::filesystem::is_directory(target, ec)) {
        return Fail(why, reason::kIsAFolder);
    }
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // The name is taken here, so that no other program can take it meanwhile.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return FailErrno(why);
    }
    // Set while the descriptor is still open; it is closed before fill opens the file by its name.
    const bool modeSet = ::fchmod(fd, TargetMode(target.string())) == 0;
    int error = modeSet ? 0 : errno;
    ::close(fd);
    std::string fillWhy;
    // Cleared so that a value left by an earlier call is not taken for an error of fill.
    errno = 0;
    bool ok = modeSet && fill(DecodeUtf8(temp), &fillWhy);
    if (modeSet && !ok) {
        error = errno;
    }
    if (ok) {
        // On disk before the rename, so that a crash leaves the old or the new.
        const int written = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        // fsync flushes the file's data whichever descriptor wrote it, so a read-only one opened
        // after fill is enough.
        ok = written >= 0 && ::fsync(written) == 0;
        // Taken before the close below can change errno.
        error = ok ? 0 : errno;
        if (written >= 0) {
            ::close(written);
        }
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        if (!fillWhy.empty() && error == 0) {
            return Fail(why, fillWhy);
        }
        return Fail(why, error != 0 ? ReasonForErrno(error) : fillWhy);
    }
    SyncFolder(folder.string());
    return true;
}

} // namespace sa
