// Loading whole files: encodings by byte-order mark, line ends, the block
// decoding of large files and the failures of OpenTempFile.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "codepage.h"
#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"
#include "tjgdata.h"

namespace sa {
namespace {

// Reads whole files into a fresh TJGdata, from disk through OpenTempFile or from memory through
// OpenTempBytes, and checks the store that results. One shared checker holds what the fixture text
// must give, so the encoding tests differ only in how the bytes arrive and in MojiCode. Later
// tests build their own bytes for line ends, large input and failed or empty opens.
const std::string kDataDir = SELECTION_TEST_DATA_DIR;

using test::ReadBytes;

// What both fixtures hold, whatever their encoding.
void ExpectFixtureContent(const TJGdata& s) {
    // In code page 932 the second byte of 表 and ソ is 0x5C, the backslash; a reader that looked for
    // separators in the raw bytes would cut the name there.
    EXPECT_EQ(s.ZumenFile, u"C:\\図面\\表ソ.jww");
    EXPECT_EQ(s.LGrpScale[2], 50);
    EXPECT_EQ(s.LGrpStat[2], 3);
    EXPECT_EQ(s.LGrpName[2], u" 一般図 Ａ");
    // Index 33 is group 2 times 16 layers plus layer 1, the same group and layer the solid below
    // carries.
    EXPECT_EQ(s.LayStat[33], 2);
    EXPECT_EQ(s.LayName[33], u" 壁　芯");
    ASSERT_EQ(s.EntSld4N, 1);
    EXPECT_EQ(s.EntSld4[0].Color, 8421504);
    EXPECT_EQ(s.EntSld4[0].att.Col, 10);
    EXPECT_EQ(s.EntSld4[0].att.LGrp, 2);
    EXPECT_EQ(s.EntSld4[0].att.Lay, 1);
    EXPECT_EQ(s.EntSld4[0].x3, 1000);
    ASSERT_EQ(s.EntTextN, 1);
    EXPECT_EQ(s.EntText[0].st, u"日本語の文字　表示");
    EXPECT_EQ(s.EntText[0].fo, u"<ＭＳ 明朝>");
    EXPECT_EQ(s.EntText[0].mw, 3);
    EXPECT_EQ(s.EntText[0].att.Col, 2);
    EXPECT_EQ(s.CurFont, u"<ＭＳ 明朝>");
    EXPECT_EQ(s.EntPntN, 1);
    // One solid, one text and one point make three, so no other line of the fixture became a
    // record.
    EXPECT_EQ(s.EntN, 3);
}

TEST(TempFile, Utf8WithByteOrderMarkSetsMojiCode) {
    TJGdata s;
    EXPECT_TRUE(s.OpenTempFile(PathToText(kDataDir + "/layers_utf8bom.txt")));
    EXPECT_TRUE(s.MojiCode);
    ExpectFixtureContent(s);
}

TEST(TempFile, Cp932WithJapaneseNames) {
    TJGdata s;
    EXPECT_TRUE(s.OpenTempFile(PathToText(kDataDir + "/layers_cp932.txt")));
    EXPECT_FALSE(s.MojiCode);
    ExpectFixtureContent(s);
}

TEST(TempFile, Utf16InBothByteOrders) {
    // Drops the three mark bytes, so the decoded text starts with the first real character.
    const std::string utf8 = ReadBytes(kDataDir + "/layers_utf8bom.txt").substr(3);
    const std::u16string text = DecodeUtf8(utf8);
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    // Each 16-bit unit is written in both byte orders: 表, U+8868, becomes 68 88 in le and 88 68 in
    // be.
    for (char16_t c : text) {
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8);
        be += static_cast<char>(c & 0xFF);
    }
    for (const std::string& bytes : {le, be}) {
        TJGdata s;
        s.OpenTempBytes(bytes);
        EXPECT_FALSE(s.MojiCode);
        ExpectFixtureContent(s);
    }
}

TEST(TempFile, Utf8WithoutMarkIsReadAsCp932) {
    const std::string utf8 = ReadBytes(kDataDir + "/layers_utf8bom.txt").substr(3);
    TJGdata s;
    s.OpenTempBytes(utf8);
    EXPECT_FALSE(s.MojiCode);
    EXPECT_EQ(s.EntSld4N, 1); // the ASCII commands still read
    EXPECT_NE(s.LGrpName[2], u" 一般図 Ａ");
}

TEST(TempFile, EveryKindOfLineEnd) {
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        TJGdata s;
        // The doubled line end makes an empty line, which must add no record, and the last line
        // has no line end.
        s.OpenTempBytes("lc3" + eol + "0 0 1 1" + eol + eol + "ci 0 0 5" + eol + "2 2 3 3");
        EXPECT_EQ(s.EntLineN, 2);
        EXPECT_EQ(s.EntCircN, 1);
        // The colour from lc3 still holds after the circle in between.
        EXPECT_EQ(s.EntLine[1].att.Col, 3);
    }
}

