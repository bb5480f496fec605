#pragma once
// TStringGrid for the Win32 window: a table of texts with one fixed heading
// row and one fixed label column, drawn by the window itself. Cells are
// addressed like the result tables, (column, row), row 0 and column 0 being
// the fixed ones. Cells and ranges are selected with the mouse and the keys;
// columns are resized by dragging their border in the heading row; nothing
// can be edited. Sizes are given at 96 dpi and drawn at the window's dpi.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "form1_layout.h"
#include "result_grid.h"

namespace sa {

struct GridRange {
    std::int32_t left = 1;
    std::int32_t top = 1;
    std::int32_t right = 1;
    std::int32_t bottom = 1;
    friend bool operator==(const GridRange&, const GridRange&) = default;
};

class WinStringGrid {
public:
    static constexpr int kDefaultColWidth = sa::kDefaultColWidth;
    static constexpr int kDefaultRowHeight = 24;
    static constexpr wchar_t kClassName[] = L"TStringGrid";

    static void Register(HINSTANCE instance);
    // A child window of parent; the grid object lives as long as the window.
    static WinStringGrid* Create(HWND parent, int id, std::int32_t colCount, std::int32_t rowCount,
                                 HFONT font);
    static WinStringGrid* FromHandle(HWND hwnd);

    HWND Handle() const { return hwnd_; }
    const ResultGrid& Grid() const { return grid_; }
    // Takes every text and the row count of g; column widths stay.
    void SetGrid(const ResultGrid& g);
    // Column widths at 96 dpi.
    int ColWidth(std::int32_t col) const { return colWidths_[static_cast<std::size_t>(col)]; }
    void SetColWidth(std::int32_t col, int width);
    void SetDpi(int dpi);
    void SetFont(HFONT font);

    GridRange Selection() const;
    // Whether the user has selected cells since the grid took its texts:
    // until then the grid shows no selection and has none to copy.
    bool HasSelection() const { return selected_; }
    std::int32_t Col() const { return cur_.x; }
    std::int32_t Row() const { return cur_.y; }
    std::int32_t TopRow() const { return topRow_; }
    std::int32_t LeftCol() const { return leftCol_; }

private:
    struct Cell {
        std::int32_t x;
        std::int32_t y;
    };

    WinStringGrid(HWND hwnd, std::int32_t colCount, std::int32_t rowCount, HFONT font);
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

    int Px(int logical) const { return MulDiv(logical, dpi_, 96); }
    int RowHeight() const { return Px(kDefaultRowHeight); }
    int ColPx(std::int32_t col) const { return Px(ColWidth(col)); }
    // Body rows and columns that fit wholly, and the last useful scroll place.
    std::int32_t VisibleRows() const;
    std::int32_t MaxTopRow() const;
    std::int32_t MaxLeftCol() const;
    void UpdateScrollBars();
    void ScrollTo(std::int32_t leftCol, std::int32_t topRow);
    void MakeVisible(Cell c);
    // The cell under a client point, clamped into the body when clamp is set;
    // false when the point is on a fixed cell and clamp is not set.
    bool CellAt(POINT p, bool clamp, Cell& c) const;
    // The column whose right border is under p in the heading row, or -1.
    std::int32_t BorderAt(POINT p) const;
    int ColLeft(std::int32_t col) const;
    void MoveTo(Cell c, bool extend);
    void Paint(HDC dc);

    HWND hwnd_;
    ResultGrid grid_;
    std::vector<int> colWidths_;
    HFONT font_;
    int dpi_ = 96;
    std::int32_t topRow_ = 1;
    std::int32_t leftCol_ = 1;
    Cell anchor_{1, 1};
    Cell cur_{1, 1};
    bool selecting_ = false;
    bool selected_ = false;
    std::int32_t resizing_ = -1; // the column being resized
    int resizeStartX_ = 0;
    int resizeStartWidth_ = 0;
};

} // namespace sa
