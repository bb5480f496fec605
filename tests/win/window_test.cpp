// The Win32 window under Wine: its controls as the user meets them, the
// first run, recalculation, the settings file at close, Enter and Esc.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <thread>
#include <utility>

#include "escape_key.h"
#include "excel_com_host.h"
#include "form1_ids.h"
#include "page_copy.h"
#include "win_escape_probe.h"
#include "win_fixture.h"
#include "win_string_grid.h"

namespace sa::wintest {
namespace {

std::string Fixture() {
    return ReadFileBytes(gDataDir + L"\\cli\\fixture.txt");
}

// Every control of the window by its name.
std::map<std::wstring, HWND> ControlsByName(HWND form) {
    std::map<std::wstring, HWND> found;
    EnumChildWindows(
        form,
        [](HWND child, LPARAM data) -> BOOL {
            if (const wchar_t* name = Form1ControlNameOf(GetDlgCtrlID(child)))
                (*reinterpret_cast<std::map<std::wstring, HWND>*>(data))[name] = child;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring NameOf(HWND hwnd) {
    const wchar_t* name = Form1ControlNameOf(GetDlgCtrlID(hwnd));
    return name ? name : L"?";
}

// A control's rectangle in its parent's client area.
RECT PlaceInParent(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::vector<std::wstring> ComboItems(HWND box) {
    std::vector<std::wstring> items;
    const auto n = SendMessageW(box, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        std::wstring item(static_cast<std::size_t>(
                              SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) +
                              1,
                          L'\0');
        item.resize(static_cast<std::size_t>(SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                                          reinterpret_cast<LPARAM>(item.data()))));
        items.push_back(item);
    }
    return items;
}

// A key as the keyboard sends it to the focused control, through the
// window's own message loop.
void PressKey(WinForm1& form, UINT key) {
    const HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    PumpPending(&form);
}

std::vector<std::wstring> ReportPage1(const std::wstring& options) {
    return RunProgram(L"\"" + gReportExe + L"\" --utf8 " + options + L" --page 1 \"" + gDataDir +
                      L"\\cli\\fixture.txt\"")
        .lines;
}

std::vector<std::wstring> KindLabels(WinForm1& form) {
    std::vector<std::wstring> texts;
    for (HWND label : form.LabelS)
        texts.push_back(ReadWindowText(label));
    return texts;
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t cls[64] = L"";
    GetClassNameW(hwnd, cls, 64);
    return cls;
}

bool IsOfKind(HWND hwnd, ControlKind kind) {
    const std::wstring cls = ClassOf(hwnd);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    const LONG_PTR type = style & BS_TYPEMASK;
    switch (kind) {
    case ControlKind::Panel:
    case ControlKind::TabSheet:
    case ControlKind::GroupBox:
        return cls == L"TPanel";
    case ControlKind::PageControl:
        return lstrcmpiW(cls.c_str(), WC_TABCONTROLW) == 0;
    case ControlKind::Label:
        return lstrcmpiW(cls.c_str(), L"Static") == 0;
    case ControlKind::Memo:
        return lstrcmpiW(cls.c_str(), L"Edit") == 0 && (style & ES_MULTILINE) &&
               (style & ES_READONLY);
    case ControlKind::StringGrid:
        return cls == WinStringGrid::kClassName;
    case ControlKind::ComboBox:
        return lstrcmpiW(cls.c_str(), WC_COMBOBOXW) == 0 && (style & 3) == CBS_DROPDOWNLIST;
    case ControlKind::Edit:
        return lstrcmpiW(cls.c_str(), L"Edit") == 0 && !(style & ES_MULTILINE);
    case ControlKind::Button:
        return lstrcmpiW(cls.c_str(), L"Button") == 0 &&
               (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
    case ControlKind::RadioButton:
        return lstrcmpiW(cls.c_str(), L"Button") == 0 && type == BS_AUTORADIOBUTTON;
    }
    return false;
}

std::wstring Lines(std::span<const char16_t* const> lines, const wchar_t* separator) {
    std::wstring text;
    for (const char16_t* line : lines) {
        if (!text.empty())
            text += separator;
        text += reinterpret_cast<const wchar_t*>(line);
    }
    return text;
}

std::wstring TabText(HWND pages, int index) {
    wchar_t text[256] = L"";
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    SendMessageW(pages, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

// A window built but never shown, so that nothing of the start-up sequence
// has changed it, against each row of its description.
TEST(WinWindow, EveryControlIsBuiltAsItsRowDescribes) {
    FormFolder folder("");
    WinForm1 form(folder.ExePath());
    ASSERT_NE(form.Create(SW_HIDE), nullptr);
    ASSERT_EQ(form.Dpi(), 96);
    const auto controls = ControlsByName(form.Handle);
    RECT area;
    GetClientRect(form.PageControl1, &area);
    SendMessageW(form.PageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    std::vector<HWND> stops;
    int pages = 0;
    bool radioSeen = false;
    for (const FormRow& row : FormRows()) {
        const std::wstring name = reinterpret_cast<const wchar_t*>(row.name);
        SCOPED_TRACE(Utf8(name));
        ASSERT_EQ(controls.count(name), 1u);
        const HWND hwnd = controls.at(name);
        EXPECT_EQ(hwnd, form.Control(row.control));
        EXPECT_TRUE(IsOfKind(hwnd, row.kind)) << Utf8(ClassOf(hwnd));
        EXPECT_EQ(GetParent(hwnd), form.Control(row.parent));

        const RECT rc = PlaceInParent(hwnd);
        RECT parent;
        GetClientRect(GetParent(hwnd), &parent);
        const LONG width = rc.right - rc.left;
        const LONG height = rc.bottom - rc.top;
        switch (row.placing) {
        case Placing::Fixed:
            EXPECT_EQ(rc.left, row.rect.left);
            EXPECT_EQ(rc.top, row.rect.top);
            EXPECT_EQ(width, row.rect.width);
            // A combo box is as high as its font; the row's height is Qt's.
            if (row.kind != ControlKind::ComboBox) {
                EXPECT_EQ(height, row.rect.height);
            }
            break;
        case Placing::TextSized:
            EXPECT_EQ(rc.left, row.rect.left);
            EXPECT_EQ(rc.top, row.rect.top);
            EXPECT_GT(width, 0);
            break;
        case Placing::FillsPage:
            EXPECT_EQ(rc.left, area.left);
            EXPECT_EQ(rc.top, area.top);
            EXPECT_EQ(rc.right, area.right);
            EXPECT_EQ(rc.bottom, area.bottom);
            break;
        case Placing::RightEdge:
            EXPECT_EQ(rc.right, parent.right);
            EXPECT_EQ(width, row.rect.width);
            EXPECT_EQ(rc.top, 0);
            EXPECT_EQ(rc.bottom, parent.bottom);
            break;
        case Placing::TopBand:
            EXPECT_EQ(rc.left, 0);
            EXPECT_EQ(rc.top, 0);
            EXPECT_EQ(width, parent.right);
            EXPECT_EQ(height, row.rect.height);
            break;
        case Placing::BelowBand:
            EXPECT_EQ(rc.left, 0);
            EXPECT_EQ(rc.top, row.rect.top);
            EXPECT_EQ(width, parent.right);
            EXPECT_EQ(rc.bottom, parent.bottom);
            break;
        }

        const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        switch (row.kind) {
        case ControlKind::TabSheet:
            EXPECT_EQ(Utf8(TabText(form.PageControl1, pages++)),
                      Utf8(reinterpret_cast<const wchar_t*>(row.caption)));
            // Only the tab shows it: the page itself paints no caption.
            EXPECT_EQ(Utf8(ReadWindowText(hwnd)), "");
            break;
        case ControlKind::Memo:
            EXPECT_EQ(ReadWindowText(hwnd), Lines(row.items, L"\r\n"));
            break;
        case ControlKind::ComboBox: {
            EXPECT_EQ(ComboItems(hwnd), [&] {
                std::vector<std::wstring> items;
                for (const char16_t* item : row.items)
                    items.push_back(reinterpret_cast<const wchar_t*>(item));
                return items;
            }());
            EXPECT_EQ(SendMessageW(hwnd, CB_GETCURSEL, 0, 0), row.selected);
            break;
        }
        case ControlKind::PageControl:
            EXPECT_EQ(SendMessageW(hwnd, TCM_GETCURSEL, 0, 0), row.selected);
            break;
        case ControlKind::StringGrid: {
            const WinStringGrid* grid = WinStringGrid::FromHandle(hwnd);
            EXPECT_EQ(grid->Grid().RowCount(), row.rows);
            EXPECT_EQ(grid->Grid().ColCount(), row.columns);
            for (std::size_t c = 0; c < row.items.size(); ++c)
                EXPECT_EQ(Utf8(reinterpret_cast<const wchar_t*>(
                              grid->Grid().Cell(static_cast<std::int32_t>(c), 0).c_str())),
                          Utf8(reinterpret_cast<const wchar_t*>(row.items[c])));
            for (std::size_t c = 0; c < row.columnWidths.size(); ++c)
                EXPECT_EQ(grid->ColWidth(static_cast<std::int32_t>(c)), row.columnWidths[c]);
            break;
        }
        case ControlKind::Edit:
            EXPECT_EQ(SendMessageW(hwnd, EM_GETLIMITTEXT, 0, 0), row.maxLength);
            EXPECT_EQ(Utf8(ReadWindowText(hwnd)),
                      Utf8(reinterpret_cast<const wchar_t*>(row.caption)));
            break;
        case ControlKind::RadioButton:
            EXPECT_EQ(SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED, row.checked);
            EXPECT_EQ(Utf8(ReadWindowText(hwnd)),
                      Utf8(reinterpret_cast<const wchar_t*>(row.caption)));
            break;
        case ControlKind::Button:
            EXPECT_EQ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON, row.isDefault);
            EXPECT_EQ(Utf8(ReadWindowText(hwnd)),
                      Utf8(reinterpret_cast<const wchar_t*>(row.caption)));
            break;
        case ControlKind::Label:
            EXPECT_EQ((style & SS_TYPEMASK) == SS_CENTER, row.centred);
            EXPECT_EQ(Utf8(ReadWindowText(hwnd)),
                      Utf8(reinterpret_cast<const wchar_t*>(row.caption)));
            break;
        default:
            EXPECT_EQ(Utf8(ReadWindowText(hwnd)),
                      Utf8(reinterpret_cast<const wchar_t*>(row.caption)));
            break;
        }
        EXPECT_EQ(IsWindowEnabled(hwnd) != FALSE, row.enabled);
        if (row.kind != ControlKind::TabSheet) { // only the page shown is visible
            EXPECT_EQ((style & WS_VISIBLE) != 0, row.visible);
        }
        if (row.tabStop)
            stops.push_back(hwnd);
        // Of the radio group only the first button is a tab stop for the
        // dialog manager; the window's own Tab moves to the checked one.
        if (row.kind == ControlKind::RadioButton) {
            EXPECT_EQ((style & WS_TABSTOP) != 0, !radioSeen);
            radioSeen = true;
        } else {
            EXPECT_EQ((style & WS_TABSTOP) != 0, row.tabStop);
        }
    }
    EXPECT_EQ(form.TabOrder(), stops);
}

TEST(WinWindow, ControlsHaveTheirNamesTextsParentsAndPlaces) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    const auto controls = ControlsByName(form.Handle);

    struct Expected {
        const wchar_t* name;
        const wchar_t* parent;        // nullptr: the window
        const wchar_t* text;          // nullptr: not compared
        int left, top, width, height; // width/height 0: taken from the text
    };
    const Expected table[] = {
        {L"Panel1", nullptr, L"", 0, 0, 500, 472},
        {L"Panel2", nullptr, L"", 0, 472, 500, 41},
        {L"Button1", L"Panel2", L"ＯＫ (&Y)", 4, 4, 85, 35},
        {L"Button2", L"Panel2", L"キャンセル (&N)", 100, 4, 130, 35},
        {L"PageControl1", L"Panel1", nullptr, 1, 1, 498, 203},
        {L"Panel4", L"Panel1", L"", 1, 204, 498, 94},
        {L"Panel3", L"Panel1", L"", 1, 298, 498, 173},
        {L"ComboBox1", L"Panel4", L"各値を丸めず各合計を算出し、丸める", 8, 6, 313, 0},
        {L"ComboBox3", L"Panel4", L"四捨五入", 9, 34, 106, 0},
        {L"Label6", L"Panel4", L"小数点以下桁数：", 121, 38, 0, 0},
        {L"ComboBox4", L"Panel4", L"3", 240, 34, 81, 0},
        {L"Label7", L"Panel4", L"楕円・楕円弧の分割数：", 87, 66, 0, 0},
        {L"Edit1", L"Panel4", L"3600", 241, 62, 81, 25},
        {L"Label5", L"Panel4", L"単位：", 338, 10, 0, 0},
        {L"ComboBox2", L"Panel4", L"mm", 382, 6, 67, 0},
        {L"Button3", L"Panel4", L"再計算", 338, 47, 153, 41},
        {L"GroupBox1", L"Panel3", L"いずれかを選択し実行して下さい", 8, 4, 322, 113},
        {L"RadioButton1", L"GroupBox1", L"新規でEXCEL起動", 8, 24, 177, 17},
        {L"RadioButton2", L"GroupBox1", L"ファイル選択をしてEXCEL起動", 8, 48, 218, 17},
        {L"LabelFName", L"GroupBox1", L"ファイル名：", 24, 69, 0, 0},
        {L"RadioButton3", L"GroupBox1", L"既に起動しているEXCELと接続", 8, 88, 219, 17},
        {L"ButtonExe", L"GroupBox1", L"実行", 232, 16, 81, 41},
        {L"Button4", L"Panel3", L"現在PageをEXCELへ", 336, 19, 155, 41},
        {L"ButtonBook", L"Panel3", L"ブック(.xlsx)に保存", 336, 68, 155, 41},
        {L"Label14", L"Panel3", L"EXCELが起動したら／EXCELと接続したら、", 8, 120, 0, 0},
        {L"Label15", L"Panel3",
         L"EXCELで表を挿入する位置(左上)を選択し［EXCELへ］をクリックして下さい。", 8, 136, 0, 0},
        {L"LabelM", L"Panel3", L"面積集計を実行しました", 1, 153, 496, 19},
        {L"LabelS1", L"TabSheet1", nullptr, 8, 8, 0, 0},
        {L"LabelS4", L"TabSheet1", nullptr, 8, 80, 0, 0},
        {L"LabelS7", L"TabSheet1", nullptr, 8, 152, 0, 0},
        {L"Panel5", L"TabSheet2", L"レイヤグループ・レイヤ別表示", 0, 0, 0, 25},
        {L"Panel6", L"TabSheet3", L"レイヤグループ別表示", 0, 0, 0, 25},
        {L"Panel7", L"TabSheet4", L"線色別表示", 0, 0, 0, 25},
        {L"Panel8", L"TabSheet5", L"求積表", 0, 0, 0, 25},
    };
    ASSERT_EQ(form.Dpi(), 96);
    for (const Expected& e : table) {
        SCOPED_TRACE(Utf8(e.name));
        ASSERT_EQ(controls.count(e.name), 1u);
        const HWND hwnd = controls.at(e.name);
        const HWND parent = GetParent(hwnd);
        if (e.parent) {
            EXPECT_EQ(Utf8(NameOf(parent)), Utf8(e.parent));
        } else {
            EXPECT_EQ(parent, form.Handle);
        }
        if (e.text) {
            EXPECT_EQ(Utf8(ReadWindowText(hwnd)), Utf8(e.text));
        }
        const RECT rc = PlaceInParent(hwnd);
        EXPECT_EQ(rc.left, e.left);
        EXPECT_EQ(rc.top, e.top);
        if (e.width) {
            EXPECT_EQ(rc.right - rc.left, e.width);
        }
        if (e.height) {
            EXPECT_EQ(rc.bottom - rc.top, e.height);
        }
    }
    // Memo1 along the right edge of page 1, 209 wide, as high as the page.
    const RECT memo = PlaceInParent(form.Memo1);
    RECT page;
    GetClientRect(form.TabSheet[0], &page);
    EXPECT_EQ(memo.right - memo.left, 209);
    EXPECT_EQ(memo.right, page.right);
    EXPECT_EQ(memo.bottom - memo.top, page.bottom);
    // Page 1's seven labels fit above the page's bottom.
    RECT last = PlaceInParent(form.LabelS[6]);
    EXPECT_LE(last.bottom, page.bottom);
}

TEST(WinWindow, WindowFrameListsAndStartState) {
    FormFolder folder("");
    WinForm1& form = folder.Open();
    RECT client;
    GetClientRect(form.Handle, &client);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 513);
    const LONG_PTR style = GetWindowLongPtrW(form.Handle, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_THICKFRAME) << "the window can be made larger";
    EXPECT_EQ(Utf8(ReadWindowText(form.Handle)), Utf8(L"mirt－ソリッド面積集計→EXCEL"));

    EXPECT_EQ(ComboItems(form.ComboBox1),
              (std::vector<std::wstring>{L"各値を丸めず各合計を算出し、丸める",
                                         L"各値を丸めて各合計を算出"}));
    EXPECT_EQ(ComboItems(form.ComboBox2), (std::vector<std::wstring>{L"mm", L"ｍ"}));
    EXPECT_EQ(ComboItems(form.ComboBox3),
              (std::vector<std::wstring>{L"切り捨て", L"切り上げ", L"四捨五入"}));
    EXPECT_EQ(ComboItems(form.ComboBox4),
              (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}));
    for (HWND box : {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4})
        EXPECT_EQ(GetWindowLongPtrW(box, GWL_STYLE) & 3, CBS_DROPDOWNLIST);

    // Start: page 1, the export disabled, everything else enabled; the
    // cancel button hidden; the first radio button checked.
    EXPECT_EQ(SendMessageW(form.PageControl1, TCM_GETITEMCOUNT, 0, 0), 5);
    EXPECT_EQ(Utf8(TabText(form.PageControl1, 4)), Utf8(L"求積表(&5)"));
    EXPECT_EQ(SendMessageW(form.PageControl1, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(IsWindowVisible(form.TabSheet[0]));
    EXPECT_FALSE(IsWindowVisible(form.TabSheet[1]));
    EXPECT_FALSE(IsWindowEnabled(form.Button4));
    EXPECT_TRUE(IsWindowEnabled(form.ButtonExe));
    EXPECT_FALSE(IsWindowVisible(form.Button2));
    EXPECT_EQ(SendMessageW(form.RadioButton1, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(form.RadioButton2, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(GetWindowLongPtrW(form.RadioButton1, GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    EXPECT_TRUE(GetWindowLongPtrW(form.RadioButton1, GWL_STYLE) & WS_GROUP);

    // Edit1 takes six typed characters; Memo1 is read-only with 40 lines.
    EXPECT_EQ(SendMessageW(form.Edit1, EM_GETLIMITTEXT, 0, 0), 6);
    SetFocus(form.Edit1);
    SendMessageW(form.Edit1, EM_SETSEL, 0, -1);
    for (wchar_t c : std::wstring(L"1234567"))
        SendMessageW(form.Edit1, WM_CHAR, c, 1);
    EXPECT_EQ(ReadWindowText(form.Edit1), L"123456");
    const LONG_PTR memoStyle = GetWindowLongPtrW(form.Memo1, GWL_STYLE);
    EXPECT_TRUE(memoStyle & ES_READONLY);
    EXPECT_TRUE(memoStyle & WS_VSCROLL);
    EXPECT_FALSE(memoStyle & WS_TABSTOP);
    EXPECT_EQ(SendMessageW(form.Memo1, EM_GETLINECOUNT, 0, 0), 40);

    // The grids: 8 columns, their rows, the default sizes.
    EXPECT_EQ(form.SG1->Grid().ColCount(), 8);
    EXPECT_EQ(form.SG2->Grid().RowCount(), 18);
    EXPECT_EQ(form.SG1->ColWidth(1), 92);
}

TEST(WinWindow, TabMovesTheFocusInTheTabOrder) {
    FormFolder folder("");
    WinForm1& form = folder.Open();
    SetFocus(form.PageControl1);
    const HWND expected[] = {form.ComboBox1,  form.ComboBox3, form.ComboBox4,    form.Edit1,
                             form.ComboBox2,  form.Button3,   form.RadioButton1, form.ButtonExe,
                             form.ButtonBook, form.Button1,   form.PageControl1};
    for (HWND next : expected) {
        PressKey(form, VK_TAB);
        EXPECT_EQ(NameOf(GetFocus()), NameOf(next));
    }
    // On page 2 the grid follows the page control.
    SendMessageW(form.PageControl1, TCM_SETCURSEL, 1, 0);
    NMHDR hdr{form.PageControl1, static_cast<UINT_PTR>(ControlId(FormControl::PageControl1)),
              static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(form.Handle, WM_NOTIFY, static_cast<WPARAM>(ControlId(FormControl::PageControl1)),
                 reinterpret_cast<LPARAM>(&hdr));
    SetFocus(form.PageControl1);
    PressKey(form, VK_TAB);
    EXPECT_EQ(GetFocus(), form.SG1->Handle());
}

TEST(WinWindow, FirstRunFillsPage1AsTheReportDoes) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    const std::vector<std::wstring> report = ReportPage1(L"");
    ASSERT_EQ(report.size(), 7u);
    EXPECT_EQ(KindLabels(form), report);
    // The tables too: the first layer group's row of page 3.
    EXPECT_FALSE(form.SG2->Grid().Cell(1, 1).empty());
}

TEST(WinWindow, RecalculationUsesTheChoicesNowSet) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    SendMessageW(form.ComboBox2, CB_SETCURSEL, 1, 0); // ｍ
    SendMessageW(form.ComboBox3, CB_SETCURSEL, 0, 0); // truncate
    SendMessageW(form.ComboBox4, CB_SETCURSEL, 5, 0);
    SendMessageW(form.Button3, BM_CLICK, 0, 0);
    PumpPending(&form);
    EXPECT_EQ(KindLabels(form), ReportPage1(L"--unit 1 --rounding 0 --decimals 5"));
    EXPECT_EQ(ReadWindowText(form.LabelM), L"面積集計を実行しました");
}

// The pixels on the screen inside a control's client area, left of toX: what
// the user sees, not what the control would paint if asked now.
std::vector<COLORREF> PixelsOnScreen(HWND control, int toX) {
    RECT rc;
    GetClientRect(control, &rc);
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    const int width = std::min<int>(rc.right, toX);
    const int height = rc.bottom;
    std::vector<COLORREF> pixels;
    if (width <= 0 || height <= 0)
        return pixels;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetPixel(memory, x, y));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Lets the X server show what Wine drew.
void Settle(WinForm1& form) {
    PumpPending(&form);
    Sleep(300);
    PumpPending(&form);
}

// What the screen shows of a control now equals what it shows once the whole
// window has been painted anew (as switching pages would): nothing stale.
::testing::AssertionResult ShownAsRepainted(WinForm1& form, HWND control, int toX) {
    Settle(form);
    const std::vector<COLORREF> shown = PixelsOnScreen(control, toX);
    RedrawWindow(form.Handle, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle(form);
    const std::vector<COLORREF> repainted = PixelsOnScreen(control, toX);
    if (shown.empty() || shown.size() != repainted.size())
        return ::testing::AssertionFailure() << "nothing to compare";
    std::size_t differ = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        differ += shown[i] != repainted[i];
    if (differ == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differ << " of " << shown.size() << " pixels were stale before the repaint";
}

// A label whose text grows at "再計算" (0 decimals, then 8) shows all of it at
// once, without switching pages; so does the chosen workbook's label.
TEST(WinWindow, AGrowingLabelIsRepaintedWhole) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    SetForegroundWindow(form.Handle);
    ASSERT_TRUE(PumpUntil(&form, [&] { return GetForegroundWindow() == form.Handle; }));
    SendMessageW(form.ComboBox4, CB_SETCURSEL, 0, 0);
    SendMessageW(form.Button3, BM_CLICK, 0, 0);
    Settle(form);
    RECT before;
    GetClientRect(form.LabelS[0], &before);

    SendMessageW(form.ComboBox4, CB_SETCURSEL, 8, 0);
    SendMessageW(form.Button3, BM_CLICK, 0, 0);
    RECT after;
    GetClientRect(form.LabelS[0], &after);
    ASSERT_GT(after.right, before.right + 20) << "the text did not grow";
    // Only the part left of Memo1, which lies over the rest of the page.
    RECT memo;
    GetWindowRect(form.Memo1, &memo);
    POINT memoLeft{memo.left, memo.top};
    ScreenToClient(form.LabelS[0], &memoLeft);
    for (HWND label : form.LabelS)
        EXPECT_TRUE(ShownAsRepainted(form, label, memoLeft.x)) << NameOf(label);

    form.SetFileCaption(u"C:\\a.xlsx");
    Settle(form);
    form.SetFileCaption(u"C:\\表\\集計表.xlsx");
    EXPECT_TRUE(ShownAsRepainted(form, form.LabelFName, 10000));
}

// At 8 decimals nothing is cut: page 1's values end left of Memo1, and every
// grid column is as wide as its widest text. A long workbook path keeps its
// file name, with the whole path as the tooltip.
TEST(WinWindow, LongValuesAndPathsAreShownWhole) {
    FormFolder folder(ReadFileBytes(gDataDir + L"\\sample\\JWC_TEMP.TXT"));
    WinForm1& form = folder.Open();
    SendMessageW(form.ComboBox4, CB_SETCURSEL, 8, 0);
    SendMessageW(form.Button3, BM_CLICK, 0, 0);
    PumpPending(&form);
    RECT memo;
    GetWindowRect(form.Memo1, &memo);
    for (HWND label : form.LabelS) {
        RECT rc;
        GetWindowRect(label, &rc);
        EXPECT_LE(rc.right, memo.left) << Utf8(ReadWindowText(label));
        EXPECT_NE(ReadWindowText(label).find(L"[mm2]"), std::wstring::npos);
    }
    const HDC dc = GetDC(form.Handle);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(form.LabelS[0], WM_GETFONT, 0, 0)));
    for (WinStringGrid* g : {form.SG1, form.SG2, form.SG3}) {
        const ResultGrid& cells = g->Grid();
        for (std::int32_t c = 1; c < cells.ColCount(); ++c) {
            int widest = 0;
            for (std::int32_t r = 1; r < cells.RowCount(); ++r) {
                const std::wstring t(cells.Cell(c, r).begin(), cells.Cell(c, r).end());
                SIZE size{};
                GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &size);
                widest = std::max<int>(widest, size.cx);
            }
            EXPECT_GE(MulDiv(g->ColWidth(c), form.Dpi(), 96), widest) << c;
        }
    }
    SelectObject(dc, old);
    ReleaseDC(form.Handle, dc);

    const Text path =
        u"C:\\Users\\利用者\\Documents\\見積もり\\二〇二六年\\第三四半期\\集計表.xlsx";
    form.SetFileCaption(path);
    const std::wstring shown = ReadWindowText(form.LabelFName);
    EXPECT_TRUE(shown.ends_with(L"\\集計表.xlsx")) << Utf8(shown);
    EXPECT_TRUE(shown.starts_with(L"C:\\")) << Utf8(shown);
    EXPECT_NE(shown.find(L"…"), std::wstring::npos) << Utf8(shown);
    RECT box;
    RECT label;
    GetWindowRect(form.GroupBox1, &box);
    GetWindowRect(form.LabelFName, &label);
    EXPECT_LE(label.right, box.right);
    EXPECT_EQ(form.FileCaption(), path);
    EXPECT_EQ(form.FileCaptionTip(), path);
    form.SetFileCaption(u"C:\\a.xlsx");
    EXPECT_EQ(ReadWindowText(form.LabelFName), L"C:\\a.xlsx");
    EXPECT_EQ(form.FileCaptionTip(), Text());
}

TEST(WinWindow, OkSavesTheSettingsAndTheTitleBarCloseDoesNot) {
    {
        FormFolder folder(Fixture());
        WinForm1& form = folder.Open();
        SendMessageW(form.ComboBox4, CB_SETCURSEL, 5, 0);
        SendMessageW(form.Handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(folder.WaitClosed());
        EXPECT_FALSE(folder.DatExists());
    }
    {
        FormFolder folder(Fixture());
        WinForm1& form = folder.Open();
        SendMessageW(form.ComboBox4, CB_SETCURSEL, 5, 0);
        SendMessageW(form.Button1, BM_CLICK, 0, 0);
        ASSERT_TRUE(folder.WaitClosed());
        ASSERT_TRUE(folder.DatExists());
        const std::vector<std::wstring> lines = folder.DatLines();
        ASSERT_EQ(lines.size(), 13u);
        EXPECT_EQ(lines[2], L"1"); // RadioButton1
        EXPECT_EQ(lines[5], L"ファイル名：");
        EXPECT_EQ(lines[9], L"5");     // ComboBox4
        EXPECT_EQ(lines[10], L"3600"); // Edit1
    }
}

TEST(WinWindow, SavedPositionAndChoicesComeBack) {
    FormFolder folder(Fixture());
    const std::wstring book = folder.Dir() + L"\\帳票.xlsx";
    std::ofstream(book.c_str()) << "x";
    {
        std::ofstream out((folder.DatPath()).c_str(), std::ios::binary);
        out << "\xEF\xBB\xBF"
               "120\r\n90\r\n0\r\n0\r\n1\r\n"
            << Utf8(book)
            << "\r\n1\r\n1\r\n0\r\n6\r\n"
               "48\r\n";
    }
    WinForm1& form = folder.Open();
    RECT rc;
    GetWindowRect(form.Handle, &rc);
    EXPECT_EQ(rc.left, 120);
    EXPECT_EQ(rc.top, 90);
    EXPECT_EQ(SendMessageW(form.RadioButton3, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(form.RadioButton1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(form.FileCaption(), Text(book.begin(), book.end()));
    EXPECT_EQ(ReadWindowText(form.ComboBox2), L"ｍ");
    EXPECT_EQ(ReadWindowText(form.ComboBox4), L"6");
    EXPECT_EQ(ReadWindowText(form.Edit1), L"48");
    EXPECT_EQ(KindLabels(form), ReportPage1(L"--policy 1 --unit 1 --rounding 0 --decimals 6 "
                                            L"--divisions 48"));
}

// Enter presses "ＯＫ" unless another button has the focus.
TEST(WinWindow, EnterPressesOkUnlessAnotherButtonHasTheFocus) {
    struct Case {
        const char* where;
        HWND WinForm1::*control;
        bool closes;
    };
    const Case cases[] = {
        {"ComboBox1", &WinForm1::ComboBox1, true},
        {"Edit1", &WinForm1::Edit1, true},
        {"RadioButton1", &WinForm1::RadioButton1, true},
        {"PageControl1", &WinForm1::PageControl1, true},
        {"Memo1", &WinForm1::Memo1, true},
        {"Button3", &WinForm1::Button3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        FormFolder folder(Fixture());
        WinForm1& form = folder.Open();
        SetFocus(form.*c.control);
        SetWindowTextW(form.LabelM, L"");
        PressKey(form, VK_RETURN);
        if (c.closes) {
            ASSERT_TRUE(folder.WaitClosed());
            EXPECT_TRUE(folder.DatExists());
        } else {
            // Button3 ran the area run again; the window stays.
            EXPECT_TRUE(IsWindow(form.Handle));
            EXPECT_EQ(ReadWindowText(form.LabelM), L"面積集計を実行しました");
            EXPECT_FALSE(folder.DatExists());
        }
    }
}

TEST(WinWindow, EscapeDoesNotClose) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    for (HWND focus : {form.Edit1, form.ComboBox2, form.Button3, form.PageControl1}) {
        SetFocus(focus);
        PressKey(form, VK_ESCAPE);
        PumpPending(&form);
        EXPECT_TRUE(IsWindow(form.Handle));
    }
    EXPECT_FALSE(folder.DatExists());
}

TEST(WinWindow, GridSelectsRangesWithMouseAndKeysAndScrolls) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    SendMessageW(form.PageControl1, TCM_SETCURSEL, 1, 0);
    NMHDR hdr{form.PageControl1, static_cast<UINT_PTR>(ControlId(FormControl::PageControl1)),
              static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(form.Handle, WM_NOTIFY, static_cast<WPARAM>(ControlId(FormControl::PageControl1)),
                 reinterpret_cast<LPARAM>(&hdr));
    WinStringGrid& g = *form.SG1;
    const HWND h = g.Handle();
    // Cell (2, 2) sits right of the label column and below the heading row.
    const int x = g.ColWidth(0) + 92 + 10;
    const int y = 24 * 2 + 5;
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(g.Selection(), (GridRange{2, 2, 2, 2}));
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(x + 92, y + 24));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x + 92, y + 24));
    EXPECT_EQ(g.Selection(), (GridRange{2, 2, 3, 3}));
    SetFocus(h);
    PressKey(form, VK_DOWN);
    EXPECT_EQ(g.Selection(), (GridRange{3, 4, 3, 4}));
    // Going far down scrolls the body; the fixed row stays.
    for (int i = 0; i < 100; ++i)
        PressKey(form, VK_NEXT);
    EXPECT_EQ(g.Row(), g.Grid().RowCount() - 1);
    EXPECT_GT(g.TopRow(), 1);
    // The thumb dragged: the rows follow.
    SendMessageW(h, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(g.TopRow(), 1);
    // The border of column 1 in the heading row, dragged 30 pixels right.
    const int border = g.ColWidth(0) + 92 - 1;
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(border, 5));
    SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(border + 30, 5));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(border + 30, 5));
    EXPECT_EQ(g.ColWidth(1), 92 + 30);
    EXPECT_EQ(g.ColWidth(2), 92);
    // Typing changes no cell.
    const std::u16string before = g.Grid().Cell(3, 4);
    SendMessageW(h, WM_CHAR, L'9', 1);
    EXPECT_EQ(g.Grid().Cell(3, 4), before);
}

// Esc held during a long run stops the counting: the key goes down (through
// the X server, as the user's keyboard would) while the run holds the thread.
// Ctrl+C as the keyboard sends it to the focused control: the Ctrl key down
// in the thread's key state, the C key through the window's message loop.
void PressCtrlC(WinForm1& form) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PressKey(form, 'C');
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return L"<no clipboard>";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

std::wstring Crlf(const Text& text) {
    std::wstring out;
    for (char16_t c : text) {
        if (c == u'\n')
            out += L'\r';
        out += static_cast<wchar_t>(c);
    }
    return out;
}

TEST(WinWindow, CtrlCCopiesTheSelectedCellsOrTheWholePage) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    const AreaRunResult& run = form.Form1.LastRun;

    SetFocus(form.PageControl1);
    PressCtrlC(form);
    EXPECT_EQ(ClipboardText(), Crlf(KindTotalsCopyText(run.kindTotals)));
    EXPECT_EQ(ClipboardText().rfind(L"三角形ソリッド面積\t", 0), 0u) << Utf8(ClipboardText());

    // Page 3, nothing selected yet: the whole page with headings and labels.
    form.SetActivePage(ResultPage::ByGroup);
    SetFocus(form.SG2->Handle());
    EXPECT_FALSE(form.SG2->HasSelection());
    PressCtrlC(form);
    EXPECT_EQ(ClipboardText(), Crlf(GridCopyText(form.SG2->Grid(), std::nullopt)));
    EXPECT_EQ(ClipboardText().rfind(L"\t三角SLD\t", 0), 0u) << Utf8(ClipboardText());
    // The layer groups as the page shows them, by their names.
    EXPECT_NE(ClipboardText().find(L"\r\n[0] 1階平面図\t"), std::wstring::npos)
        << Utf8(ClipboardText());

    // Two cells selected with the mouse: only those.
    const HWND h = form.SG2->Handle();
    const int x = MulDiv(form.SG2->ColWidth(0) + 10, form.Dpi(), 96);
    const int y = MulDiv(24 + 5, form.Dpi(), 96);
    const int x2 = x + MulDiv(form.SG2->ColWidth(1), form.Dpi(), 96);
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(x2, y));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x2, y));
    ASSERT_EQ(form.SG2->Selection(), (GridRange{1, 1, 2, 1}));
    PressCtrlC(form);
    EXPECT_EQ(ClipboardText(),
              Crlf(run.byGroup.Cell(1, 1) + u"\t" + run.byGroup.Cell(2, 1) + u"\n"));

    // A new run's texts: the old selection is gone, the whole page again.
    SendMessageW(form.Button3, BM_CLICK, 0, 0);
    PumpPending(&form);
    form.SetActivePage(ResultPage::ByGroup);
    SetFocus(h);
    PressCtrlC(form);
    EXPECT_EQ(ClipboardText(), Crlf(GridCopyText(form.SG2->Grid(), std::nullopt)));

    // Edit1 keeps its own copy: the page does not go to the clipboard.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    SetFocus(form.Edit1);
    SendMessageW(form.Edit1, EM_SETSEL, 0, -1);
    PressCtrlC(form);
    const std::wstring fromEdit = ClipboardText();
    EXPECT_TRUE(fromEdit.empty() || fromEdit == ReadWindowText(form.Edit1)) << Utf8(fromEdit);
}

// Page 5 shows the run's area sheet: every row, 記号 in the fixed column,
// the columns as wide as their widest texts and never below their least
// widths; Alt+5 shows it, and Ctrl+C copies it.
TEST(WinWindow, TheAreaSheetPageShowsTheRunsSheet) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    const ResultGrid& sheet = form.Form1.LastSheet;
    EXPECT_GT(sheet.RowCount(), 1);
    const ResultGrid& shown = form.SG4->Grid();
    ASSERT_EQ(shown.RowCount(), sheet.RowCount());
    ASSERT_EQ(shown.ColCount(), 4);
    for (std::int32_t r = 0; r < sheet.RowCount(); ++r)
        for (std::int32_t c = 0; c < 4; ++c)
            EXPECT_EQ(Utf8(reinterpret_cast<const wchar_t*>(shown.Cell(c, r).c_str())),
                      Utf8(reinterpret_cast<const wchar_t*>(sheet.Cell(c, r).c_str())));
    EXPECT_EQ(Utf8(reinterpret_cast<const wchar_t*>(shown.Cell(0, 0).c_str())), Utf8(L"記号"));
    int widths = 0;
    for (std::int32_t c = 0; c < 4; ++c) {
        EXPECT_GE(form.SG4->ColWidth(c), kSheetColumnWidths[static_cast<std::size_t>(c)]) << c;
        widths += form.SG4->ColWidth(c);
    }
    // A formula column wider than its least has taken only the room the
    // others left: the areas are in view.
    RECT client;
    GetClientRect(form.SG4->Handle(), &client);
    if (form.SG4->ColWidth(kSheetFormulaColumn) > kSheetColumnWidths[kSheetFormulaColumn]) {
        EXPECT_LE(widths, MulDiv(client.right, 96, form.Dpi()));
    }

    MSG alt5{form.Handle, WM_SYSCHAR, L'5', 0, 0, {}};
    EXPECT_TRUE(form.PreTranslate(alt5));
    EXPECT_EQ(SendMessageW(form.PageControl1, TCM_GETCURSEL, 0, 0), 4);
    EXPECT_TRUE(IsWindowVisible(form.TabSheet[4]));
    EXPECT_FALSE(IsWindowVisible(form.TabSheet[0]));
    EXPECT_EQ(form.ActivePage(), ResultPage::AreaSheet);
    // Digits that number no page leave it shown.
    for (const wchar_t digit : {L'0', L'6'}) {
        MSG other{form.Handle, WM_SYSCHAR, digit, 0, 0, {}};
        form.PreTranslate(other);
        EXPECT_EQ(form.ActivePage(), ResultPage::AreaSheet) << static_cast<char>(digit);
    }
    SetFocus(form.SG4->Handle());
    PressCtrlC(form);
    EXPECT_EQ(ClipboardText(), Crlf(GridCopyText(sheet, std::nullopt)));
}

// A control's rectangle in the window's client area.
RECT InClient(const WinForm1& form, HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(nullptr, form.Handle, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The user drags the border: the page control and its grid take the room,
// what lies below moves down with the bottom edge and keeps its layout, and
// the window never gets smaller than designed. "ＯＫ" keeps the size as
// lines 12 and 13 of the settings file, and the next start gives it back.
TEST(WinWindow, TheWindowGrowsAndThePagesTakeTheRoom) {
    FormFolder folder(Fixture());
    {
        WinForm1& form = folder.Open();
        const auto px = [&](int v) { return MulDiv(v, form.Dpi(), 96); };
        form.SetActivePage(ResultPage::ByLayer);
        const RECT pages = InClient(form, form.PageControl1);
        const RECT grid = InClient(form, form.SG1->Handle());
        const RECT button3 = InClient(form, form.Button3);
        const RECT radio1 = InClient(form, form.RadioButton1);
        const RECT button1 = InClient(form, form.Button1);
        EXPECT_EQ(pages.right - pages.left, px(498));
        EXPECT_EQ(pages.bottom - pages.top, px(203));

        // 300 wider and 200 taller, as a drag of the border makes it.
        RECT frame;
        GetWindowRect(form.Handle, &frame);
        SetWindowPos(form.Handle, nullptr, 0, 0, frame.right - frame.left + px(300),
                     frame.bottom - frame.top + px(200), SWP_NOMOVE | SWP_NOZORDER);
        PumpPending(&form);
        RECT client;
        GetClientRect(form.Handle, &client);
        EXPECT_EQ(client.right, px(800));
        EXPECT_EQ(client.bottom, px(713));
        const RECT grown = InClient(form, form.PageControl1);
        EXPECT_EQ(grown.right - grown.left, px(798));
        EXPECT_EQ(grown.bottom - grown.top, px(403));
        const RECT grownGrid = InClient(form, form.SG1->Handle());
        EXPECT_EQ(grownGrid.right - grownGrid.left, grid.right - grid.left + px(300));
        EXPECT_EQ(grownGrid.bottom - grownGrid.top, grid.bottom - grid.top + px(200));
        for (const auto& [before, control] :
             {std::pair{button3, form.Button3}, std::pair{radio1, form.RadioButton1},
              std::pair{button1, form.Button1}}) {
            const RECT now = InClient(form, control);
            EXPECT_EQ(now.left, before.left) << Utf8(NameOf(control));
            EXPECT_EQ(now.top, before.top + px(200)) << Utf8(NameOf(control));
        }
        RECT status;
        GetClientRect(form.LabelM, &status);
        EXPECT_EQ(status.right, px(796));

        // Never smaller than designed.
        MINMAXINFO limits{};
        SendMessageW(form.Handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        RECT designed{0, 0, px(500), px(513)};
        AdjustWindowRectEx(&designed, static_cast<DWORD>(GetWindowLongPtrW(form.Handle, GWL_STYLE)),
                           FALSE, static_cast<DWORD>(GetWindowLongPtrW(form.Handle, GWL_EXSTYLE)));
        EXPECT_EQ(limits.ptMinTrackSize.x, designed.right - designed.left);
        EXPECT_EQ(limits.ptMinTrackSize.y, designed.bottom - designed.top);

        SendMessageW(form.Button1, BM_CLICK, 0, 0);
        ASSERT_TRUE(folder.WaitClosed());
    }
    const std::vector<std::wstring> lines = folder.DatLines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[11], L"800");
    EXPECT_EQ(lines[12], L"713");

    WinForm1& again = folder.Open();
    RECT client;
    GetClientRect(again.Handle, &client);
    EXPECT_EQ(client.right, MulDiv(800, again.Dpi(), 96));
    EXPECT_EQ(client.bottom, MulDiv(713, again.Dpi(), 96));
    const RECT pages = InClient(again, again.PageControl1);
    EXPECT_EQ(pages.bottom - pages.top, MulDiv(403, again.Dpi(), 96));
}

// A status text with a long path keeps its words and the file's name; the
// whole text is LabelM's tooltip. The line is as tall as its font needs.
TEST(WinWindow, ALongPathInTheStatusLineLosesItsMiddle) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    const Text words = u"選択図形のファイルがありません：";
    const Text path = u"C:\\jww 図面\\二〇二六年\\第三四半期\\見積もり\\solid-area\\"
                      u"solid-area-selection-1234567.txt";
    form.SetStatus(StatusText(words, path));
    const std::wstring shown = ReadWindowText(form.LabelM);
    EXPECT_EQ(shown.rfind(L"選択図形のファイルがありません：", 0), 0u) << Utf8(shown);
    EXPECT_NE(shown.find(L"…"), std::wstring::npos) << Utf8(shown);
    EXPECT_TRUE(shown.ends_with(L"\\solid-area-selection-1234567.txt")) << Utf8(shown);
    EXPECT_EQ(form.StatusTip(), words + path);

    const HDC dc = GetDC(form.LabelM);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(form.LabelM, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(form.LabelM, dc);
    RECT line;
    GetClientRect(form.LabelM, &line);
    EXPECT_LE(size.cx, line.right);
    EXPECT_GE(line.bottom, tm.tmHeight) << "the line cuts its font's glyphs";

    form.SetStatus(u"面積集計を実行しました");
    EXPECT_EQ(ReadWindowText(form.LabelM), L"面積集計を実行しました");
    EXPECT_EQ(form.StatusTip(), Text());
}

TEST(WinWindow, EscapeHeldDuringARunStopsIt) {
    std::string selection = "hq\r\nlg0\r\nly0\r\nlc2\r\n";
    for (int i = 0; i < 20000; ++i)
        selection += "sl 0 0 2 0 0 1\r\n"; // triangles of 1 mm2
    FormFolder folder(selection);
    WinForm1& form = folder.Open();
    const std::wstring full = ReadWindowText(form.LabelS[0]);
    ASSERT_EQ(full, L"三角形ソリッド面積：20000.000 [mm2]");
    SetForegroundWindow(form.Handle);
    ASSERT_TRUE(PumpUntil(&form, [&] { return GetForegroundWindow() == form.Handle; }));

    // The first time the run asks, the key is pressed and kept down.
    bool pressed = false;
    const EscapeProbe system = WindowEscapeProbe();
    SetEscapeProbe([&] {
        if (!pressed) {
            pressed = true;
            RunProgram(Xdotool() + L" keydown Escape");
            // The run goes on without reading its messages; the probe alone
            // must come to see the key.
            for (int i = 0; i < 400 && !system(); ++i)
                Sleep(25);
        }
        return system();
    });
    SendMessageW(form.Button3, BM_CLICK, 0, 0);
    SetEscapeProbe(system);
    RunProgram(Xdotool() + L" keyup Escape");
    PumpPending(&form);

    EXPECT_TRUE(pressed);
    const std::wstring stopped = ReadWindowText(form.LabelS[0]);
    EXPECT_NE(stopped, full);
    const std::wstring prefix = L"三角形ソリッド面積：";
    ASSERT_EQ(stopped.rfind(prefix, 0), 0u) << Utf8(stopped);
    const double counted = std::stod(stopped.substr(prefix.size()));
    EXPECT_LT(counted, 20000.0);
    // Every triangle is 1 mm2: the total is the count the status line gives.
    const Text status = RunEndStatus(form.Form1.LastRun, true);
    EXPECT_EQ(status, u"ESCで中断しました：" + GroupedCount(static_cast<std::int32_t>(counted)) +
                          u"／20,000 個を集計（再計算で全体を集計）");
    EXPECT_EQ(ReadWindowText(form.LabelM), std::wstring(status.begin(), status.end()));
    // Esc does not close the window.
    EXPECT_TRUE(IsWindow(form.Handle));
}

// At 150 % (144 dpi) every place and size is scaled by 1.5 and nothing is
// cut: run by the test that starts Wine at 144 dpi, skipped at other dpi.
TEST(WinWindowScaled, LayoutFollowsTheDpi) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    if (form.Dpi() == 96)
        GTEST_SKIP() << "Wine runs at 96 dpi here";
    const int dpi = form.Dpi();
    auto px = [dpi](int v) { return MulDiv(v, dpi, 96); };
    RECT client;
    GetClientRect(form.Handle, &client);
    EXPECT_EQ(client.right, px(500));
    EXPECT_EQ(client.bottom, px(513));
    struct Expected {
        HWND WinForm1::*control;
        int left, top, width, height;
    };
    const Expected table[] = {
        {&WinForm1::Panel2, 0, 472, 500, 41},      {&WinForm1::Button1, 4, 4, 85, 35},
        {&WinForm1::PageControl1, 1, 1, 498, 203}, {&WinForm1::Panel3, 1, 298, 498, 173},
        {&WinForm1::Edit1, 241, 62, 81, 25},       {&WinForm1::Button3, 338, 47, 153, 41},
        {&WinForm1::GroupBox1, 8, 4, 322, 113},    {&WinForm1::RadioButton3, 8, 88, 219, 17},
        {&WinForm1::ButtonExe, 232, 16, 81, 41},   {&WinForm1::LabelM, 1, 153, 496, 19},
    };
    for (const Expected& e : table) {
        const HWND hwnd = form.*e.control;
        SCOPED_TRACE(Utf8(NameOf(hwnd)));
        const RECT rc = PlaceInParent(hwnd);
        EXPECT_EQ(rc.left, px(e.left));
        EXPECT_EQ(rc.top, px(e.top));
        EXPECT_EQ(rc.right - rc.left, px(e.width));
        EXPECT_EQ(rc.bottom - rc.top, px(e.height));
    }
    // Whole: the seven labels above the page's bottom, the long label inside
    // its panel, the label column of the grids as wide as its labels.
    RECT page;
    GetClientRect(form.TabSheet[0], &page);
    EXPECT_LE(PlaceInParent(form.LabelS[6]).bottom, page.bottom);
    RECT panel3;
    GetClientRect(form.Panel3, &panel3);
    EXPECT_LE(PlaceInParent(form.Label15).right, panel3.right);
    EXPECT_EQ(KindLabels(form), ReportPage1(L""));
}

// The keyboard through the X server: Esc, then Enter, with the focus on
// Edit1. Esc leaves the window open; Enter presses OK, which saves.
TEST(WinWindow, KeyboardEscThenEnterClosesWithOk) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    SetForegroundWindow(form.Handle);
    ASSERT_TRUE(PumpUntil(&form, [&] { return GetForegroundWindow() == form.Handle; }));
    SetFocus(form.Edit1);
    ASSERT_EQ(RunProgram(Xdotool() + L" key Escape").exitCode, 0u);
    ASSERT_EQ(RunProgram(Xdotool() + L" key Return").exitCode, 0u);
    ASSERT_TRUE(folder.WaitClosed());
    EXPECT_TRUE(folder.DatExists());
}

// A message box that the window shows: its title, text, icon and owner, read
// from another thread while the window's thread waits in the box; then OK.
struct SeenBox {
    std::wstring title;
    std::wstring text;
    HICON icon = nullptr;
    HWND owner = nullptr;
};

SeenBox PressAndReadBox(HWND button, const std::wstring& title) {
    SeenBox seen;
    std::atomic<bool> found{false};
    std::thread watcher([&] {
        for (int i = 0; i < 2000 && !found; ++i) {
            if (const HWND box = FindWindowW(L"#32770", title.c_str())) {
                seen.title = ReadWindowText(box);
                seen.text = ReadWindowText(GetDlgItem(box, 0xFFFF));
                // The box's icon is its one static control of style SS_ICON.
                EnumChildWindows(
                    box,
                    [](HWND child, LPARAM icon) -> BOOL {
                        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                            *reinterpret_cast<HICON*>(icon) =
                                reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
                        return TRUE;
                    },
                    reinterpret_cast<LPARAM>(&seen.icon));
                seen.owner = GetWindow(box, GW_OWNER);
                found = true;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            Sleep(10);
        }
    });
    SendMessageW(button, BM_CLICK, 0, 0);
    watcher.join();
    return seen;
}

// "実行" with no Excel running and the third way chosen tells so in an
// information box; without any spreadsheet binding the standard error
// report says that the program has none.
TEST(WinWindow, ExecuteShowsTheInformationBoxAndTheErrorReport) {
    {
        FormFolder folder(Fixture());
        WinForm1& form = folder.Open({} /* no spreadsheet */);
        const SeenBox box = PressAndReadBox(form.ButtonExe, L"mirt－ソリッド面積集計→EXCEL");
        EXPECT_EQ(Utf8(box.text), Utf8(L"このプログラムには表計算との連携がありません。"));
        EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_ERROR));
        EXPECT_EQ(box.owner, form.Handle);
        EXPECT_TRUE(IsWindow(form.Handle));
    }
    {
        FormFolder folder(Fixture());
        WinForm1& form = folder.Open([] { return MakeExcelComHost(); });
        SendMessageW(form.RadioButton3, BM_CLICK, 0, 0);
        const SeenBox box = PressAndReadBox(form.ButtonExe, L"情報");
        EXPECT_EQ(Utf8(box.text), Utf8(L"エクセルは起動していません"));
        EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_INFORMATION));
        EXPECT_EQ(box.owner, form.Handle);
        // Still not connected: the export stays disabled, the choice open.
        EXPECT_FALSE(IsWindowEnabled(form.Button4));
        EXPECT_TRUE(IsWindowEnabled(form.ButtonExe));
    }
}

