/*
 * Builds the tables and label lists that the export tests feed in, with text that can be worked
 * out from its position. Each grid has headings in row 0 and labels in column 0, and columns 1 to
 * 7 hold text made from the cell's own column and row, so a value that lands in the wrong place
 * shows up in a comparison. SetCell takes the column first and the row second. The layer and group
 * name lists each hold one empty entry, so that case is met too.
 */
#pragma once
// Result tables laid out as the area run leaves them, with recognisable
// values, for the export tests.

#include <array>
#include <string>
#include <vector>

#include "result_grid.h"
#include "text_number.h"

namespace sa::test {

inline const std::array<std::u16string, 7> kHeadings = {
    u"三角SLD", u"四角SLD", u"全円SLD", u"扇形SLD", u"弓形SLD", u"円外SLD", u"円環SLD"};

// v must be 0 to 15, as it indexes the digits directly; 11 gives "B".
inline std::u16string HexDigitText(int v) {
    return std::u16string(1, u"0123456789ABCDEF"[v]);
}

inline void PutHeadings(ResultGrid& g) {
    for (int c = 1; c <= 7; ++c) {
        g.SetCell(c, 0, kHeadings[static_cast<std::size_t>(c - 1)]);
    }
}

// Value text of cell (c, r): distinct per cell and looking like a number.
inline std::u16string ValueText(int c, int r) {
    // Column 2 of row 15 gives "15.200".
    return IntToText(r) + u"." + IntToText(c) + u"00";
}

// Each group takes 18 rows: 16 layers, a subtotal and a spacer. Group 2 has its layers in rows 37
// to 52, its subtotal in 53 and its spacer in 54. Group 15 ends with the spacer in row 288, which
// puts the grand total in row 289.
inline ResultGrid LayerGrid() {
    ResultGrid g(8, 290);
    PutHeadings(g);
    for (int grp = 0; grp < 16; ++grp) {
        for (int lay = 0; lay < 16; ++lay) {
            g.SetCell(0, grp * 18 + lay + 1, HexDigitText(grp) + u"-" + HexDigitText(lay));
        }
        g.SetCell(0, grp * 18 + 17, HexDigitText(grp) + u"－計");
    }
    g.SetCell(0, 289, u"合計[mm2]");
    for (int r = 1; r < 290; ++r) {
        if (r % 18 == 0) {
            continue; // spacer rows stay empty
        }
        for (int c = 1; c < 8; ++c) {
            g.SetCell(c, r, ValueText(c, r));
        }
    }
    return g;
}

inline ResultGrid GroupGrid() {
    ResultGrid g(8, 18);
    PutHeadings(g);
    for (int grp = 0; grp < 16; ++grp) {
        g.SetCell(0, grp + 1, u"[" + HexDigitText(grp) + u"]");
    }
    g.SetCell(0, 17, u"合計[mm2]");
    for (int r = 1; r < 18; ++r) {
        for (int c = 1; c < 8; ++c) {
            g.SetCell(c, r, ValueText(c, r));
        }
    }
    return g;
}

// extraColours rows of colour-10 values before the total row.
inline ResultGrid ColourGrid(int extraColours = 0) {
    // Rows 1 to 10 are line colours and 11 to 266 SXF colours. With two extra colours the grid has
    // 270 rows: the extras in 267 and 268, the total in 269.
    ResultGrid g(8, 268 + extraColours);
    PutHeadings(g);
    for (int n = 1; n <= 10; ++n) {
        g.SetCell(0, n, u"線色" + IntToText(n));
    }
    for (int n = 1; n <= 256; ++n) {
        g.SetCell(0, 10 + n, u"SXF" + IntToText(n));
    }
    for (int k = 0; k < extraColours; ++k) {
        // The label ends in a single hex digit, so extraColours may be 16 at most.
        g.SetCell(0, 267 + k, u"0000F" + HexDigitText(k));
    }
    g.SetCell(0, 267 + extraColours, u"合計[mm2]");
    for (int r = 1; r < g.RowCount(); ++r) {
        for (int c = 1; c < 8; ++c) {
            g.SetCell(c, r, ValueText(c, r));
        }
    }
    return g;
}

inline std::array<std::u16string, 7> Captions() {
    const std::array<std::u16string, 7> names = {
        u"三角形ソリッド", u"四角形ソリッド", u"全円ソリッド", u"扇形ソリッド",
        u"弓形ソリッド",   u"円外側ソリッド", u"円環ソリッド"};
    std::array<std::u16string, 7> out;
    for (std::size_t k = 0; k < 7; ++k) {
        // The number carries the index: k = 1 gives 1.500.
        out[k] = names[k] + u"面積：" + IntToText(static_cast<int>(k)) + u".500 [mm2]";
    }
    return out;
}

inline std::vector<std::u16string> LayerNames() {
    std::vector<std::u16string> names(256);
    for (int i = 0; i < 256; ++i) {
        names[static_cast<std::size_t>(i)] = u"レイヤ" + IntToText(i);
    }
    names[5] = u""; // a layer without a name
    return names;
}

inline std::vector<std::u16string> GroupNames() {
    std::vector<std::u16string> names(16);
    for (int i = 0; i < 16; ++i) {
        names[static_cast<std::size_t>(i)] = u"グループ" + IntToText(i);
    }
    names[2] = u"";
    return names;
}

} // namespace sa::test
