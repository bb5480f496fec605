#include "form1_layout.h"

#include <algorithm>

#include "choice_lists.h"
#include "dat_settings.h"

namespace sa {

namespace {

using C = FormControl;
using K = ControlKind;

constexpr const char16_t* kMemo1Lines[] = {
    u"ソリッド図形",
    u"（三角形、四角形、円、扇形、",
    u"　弓形、円外側、円環）",
    u"の面積集計を行います。",
    u"　",
    u"楕円・楕円弧の場合",
    u"指定分割数による線形補間",
    u"により面積計算を行います。",
    u"その為、その分 実際の面積",
    u"より小さくなります。",
    u"（円外側は大きくなります）",
    u"分割数を多くすれば　差は",
    u"小さくなりますが計算速度が",
    u"遅くなります。",
    u"入力範囲：8～999999",
    u"　",
    u"重なりについて考慮しません",
    u"ので御注意下さい。",
    u"　",
    u"レイヤ別の面積表示、",
    u"レイヤＧ別の面積表示、",
    u"線色別の面積表示、",
    u"を行う事が出来ます",
    u"　",
    u"※Excel で罫線等は作図",
    u"　しません。文字のみです。",
    u"※Excelでの書式設定は",
    u"　表示形式の分類を",
    u"　「文字列」としています。",
    u"　",
    u"　",
    u"◆ブロック図形内のものは",
    u"　処理出来ませんので",
    u"　御注意下さい。",
    u"　ブロック編集内で行う",
    u"　場合には、本ソフトを",
    u"　Jw_cadのインストール・",
    u"　フォルダに配置して",
    u"　実行を行う必要がある",
    u"　場合があります。",
};

constexpr const char16_t* kSheetCaptions[] = {u"記号", u"室名", u"算式", u"面積"};

// Every control's name, in FormControl's order: a row takes its name from
// here, so that it is written once.
// clang-format off
constexpr const char16_t* kControlNames[] = {
    u"Form1",
    u"Panel1", u"Panel2",
    u"PageControl1", u"TabSheet1", u"TabSheet2", u"TabSheet3", u"TabSheet4", u"TabSheet5",
    u"LabelS1", u"LabelS2", u"LabelS3", u"LabelS4", u"LabelS5", u"LabelS6", u"LabelS7", u"Memo1",
    u"Panel5", u"SG1", u"Panel6", u"SG2", u"Panel7", u"SG3", u"Panel8", u"SG4",
    u"Panel4", u"ComboBox1", u"ComboBox3", u"Label6", u"ComboBox4", u"Label7", u"Edit1", u"Label5",
    u"ComboBox2", u"Button3",
    u"Panel3", u"GroupBox1", u"RadioButton1", u"RadioButton2", u"LabelFName", u"RadioButton3",
    u"ButtonExe", u"Button4", u"ButtonBook", u"Label14", u"Label15", u"LabelM",
    u"Button1", u"Button2",
};
// clang-format on
static_assert(std::size(kControlNames) == kFormControlCount);

constexpr const char16_t* NameOf(C control) {
    return kControlNames[Index(control)];
}

// One maker per kind of control, so that a row is one line: the control, its
// parent, its place and what it shows. Tab visits every control that takes
// input.

// A bevelled box at rect.
constexpr FormRow Panel(C control, C parent, LayoutRect rect, Follow follow) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::Panel,
            .parent = parent,
            .rect = rect,
            .follow = follow};
}

// The captioned band along a page's top; the page's grid lies below it.
constexpr std::int32_t kBandHeight = 25;
constexpr FormRow Band(C control, C page, const char16_t* caption) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::Panel,
            .parent = page,
            .placing = Placing::TopBand,
            .rect = {0, 0, 0, kBandHeight},
            .caption = caption};
}

// The tabs, showing the first page.
constexpr FormRow PageControl(C control, C parent, LayoutRect rect, Follow follow) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::PageControl,
            .parent = parent,
            .rect = rect,
            .selected = 0,
            .tabStop = true,
            .follow = follow};
}

// A result page: its tab shows the page's caption.
constexpr FormRow TabSheet(C control, C pages, ResultPage page) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::TabSheet,
            .parent = pages,
            .placing = Placing::FillsPage,
            .caption = PageCaption(page),
            .page = page};
}

