// The workbook's sheets from a real run (the sample selection), the names a
// sheet can hold, and saves that cannot complete. The cells themselves are
// read back by an independent reader (read_back.py).

#include <filesystem>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "area_run.h"
#include "codepage.h"
#include "file_bytes.h"
#include "file_reasons_ja.h"
#include "files.h"
#include "result_grids.h"
#include "temp_folder.h"
#include "tjgdata.h"
#include "workbook.h"

namespace sa {
namespace {

namespace fs = std::filesystem;

struct Run {
    TJGdata store;
    AreaRunResult result;
    WorkbookSource source;
};

const Run& SampleRun() {
    static const Run run = [] {
        Run r;
        const Text file = DecodeUtf8(SOLID_AREA_SAMPLE_FILE);
        EXPECT_TRUE(r.store.OpenTempFile(file));
        r.result = RunAreas(r.store, r.source.choices);
        r.source.selectionFile = file;
        r.source.date = u"2026/05/20";
        return r;
    }();
    return run;
}

std::vector<ResultSheet> SampleSheets() {
    WorkbookSource source = SampleRun().source;
    source.layerNames = &SampleRun().store.LayName;
    source.groupNames = &SampleRun().store.LGrpName;
    return ResultSheets(SampleRun().result, source);
}

TEST(SheetNames, MadeValidAndUnique) {
    const struct {
        std::vector<Text> wanted;
        std::vector<Text> names;
    } cases[] = {
        {{u"Page(&1)", u"面積"}, {u"Page(&1)", u"面積"}},
        {{u"a[b]:c*d?e/f\\g"}, {u"a_b__c_d_e_f_g"}},
        {{u"", u"''"}, {u"Sheet", u"Sheet (2)"}},
        {{u"'引用'"}, {u"引用"}},
        {{u"レイヤグループ・レイヤ別表示レイヤグループ・レイヤ別表示ＸＹＺ＃"},
         {u"レイヤグループ・レイヤ別表示レイヤグループ・レイヤ別表示ＸＹＺ"}},
        {{u"Page", u"PAGE", u"page"}, {u"Page", u"PAGE (2)", u"page (3)"}},
        {{Text(31, u'x'), Text(31, u'x')}, {Text(31, u'x'), Text(27, u'x') + u" (2)"}},
        {{u"𠀋" + Text(31, u'x')}, {u"𠀋" + Text(30, u'x')}}, // a pair counts one
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidSheetNames(c.wanted), c.names) << EncodeUtf8(c.wanted[0]);
}

TEST(ResultSheets, OneSheetPerPageNamedAsItsTab) {
    const std::vector<ResultSheet> sheets = SampleSheets();
    ASSERT_EQ(sheets.size(), kResultPageCount);
    EXPECT_EQ(sheets[0].name, u"Page(1)");
    EXPECT_EQ(sheets[3].name, u"Page(4)");
    for (const ResultSheet& s : sheets) {
        EXPECT_EQ(s.titleBlock[1][1], SampleRun().source.selectionFile);
        EXPECT_EQ(s.titleBlock[2][1], u"2026/05/20");
    }
}

// Rows of zeros are left out (page 4 would hold every colour), and the
// total row still adds up the rows shown.
TEST(ResultSheets, RowsOfZerosLeftOutAndTheTotalsAddUp) {
    const std::vector<ResultSheet> sheets = SampleSheets();
    // The totals pages; the area sheet (the last) is row for row.
    for (const ResultSheet& s : std::span(sheets).first(4)) {
        ASSERT_GE(s.table.size(), 2u) << EncodeUtf8(s.name);
        const std::vector<SheetCell>& total = s.table.back();
        const std::size_t first = static_cast<std::size_t>(s.labelColumns);
        for (std::size_t c = first; c < total.size(); ++c) {
            ASSERT_TRUE(total[c].number) << EncodeUtf8(s.name);
            double sum = 0;
            for (std::size_t r = 1; r + 1 < s.table.size(); ++r) {
                const bool subtotal = s.table[r][0].text.find(u"－計") != Text::npos;
                if (!subtotal)
                    sum += s.table[r][c].number.value_or(0);
            }
            EXPECT_NEAR(sum, *total[c].number, 1e-6) << EncodeUtf8(s.name) << " column " << c;
        }
        for (std::size_t r = 1; r + 1 < s.table.size(); ++r) {
            bool any = false;
            for (std::size_t c = first; c < s.table[r].size(); ++c)
                any = any || s.table[r][c].number.value_or(0) != 0;
            EXPECT_TRUE(any) << EncodeUtf8(s.name) << " row " << r << " holds only zeros";
        }
    }
    EXPECT_LT(SampleSheets()[3].table.size(), 20u);
}

// Page 5 is the area sheet row for row, as the window shows it: the areas are
// numbers with the chosen decimals, every other cell (記号 too) a text.
TEST(ResultSheets, TheAreaSheetRowForRow) {
    const ResultGrid grid = test::SheetGrid();
    WorkbookSource source = SampleRun().source;
    source.choices.rounding = Rounding(RoundingMode::RoundHalf, 2);
    source.areaSheet = &grid;
    const std::vector<ResultSheet> sheets = ResultSheets(SampleRun().result, source);
    ASSERT_EQ(sheets.size(), 5u);
    const ResultSheet& s = sheets[4];
    EXPECT_EQ(s.name, u"求積表(5)");
    EXPECT_EQ(s.decimals, 2);
    EXPECT_EQ(s.titleBlock, sheets[0].titleBlock);
    ASSERT_EQ(s.table.size(), static_cast<std::size_t>(grid.RowCount()));
    for (std::int32_t r = 0; r < grid.RowCount(); ++r) {
        const auto& row = s.table[static_cast<std::size_t>(r)];
        ASSERT_EQ(row.size(), 4u);
        for (std::int32_t c = 0; c < 4; ++c) {
            const SheetCell& cell = row[static_cast<std::size_t>(c)];
            EXPECT_EQ(cell.text, grid.Cell(c, r)) << r << " " << c;
            const bool value = r > 0 && c == 3 && !cell.text.empty();
            EXPECT_EQ(cell.number.has_value(), value) << r << " " << c;
        }
    }
    EXPECT_DOUBLE_EQ(*s.table[3][3].number, 13.5);
    EXPECT_DOUBLE_EQ(*s.table.back()[3].number, 14.64);

    // Without a sheet (a caller that has none): the caption row alone.
    source.areaSheet = nullptr;
    const ResultSheet bare = ResultSheets(SampleRun().result, source)[4];
    ASSERT_EQ(bare.table.size(), 1u);
    EXPECT_EQ(bare.table[0][2].text, u"算式");
}

TEST(ResultSheets, NamesFromTheFileBesideTheLabels) {
    const std::vector<ResultSheet> sheets = SampleSheets();
    EXPECT_EQ(sheets[1].table[0][1].text, u"名前");
    EXPECT_EQ(sheets[1].table[1][1].text, u"室");
    EXPECT_EQ(sheets[2].table[1][0].text, u"[0]");
    EXPECT_EQ(sheets[2].table[1][1].text, u"1階平面図");
    EXPECT_FALSE(sheets[2].table[1][1].number);
}

// The store keeps a name as the file wrote it ("lgn 1階"); the sheet shows
// it without the blanks around it, as the window's export does.
TEST(ResultSheets, NamesWithoutTheBlanksAroundThem) {
    std::vector<std::u16string> groups = SampleRun().store.LGrpName;
    ASSERT_FALSE(groups.empty());
    groups[0] = u" \u30001階平面図\t";
    WorkbookSource source = SampleRun().source;
    source.groupNames = &groups;
    const std::vector<ResultSheet> sheets = ResultSheets(SampleRun().result, source);
    EXPECT_EQ(sheets[2].table[1][0].text, u"[0]");
    EXPECT_EQ(sheets[2].table[1][1].text, u"1階平面図");
}

TEST(ColumnWidth, FullWidthCountsTwo) {
    EXPECT_DOUBLE_EQ(ColumnWidthFor(u"1875000.000"), 13);
    EXPECT_DOUBLE_EQ(ColumnWidthFor(u"三角SLD"), 9);
    EXPECT_DOUBLE_EQ(ColumnWidthFor(u""), 6);
}

TEST(SaveWorkbook, WritesAZipAndReplacesTheOldFile) {
    test::TempFolder dir("workbook_save");
    const fs::path file = dir / "集計.xlsx";
    test::WriteBytes(file, "old");
    std::string why;
    ASSERT_TRUE(SaveWorkbook(PathToText(file), SampleSheets(), &why)) << why;
    EXPECT_EQ(test::ReadBytes(file).substr(0, 2), "PK");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// Where the file cannot be made: the reason in the user's words, the old
// file (if any) whole, no temporary file left.
TEST(SaveWorkbook, FailsWithTheReasonWhereNoFileCanBeMade) {
    test::TempFolder dir("workbook_fail");
    fs::create_directory(dir / "folder");
    const struct {
        fs::path file;
        const char16_t* reason;
    } cases[] = {
        {dir / "missing" / "a.xlsx", u"保存先のフォルダがありません"},
        {dir / "folder", u"同じ名前のフォルダがあります"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(SaveWorkbook(PathToText(c.file), SampleSheets(), &why));
        EXPECT_EQ(WritingReasonText(why), c.reason) << why;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

} // namespace
} // namespace sa