// Excel's binding as if Excel were installed: only the dialog is wanted
// here, with the filter the binding gives it.
class InstalledExcel final : public SpreadsheetHost {
public:
    std::string ConnectionLostText() const override { return excel_->ConnectionLostText(); }
    std::u16string WorkbookFilter() const override { return excel_->WorkbookFilter(); }
    void EnsureInstalled() override {}
    std::unique_ptr<Application> CreateApplication() override {
        return excel_->CreateApplication();
    }
    std::unique_ptr<Application> RunningApplication() override {
        return excel_->RunningApplication();
    }
    std::optional<DesktopWindow> FindMainWindow() override { return excel_->FindMainWindow(); }
    std::optional<DesktopWindow> WorkbookWindow(Application& application) override {
        return excel_->WorkbookWindow(application);
    }
    void PlaceInWorkArea(DesktopWindow window, const DesktopRect& toolFrame) override {
        excel_->PlaceInWorkArea(window, toolFrame);
    }
    void RaiseWindowTitled(const std::u16string& title) override {
        excel_->RaiseWindowTitled(title);
    }

private:
    std::unique_ptr<SpreadsheetHost> excel_ = MakeExcelComHost();
};

// "ファイル選択をしてEXCEL起動" without Excel says so at once, before the user
// looks for a file: the error report, and no open dialog.
TEST(WinWindow, ChoosingAWorkbookWithoutExcelSaysSoBeforeTheDialog) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open([] { return MakeExcelComHost(); }); // none under Wine
    SendMessageW(form.RadioButton2, BM_CLICK, 0, 0);
    const SeenBox box = PressAndReadBox(form.ButtonExe, L"mirt－ソリッド面積集計→EXCEL");
    EXPECT_EQ(Utf8(box.text), Utf8(L"エクセルが見つかりません。Microsoft Excel "
                                   L"がインストールされているか確かめてください。"));
    EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(ReadWindowText(form.LabelFName), L"ファイル名：");
    EXPECT_FALSE(IsWindowEnabled(form.Button4));
}