// A label as large as its caption, its top-left at (left, top).
constexpr FormRow Label(C control, C parent, std::int32_t left, std::int32_t top,
                        const char16_t* caption) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::Label,
            .parent = parent,
            .placing = Placing::TextSized,
            .rect = {left, top, 0, 0},
            .caption = caption};
}

// A label whose text is centred in rect.
constexpr FormRow CentredLabel(C control, C parent, LayoutRect rect, Follow follow) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::Label,
            .parent = parent,
            .rect = rect,
            .centred = true,
            .follow = follow};
}

// The memo along the page's right edge, width wide.
constexpr FormRow Memo(C control, C page, std::int32_t width,
                       std::span<const char16_t* const> lines) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::Memo,
            .parent = page,
            .placing = Placing::RightEdge,
            .rect = {0, 0, width, 0},
            .items = lines};
}

// A grid filling its page below the band.
constexpr FormRow Grid(C control, C page, std::int32_t rows, std::int32_t columns,
                       std::span<const char16_t* const> captions = {},
                       std::span<const std::int32_t> columnWidths = {}) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::StringGrid,
            .parent = page,
            .placing = Placing::BelowBand,
            .rect = {0, kBandHeight, 0, 0},
            .items = captions,
            .rows = rows,
            .columns = columns,
            .columnWidths = columnWidths,
            .tabStop = true};
}

// A drop-down list with its item chosen shown.
constexpr FormRow ComboBox(C control, C parent, LayoutRect rect,
                           std::span<const char16_t* const> items, std::int32_t chosen) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::ComboBox,
            .parent = parent,
            .rect = rect,
            .items = items,
            .selected = chosen,
            .tabStop = true};
}

// An edit box holding text, taking at most maxLength characters.
constexpr FormRow Edit(C control, C parent, LayoutRect rect, const char16_t* text,
                       std::int32_t maxLength) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::Edit,
            .parent = parent,
            .rect = rect,
            .caption = text,
            .maxLength = maxLength,
            .tabStop = true};
}

constexpr FormRow Button(C control, C parent, LayoutRect rect, const char16_t* caption) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::Button,
            .parent = parent,
            .rect = rect,
            .caption = caption,
            .tabStop = true};
}

constexpr FormRow GroupBox(C control, C parent, LayoutRect rect, const char16_t* caption) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::GroupBox,
            .parent = parent,
            .rect = rect,
            .caption = caption};
}

constexpr FormRow RadioButton(C control, C group, LayoutRect rect, const char16_t* caption) {
    return {.control = control,
            .name = NameOf(control),
            .kind = K::RadioButton,
            .parent = group,
            .rect = rect,
            .caption = caption,
            .tabStop = true};
}

// A row's state other than the kind's usual one.
constexpr FormRow Checked(FormRow row) {
    row.checked = true;
    return row;
}
constexpr FormRow Disabled(FormRow row) {
    row.enabled = false;
    return row;
}
// Pressed by Enter wherever the focus is.
constexpr FormRow Default(FormRow row) {
    row.isDefault = true;
    return row;
}
// Never shown, so Tab never visits it either.
constexpr FormRow Hidden(FormRow row) {
    row.visible = false;
    row.tabStop = false;
    return row;
}

