#pragma once
// Small file queries and the text-file conventions of the host: whole files
// read as lines with byte-order-mark detection and code page 932 as the
// fallback; files written with CR LF, as UTF-8 with a mark or in code page 932,
// through a temporary file so that a failed write never loses the old file.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text_number.h"

namespace sa {

// Every function that takes a `why` says there, when it fails and `why` is
// not null, why in plain words for a message: one of the reasons below or
// the system's own text (in the user's language on Windows).
namespace reason {
inline constexpr char kNoSuchFile[] = "no such file";
inline constexpr char kIsAFolder[] = "is a folder";
inline constexpr char kPermissionDenied[] = "permission denied";
inline constexpr char kNotARegularFile[] = "not a regular file";
inline constexpr char kBadName[] = "not a usable file name";
inline constexpr char kInUse[] = "in use by another program";
inline constexpr char kNoMemory[] = "not enough memory";
inline constexpr char kNoSpace[] = "no space left";
} // namespace reason

// The reason for a C library error number (errno).
std::string ReasonForErrno(int error);

// File names travel as UTF-16 texts; these turn them into paths and back.
std::filesystem::path TextToPath(const Text& name);
Text PathToText(const std::filesystem::path& p);

// Not empty and free of NUL characters; every file function below refuses
// (false) a name that is not.
bool UsableFileName(const Text& name);

// A regular file (links followed) of that name exists; false for "".
bool FileExistsText(const Text& name);
// Deletes the file; false when that failed or the name is empty. Never throws.
bool DeleteFileQuiet(const Text& name);

enum class TextEncoding { Cp932, Utf8, Utf16LE, Utf16BE };

// Splits decoded file content into lines: CR LF, LF and lone CR end a line; a
// final line without an end is kept; no empty line is added after a final end.
// Bytes are decoded by their byte-order mark (UTF-8, UTF-16 LE/BE), else as
// code page 932. Invalid sequences become U+FFFD; never reads out of bounds.
std::vector<Text> SplitTextLines(std::string_view bytes, TextEncoding* used = nullptr);

// Reads a whole file as lines (see SplitTextLines). False when the file
// cannot be opened or read (missing, a directory, no permission).
bool ReadTextFileLines(const Text& name, std::vector<Text>& lines, TextEncoding* used = nullptr,
                       std::string* why = nullptr);

// Opens a regular file (links followed) for reading in binary mode; null for
// anything else, without ever blocking (a pipe without a writer, a device).
std::FILE* OpenFileForReading(const Text& name, std::string* why = nullptr);

// The full path of the running program.
Text ExecutablePath();

// The characters that end a folder in a path of this system: '/' on Linux,
// '\\' and '/' on Windows (where a backslash is never part of a file name).
const char16_t* PathSeparators();

// A path cut after its last folder separator (PathSeparators): the folder
// with its separator, empty when the path names no folder, and the file's
// name after it (empty for a path that ends in a separator).
struct PathParts {
    Text folder;
    Text name;
};
PathParts SplitPath(const Text& path);

// Encodes lines, each followed by CR LF, as UTF-8 with a byte-order mark
// (utf8 true) or as code page 932 (characters it lacks become the converter's
// substitute).
std::string EncodeTextLines(const std::vector<Text>& lines, bool utf8);
// The same bytes handed to put in order, in pieces of a few hundred
// kilobytes, so that a large file is never held whole; stops at the first
// put that returns false, and returns false then.
using PutBytes = std::function<bool(const std::string& piece)>;
bool EncodeTextLinesInPieces(const std::vector<Text>& lines, bool utf8, const PutBytes& put);
// One line and its CR LF appended to out, encoded as above (no byte-order
// mark): lines encoded early, so that a long file need not keep them as texts.
void AppendTextLine(std::string& out, std::u16string_view line, bool utf8);
// The file's bytes in pieces as EncodeTextLinesInPieces hands them, with the
// lines already encoded (AppendTextLine) before the lines still to encode.
bool EncodeTextLinesInPieces(const std::string& encoded, const std::vector<Text>& lines, bool utf8,
                             const PutBytes& put);

// Writes the lines to a temporary file in the target's folder and renames it
// over the target. False on any failure; then the target is as it was before
// and no temporary file is left behind.
bool WriteTextFileLines(const Text& name, const std::vector<Text>& lines, bool utf8,
                        std::string* why = nullptr);
// The same with lines already encoded (AppendTextLine) written before lines.
bool WriteTextFileLines(const Text& name, const std::string& encoded,
                        const std::vector<Text>& lines, bool utf8, std::string* why = nullptr);

// A file made piece by piece, as WriteTextFileLines makes its file: a
// temporary file beside the target, which replaces the target only at
// Commit. Until then, and after any failure, the target is as it was; a
// temporary file never committed is removed (by Abandon or the destructor).
class ReplacingFile {
public:
    ReplacingFile();
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Makes the temporary file for the target `name`; false, and why, when
    // it cannot (as WriteTextFileLines would fail).
    bool Open(const Text& name, std::string* why = nullptr);
    bool IsOpen() const;
    // Appends the bytes; false once a write has failed (the failure is kept
    // for Commit, later writes do nothing).
    bool Write(const std::string& bytes);
    // Flushes the file to the disk and puts it in the target's place; false
    // and why on any failure, the temporary file removed then too.
    bool Commit(std::string* why = nullptr);
    // Closes and removes the temporary file; the target stays as it was.
    void Abandon();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Writes a file that another writer makes by its name (a library that opens
// the file itself): the target's folder gets a new temporary file, fill
// writes it by that name, and it is renamed over the target. False on any
// failure, fill's included (its why, or the system's last error when it gave
// none); then the target is as it was and the temporary file is gone.
using FillFile = std::function<bool(const Text& tempName, std::string* why)>;
bool WriteFileThrough(const Text& name, const FillFile& fill, std::string* why = nullptr);

} // namespace sa
