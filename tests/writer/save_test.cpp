// Saving the command buffer: exact bytes in both encodings, the "hq" file of
// an empty buffer, and failures that must leave the disk as it was.

#include <csignal>
#include <filesystem>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"
#include "tjgwriter.h"

namespace sa {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

class SaveTempFileTest : public ::testing::Test {
protected:
    test::TempFolder dir_{"sa_writer_save"};

    static Text Name(const fs::path& p) { return PathToText(p); }
};

TEST_F(SaveTempFileTest, EmptyBufferWritesHq) {
    TJGwriter g;
    const fs::path f = dir_ / "JWC_TEMP.TXT";
    EXPECT_TRUE(g.SaveTempFile(Name(f)));
    EXPECT_EQ(ReadBytes(f), "hq\r\n");
    g.MojiCode = true;
    EXPECT_TRUE(g.SaveTempFile(Name(f)));
    EXPECT_EQ(ReadBytes(f), "\xEF\xBB\xBFhq\r\n");

    // After discarding the buffer, the same.
    g.SendMem(u"0 0 1 1");
    g.StopJwwGaibu();
    EXPECT_TRUE(g.SaveTempFile(Name(f)));
    EXPECT_EQ(ReadBytes(f), "\xEF\xBB\xBFhq\r\n");
}

TEST_F(SaveTempFileTest, LinesInTheEncodingOfTheSelection) {
    TJGwriter g;
    g.SendMem(u"lg1");
    g.SendMem(u"ch 0 0 1 0 \"日本 ｶﾅ  ");
    g.SendMem(u"");
    const fs::path f = dir_ / "out.txt";

    EXPECT_TRUE(g.SaveTempFile(Name(f)));
    EXPECT_EQ(ReadBytes(f), "lg1\r\nch 0 0 1 0 \"\x93\xFA\x96\x7B \xB6\xC5  \r\n\r\n");

    g.MojiCode = true;
    EXPECT_TRUE(g.SaveTempFile(Name(f)));
    EXPECT_EQ(ReadBytes(f), "\xEF\xBB\xBFlg1\r\nch 0 0 1 0 \""
                            "\xE6\x97\xA5\xE6\x9C\xAC \xEF\xBD\xB6\xEF\xBE\x85  \r\n\r\n");
    // Saving keeps the buffer.
    EXPECT_EQ(g.t_MemN, 3);
}

TEST_F(SaveTempFileTest, EncodedEarlyTheSameBytes) {
    // Lines encoded part way (once, twice, with nothing buffered after, with
    // nothing buffered before) give the file of the lines saved at the end.
    const std::vector<Text> lines = {u"lg1", u"ch 0 0 1 0 \"日本 ｶﾅ  ", u"", u"A\U0001F600B−²",
                                     u"hq"};
    const fs::path whole = dir_ / "whole.txt", early = dir_ / "early.txt";
    for (const bool utf8 : {false, true})
        for (const std::vector<std::size_t>& at :
             std::vector<std::vector<std::size_t>>{{0}, {1}, {2, 3}, {5}, {0, 5}}) {
            SCOPED_TRACE(::testing::Message() << utf8 << " " << at.front());
            TJGwriter plain, encoded;
            plain.MojiCode = encoded.MojiCode = utf8;
            for (std::size_t i = 0; i <= lines.size(); ++i) {
                for (const std::size_t k : at)
                    if (k == i)
                        encoded.EncodeBufferedLines();
                if (i == lines.size())
                    break;
                plain.SendMem(lines[i]);
                encoded.SendMem(lines[i]);
            }
            ASSERT_TRUE(plain.SaveTempFile(Name(whole)));
            ASSERT_TRUE(encoded.SaveTempFile(Name(early)));
            EXPECT_EQ(ReadBytes(early), ReadBytes(whole));
            ASSERT_TRUE(encoded.SaveTempFile(Name(early)));
            EXPECT_EQ(ReadBytes(early), ReadBytes(whole));
            // Discarding the buffer discards the encoded lines too.
            encoded.StopJwwGaibu();
            ASSERT_TRUE(encoded.SaveTempFile(Name(early)));
            EXPECT_EQ(ReadBytes(early), utf8 ? "\xEF\xBB\xBFhq\r\n" : "hq\r\n");
        }
}

TEST_F(SaveTempFileTest, StreamedTheSameBytes) {
    // Lines encoded as they are sent (EncodeFromNowOn) and handed to the new
    // file in pieces (StreamInto, FinishStream) give the file SaveTempFile
    // writes: some thousand lines before, many after, some kept at the end.
    const fs::path whole = dir_ / "whole.txt", streamed = dir_ / "streamed.txt";
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        TJGwriter plain, encoded;
        plain.MojiCode = encoded.MojiCode = utf8;
        ReplacingFile file;
        ASSERT_TRUE(file.Open(Name(streamed)));
        encoded.StreamInto(&file);
        for (int i = 0; i < 40000; ++i) {
            const Text line = u"ch " + IntToText(i) + u" 0 1 0 \"日本 ｶﾅ−²";
            if (i == 3000)
                encoded.EncodeFromNowOn();
            plain.SendMem(line);
            encoded.SendLine(line);
        }
        EXPECT_TRUE(encoded.Streamed());
        EXPECT_EQ(encoded.t_MemN, 0);
        ASSERT_TRUE(plain.SaveTempFile(Name(whole)));
        ASSERT_TRUE(encoded.FinishStream());
        EXPECT_FALSE(encoded.Streamed());
        EXPECT_EQ(ReadBytes(streamed), ReadBytes(whole));
    }
    // Only the two files: no temporary file is left.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.Path()))
        ++files;
    EXPECT_EQ(files, 2u);
}