// Panel1 holds the pages, the run settings (Panel4) and the spreadsheet area
// (Panel3), each inside Panel1's one-pixel bevel; Panel2 the OK button.
// clang-format off
constexpr FormRow kRows[] = {
    Panel(C::Panel1, C::Form1, {0, 0, 500, 472}, Follow::Grows),
    Panel(C::Panel2, C::Form1, {0, 472, 500, 41}, Follow::FollowsBottom),

    PageControl(C::PageControl1, C::Panel1, {1, 1, 498, 203}, Follow::Grows),
    TabSheet(C::TabSheet1, C::PageControl1, ResultPage::KindTotals),
    TabSheet(C::TabSheet2, C::PageControl1, ResultPage::ByLayer),
    TabSheet(C::TabSheet3, C::PageControl1, ResultPage::ByGroup),
    TabSheet(C::TabSheet4, C::PageControl1, ResultPage::ByColour),
    TabSheet(C::TabSheet5, C::PageControl1, ResultPage::AreaSheet),
    Label(C::LabelS1, C::TabSheet1, 8, 8, kKindCaptions[0]),
    Label(C::LabelS2, C::TabSheet1, 8, 32, kKindCaptions[1]),
    Label(C::LabelS3, C::TabSheet1, 8, 56, kKindCaptions[2]),
    Label(C::LabelS4, C::TabSheet1, 8, 80, kKindCaptions[3]),
    Label(C::LabelS5, C::TabSheet1, 8, 104, kKindCaptions[4]),
    Label(C::LabelS6, C::TabSheet1, 8, 128, kKindCaptions[5]),
    Label(C::LabelS7, C::TabSheet1, 8, 152, kKindCaptions[6]),
    Memo(C::Memo1, C::TabSheet1, kMemo1Width, kMemo1Lines),
    Band(C::Panel5, C::TabSheet2, u"レイヤグループ・レイヤ別表示"),
    Grid(C::SG1, C::TabSheet2, kInitialGridRows[0], kGridColumns),
    Band(C::Panel6, C::TabSheet3, u"レイヤグループ別表示"),
    Grid(C::SG2, C::TabSheet3, kInitialGridRows[1], kGridColumns),
    Band(C::Panel7, C::TabSheet4, u"線色別表示"),
    Grid(C::SG3, C::TabSheet4, kInitialGridRows[2], kGridColumns),
    Band(C::Panel8, C::TabSheet5, u"求積表"),
    // Its caption row is there before any run; a run's sheet adds the unit to 面積.
    Grid(C::SG4, C::TabSheet5, 1, kSheetColumns, kSheetCaptions, kSheetColumnWidths),

    Panel(C::Panel4, C::Panel1, {1, 204, 498, 94}, Follow::FollowsBottom),
    ComboBox(C::ComboBox1, C::Panel4, {8, 6, 313, 21}, kRoundingPolicyItems, 0),
    ComboBox(C::ComboBox3, C::Panel4, {9, 34, 106, 21}, kRoundingModeItems, 2),
    Label(C::Label6, C::Panel4, 121, 38, u"小数点以下桁数："),
    ComboBox(C::ComboBox4, C::Panel4, {240, 34, 81, 21}, kDecimalsItems, 3),
    Label(C::Label7, C::Panel4, 87, 66, u"楕円・楕円弧の分割数："),
    Edit(C::Edit1, C::Panel4, {241, 62, 81, 25}, u"12", kEdit1MaxLength),
    Label(C::Label5, C::Panel4, 338, 10, u"単位："),
    ComboBox(C::ComboBox2, C::Panel4, {382, 6, 67, 21}, kAreaUnitItems, 0),
    Button(C::Button3, C::Panel4, {338, 47, 153, 41}, u"再計算"),

    Panel(C::Panel3, C::Panel1, {1, 298, 498, 173}, Follow::FollowsBottom),
    GroupBox(C::GroupBox1, C::Panel3, {8, 4, 322, 113}, u"いずれかを選択し実行して下さい"),
    Checked(RadioButton(C::RadioButton1, C::GroupBox1, {8, 24, 177, 17}, u"新規でEXCEL起動")),
    RadioButton(C::RadioButton2, C::GroupBox1, {8, 48, 218, 17}, u"ファイル選択をしてEXCEL起動"),
    Label(C::LabelFName, C::GroupBox1, 24, 69, kNoWorkbookLine),
    RadioButton(C::RadioButton3, C::GroupBox1, {8, 88, 219, 17}, u"既に起動しているEXCELと接続"),
    Button(C::ButtonExe, C::GroupBox1, {232, 16, 81, 41}, u"実行"),
    Disabled(Button(C::Button4, C::Panel3, {336, 19, 155, 41}, u"現在PageをEXCELへ")),
    // Saves every page as a workbook file: no office needed.
    Button(C::ButtonBook, C::Panel3, {336, 68, 155, 41}, u"ブック(.xlsx)に保存"),
    Label(C::Label14, C::Panel3, 8, 120, u"EXCELが起動したら／EXCELと接続したら、"),
    Label(C::Label15, C::Panel3, 8, 136, u"EXCELで表を挿入する位置(左上)を選択し［EXCELへ］をクリックして下さい。"),
    // The status line: at the bottom inside Panel3's bevel, full width, as
    // tall as a line of the window's font with Japanese glyphs (a view makes
    // it taller upwards where its font needs more).
    CentredLabel(C::LabelM, C::Panel3, {1, 173 - 1 - 19, 496, 19}, Follow::Widens),

    Default(Button(C::Button1, C::Panel2, {4, 4, 85, 35}, u"ＯＫ (&Y)")),
    // The cancel button exists but is never shown, so Esc closes nothing.
    Hidden(Button(C::Button2, C::Panel2, {100, 4, 130, 35}, u"キャンセル (&N)")),
};
// clang-format on

constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (Index(kRows[i].control) != i + 1 || Index(kRows[i].parent) > i)
            return false;
    return std::size(kRows) + 1 == kFormControlCount;
}
// RowOf looks a control up by its number; a parent is built before its child.
static_assert(RowsFollowTheEnum());

// The tab sheet of a page; nullptr when no row has it.
constexpr const FormRow* TabSheetRow(ResultPage page) {
    for (const FormRow& row : kRows)
        if (row.kind == K::TabSheet && row.page == page)
            return &row;
    return nullptr;
}

constexpr const FormRow* GridRow(ResultPage page) {
    const FormRow* sheet = TabSheetRow(page);
    for (const FormRow& row : kRows)
        if (sheet && row.kind == K::StringGrid && row.parent == sheet->control)
            return &row;
    return nullptr;
}

constexpr bool EveryPageHasItsTab() {
    std::size_t tabs = 0;
    for (const FormRow& row : kRows)
        tabs += row.kind == K::TabSheet ? 1 : 0;
    for (const ResultPage page : kResultPages)
        if (!TabSheetRow(page))
            return false;
    return tabs == kResultPageCount;
}
// A page is one tab sheet, and a tab sheet one page.
static_assert(EveryPageHasItsTab());

} // namespace

FormControl ControlOf(FormCombo box) {
    switch (box) {
    case FormCombo::ComboBox1:
        return FormControl::ComboBox1;
    case FormCombo::ComboBox2:
        return FormControl::ComboBox2;
    case FormCombo::ComboBox3:
        return FormControl::ComboBox3;
    case FormCombo::ComboBox4:
        return FormControl::ComboBox4;
    }
    return FormControl::ComboBox1;
}

std::span<const FormRow> FormRows() {
    return kRows;
}

const FormRow& RowOf(FormControl control) {
    return kRows[Index(control) - 1];
}

LayoutRect FollowingRect(const FormRow& row, std::int32_t extraWidth, std::int32_t extraHeight) {
    const std::int32_t dx = std::max(extraWidth, 0);
    const std::int32_t dy = std::max(extraHeight, 0);
    LayoutRect r = row.rect;
    switch (row.follow) {
    case Follow::Stays:
        break;
    case Follow::Grows:
        r.width += dx;
        r.height += dy;
        break;
    case Follow::Widens:
        r.width += dx;
        break;
    case Follow::FollowsBottom:
        r.top += dy;
        r.width += dx;
        break;
    }
    return r;
}

std::int32_t SheetFormulaWidth(std::int32_t fitted, std::int32_t othersWidth, std::int32_t room) {
    const std::int32_t least = kSheetColumnWidths[kSheetFormulaColumn];
    return std::clamp(room - othersWidth, least, std::max(fitted, least));
}

FormControl TabSheetOf(ResultPage page) {
    return TabSheetRow(page)->control;
}

std::optional<FormControl> GridControl(ResultPage page) {
    const FormRow* grid = GridRow(page);
    return grid ? std::optional(grid->control) : std::nullopt;
}

std::int32_t TabOf(ResultPage page) {
    std::int32_t tab = 0;
    for (const FormRow& row : kRows) {
        if (row.kind != K::TabSheet)
            continue;
        if (row.page == page)
            break;
        ++tab;
    }
    return tab;
}

std::optional<ResultPage> PageOfTab(std::int32_t tab) {
    std::int32_t place = 0;
    for (const FormRow& row : kRows) {
        if (row.kind != K::TabSheet)
            continue;
        if (place++ == tab)
            return row.page;
    }
    return std::nullopt;
}

std::int32_t LeastColWidth(const FormRow& row, std::int32_t col) {
    if (col >= 0 && static_cast<std::size_t>(col) < row.columnWidths.size())
        return row.columnWidths[static_cast<std::size_t>(col)];
    return col == 0 ? 0 : kDefaultColWidth;
}

std::int32_t Memo1Width(std::int32_t pageWidth, std::int32_t labelsRight) {
    return std::clamp(pageWidth - labelsRight - kMemo1Gap, kMemo1MinWidth, kMemo1Width);
}

} // namespace sa
