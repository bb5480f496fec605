// The command buffer: appending lines, the two header-like lines, saving the
// buffer as a temp file and discarding it.

#include <utility>
#include <vector>

#include "files.h"
#include "text_number.h"
#include "tjgwriter.h"

namespace sa {

namespace {

// The buffer's line for the next command. The array only ever grows (in
// steps of 1000): after EncodeBufferedLines the count starts again at 0 and
// the cleared lines keep their memory for the next ones.
std::u16string& NextLine(std::vector<std::u16string>& mem, std::int32_t& count) {
    ++count;
    const auto n = static_cast<std::size_t>(count);
    if (n > mem.size())
        mem.resize(n + 999);
    return mem[n - 1];
}

// The encoded lines handed to a stream at a time (StreamInto).
constexpr std::size_t kStreamPiece = 256 * 1024;

} // namespace

void TJGwriter::SendMem(std::u16string s) {
    if (encodeAtOnce_) {
        AppendTextLine(t_MemBytes, s, MojiCode);
        Encoded();
    } else {
        NextLine(t_Mem, t_MemN) = std::move(s);
    }
}

void TJGwriter::SendLine(std::u16string_view s) {
    if (encodeAtOnce_) {
        AppendTextLine(t_MemBytes, s, MojiCode);
        Encoded();
    } else {
        NextLine(t_Mem, t_MemN).assign(s);
    }
}

void TJGwriter::Encoded() {
    if (stream_ == nullptr || t_MemBytes.size() < kStreamPiece)
        return;
    // The file's bytes as SaveTempFile writes them: the byte-order mark of a
    // UTF-8 file first. A failed write is kept by the file for Commit.
    if (!streamed_ && MojiCode)
        stream_->Write("\xEF\xBB\xBF");
    stream_->Write(t_MemBytes);
    t_MemBytes.clear(); // its memory serves the next piece
    streamed_ = true;
}

void TJGwriter::StreamInto(ReplacingFile* file) {
    stream_ = file;
    streamed_ = false;
}

bool TJGwriter::FinishStream(std::string* why) {
    ReplacingFile* const file = stream_;
    stream_ = nullptr;
    streamed_ = false;
    if (file == nullptr)
        return false; // nothing to finish: SaveTempFile writes the file
    EncodeBufferedLines();
    if (!t_MemBytes.empty())
        file->Write(t_MemBytes);
    t_MemBytes.clear();
    return file->Commit(why);
}

void TJGwriter::S_Comment(const std::u16string& s) {
    SendMem(u"h#" + s);
}

void TJGwriter::S_Area() {
    SendMem(u"hn " + FloatToText(AreaX1) + u" " + FloatToText(AreaY1) + u" " + FloatToText(AreaX2) +
            u" " + FloatToText(AreaY2));
}

bool TJGwriter::SaveTempFile(const std::u16string& fn, std::string* why) {
    // The host needs at least one command to know the transformation ended.
    if (t_MemN == 0 && t_MemBytes.empty())
        return WriteTextFileLines(fn, {u"hq"}, MojiCode, why);
    // Entries past t_MemN are always empty, so the array is cut to the lines
    // in use for the write and lengthened again afterwards instead of copying
    // a buffer of millions of lines.
    struct RestoreLength {
        std::vector<std::u16string>& mem;
        std::size_t length;
        ~RestoreLength() { mem.resize(length); }
    } restore{t_Mem, t_Mem.size()};
    t_Mem.resize(static_cast<std::size_t>(t_MemN));
    // Written through a temporary file: a failure leaves no half file and
    // keeps an earlier file of that name intact.
    return WriteTextFileLines(fn, t_MemBytes, t_Mem, MojiCode, why);
}

void TJGwriter::StopJwwGaibu() {
    encodeAtOnce_ = false;
    // Bytes already in the stream are dropped with the rest: the file is
    // left (SaveTempFile writes a new one). One that has none stays.
    if (streamed_)
        stream_ = nullptr;
    streamed_ = false;
    t_MemN = 0;
    t_Mem.clear();
    t_MemBytes.clear();
}

void TJGwriter::EncodeFromNowOn() {
    EncodeBufferedLines();
    encodeAtOnce_ = true;
}

void TJGwriter::EncodeBufferedLines() {
    for (std::int32_t i = 0; i < t_MemN; ++i) {
        std::u16string& line = t_Mem[static_cast<std::size_t>(i)];
        AppendTextLine(t_MemBytes, line, MojiCode);
        line.clear(); // entries past t_MemN stay empty
    }
    t_MemN = 0;
}

} // namespace sa
