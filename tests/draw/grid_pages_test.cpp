// The tables of pages 2, 3 and 4 as the drawing program writes them, byte for
// byte: rows and columns of zeros left out, the file's layer and layer group
// names after the labels without the blanks around them. One text kind of
// 2 mm characters without spacing, so that every edge can be worked by hand:
// a half-width character is 1 mm, a full-width one 2 mm, a margin 1 mm and a
// row 4 mm.

#include "draw_fixture.h"

namespace sa::test {
namespace {

// Three solids: a 10 x 10 square on layer 0-0 (named " 居間　", in the group
// " 1階 "), a triangle of half of it on 0-1 (no name) and a circle of radius
// 10 on 2-3 (named, its group not), each in another line colour.
std::vector<std::string> Plan(bool names) {
    // cn1 picks the first numbers of hcw, hch and hcd, 2 wide, 2 high and 0 apart, and the
    // positions expected below rest on them. hp1 is the table's top-left corner. The areas are 10
    // x 10 = 100 for the square, half of that, 50, for the triangle, and 100π = 314.159 for the
    // circle. The layer names come in two spellings, with blanks around the name and with none
    // even after lyn, so both have to end up as clean labels.
    std::vector<std::string> lines = {"hq",
                                      "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
                                      "hzs 420 297",
                                      "hcw 2 2.5 3 4 5 6 7 8 9 10",
                                      "hch 2 2.5 3 4 5 6 7 8 9 10",
                                      "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
                                      "hcc 1 1 2 2 3 3 4 4 5 5",
                                      "bz",
                                      "hn 0 0 0 0",
                                      "hp1 100 50",
                                      "lg0",
                                      "lgn 1階 ",
                                      "ly0",
                                      "lyn 居間　",
                                      "lc2",
                                      "lt1",
                                      "cn1",
                                      "#",
                                      "sl 0 0 10 0 10 10 0 10",
                                      "ly1",
                                      "lc3",
                                      "sl 0 0 10 0 0 10",
                                      "lg2",
                                      "ly3",
                                      "lyn玄関",
                                      "lc105",
                                      "sc 0 0 10 1 0 0 6.283185307179586 100"};
    // Picks out the lgn and lyn lines by their third character; in lg0, ly1, lt1 or lc105 that is
    // a digit, so the layer, colour and line type settings stay and the solids keep their places.
    if (!names)
        std::erase_if(lines,
                      [](const std::string& l) { return l.starts_with("l") && l[2] == 'n'; });
    return lines;
}

// The frame of a table 38 mm wide (labels 11, values 9 each) and `rows`
// rows high, its top-left corner at hp1.
std::vector<std::string> Frame(int rows) {
    // The comparison is of bytes, so the order counts as much as the content: settings, horizontal
    // lines from the top down, vertical lines from left to right, then cn1 for the texts that
    // follow.
    std::vector<std::string> lines = {"bz", "lg0", "ly0", "lc2", "lt1"};
    // A table of n rows has n + 1 horizontal edges, hence <=. For 7 rows y runs 50, 46 and so on
    // down to 22.
    for (int r = 0; r <= rows; ++r)
        lines.push_back("100 " + std::to_string(50 - 4 * r) + " 138 " + std::to_string(50 - 4 * r));
    const std::string bottom = std::to_string(50 - 4 * rows);
    // The longest label, 合計[mm2], is two full-width and five half-width characters, 4 + 5 = 9 mm,
    // and with two margins 11. A value column holds 7 mm, such as 三角SLD or 100.000, and with
    // margins 9. The longest label with a name, "0-0 居間", needs only 8 mm, so one frame serves the
    // cases with and without names.
    for (const char* x : {"100", "111", "120", "129", "138"})
        lines.push_back(std::string(x) + " 50 " + x + " " + bottom);
    lines.push_back("cn1");
    return lines;
}

struct GridPageCase {
    const char* name;
    ResultPage page;
    bool names;
    // Counts the heading and the total too. Page 2 has the heading, layers 0-0 and 0-1, the
    // subtotal of group 0, layer 2-3, the subtotal of group 2 and the total: 7.
    int rows;
    std::vector<std::string> texts; // the "ch" lines
};

class DrawnGridPage : public testing::TestWithParam<GridPageCase> {};

TEST_P(DrawnGridPage, IsWrittenByteForByte) {
    const GridPageCase& c = GetParam();
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    // The program writes its drawing over the selection it has read, so this same path is read
    // back at the end.
    WriteSelection(file, Plan(c.names));
    DrawRequest request = Table(c.page);
    // Three decimals turn the circle's 314.15926 into 314.159, 7 mm wide; another number of
    // decimals would shift the value texts and could change the column widths.
    request.choices.rounding = Rounding(RoundingMode::RoundHalf, 3);
    request.choices.unit = AreaUnit::SquareMillimetres;
    ASSERT_TRUE(DrawSelectionFile(PathToText(file), request, nullptr));

    std::vector<std::string> want = Frame(c.rows);
    want.insert(want.end(), c.texts.begin(), c.texts.end());
    // The message counts the solids of Plan, so adding one there changes this line as well.
    want.push_back("h#ソリッド3個の面積表を作図しました");
    std::vector<Text> decoded;
    for (const std::string& l : want)
        decoded.push_back(DecodeUtf8(l));
    EXPECT_EQ(ReadBytes(file), EncodeTextLines(decoded, false));
}

// The baseline lies a margin above the row's lower edge: 50 - 4 + 1 = 47. At 7 mm each heading
// fills its column between the margins, so the first starts at 111 + 1 = 112.
const std::vector<std::string> kHeadings = {"ch 112 47 7 0 \"三角SLD", "ch 121 47 7 0 \"四角SLD",
                                            "ch 130 47 7 0 \"全円SLD"};

// Puts the heading row, which the pages here share, before a case's own rows, as it is written
// first.
std::vector<std::string> With(std::vector<std::string> rows) {
    rows.insert(rows.begin(), kHeadings.begin(), kHeadings.end());
    return rows;
}

// A ch line gives x, y, the text's length, 0 and the text. Row r, the heading being 0, has y = 47
// - 4r. Labels start at 100 + 1 = 101, while values end a margin before their column's right edge:
// 0.000 in the column ending at 120 starts at 120 - 1 - 5 = 114, and 100.000 in the one ending at
// 129 at 129 - 1 - 7 = 121. Within a row the label comes first, then the values from left to
// right.
INSTANTIATE_TEST_SUITE_P(
    Pages, DrawnGridPage,
    testing::Values(
        GridPageCase{"Page2", ResultPage::ByLayer, true, 7,
                     With({"ch 101 43 8 0 \"0-0 居間",  "ch 114 43 5 0 \"0.000",
                           "ch 121 43 7 0 \"100.000",   "ch 132 43 5 0 \"0.000",
                           "ch 101 39 3 0 \"0-1",       "ch 113 39 6 0 \"50.000",
                           "ch 123 39 5 0 \"0.000",     "ch 132 39 5 0 \"0.000",
                           "ch 101 35 5 0 \"0－計",     "ch 113 35 6 0 \"50.000",
                           "ch 121 35 7 0 \"100.000",   "ch 132 35 5 0 \"0.000",
                           "ch 101 31 8 0 \"2-3 玄関",  "ch 114 31 5 0 \"0.000",
                           "ch 123 31 5 0 \"0.000",     "ch 130 31 7 0 \"314.159",
                           "ch 101 27 5 0 \"2－計",     "ch 114 27 5 0 \"0.000",
                           "ch 123 27 5 0 \"0.000",     "ch 130 27 7 0 \"314.159",
                           "ch 101 23 9 0 \"合計[mm2]", "ch 113 23 6 0 \"50.000",
                           "ch 121 23 7 0 \"100.000",   "ch 130 23 7 0 \"314.159"})},
        GridPageCase{
            "Page2WithoutNames", ResultPage::ByLayer, false, 7,
            With(
                {"ch 101 43 3 0 \"0-0",     "ch 114 43 5 0 \"0.000",   "ch 121 43 7 0 \"100.000",
                 "ch 132 43 5 0 \"0.000",   "ch 101 39 3 0 \"0-1",     "ch 113 39 6 0 \"50.000",
                 "ch 123 39 5 0 \"0.000",   "ch 132 39 5 0 \"0.000",   "ch 101 35 5 0 \"0－計",
                 "ch 113 35 6 0 \"50.000",  "ch 121 35 7 0 \"100.000", "ch 132 35 5 0 \"0.000",
                 "ch 101 31 3 0 \"2-3",     "ch 114 31 5 0 \"0.000",   "ch 123 31 5 0 \"0.000",
                 "ch 130 31 7 0 \"314.159", "ch 101 27 5 0 \"2－計",   "ch 114 27 5 0 \"0.000",
                 "ch 123 27 5 0 \"0.000",   "ch 130 27 7 0 \"314.159", "ch 101 23 9 0 \"合計[mm2]",
                 "ch 113 23 6 0 \"50.000",  "ch 121 23 7 0 \"100.000", "ch 130 23 7 0 \"314.159"})},
        GridPageCase{
            "Page3", ResultPage::ByGroup, true, 4,
            With({"ch 101 43 7 0 \"[0] 1階", "ch 113 43 6 0 \"50.000", "ch 121 43 7 0 \"100.000",
                  "ch 132 43 5 0 \"0.000", "ch 101 39 3 0 \"[2]", "ch 114 39 5 0 \"0.000",
                  "ch 123 39 5 0 \"0.000", "ch 130 39 7 0 \"314.159", "ch 101 35 9 0 \"合計[mm2]",
                  "ch 113 35 6 0 \"50.000", "ch 121 35 7 0 \"100.000", "ch 130 35 7 0 \"314.159"})},
        GridPageCase{
            "Page3WithoutNames", ResultPage::ByGroup, false, 4,
            With({"ch 101 43 3 0 \"[0]", "ch 113 43 6 0 \"50.000", "ch 121 43 7 0 \"100.000",
                  "ch 132 43 5 0 \"0.000", "ch 101 39 3 0 \"[2]", "ch 114 39 5 0 \"0.000",
                  "ch 123 39 5 0 \"0.000", "ch 130 39 7 0 \"314.159", "ch 101 35 9 0 \"合計[mm2]",
                  "ch 113 35 6 0 \"50.000", "ch 121 35 7 0 \"100.000", "ch 130 35 7 0 \"314.159"})},
        // Colours have no names, whatever the file names.
        GridPageCase{
            "Page4", ResultPage::ByColour, true, 5,
            With({"ch 101 43 5 0 \"線色2", "ch 114 43 5 0 \"0.000", "ch 121 43 7 0 \"100.000",
                  "ch 132 43 5 0 \"0.000", "ch 101 39 5 0 \"線色3", "ch 113 39 6 0 \"50.000",
                  "ch 123 39 5 0 \"0.000", "ch 132 39 5 0 \"0.000", "ch 101 35 4 0 \"SXF5",
                  "ch 114 35 5 0 \"0.000", "ch 123 35 5 0 \"0.000", "ch 130 35 7 0 \"314.159",
                  "ch 101 31 9 0 \"合計[mm2]", "ch 113 31 6 0 \"50.000", "ch 121 31 7 0 \"100.000",
                  "ch 130 31 7 0 \"314.159"})}),
    [](const testing::TestParamInfo<GridPageCase>& c) { return std::string(c.param.name); });

} // namespace
} // namespace sa::test
