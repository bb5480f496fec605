// The file functions on Windows: the system's wide-character calls, so that
// every name travels as UTF-16 (folders with Japanese names work whatever the
// code page).

#include "files.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <optional>
#include <utility>
#include <windows.h>

#include "codepage.h"

namespace sa {

namespace {

std::wstring Wide(const Text& name) {
    return std::wstring(name.begin(), name.end());
}

Text FromWide(const std::wstring& s) {
    return Text(s.begin(), s.end());
}

// Closes a handle on every path out of a function.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (valid()) {
            ::CloseHandle(h_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }

private:
    HANDLE h_;
};

// The system's message for an error code, in the user's language.
std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = n > 0 && buffer != nullptr ? std::wstring(buffer, n) : std::wstring();
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.' || text.back() == L'\u3002')) {
        text.pop_back();
    }
    if (text.empty()) {
        return "system error " + std::to_string(error);
    }
    return EncodeUtf8(FromWide(text));
}

bool IsFolder(const std::wstring& name) {
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string Reason(DWORD error, const std::wstring& name) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return reason::kNoSuchFile;
    case ERROR_ACCESS_DENIED:
        // The system refuses to open a folder as a file with this code.
        return IsFolder(name) ? reason::kIsAFolder : reason::kPermissionDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return reason::kInUse;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        return reason::kBadName;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return reason::kNoMemory;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return reason::kNoSpace;
    default:
        return SystemText(error);
    }
}

bool Fail(std::string* why, std::string reason) {
    if (why != nullptr) {
        *why = std::move(reason);
    }
    return false;
}

// Opens an existing file for reading; others may read, write or delete it
// meanwhile, as the host may still hold it.
HANDLE OpenExisting(const std::wstring& name) {
    return ::CreateFileW(name.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Opens a regular file for reading; otherwise says why.
HANDLE OpenRegularFile(const std::wstring& name, std::string* why) {
    if (IsFolder(name)) {
        Fail(why, reason::kIsAFolder);
        return INVALID_HANDLE_VALUE;
    }
    Handle h(OpenExisting(name));
    if (!h.valid()) {
        Fail(why, Reason(::GetLastError(), name));
        return INVALID_HANDLE_VALUE;
    }
    if (::GetFileType(h.get()) != FILE_TYPE_DISK) {
        Fail(why, reason::kNotARegularFile);
        return INVALID_HANDLE_VALUE;
    }
    return h.release();
}

bool WriteAll(HANDLE h, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        DWORD put = 0;
        if (!::WriteFile(h, bytes.data() + done, chunk, &put, nullptr) || put == 0) {
            return false;
        }
        done += put;
    }
    return true;
}

} // namespace

std::filesystem::path TextToPath(const Text& name) {
    return std::filesystem::path(Wide(name));
}

Text PathToText(const std::filesystem::path& p) {
    return FromWide(p.native());
}

bool FileExistsText(const Text& name) {
    if (!UsableFileName(name)) {
        return false;
    }
    // The attributes of a link's target, as for any other name.
    const DWORD attributes = ::GetFileAttributesW(Wide(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DeleteFileQuiet(const Text& name) {
    if (!UsableFileName(name)) {
        return false;
    }
    return ::DeleteFileW(Wide(name).c_str()) != 0;
}

bool ReadTextFileLines(const Text& name, std::vector<Text>& lines, TextEncoding* used,
                       std::string* why) {
    lines.clear();
    if (!UsableFileName(name)) {
        return Fail(why, reason::kBadName);
    }
    const std::wstring wide = Wide(name);
    Handle h(OpenRegularFile(wide, why));
    if (!h.valid()) {
        return false;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h.get(), &size)) {
        return Fail(why, Reason(::GetLastError(), wide));
    }
    // One read of the announced size, then on until the end in case the file
    // grew meanwhile.
    std::string bytes(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1 << 30));
        DWORD got = 0;
        if (!::ReadFile(h.get(), bytes.data() + filled, chunk, &got, nullptr)) {
            return Fail(why, Reason(::GetLastError(), wide));
        }
        if (got == 0) {
            break;
        }
        filled += got;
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
    Handle h(OpenRegularFile(Wide(name), why));
    if (!h.valid()) {
        return nullptr;
    }
    // The C library takes the handle over, and closes it with the stream.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        Fail(why, ReasonForErrno(errno));
        return nullptr;
    }
    h.release();
    std::FILE* f = ::_fdopen(fd, "rb");
    if (f == nullptr) {
        Fail(why, ReasonForErrno(errno));
        ::_close(fd);
    }
    return f;
}

const char16_t* PathSeparators() {
    return u"\\/";
}

