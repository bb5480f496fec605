/*
 * Carries out the spreadsheet operations as late-bound calls on Excel's Application, Workbook and
 * Worksheet objects. An application hands out workbooks and worksheets, a workbook its first
 * worksheet, and each wrapper gets its own share of the apartment, so it does not depend on the
 * one it came from. Nearly every call runs inside Guarded, which swaps the text of a COM failure
 * for one the user can act on and keeps the detail and result code.
 */
#include "excel_objects.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "com_variants.h"
#include "excel_com_host.h"
#include "text_number.h"

namespace sa {

namespace {

using com::AsDispatch;
using com::ComError;
using com::Dispatch;
using com::IsObject;
using com::TextArray;
using com::ToInt;
using com::ToText;
using com::Variant;

constexpr char kSelectionText[] = "エクセルで選択しているセルを読めませんでした。"
                                  "セルを選んでから、もう一度お試しください。";
constexpr char kBusyText[] =
    "エクセルが応答しません。セルの編集中であれば確定してから、もう一度お試しください。";

// Runs an automation step; a failure gets the step's plain Japanese text in
// front of its technical detail (a lost connection says so whatever the step).
template <class F> auto Guarded(const char* text, F&& step) -> decltype(step()) {
    try {
        return step();
    } catch (const ComError& e) {
        // S_OK marks an error that a step raised itself with its own message, such as
        // ActiveWorkbook finding no open workbook; replacing that text would hide the real reason.
        if (e.Result() == S_OK) {
            throw; // already says what went wrong
        }
        // A lost connection is tested first, then a call Excel rejected, as it does while a cell
        // is being edited; the step's own text is the last choice. Detail and result are carried
        // over, so a caller can still ask ConnectionLost.
        const char* shown = e.ConnectionLost()                  ? com::kLostConnectionText
                            : e.Result() == RPC_E_CALL_REJECTED ? kBusyText
                                                                : text;
        throw ComError(shown, e.Detail(), e.Result());
    }
}

// Range takes its corners as A1-style text, whereas Cells takes the row and column as numbers.
std::u16string Address(CellPos cell) {
    return ExcelColumnName(cell.column) + IntToText(cell.row);
}

class ComWorksheet final : public Worksheet {
public:
    ComWorksheet(com::ApartmentRef apartment, Dispatch sheet)
        : apartment_(std::move(apartment)), sheet_(std::move(sheet)) {}

    // Has to run before the texts go in: Excel decides how to read a text by the format its cell
    // has at that moment, so a later "@" would not bring back a text already turned into a number.
    void SetRangeTextFormat(const std::u16string& first, const std::u16string& last) override {
        Guarded("セルの表示形式を文字列にできませんでした。", [&] {
            sheet_.GetObject(u"Range", u"Range", first, last).Put(u"NumberFormatLocal", u"@");
        });
    }

    void SetCellRightAligned(std::int32_t row, std::int32_t column) override {
        Guarded("セルを右揃えにできませんでした。", [&] {
            sheet_.GetObject(u"Cells", u"Range", row, column)
                .Put(u"HorizontalAlignment", kExcelAlignRight);
        });
    }

    void SetCellText(std::int32_t row, std::int32_t column, const std::u16string& text) override {
        Guarded("セルに書き込めませんでした。",
                [&] { sheet_.GetObject(u"Cells", u"Range", row, column).Put(u"Value", text); });
    }

    void Activate() override {
        Guarded("ワークシートを選べませんでした。", [&] { sheet_.Call(u"Activate"); });
    }

    void SetRangeRightAligned(CellPos first, CellPos last) override {
        // Excel accepts the corners of a range in either order, so without this test an empty
        // block, say first row 2 and last row 1, would align both rows instead of none.
        if (first.row > last.row || first.column > last.column) {
            return;
        }
        Guarded("セルを右揃えにできませんでした。", [&] {
            sheet_.GetObject(u"Range", u"Range", Address(first), Address(last))
                .Put(u"HorizontalAlignment", kExcelAlignRight);
        });
    }

