#pragma once
// Result tables laid out by the area run's own layout, with recognisable
// values, for the export tests.

#include <array>
#include <string>
#include <vector>

#include "result_grid.h"
#include "result_layout.h"
#include "text_number.h"

namespace sa::test {

// Value text of cell (c, r): distinct per cell and looking like a number.
inline std::u16string ValueText(int c, int r) {
    return IntToText(r) + u"." + IntToText(c) + u"00";
}

// Every data cell of rows 1.. that has a label gets its ValueText.
inline void FillValues(ResultGrid& g) {
    for (int r = 1; r < g.RowCount(); ++r) {
        if (g.Cell(0, r).empty()) {
            continue; // spacer rows stay empty
        }
        for (int c = 1; c < 8; ++c) {
            g.SetCell(c, r, ValueText(c, r));
        }
    }
}

inline ResultGrid LayerGrid() {
    ResultGrid g(8, kLayerTableRows);
    PrepareLayerTable(g, UnitText(AreaUnit::SquareMillimetres));
    FillValues(g);
    return g;
}

inline ResultGrid GroupGrid() {
    ResultGrid g(8, kGroupTableRows);
    PrepareGroupTable(g, UnitText(AreaUnit::SquareMillimetres));
    FillValues(g);
    return g;
}

// extraColours (at most 16) rows of colour-10 solids, 0000F0 onwards, before
// the total row.
inline ResultGrid ColourGrid(int extraColours = 0) {
    ResultGrid g(8, 0);
    PrepareColourTable(g);
    for (int k = 0; k < extraColours; ++k) {
        AppendSolidColourRow(g, 0xF0 + k);
    }
    CloseColourTable(g, UnitText(AreaUnit::SquareMillimetres));
    FillValues(g);
    return g;
}

// An area sheet as the window shows it: the caption row, a layer group's and
// a layer's heading, two solids (one without a room name, one without a hand
// formula), the 小計 and the 合計.
inline ResultGrid SheetGrid() {
    const std::vector<std::vector<std::u16string>> rows = {
        {u"記号", u"室名", u"算式", u"面積[㎡]"},
        {u"", u"1階", u"", u""},
        {u"", u"居室", u"", u""},
        {u"1", u"居間", u"3.000 × 4.500", u"13.50"},
        {u"2", u"", u"※ 弓形 r 2.000 θ 90.000°", u"1.14"},
        {u"", u"小計", u"", u"14.64"},
        {u"", u"合計", u"", u"14.64"},
    };
    ResultGrid g(4, static_cast<std::int32_t>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            g.SetCell(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r), rows[r][c]);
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