Text ExecutablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return Text();
        }
        if (n < buffer.size()) {
            buffer.resize(n);
            return FromWide(buffer);
        }
        buffer.resize(buffer.size() * 2); // cut short: try a larger buffer
    }
}

// The file to write: a usable name that is not a folder; nothing, and the
// reason, otherwise.
std::optional<std::filesystem::path> WritableTarget(const Text& name, std::string* why) {
    if (!UsableFileName(name)) {
        Fail(why, reason::kBadName);
        return std::nullopt;
    }
    std::filesystem::path target = TextToPath(name);
    if (!target.has_filename() || IsFolder(target.native())) {
        Fail(why, reason::kIsAFolder);
        return std::nullopt;
    }
    return target;
}

// A new temporary file beside target, under a name nobody else uses (temp
// gets its name); an invalid handle, and the reason, when none can be made.
HANDLE CreateTempBeside(const std::filesystem::path& target, std::wstring& temp, std::string* why) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(L".");
    DWORD error = ERROR_SUCCESS;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const unsigned long long tag =
            (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) ^
            (::GetTickCount64() * 2654435761ULL) ^ attempt;
        temp =
            (folder / (L"." + target.filename().native() + L"." + std::to_wstring(tag) + L".tmp"))
                .native();
        const HANDLE created = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created != INVALID_HANDLE_VALUE) {
            return created;
        }
        error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    // Asked of the file that could not be made: access denied here means the
    // folder refuses new files, not that a folder stands where the file should.
    Fail(why, Reason(error, temp));
    return INVALID_HANDLE_VALUE;
}

struct ReplacingFile::State {
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring temp;   // the temporary file
    std::wstring target; // the file it replaces
    bool failed = false;
    DWORD error = ERROR_SUCCESS; // the first failure's
};

ReplacingFile::ReplacingFile() = default;

ReplacingFile::~ReplacingFile() {
    Abandon();
}

bool ReplacingFile::Open(const Text& name, std::string* why) {
    Abandon();
    const std::optional<std::filesystem::path> target = WritableTarget(name, why);
    if (!target) {
        return false;
    }
    auto state = std::make_unique<State>();
    state->target = target->native();
    state->file = CreateTempBeside(*target, state->temp, why);
    if (state->file == INVALID_HANDLE_VALUE) {
        return false;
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
    if (!WriteAll(state_->file, bytes)) {
        state_->failed = true;
        state_->error = ::GetLastError();
        return false;
    }
    return true;
}

bool ReplacingFile::Commit(std::string* why) {
    if (state_ == nullptr) {
        return Fail(why, Reason(ERROR_INVALID_HANDLE, std::wstring()));
    }
    State& s = *state_;
    DWORD error = s.error;
    bool ok = !s.failed && ::FlushFileBuffers(s.file);
    if (!ok && !s.failed) {
        error = ::GetLastError();
    }
    ::CloseHandle(s.file);
    s.file = INVALID_HANDLE_VALUE;
    // Replaces the target in one step; a reader sees the old file or the new.
    if (ok && !::MoveFileExW(s.temp.c_str(), s.target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = ::GetLastError();
    }
    if (!ok) {
        ::DeleteFileW(s.temp.c_str());
        const std::wstring target = s.target;
        state_.reset();
        return Fail(why, Reason(error, target));
    }
    state_.reset();
    return true;
}

void ReplacingFile::Abandon() {
    if (state_ == nullptr) {
        return;
    }
    if (state_->file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(state_->file);
    }
    ::DeleteFileW(state_->temp.c_str());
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
    const std::optional<std::filesystem::path> target = WritableTarget(name, why);
    if (!target) {
        return false;
    }
    const std::wstring target_name = target->native();
    // The name is taken here, so that no other program can take it meanwhile.
    std::wstring temp;
    const HANDLE created = CreateTempBeside(*target, temp, why);
    if (created == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(created);
    DWORD error = ERROR_SUCCESS;
    std::string fillWhy;
    ::SetLastError(ERROR_SUCCESS);
    bool ok = fill(FromWide(temp), &fillWhy);
    error = ok ? ERROR_SUCCESS : ::GetLastError();
    if (ok) {
        // On disk before the rename, so that a crash leaves the old or the new.
        Handle written(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        ok = written.valid() && ::FlushFileBuffers(written.get());
        error = ok ? ERROR_SUCCESS : ::GetLastError();
    }
    // Replaces the target in one step; a reader sees the old file or the new.
    if (ok && !::MoveFileExW(temp.c_str(), target_name.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = ::GetLastError();
    }
    if (!ok) {
        ::DeleteFileW(temp.c_str());
        if (error == ERROR_SUCCESS) {
            return Fail(why, fillWhy);
        }
        return Fail(why, Reason(error, target_name));
    }
    return true;
}

} // namespace sa