// Files far larger than one decoding block: every line arrives whole, with
// Japanese texts (whose second bytes include 0x5C) around the block edges.
TEST(TempFile, LargeFilesDecodeAcrossBlocks) {
    for (const std::string eol : {"\r\n", "\r", "\n"}) {
        for (bool utf8 : {false, true}) {
            const std::u16string text = u"表ソ能 日本語テキスト";
            const std::string body = utf8 ? EncodeUtf8(text) : EncodeCp932(text);
            std::string bytes = utf8 ? "\xEF\xBB\xBF" : "";
            const int n = 60000;
            for (int k = 0; k < n; ++k) {
                bytes += "ch " + std::to_string(k) + " 0 1 0 \"" + body + eol;
                bytes += "sl 0 0 " + std::to_string(k + 1) + " 0 1 1" + eol;
            }
            // The smallest case, code page 932 with one-byte line ends, takes about 57 bytes a
            // round, some 3.4 million in all against a limit of 3145728.
            ASSERT_GT(bytes.size(), 3u << 20);
            TJGdata s;
            s.OpenTempBytes(bytes);
            ASSERT_EQ(s.EntTextN, n);
            ASSERT_EQ(s.EntSld3N, n);
            // ASSERT stops at the first wrong record instead of reporting up to 60000 of them.
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
                ASSERT_EQ(s.EntText[k].st, text) << k;
                ASSERT_EQ(s.EntText[k].x1, static_cast<double>(k));
                ASSERT_EQ(s.EntSld3[k].x2, static_cast<double>(k + 1));
            }
            EXPECT_EQ(s.MojiCode, utf8);
        }
    }
}

TEST(TempFile, MissingOrUnreadableFileLeavesTheStoreAlone) {
    const test::TempFolder dir("sa_selection_missing");
    TJGdata s;
    // The literal is split because the c of "ci" is a hexadecimal digit and would be taken into
    // the \xBF escape.
    s.OpenTempBytes("\xEF\xBB\xBF"
                    "ci 0 0 1");
    ASSERT_TRUE(s.MojiCode);
    EXPECT_FALSE(s.OpenTempFile(PathToText(dir / "JWC_TEMP.TXT")));
    // A failed open clears MojiCode even so; it is the records that stay.
    EXPECT_FALSE(s.MojiCode);
    EXPECT_EQ(s.EntN, 1);
    EXPECT_FALSE(s.OpenTempFile(PathToText(dir.Path()))); // a folder
    EXPECT_FALSE(s.OpenTempFile(u""));
    EXPECT_EQ(s.EntN, 1);
}

TEST(TempFile, EmptyFileReadsNothing) {
    const test::TempFolder dir("sa_selection_empty");
    const auto path = dir / "JWC_TEMP.TXT";
    test::WriteBytes(path, "");
    TJGdata s;
    EXPECT_TRUE(s.OpenTempFile(PathToText(path)));
    EXPECT_EQ(s.EntN, 0);
}

} // namespace
} // namespace sa