    // One array into one range: Excel takes each BSTR as typed text, so in
    // cells formatted "@" a text that looks like a number stays a text, and
    // "" leaves its cell empty, as writing it cell by cell would.
    void SetBlockTexts(CellPos topLeft, std::int32_t rows, std::int32_t columns,
                       const std::vector<std::u16string>& texts) override {
        // An empty block returns before the count check, so texts is not looked at then.
        if (rows <= 0 || columns <= 0) {
            return;
        }
        // Checked before Excel is touched and outside Guarded, so a wrong count reaches the caller
        // as it is. The factors are widened first to keep the product out of 32-bit arithmetic.
        if (texts.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {
            throw SpreadsheetError("書き込むセルの数が合いません。",
                                   "block of " + std::to_string(texts.size()) + " texts for " +
                                       std::to_string(rows) + " x " + std::to_string(columns));
        }
        Guarded("セルに書き込めませんでした。", [&] {
            Variant values = TextArray(rows, columns, texts);
            // Both corners are inclusive, hence the minus one: 3 rows and 4 columns from row 2,
            // column 2 end at row 4, column 5.
            const CellPos last{topLeft.row + rows - 1, topLeft.column + columns - 1};
            sheet_.GetObject(u"Range", u"Range", Address(topLeft), Address(last))
                .Put(u"Value", std::move(values));
        });
    }

private:
    // Declared before the dispatch so that it is destroyed after it: the COM reference is released
    // while the apartment is still held. ComWorkbook and ComApplication keep the same order.
    com::ApartmentRef apartment_;
    Dispatch sheet_;
};

class ComWorkbook final : public Workbook {
public:
    ComWorkbook(com::ApartmentRef apartment, Dispatch book)
        : apartment_(std::move(apartment)), book_(std::move(book)) {}

    std::unique_ptr<Worksheet> FirstWorksheet() override {
        return Guarded("ブックの最初のワークシートを取得できませんでした。", [&] {
            // Worksheets counts from 1 and leaves out chart sheets.
            return std::make_unique<ComWorksheet>(apartment_,
                                                  book_.GetObject(u"Worksheets", u"Worksheet", 1));
        });
    }

    // Close without arguments: Excel itself asks the user about unsaved
    // changes, so nothing is discarded silently.
    void Close() override {
        Guarded("ブックを閉じられませんでした。", [&] { book_.Call(u"Close"); });
    }

    void Activate() override {
        Guarded("ブックを前面に出せませんでした。", [&] { book_.Call(u"Activate"); });
    }

private:
    com::ApartmentRef apartment_;
    Dispatch book_;
};

class ComApplication final : public Application {
public:
    ComApplication(com::ApartmentRef apartment, Dispatch app)
        : apartment_(std::move(apartment)), app_(std::move(app)) {}

    std::unique_ptr<Workbook> AddWorkbook() override {
        return Guarded("新しいブックを作れませんでした。", [&] {
            return Book(app_.GetObject(u"Workbooks", u"Workbooks").CallObject(u"Add", u"Workbook"));
        });
    }

    std::unique_ptr<Workbook> OpenWorkbook(const std::u16string& path) override {
        return Guarded("ブックを開けませんでした。", [&] {
            return Book(
                app_.GetObject(u"Workbooks", u"Workbooks").CallObject(u"Open", u"Workbook", path));
        });
    }

    void SetVisible(bool visible) override {
        Guarded("エクセルのウィンドウを表示できませんでした。",
                [&] { app_.Put(u"Visible", Variant::Bool(visible)); });
    }

    std::u16string Caption() override {
        return Guarded("エクセルのウィンドウの題名を読めませんでした。",
                       [&] { return ToText(app_.Get(u"Caption"), "Application.Caption"); });
    }

