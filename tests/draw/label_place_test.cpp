// Where a label goes when a text (a room's name) lies at its place: just
// below it, still on the solid when that fits, else above; in the solid's
// own layer group at that group's scale. And the area sheet's marks and
// dimension lines, from a sheet made by hand.

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "codepage.h"
#include "drawing_commands.h"
#include "files.h"
#include "sheet_drawing.h"
#include "solid_labels.h"
#include "text_size.h"
#include "tjgwriter.h"

namespace sa {
namespace {

// Text kind 2: 2.5 wide and high, no spacing, so a label passes a text by
// half a height (1.25).
const std::vector<std::string> kHeader = {"hq",
                                          "hs 100 50 100 1 1 1 1 1 1 1 1 1 1 1 1 1",
                                          "hcw 2 2.5 3 4 5 6 7 8 9 10",
                                          "hch 2 2.5 3 4 5 6 7 8 9 10",
                                          "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
                                          "hcc 1 1 2 2 3 3 4 4 5 5"};

void Read(TJGdata& store, std::vector<std::string> lines) {
    lines.insert(lines.begin(), kHeader.begin(), kHeader.end());
    std::vector<Text> text;
    for (const std::string& l : lines)
        text.push_back(DecodeUtf8(l));
    store.OpenTempBytes(EncodeTextLines(text, false));
}

struct PlaceCase {
    const char* name;
    bool paper;                     // "bz": paper size; else real size at each group's scale
    double bottom, top;             // the room, 0..100 wide, paper millimetres
    std::vector<std::string> texts; // "GROUP X Y TEXT", paper millimetres (base point)
    double labelBottom;             // where the label's base must be, paper millimetres
};

class LabelPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(LabelPlace, KeepsOffTheTextsOnItsSolid) {
    const PlaceCase& c = GetParam();
    const double scales[2] = {100, 50};
    const auto at = [&](int group, double v) {
        std::ostringstream s;
        s.precision(17);
        s << (c.paper ? v : v * scales[group]);
        return s.str();
    };
    std::vector<std::string> lines;
    if (c.paper)
        lines.push_back("bz");
    lines.insert(lines.end(), {"hn 0 0 0 0", "lg0", "ly0", "cn2", "#", "lg0"});
    lines.push_back("sl " + at(0, 0) + " " + at(0, c.bottom) + " " + at(0, 100) + " " +
                    at(0, c.bottom) + " " + at(0, 100) + " " + at(0, c.top) + " " + at(0, 0) + " " +
                    at(0, c.top));
    for (const std::string& t : c.texts) {
        std::istringstream in(t);
        int group = 0;
        double x = 0, y = 0;
        std::string word;
        in >> group >> x >> y >> word;
        lines.push_back("lg" + std::to_string(group));
        // The run of a text of kind 2: 2.5 a full-width character.
        lines.push_back("ch " + at(group, x) + " " + at(group, y) + " " + at(group, 5) + " 0 \"" +
                        word);
    }
    TJGdata store;
    Read(store, lines);
    const TextSize size{2.5, 2.5, 0};
    const Drawing d = LayOutLabels(store, AreaChoices(), size);
    ASSERT_EQ(d.texts.size(), 1u);
    const SheetText& label = d.texts[0];
    const double factor = c.paper ? 1 : 100; // the solid's own group, 0
    EXPECT_EQ(label.group, 0);
    EXPECT_NEAR(label.y / factor, c.labelBottom, 1e-9);
    EXPECT_NEAR((label.x + label.dx / 2) / factor, 50, 1e-9); // still centred across
    EXPECT_NEAR(label.dx / factor, TextExtent(label.text, size), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelPlace,
    testing::Values(
        // Nothing at the centre (32.5): centred on it.
        PlaceCase{"NoTextThere", true, 0, 65, {"0 10 50 居間"}, 31.25},
        // The name centred where the label would go: one height and the gap
        // below its bottom (31.25 - 1.25 - 2.5).
        PlaceCase{"BelowTheName", true, 0, 65, {"0 47.5 31.25 居間"}, 27.5},
        // Two lines of names: below the lower one.
        PlaceCase{"BelowBothLines", true, 0, 65, {"0 47.5 31.25 居間", "0 47.5 27.5 食堂"}, 23.75},
        // Below would leave the room (its bottom at 27): above the name.
        PlaceCase{"AboveWhereBelowLeavesTheSolid", true, 27, 38, {"0 47.5 30.5 居間"}, 34.25},
        // Neither fits: below all the same.
        PlaceCase{"BelowWhereNeitherFits", true, 30, 35, {"0 47.5 31.25 居間"}, 27.5},
        // Real size: the solid and the name in their groups' units.
        PlaceCase{"RealSize", false, 0, 65, {"0 47.5 31.25 居間"}, 27.5},
        // A name of another layer group at 1:50 that lies there on the sheet.
        PlaceCase{"RealSizeNameOfAnotherGroup", false, 0, 65, {"1 47.5 31.25 居間"}, 27.5},
        PlaceCase{"PaperSizeNameOfAnotherGroup", true, 0, 65, {"1 47.5 31.25 居間"}, 27.5}),
    [](const testing::TestParamInfo<PlaceCase>& c) { return std::string(c.param.name); });

TEST(SolidAreaText, TheValueAndTheUnitWithoutBrackets) {
    TJGdata store;
    // 2500 x 3640 mm at 1:100 in paper size.
    Read(store, {"bz", "hn 0 0 0 0", "lg0", "ly0", "#", "sl 0 0 25 0 25 36.4 0 36.4"});
    AreaChoices choices;
    choices.unit = AreaUnit::SquareMetres;
    choices.rounding = Rounding(RoundingMode::Truncate, 2);
    EXPECT_EQ(SolidAreaText(store, store.EntNo[0], choices), u"9.10㎡");
    choices.unit = AreaUnit::SquareMillimetres;
    choices.rounding = Rounding(RoundingMode::Truncate, 0);
    EXPECT_EQ(SolidAreaText(store, store.EntNo[0], choices), u"9100000mm²");
    // Code page 932 has no superscript two; a UTF-8 file keeps it.
    EXPECT_EQ(TextForFile(u"9100000mm²", false), u"9100000mm2");
    EXPECT_EQ(TextForFile(u"9100000mm²", true), u"9100000mm²");
    EXPECT_EQ(TextForFile(u"41.40㎡", false), u"41.40㎡");
    EXPECT_EQ(TextForFile(u"(600 × 600 − 400 × 400) × π", false), u"(600 × 600 － 400 × 400) × π");
}

// A sheet made by hand over a triangle in layer group 2 and a rectangle in
// group 0: the marks at the labels' places, the triangle's dimension lines
// dotted in its group on the write layer, the table's lines as they were.
TEST(SheetMarks, InTheSolidsGroupsDottedOnTheWriteLayer) {
    TJGwriter store;
    {
        std::vector<Text> text;
        for (const std::string& l : kHeader)
            text.push_back(DecodeUtf8(l));
        for (const char* l :
             {"bz", "hn 0 0 0 0", "lg1", "ly3", "lc2", "lt1", "cn2", "#", "lg2", "ly5",
              "sl 0 0 60 0 20 30", "lg0", "ly0", "sl 100 0 140 0 140 20 100 20"})
            text.push_back(DecodeUtf8(l));
        store.OpenTempBytes(EncodeTextLines(text, false));
    }
    ASSERT_EQ(store.EntN, 2);
    AreaSheet sheet;
    sheet.unit = u"mm²";
    SheetRow triangle;
    triangle.mark = 1;
    triangle.entry = store.EntNo[0];
    triangle.dimensionLines = {{{0, 0}, {60, 0}}, {{20, 30}, {20, 0}}};
    SheetRow rectangle;
    rectangle.mark = 2;
    rectangle.entry = store.EntNo[1];
    SheetRow heading;
    heading.kind = SheetRowKind::GroupHeading;
    heading.entry = store.EntNo[0]; // not a solid row: no mark
    sheet.rows = {heading, triangle, rectangle};

    const TextSize size{2.5, 2.5, 0};
    Drawing drawing = LayOutSheetMarks(store, sheet, size);
    ASSERT_EQ(drawing.texts.size(), 2u);
    EXPECT_EQ(drawing.texts[0].text, u"1");
    EXPECT_EQ(drawing.texts[0].group, 2);
    EXPECT_NEAR(drawing.texts[0].x + drawing.texts[0].dx / 2, 80.0 / 3, 1e-9); // the centroid
    EXPECT_EQ(drawing.texts[1].text, u"2");
    EXPECT_EQ(drawing.texts[1].group, 0);
    ASSERT_EQ(drawing.lines.size(), 2u);
    for (const DrawnLine& l : drawing.lines) {
        EXPECT_TRUE(l.dotted);
        EXPECT_EQ(l.group, 2);
    }
    drawing.lines.insert(drawing.lines.begin(), DrawnLine{200, 0, 250, 0}); // a table line

    WriteDrawing(store, drawing, CurrentTextStyle(store), u"done");
    const std::vector<Text> lines(store.t_Mem.begin(), store.t_Mem.begin() + store.t_MemN);
    TJGdata back;
    back.OpenTempBytes(EncodeTextLines(lines, false));
    ASSERT_EQ(back.EntLineN, 3);
    EXPECT_EQ(back.EntLine[0].att.LGrp, 1); // the write layer group, its line type
    EXPECT_EQ(back.EntLine[0].att.Lay, 3);
    EXPECT_EQ(back.EntLine[0].att.Ltp, 1);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(back.EntLine[i].att.LGrp, 2);
        EXPECT_EQ(back.EntLine[i].att.Lay, 3); // the layer current for writing
        EXPECT_EQ(back.EntLine[i].att.Ltp, 2); // dotted
        EXPECT_EQ(back.EntLine[i].att.Col, 2);
    }
    EXPECT_EQ(back.EntLine[2].x1, 20);
    EXPECT_EQ(back.EntLine[2].y1, 30);
    ASSERT_EQ(back.EntTextN, 2);
    EXPECT_EQ(back.EntText[0].att.LGrp, 2);
    EXPECT_EQ(back.EntText[1].att.LGrp, 0);
    EXPECT_EQ(back.EntText[1].att.Lay, 3);
}

} // namespace
} // namespace sa