// "ファイル選択をしてEXCEL起動": the open dialog, owned by the window, offers
// the workbooks' filter without the read-only box; cancelled, nothing
// connects.
TEST(WinWindow, ChoosingAWorkbookShowsTheOpenDialog) {
    FormFolder folder(Fixture());
    WinForm1& form =
        folder.Open([] { return std::unique_ptr<SpreadsheetHost>(new InstalledExcel); });
    SendMessageW(form.RadioButton2, BM_CLICK, 0, 0);
    struct Seen {
        HWND owner;
        HWND dialog = nullptr;
        std::wstring filter;
        bool readOnlyShown = true;
    } seen{form.Handle, nullptr, {}, true};
    std::thread watcher([&] {
        for (int i = 0; i < 2000 && !seen.dialog; ++i) {
            EnumWindows(
                [](HWND hwnd, LPARAM data) -> BOOL {
                    auto* s = reinterpret_cast<Seen*>(data);
                    wchar_t cls[16] = {};
                    GetClassNameW(hwnd, cls, 16);
                    if (GetWindow(hwnd, GW_OWNER) == s->owner && lstrcmpW(cls, L"#32770") == 0 &&
                        IsWindowVisible(hwnd)) {
                        s->filter = ReadWindowText(GetDlgItem(hwnd, 0x470)); // file types
                        const HWND readOnly = GetDlgItem(hwnd, 0x410);
                        s->readOnlyShown = readOnly && IsWindowVisible(readOnly);
                        s->dialog = hwnd;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&seen));
            if (seen.dialog)
                PostMessageW(seen.dialog, WM_COMMAND, IDCANCEL, 0);
            Sleep(10);
        }
    });
    SendMessageW(form.ButtonExe, BM_CLICK, 0, 0);
    watcher.join();
    ASSERT_NE(seen.dialog, nullptr);
    EXPECT_EQ(Utf8(seen.filter), Utf8(L"エクセルブック (*.xls;*.xlsx)"));
    EXPECT_FALSE(seen.readOnlyShown);
    EXPECT_FALSE(IsWindowEnabled(form.Button4));
    EXPECT_TRUE(IsWindowEnabled(form.ButtonExe));
}

// "ブック(.xlsx)に保存": the save dialog, owned by the window, offers the
// workbook filter; the name typed there (in a folder with a Japanese name)
// gets the workbook, and the status line says so.
TEST(WinWindow, SavingTheBookWritesTheFileTheDialogNames) {
    FormFolder folder(Fixture());
    WinForm1& form = folder.Open();
    const std::wstring sub = folder.Dir() + L"\\表";
    ASSERT_TRUE(CreateDirectoryW(sub.c_str(), nullptr));
    const std::wstring file = sub + L"\\集計.xlsx";
    struct Seen {
        HWND owner;
        std::wstring file;
        HWND dialog = nullptr;
        std::wstring filter;
    } seen{form.Handle, file, nullptr, {}};
    std::thread watcher([&] {
        for (int i = 0; i < 2000 && !seen.dialog; ++i) {
            EnumWindows(
                [](HWND hwnd, LPARAM data) -> BOOL {
                    auto* s = reinterpret_cast<Seen*>(data);
                    wchar_t cls[16] = {};
                    GetClassNameW(hwnd, cls, 16);
                    if (GetWindow(hwnd, GW_OWNER) == s->owner && lstrcmpW(cls, L"#32770") == 0 &&
                        IsWindowVisible(hwnd)) {
                        s->filter = ReadWindowText(GetDlgItem(hwnd, 0x470)); // file types
                        s->dialog = hwnd;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&seen));
            if (seen.dialog) {
                SetDlgItemTextW(seen.dialog, 0x47C, seen.file.c_str()); // the file name
                PostMessageW(seen.dialog, WM_COMMAND, IDOK, 0);
            }
            Sleep(10);
        }
    });
    SendMessageW(form.ButtonBook, BM_CLICK, 0, 0);
    watcher.join();
    ASSERT_NE(seen.dialog, nullptr);
    EXPECT_EQ(Utf8(seen.filter), Utf8(L"エクセルブック (*.xlsx)"));
    EXPECT_EQ(ReadFileBytes(file).substr(0, 2), "PK");
    EXPECT_EQ(Utf8(ReadWindowText(form.LabelM)), Utf8(L"ブックに保存しました：" + file));
}

// The program's icon is in solid-area.exe beside the report.
TEST(WinWindow, ProgramHasItsIcon) {
    std::wstring exe = gReportExe.substr(0, gReportExe.find_last_of(L"\\") + 1) + L"solid-area.exe";
    const HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << Utf8(exe);
    EXPECT_NE(FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */),
              nullptr);
    FreeLibrary(module);
}

} // namespace
} // namespace sa::wintest
