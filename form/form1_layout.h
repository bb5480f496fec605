#pragma once
// The window as data: every control with its name, kind, parent, place,
// caption or items and initial state, in the order the views build them
// (which is also the tab order), and the memo's text. Both views build their
// controls from these rows alone, so a layout change is one edit here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "result_layout.h" // kKindCaptions, LabelS1..LabelS7's captions before any run
#include "result_page.h"

namespace sa {

// The window itself and every control on it, in the rows' order. The views
// keep their controls in arrays indexed by this.
enum class FormControl {
    Form1,
    Panel1,
    Panel2,
    PageControl1,
    TabSheet1,
    TabSheet2,
    TabSheet3,
    TabSheet4,
    TabSheet5,
    LabelS1,
    LabelS2,
    LabelS3,
    LabelS4,
    LabelS5,
    LabelS6,
    LabelS7,
    Memo1,
    Panel5,
    SG1,
    Panel6,
    SG2,
    Panel7,
    SG3,
    Panel8,
    SG4,
    Panel4,
    ComboBox1,
    ComboBox3,
    Label6,
    ComboBox4,
    Label7,
    Edit1,
    Label5,
    ComboBox2,
    Button3,
    Panel3,
    GroupBox1,
    RadioButton1,
    RadioButton2,
    LabelFName,
    RadioButton3,
    ButtonExe,
    Button4,
    ButtonBook,
    Label14,
    Label15,
    LabelM,
    Button1,
    Button2,
};
inline constexpr std::size_t kFormControlCount = static_cast<std::size_t>(FormControl::Button2) + 1;

constexpr std::size_t Index(FormControl c) {
    return static_cast<std::size_t>(c);
}

// The four drop-down lists, by their numbers.
enum class FormCombo { ComboBox1 = 1, ComboBox2 = 2, ComboBox3 = 3, ComboBox4 = 4 };
FormControl ControlOf(FormCombo box);

enum class ControlKind {
    Panel,       // a bevelled box, its caption centred
    PageControl, // the tabs; its pages are the TabSheet rows below it
    TabSheet,    // one result page: its caption is the tab's
    Label,
    Memo,       // read-only lines of text, a vertical scroll bar
    StringGrid, // columns and rows as given
    ComboBox,   // a drop-down list to choose from, nothing typed
    Edit,
    Button,
    GroupBox,    // a frame with its caption on the top edge
    RadioButton, // one of the group's buttons is checked at a time
};

// How a control takes its rectangle (at 96 dpi, in its parent's client area).
enum class Placing {
    Fixed,     // rect as given
    TextSized, // rect's top-left; as large as its caption
    FillsPage, // the page control's display area
    RightEdge, // along the parent's right edge, rect.width wide, full height
    TopBand,   // along the parent's top, full width, rect.height high
    BelowBand, // the parent below its top band (rect.top high)
};

struct LayoutRect {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// How a control follows the window when the user makes it larger than its
// designed size: the page control (and with it its pages and grids) takes
// the room, what lies below it moves down with the window's bottom edge, and
// everything else keeps its place.
enum class Follow {
    Stays,        // place and size as designed
    Grows,        // its width and height grow with the window's
    Widens,       // its width grows; place and height stay
    FollowsBottom // moves down with the window's bottom edge, its width grows
};

struct LayoutColour {
    std::uint8_t red, green, blue;
};

struct FormRow {
    FormControl control;
    const char16_t* name;
    ControlKind kind;
    FormControl parent;
    Placing placing = Placing::Fixed;
    LayoutRect rect{};
    const char16_t* caption = u"";
    // A list's items, the memo's lines, or a grid's captions (row 0).
    std::span<const char16_t* const> items{};
    std::int32_t selected = -1; // a list's item or the page shown; -1: none
    std::int32_t rows = 0;      // a grid's rows as built
    std::int32_t columns = 0;   // a grid's columns
    // A grid's least column widths (96 dpi), before any run and after one;
    // none given: the view's default width.
    std::span<const std::int32_t> columnWidths{};
    std::int32_t maxLength = 0; // an edit box: the most characters typed
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    bool tabStop = false; // Tab visits it, in the rows' order
    bool isDefault = false;
    bool centred = false; // a label's text centred in a fixed rect
    Follow follow = Follow::Stays;
    std::optional<ResultPage> page{}; // a tab sheet's result page
};

// Every control, parents before their children, in FormControl's order.
std::span<const FormRow> FormRows();
// The row of a control (Form1, the window itself, has none).
const FormRow& RowOf(FormControl control);

// The window: its title (also the application's name), client size, font
// and colours. Containers right on the window are pale green, the others
// keep the toolkit's look; the memo is light blue.
inline constexpr char16_t kFormTitle[] = u"mirt－ソリッド面積集計→EXCEL";
// The designed client size, also the least the window can be made.
inline constexpr std::int32_t kFormWidth = 500;
inline constexpr std::int32_t kFormHeight = 513;

// A Fixed row's rectangle in a window whose client area is extraWidth and
// extraHeight larger than the designed one (never smaller: negative extras
// count as none).
LayoutRect FollowingRect(const FormRow& row, std::int32_t extraWidth, std::int32_t extraHeight);

inline constexpr char16_t kFormFontFamily[] = u"Tahoma";
inline constexpr std::int32_t kFormFontPixels = 13;
inline constexpr LayoutColour kPaleGreen{192, 220, 192};
inline constexpr LayoutColour kLightBlue{187, 235, 244};

// A list box's height with its list dropped, every item in view (96 dpi):
// the box and a line per item.
inline constexpr std::int32_t kComboBoxHeight = 24;
inline constexpr std::int32_t kComboItemHeight = 18;
constexpr std::int32_t ComboDropHeight(std::size_t items) {
    return kComboBoxHeight + kComboItemHeight * static_cast<std::int32_t>(items);
}

// LabelFName, shortened to its room, ends this far inside GroupBox1's right
// edge (96 dpi).
inline constexpr std::int32_t kFileCaptionRightGap = 8;

// Edit1 refuses a seventh typed character.
inline constexpr std::int32_t kEdit1MaxLength = 6;

// Memo1 lies along page 1's right edge, kMemo1Width wide. When a page-1 value
// needs the room it gives way, down to kMemo1MinWidth, so that the labels end
// kMemo1Gap left of it: the width for a page pageWidth wide whose labels end
// at labelsRight (all at 96 dpi).
inline constexpr std::int32_t kMemo1Width = 209;
inline constexpr std::int32_t kMemo1MinWidth = 80;
inline constexpr std::int32_t kMemo1Gap = 8;
std::int32_t Memo1Width(std::int32_t pageWidth, std::int32_t labelsRight);

// Row counts of the grids as the window is built (SG3 takes its own on the
// first run).
inline constexpr std::int32_t kGridColumns = 8;
inline constexpr std::array<std::int32_t, 3> kInitialGridRows = {290, 18, 269};

// SG4, the area sheet: 記号, 室名, 算式, 面積. Before a run it holds its
// caption row alone; a run fits each column to its widest text, never below
// these widths, so that the formula column keeps the room it needs.
inline constexpr std::int32_t kSheetColumns = 4;
inline constexpr std::array<std::int32_t, kSheetColumns> kSheetColumnWidths = {40, 100, 160, 100};
// The formula column is as wide as its widest formula (fitted) but gives way,
// down to its least width, so that the areas beside it stay in view: its
// width when the other columns take othersWidth of a grid whose columns have
// room (all at 96 dpi). A formula cut short ends in "…"; the copy and the
// export have it whole, and the column can be dragged wider.
inline constexpr std::int32_t kSheetFormulaColumn = 2;
std::int32_t SheetFormulaWidth(std::int32_t fitted, std::int32_t othersWidth, std::int32_t room);

// The result pages on the window: each is one TabSheet row, a tab in the
// rows' order, and shows its grid when it holds a StringGrid row (page 1
// shows labels).
FormControl TabSheetOf(ResultPage page);
std::optional<FormControl> GridControl(ResultPage page);
// The place of a page's tab in PageControl1 (0 for the first), and back; none
// for a place no tab takes.
std::int32_t TabOf(ResultPage page);
std::optional<ResultPage> PageOfTab(std::int32_t tab);

// A grid column's width before any text is fitted, at 96 dpi.
inline constexpr std::int32_t kDefaultColWidth = 92;

// The least width of a grid's column at 96 dpi, below the width its texts
// take: the row's own, else the default; the label column's none (it fits its
// labels).
std::int32_t LeastColWidth(const FormRow& row, std::int32_t col);

} // namespace sa