    std::unique_ptr<Workbook> ActiveWorkbook() override {
        return Guarded("開いているブックを取得できませんでした。", [&] {
            Variant book = app_.Get(u"ActiveWorkbook");
            // With no workbook open Excel answers Nothing, which is not a failed call, so the step
            // has to raise the error itself.
            if (!IsObject(book)) {
                throw ComError("エクセルで開いているブックがありません。",
                               "Application.ActiveWorkbook: Nothing", S_OK);
            }
            return Book(Dispatch(AsDispatch(book), u"Workbook"));
        });
    }

    CellPos SelectionFirstCell() override {
        return Guarded(kSelectionText, [&] {
            Variant selection = app_.Get(u"Selection");
            if (!IsObject(selection)) {
                throw ComError("エクセルでセルが選択されていません。セルを選んでから、もう一度お試"
                               "しください。",
                               "Application.Selection: Nothing", S_OK);
            }
            // Cells(1) is the top-left cell of the selection's first area: with C5:D9 selected it
            // is C5, giving row 5 and column 3. A selection without Cells, such as a drawn shape,
            // fails here and gets kSelectionText.
            const Dispatch cell =
                Dispatch(AsDispatch(selection), u"Selection").GetObject(u"Cells", u"Range", 1);
            const std::int32_t row = ToInt(cell.Get(u"Row"), "Range.Row");
            const std::int32_t column = ToInt(cell.Get(u"Column"), "Range.Column");
            return CellPos{row, column};
        });
    }

    // Nothing selected gives nullptr here, while SelectionFirstCell throws for it, so a caller
    // must test the result. The lambda spells out its return type because its two returns would
    // not deduce to one type.
    std::unique_ptr<Worksheet> SelectionSheet() override {
        return Guarded("エクセルで選択しているシートを取得できませんでした。",
                       [&]() -> std::unique_ptr<Worksheet> {
                           Variant selection = app_.Get(u"Selection");
                           if (!IsObject(selection)) {
                               return nullptr;
                           }
                           return std::make_unique<ComWorksheet>(
                               apartment_, Dispatch(AsDispatch(selection), u"Selection")
                                               .GetObject(u"Worksheet", u"Worksheet"));
                       });
    }

    // Excel's main window (Application.Hwnd); nothing when it has none.
    std::optional<HWND> MainWindow() {
        const std::int32_t handle = Guarded("エクセルのウィンドウを見つけられませんでした。", [&] {
            return ToInt(app_.Get(u"Hwnd"), "Application.Hwnd");
        });
        // A window handle keeps its meaning in 32 bits, as Excel returns it.
        const HWND window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
        // A handle of 0 and one whose window has since gone both count as having no window; a
        // failed read of Hwnd still throws.
        return handle != 0 && IsWindow(window) ? std::optional<HWND>(window) : std::nullopt;
    }

    // A cheap read that any live Excel answers, whatever it is doing.
    bool Alive() override {
        // Not run through Guarded, since the answer is a bool and no message is shown. Only a lost
        // connection counts as dead; a busy Excel that rejects the call is still alive.
        try {
            app_.Get(u"Visible");
            return true;
        } catch (const ComError& e) {
            return !e.ConnectionLost();
        } catch (...) {
            return true;
        }
    }

private:
    std::unique_ptr<Workbook> Book(Dispatch book) {
        return std::make_unique<ComWorkbook>(apartment_, std::move(book));
    }

    com::ApartmentRef apartment_;
    Dispatch app_;
};

} // namespace

std::unique_ptr<Application> MakeExcelApplication(com::ApartmentRef apartment, com::Dispatch app) {
    return std::make_unique<ComApplication>(std::move(apartment), std::move(app));
}

std::optional<HWND> ExcelMainWindow(Application& application) {
    // MainWindow is not part of the Application interface, hence the cast. Casting a pointer gives
    // null for another implementation, where casting a reference would throw.
    auto* excel = dynamic_cast<ComApplication*>(&application);
    return excel != nullptr ? excel->MainWindow() : std::nullopt;
}

} // namespace sa