TEST_F(SaveTempFileTest, StreamDroppedWithTheBuffer) {
    // StopJwwGaibu after bytes went to the file: the file is left, nothing
    // of it reaches the target, and SaveTempFile writes what came after.
    const fs::path f = dir_ / "target.txt";
    WriteBytes(f, "old\r\n");
    {
        TJGwriter g;
        ReplacingFile file;
        ASSERT_TRUE(file.Open(Name(f)));
        g.StreamInto(&file);
        g.EncodeFromNowOn();
        for (int i = 0; i < 40000; ++i)
            g.SendLine(u"ch 0 0 1 0 \"label " + IntToText(i));
        ASSERT_TRUE(g.Streamed());
        g.StopJwwGaibu();
        EXPECT_FALSE(g.Streamed());
        g.SendMem(u"he");
        EXPECT_FALSE(g.FinishStream()); // no file any more
        EXPECT_EQ(ReadBytes(f), "old\r\n");
        ASSERT_TRUE(g.SaveTempFile(Name(f)));
    }
    EXPECT_EQ(ReadBytes(f), "he\r\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.Path()))
        ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(SaveTempFileTest, CharactersOutsideCodePage932AreSubstituted) {
    TJGwriter g;
    g.SendMem(u"A\U0001F600B");
    g.SendMem(u"next");
    const fs::path f = dir_ / "out.txt";
    ASSERT_TRUE(g.SaveTempFile(Name(f)));
    const std::string bytes = ReadBytes(f);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.front(), 'A');
    const std::size_t b = bytes.find("B\r\nnext\r\n");
    ASSERT_NE(b, std::string::npos);
    EXPECT_GT(b, 1u); // a substitute stands where the character was
    EXPECT_EQ(bytes.find('\n'), b + 2);
}

TEST_F(SaveTempFileTest, MissingFolderFailsAndCreatesNothing) {
    TJGwriter g;
    g.SendMem(u"lg1");
    const fs::path f = dir_ / "missing" / "out.txt";
    EXPECT_FALSE(g.SaveTempFile(Name(f)));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    // The buffer survives for another attempt.
    EXPECT_EQ(g.t_MemN, 1);
    EXPECT_TRUE(g.SaveTempFile(Name(dir_ / "out.txt")));
    EXPECT_EQ(ReadBytes(dir_ / "out.txt"), "lg1\r\n");
}

// A file-size limit exists only on POSIX systems.
#ifndef _WIN32
TEST_F(SaveTempFileTest, FailedWriteKeepsTheEarlierFile) {
    const fs::path f = dir_ / "JWC_TEMP.TXT";
    WriteBytes(f, "old\r\n");
    TJGwriter g;
    for (int k = 0; k < 2000; ++k)
        g.SendMem(u"0 0 100 100");

    // A file-size limit makes the write itself fail, even for root.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = g.SaveTempFile(Name(f));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(f), "old\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
}
#endif

TEST_F(SaveTempFileTest, ReplacesAnEarlierFile) {
    const fs::path f = dir_ / "JWC_TEMP.TXT";
    WriteBytes(f, std::string(10000, 'x'));
    TJGwriter g;
    g.SendMem(u"pl");
    g.SendMem(u"#");
    EXPECT_TRUE(g.SaveTempFile(Name(f)));
    EXPECT_TRUE(g.SaveTempFile(Name(f)));
    EXPECT_EQ(ReadBytes(f), "pl\r\n#\r\n");
}

} // namespace
} // namespace sa
