#include "form1_layout.h"

#include <algorithm>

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

constexpr FormRow Label(C control, const char16_t* name, C parent, std::int32_t left,
                        std::int32_t top, const char16_t* caption) {
    return {.control = control,
            .name = name,
            .kind = K::Label,
            .parent = parent,
            .placing = Placing::TextSized,
            .rect = {left, top, 0, 0},
            .caption = caption};
}

constexpr FormRow TabSheet(C control, const char16_t* name, ResultPage page) {
    return {.control = control,
            .name = name,
            .kind = K::TabSheet,
            .parent = C::PageControl1,
            .placing = Placing::FillsPage,
            .caption = PageCaption(page),
            .page = page};
}

// Panel1 holds the pages, the run settings (Panel4) and the spreadsheet area
// (Panel3), each inside Panel1's one-pixel bevel; Panel2 the OK button.
constexpr FormRow kRows[] = {
    {.control = C::Panel1,
     .name = u"Panel1",
     .kind = K::Panel,
     .parent = C::Form1,
     .rect = {0, 0, 500, 472},
     .follow = Follow::Grows},
    {.control = C::Panel2,
     .name = u"Panel2",
     .kind = K::Panel,
     .parent = C::Form1,
     .rect = {0, 472, 500, 41},
     .follow = Follow::FollowsBottom},

    {.control = C::PageControl1,
     .name = u"PageControl1",
     .kind = K::PageControl,
     .parent = C::Panel1,
     .rect = {1, 1, 498, 203},
     .selected = 0,
     .tabStop = true,
     .follow = Follow::Grows},
    TabSheet(C::TabSheet1, u"TabSheet1", ResultPage::KindTotals),
    TabSheet(C::TabSheet2, u"TabSheet2", ResultPage::ByLayer),
    TabSheet(C::TabSheet3, u"TabSheet3", ResultPage::ByGroup),
    TabSheet(C::TabSheet4, u"TabSheet4", ResultPage::ByColour),
    TabSheet(C::TabSheet5, u"TabSheet5", ResultPage::AreaSheet),
    Label(C::LabelS1, u"LabelS1", C::TabSheet1, 8, 8, kKindCaptions[0]),
    Label(C::LabelS2, u"LabelS2", C::TabSheet1, 8, 32, kKindCaptions[1]),
    Label(C::LabelS3, u"LabelS3", C::TabSheet1, 8, 56, kKindCaptions[2]),
    Label(C::LabelS4, u"LabelS4", C::TabSheet1, 8, 80, kKindCaptions[3]),
    Label(C::LabelS5, u"LabelS5", C::TabSheet1, 8, 104, kKindCaptions[4]),
    Label(C::LabelS6, u"LabelS6", C::TabSheet1, 8, 128, kKindCaptions[5]),
    Label(C::LabelS7, u"LabelS7", C::TabSheet1, 8, 152, kKindCaptions[6]),
    {.control = C::Memo1,
     .name = u"Memo1",
     .kind = K::Memo,
     .parent = C::TabSheet1,
     .placing = Placing::RightEdge,
     .rect = {0, 0, kMemo1Width, 0},
     .items = kMemo1Lines},
    {.control = C::Panel5,
     .name = u"Panel5",
     .kind = K::Panel,
     .parent = C::TabSheet2,
     .placing = Placing::TopBand,
     .rect = {0, 0, 0, 25},
     .caption = u"レイヤグループ・レイヤ別表示"},
    {.control = C::SG1,
     .name = u"SG1",
     .kind = K::StringGrid,
     .parent = C::TabSheet2,
     .placing = Placing::BelowBand,
     .rect = {0, 25, 0, 0},
     .rows = kInitialGridRows[0],
     .columns = kGridColumns,
     .tabStop = true},
    {.control = C::Panel6,
     .name = u"Panel6",
     .kind = K::Panel,
     .parent = C::TabSheet3,
     .placing = Placing::TopBand,
     .rect = {0, 0, 0, 25},
     .caption = u"レイヤグループ別表示"},
    {.control = C::SG2,
     .name = u"SG2",
     .kind = K::StringGrid,
     .parent = C::TabSheet3,
     .placing = Placing::BelowBand,
     .rect = {0, 25, 0, 0},
     .rows = kInitialGridRows[1],
     .columns = kGridColumns,
     .tabStop = true},
    {.control = C::Panel7,
     .name = u"Panel7",
     .kind = K::Panel,
     .parent = C::TabSheet4,
     .placing = Placing::TopBand,
     .rect = {0, 0, 0, 25},
     .caption = u"線色別表示"},
    {.control = C::SG3,
     .name = u"SG3",
     .kind = K::StringGrid,
     .parent = C::TabSheet4,
     .placing = Placing::BelowBand,
     .rect = {0, 25, 0, 0},
     .rows = kInitialGridRows[2],
     .columns = kGridColumns,
     .tabStop = true},
    {.control = C::Panel8,
     .name = u"Panel8",
     .kind = K::Panel,
     .parent = C::TabSheet5,
     .placing = Placing::TopBand,
     .rect = {0, 0, 0, 25},
     .caption = u"求積表"},
    // Its caption row is there before any run; a run's sheet adds the unit
    // to 面積.
    {.control = C::SG4,
     .name = u"SG4",
     .kind = K::StringGrid,
     .parent = C::TabSheet5,
     .placing = Placing::BelowBand,
     .rect = {0, 25, 0, 0},
     .items = kSheetCaptions,
     .rows = 1,
     .columns = kSheetColumns,
     .columnWidths = kSheetColumnWidths,
     .tabStop = true},

    {.control = C::Panel4,
     .name = u"Panel4",
     .kind = K::Panel,
     .parent = C::Panel1,
     .rect = {1, 204, 498, 94},
     .follow = Follow::FollowsBottom},
    {.control = C::ComboBox1,
     .name = u"ComboBox1",
     .kind = K::ComboBox,
     .parent = C::Panel4,
     .rect = {8, 6, 313, 21},
     .items = kComboBox1Items,
     .selected = 0,
     .tabStop = true},
    {.control = C::ComboBox3,
     .name = u"ComboBox3",
     .kind = K::ComboBox,
     .parent = C::Panel4,
     .rect = {9, 34, 106, 21},
     .items = kComboBox3Items,
     .selected = 2,
     .tabStop = true},
    Label(C::Label6, u"Label6", C::Panel4, 121, 38, u"小数点以下桁数："),
    {.control = C::ComboBox4,
     .name = u"ComboBox4",
     .kind = K::ComboBox,
     .parent = C::Panel4,
     .rect = {240, 34, 81, 21},
     .items = kComboBox4Items,
     .selected = 3,
     .tabStop = true},
    Label(C::Label7, u"Label7", C::Panel4, 87, 66, u"楕円・楕円弧の分割数："),
    {.control = C::Edit1,
     .name = u"Edit1",
     .kind = K::Edit,
     .parent = C::Panel4,
     .rect = {241, 62, 81, 25},
     .caption = u"12",
     .maxLength = kEdit1MaxLength,
     .tabStop = true},
    Label(C::Label5, u"Label5", C::Panel4, 338, 10, u"単位："),
    {.control = C::ComboBox2,
     .name = u"ComboBox2",
     .kind = K::ComboBox,
     .parent = C::Panel4,
     .rect = {382, 6, 67, 21},
     .items = kComboBox2Items,
     .selected = 0,
     .tabStop = true},
    {.control = C::Button3,
     .name = u"Button3",
     .kind = K::Button,
     .parent = C::Panel4,
     .rect = {338, 47, 153, 41},
     .caption = u"再計算",
     .tabStop = true},

    {.control = C::Panel3,
     .name = u"Panel3",
     .kind = K::Panel,
     .parent = C::Panel1,
     .rect = {1, 298, 498, 173},
     .follow = Follow::FollowsBottom},
    {.control = C::GroupBox1,
     .name = u"GroupBox1",
     .kind = K::GroupBox,
     .parent = C::Panel3,
     .rect = {8, 4, 322, 113},
     .caption = u"いずれかを選択し実行して下さい"},
    {.control = C::RadioButton1,
     .name = u"RadioButton1",
     .kind = K::RadioButton,
     .parent = C::GroupBox1,
     .rect = {8, 24, 177, 17},
     .caption = u"新規でEXCEL起動",
     .checked = true,
     .tabStop = true},
    {.control = C::RadioButton2,
     .name = u"RadioButton2",
     .kind = K::RadioButton,
     .parent = C::GroupBox1,
     .rect = {8, 48, 218, 17},
     .caption = u"ファイル選択をしてEXCEL起動",
     .tabStop = true},
    Label(C::LabelFName, u"LabelFName", C::GroupBox1, 24, 69, kNoWorkbookLine),
    {.control = C::RadioButton3,
     .name = u"RadioButton3",
     .kind = K::RadioButton,
     .parent = C::GroupBox1,
     .rect = {8, 88, 219, 17},
     .caption = u"既に起動しているEXCELと接続",
     .tabStop = true},
    {.control = C::ButtonExe,
     .name = u"ButtonExe",
     .kind = K::Button,
     .parent = C::GroupBox1,
     .rect = {232, 16, 81, 41},
     .caption = u"実行",
     .tabStop = true},
    {.control = C::Button4,
     .name = u"Button4",
     .kind = K::Button,
     .parent = C::Panel3,
     .rect = {336, 19, 155, 41},
     .caption = u"現在PageをEXCELへ",
     .enabled = false,
     .tabStop = true},
    // Saves every page as a workbook file: no office needed.
    {.control = C::ButtonBook,
     .name = u"ButtonBook",
     .kind = K::Button,
     .parent = C::Panel3,
     .rect = {336, 68, 155, 41},
     .caption = u"ブック(.xlsx)に保存",
     .tabStop = true},
    Label(C::Label14, u"Label14", C::Panel3, 8, 120, u"EXCELが起動したら／EXCELと接続したら、"),
    Label(C::Label15, u"Label15", C::Panel3, 8, 136,
          u"EXCELで表を挿入する位置(左上)を選択し［EXCELへ］をクリックして下さい。"),
    // The status line: at the bottom inside Panel3's bevel, full width, as
    // tall as a line of the window's font with Japanese glyphs (a view makes
    // it taller upwards where its font needs more).
    {.control = C::LabelM,
     .name = u"LabelM",
     .kind = K::Label,
     .parent = C::Panel3,
     .rect = {1, 173 - 1 - 19, 496, 19},
     .centred = true,
     .follow = Follow::Widens},

    {.control = C::Button1,
     .name = u"Button1",
     .kind = K::Button,
     .parent = C::Panel2,
     .rect = {4, 4, 85, 35},
     .caption = u"ＯＫ (&Y)",
     .tabStop = true,
     .isDefault = true},
    // The cancel button exists but is never shown, so Esc closes nothing.
    {.control = C::Button2,
     .name = u"Button2",
     .kind = K::Button,
     .parent = C::Panel2,
     .rect = {100, 4, 130, 35},
     .caption = u"キャンセル (&N)",
     .visible = false},
};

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
