/*
 * Carries out the spreadsheet operations in LibreOffice Calc by UNO calls over a shared
 * OfficeBridge. The application object loads or finds documents and hands out workbooks, which in
 * turn hand out worksheets; they all hold the bridge themselves, so none depends on the object
 * that created it staying alive. The application also remembers the document it last used, for the
 * times when the office reports no current window. Cell positions count from 1 in the interface
 * and from 0 in UNO, and are converted at each call. Guarded turns UNO exceptions into
 * SpreadsheetError.
 */
#include "uno_workbook.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <osl/file.hxx>

namespace sa {

namespace {

namespace css = ::com::sun::star;
using css::sheet::XSpreadsheetDocument;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// Guarded catches only UNO exceptions, so a text given here reaches the caller instead of the
// general one of the enclosing step.
[[noreturn]] void Fail(const std::string& text, const std::string& detail = {}) {
    throw SpreadsheetError(text, detail);
}

// Goes from the document through its model and controller to the frame. The result is empty when a
// link is absent, for instance for an empty doc or a document without a controller, so callers
// must test it.
Reference<css::frame::XFrame> FrameOf(const Reference<XSpreadsheetDocument>& doc) {
    const Reference<css::frame::XModel> model(doc, UNO_QUERY);
    if (!model.is()) {
        return {};
    }
    const Reference<css::frame::XController> controller = model->getCurrentController();
    return controller.is() ? controller->getFrame() : Reference<css::frame::XFrame>();
}

// A sheet together with its document: Activate needs doc_ to reach the view, and TextFormatKey
// needs it to reach the number formats.
class UnoWorksheet final : public Worksheet {
public:
    UnoWorksheet(std::shared_ptr<OfficeBridge> bridge, Reference<XSpreadsheetDocument> doc,
                 Reference<css::sheet::XSpreadsheet> sheet)
        : bridge_(std::move(bridge)), doc_(std::move(doc)), sheet_(std::move(sheet)) {}

    // Takes cell names, not numbers: "B2" and "D10" are joined to the range "B2:D10".
    void SetRangeTextFormat(const std::u16string& first, const std::u16string& last) override {
        Guarded("セルの表示形式を文字列にできませんでした。", [&] {
            const Reference<css::table::XCellRange> range =
                sheet_->getCellRangeByName(ToOUString(first + u":" + last));
            const Reference<css::beans::XPropertySet> props(range, UNO_QUERY_THROW);
            props->setPropertyValue("NumberFormat", Any(TextFormatKey()));
        });
    }

    void SetCellRightAligned(std::int32_t row, std::int32_t column) override {
        Guarded("セルを右揃えにできませんでした。", [&] {
            // UNO takes the column first and counts from 0: row 3, column 2 becomes (1, 2).
            const Reference<css::beans::XPropertySet> props(
                sheet_->getCellByPosition(column - 1, row - 1), UNO_QUERY_THROW);
            props->setPropertyValue("HoriJustify", Any(css::table::CellHoriJustify_RIGHT));
        });
    }

    void SetCellText(std::int32_t row, std::int32_t column, const std::u16string& text) override {
        Guarded("セルに書き込めませんでした。", [&] {
            const Reference<css::text::XTextRange> cell(
                sheet_->getCellByPosition(column - 1, row - 1), UNO_QUERY_THROW);
            // setString stores the characters as text without interpreting them, so "=A1" does not
            // become a formula nor "007" the number 7.
            cell->setString(ToOUString(text));
        });
    }

    void Activate() override {
        Guarded("ワークシートを選べませんでした。", [&] {
            const Reference<css::frame::XModel> model(doc_, UNO_QUERY_THROW);
            const Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(),
                                                               UNO_QUERY);
            // A document without a controller, or with one that is no spreadsheet view, is left as
            // it is without an error.
            if (view.is()) {
                view->setActiveSheet(sheet_);
            }
        });
    }

    void SetRangeRightAligned(CellPos first, CellPos last) override {
        Guarded("セルを右揃えにできませんでした。", [&] {
            // The order is left, top, right, bottom, with both ends included: first {2, 3} and
            // last {5, 3}, as row and column, become (2, 1, 2, 4). first has to be the top left
            // corner.
            const Reference<css::beans::XPropertySet> props(
                sheet_->getCellRangeByPosition(first.column - 1, first.row - 1, last.column - 1,
                                               last.row - 1),
                UNO_QUERY_THROW);
            props->setPropertyValue("HoriJustify", Any(css::table::CellHoriJustify_RIGHT));
        });
    }

    // One setDataArray per block: strings go in as text input, so "0.500"
    // stays a text whatever the cell's format; empty strings leave the cells
    // empty, as writing "" cell by cell would.
    void SetBlockTexts(CellPos topLeft, std::int32_t rows, std::int32_t columns,
                       const std::vector<std::u16string>& texts) override {
        // Tested before the sizes are compared, because a negative count would turn into a huge
        // number in the cast to size_t.
        if (rows <= 0 || columns <= 0) {
            return;
        }
        // The loops below index texts without a bounds check, so the count must match exactly.
        // Multiplying as size_t keeps a large block from overflowing 32 bits.
        if (texts.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {
            throw SpreadsheetError("書き込むセルの数が合いません。",
                                   "block of " + std::to_string(texts.size()) +
                                       " texts does not match its size");
        }
        Guarded("セルに書き込めませんでした。", [&] {
            Sequence<Sequence<Any>> data(rows);
            Sequence<Any>* dataRows = data.getArray();
            for (std::int32_t r = 0; r < rows; ++r) {
                Sequence<Any> row(columns);
                Any* cells = row.getArray();
                for (std::int32_t c = 0; c < columns; ++c) {
                    // texts runs row by row: with 3 columns, r = 1 and c = 2 read index 1 * 3 + 2
                    // = 5.
                    cells[c] <<= ToOUString(
                        texts[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                              static_cast<std::size_t>(c)]);
                }
                dataRows[r] = row;
            }
            // The end is inclusive and counts from 0, hence the 2 taken off: 3 rows from row 2
            // span the indexes 1 to 2 + 3 - 2 = 3. setDataArray demands a range of exactly the
            // array's size.
            const Reference<css::sheet::XCellRangeData> range(
                sheet_->getCellRangeByPosition(topLeft.column - 1, topLeft.row - 1,
                                               topLeft.column + columns - 2,
                                               topLeft.row + rows - 2),
                UNO_QUERY_THROW);
            range->setDataArray(data);
        });
    }

private:
    // Gives the key of the text format "@" in this document. Keys belong to a document's own
    // format table, so one must not be carried over to another document. The fixed locale makes
    // the lookup independent of the user's language, and the format is added only when queryKey
    // does not find it.
    sal_Int32 TextFormatKey() {
        if (textFormat_ < 0) {
            const Reference<css::util::XNumberFormatsSupplier> supplier(doc_, UNO_QUERY_THROW);
            const Reference<css::util::XNumberFormats> formats = supplier->getNumberFormats();
            const css::lang::Locale locale("en", "US", "");
            sal_Int32 key = formats->queryKey("@", locale, false);
            if (key < 0) {
                key = formats->addNew("@", locale);
            }
            textFormat_ = key;
        }
        return textFormat_;
    }

    std::shared_ptr<OfficeBridge> bridge_;
    Reference<XSpreadsheetDocument> doc_;
    Reference<css::sheet::XSpreadsheet> sheet_;
    // Negative until TextFormatKey has run once; after that the key is reused without asking the
    // office again.
    sal_Int32 textFormat_ = -1;
};

// A document open in the office. Only Close asks the office to close it; there is no destructor
// here that would.
class UnoWorkbook final : public Workbook {
public:
    UnoWorkbook(std::shared_ptr<OfficeBridge> bridge, Reference<XSpreadsheetDocument> doc)
        : bridge_(std::move(bridge)), doc_(std::move(doc)) {}

    std::unique_ptr<Worksheet> FirstWorksheet() override {
        return Guarded("ブックの最初のワークシートを取得できませんでした。", [&] {
            const Reference<css::container::XIndexAccess> sheets(doc_->getSheets(),
                                                                 UNO_QUERY_THROW);
            Reference<css::sheet::XSpreadsheet> sheet;
            // The order matters: getByIndex throws when there is no sheet at index 0, so the count
            // is tested first. An element of another type leaves sheet empty.
            if (sheets->getCount() < 1 || !(sheets->getByIndex(0) >>= sheet) || !sheet.is()) {
                Fail("ブックにワークシートがありません。");
            }
            return std::make_unique<UnoWorksheet>(bridge_, doc_, sheet);
        });
    }

    // Closing through the API never asks about unsaved changes, so a modified
    // document is left open rather than silently discarded.
    void Close() override {
        Guarded("ブックを閉じられませんでした。", [&] {
            const Reference<css::util::XModifiable> modifiable(doc_, UNO_QUERY);
            // The caller is not told that the document stayed open. A document that does not offer
            // XModifiable counts as unmodified.
            if (modifiable.is() && modifiable->isModified()) {
                return;
            }
            const Reference<css::util::XCloseable> closeable(doc_, UNO_QUERY_THROW);
            // true hands over the ownership: whoever vetoes the closing must then close the
            // document later. The veto itself arrives as an exception, which Guarded turns into a
            // SpreadsheetError.
            closeable->close(true);
        });
    }

    void Activate() override {
        Guarded("ブックを前面に出せませんでした。", [&] {
            const Reference<css::frame::XFrame> frame = FrameOf(doc_);
            if (!frame.is()) {
                return;
            }
            // activate makes the frame the active one within the office; toFront below raises its
            // window on the desktop.
            frame->activate();
            const Reference<css::awt::XTopWindow> top(frame->getContainerWindow(), UNO_QUERY);
            if (top.is()) {
                top->toFront();
            }
        });
    }

private:
    std::shared_ptr<OfficeBridge> bridge_;
    Reference<XSpreadsheetDocument> doc_;
};

// Adopt and ActiveWorkbook both store the document they hand out in lastDoc_. SetVisible looks
// there first and then at the office's current frame; Caption and SelectionModel do it the other
// way round.
class UnoApplication final : public Application {
public:
    explicit UnoApplication(std::shared_ptr<OfficeBridge> bridge) : bridge_(std::move(bridge)) {}

    std::unique_ptr<Workbook> AddWorkbook() override {
        return Guarded("新しいブックを作れませんでした。", [&] {
            // This URL makes the office create a new, empty spreadsheet instead of loading a file.
            return Adopt(Load("private:factory/scalc"), "private:factory/scalc");
        });
    }

    std::unique_ptr<Workbook> OpenWorkbook(const std::u16string& path) override {
        return Guarded("ブックを開けませんでした。", [&] {
            OUString url;
            if (osl::FileBase::getFileURLFromSystemPath(ToOUString(path), url) !=
                osl::FileBase::E_None) {
                Fail("ファイルの場所を読めませんでした。", Utf8(ToOUString(path)));
            }
            return Adopt(Load(url), Utf8(ToOUString(path)));
        });
    }

    void SetVisible(bool visible) override {
        Guarded("LibreOfficeのウィンドウを表示できませんでした。", [&] {
            // The last used document goes first, so that a workbook just created is the one shown
            // even if another has the focus. With no frame at all, nothing happens.
            Reference<css::frame::XFrame> frame = FrameOf(lastDoc_);
            if (!frame.is()) {
                frame = bridge_->desktop->getCurrentFrame();
            }
            if (frame.is() && frame->getContainerWindow().is()) {
                frame->getContainerWindow()->setVisible(visible);
            }
        });
    }

    std::u16string Caption() override {
        return Guarded("LibreOfficeのウィンドウの題名を読めませんでした。", [&] {
            Reference<css::frame::XFrame> frame = bridge_->desktop->getCurrentFrame();
            if (!frame.is()) {
                frame = FrameOf(lastDoc_);
            }
            OUString title;
            // Querying an empty frame gives empty props, so without a window the caption is "" and
            // not an error. OfficeHost::WorkbookWindow looks for the desktop window by this text.
            const Reference<css::beans::XPropertySet> props(frame, UNO_QUERY);
            if (props.is()) {
                props->getPropertyValue("Title") >>= title;
            }
            return FromOUString(title);
        });
    }

    std::unique_ptr<Workbook> ActiveWorkbook() override {
        return Guarded("開いているブックを取得できませんでした。", [&] {
            Reference<XSpreadsheetDocument> doc(bridge_->desktop->getCurrentComponent(), UNO_QUERY);
            if (!doc.is()) {
                // Without a focused window (headless, or another program in
                // front) the office has no current component: take its first
                // open spreadsheet.
                const Reference<css::container::XEnumeration> all =
                    bridge_->desktop->getComponents()->createEnumeration();
                // The office's components can be of other kinds, such as text documents; for those
                // the query leaves doc empty and the search goes on.
                while (!doc.is() && all->hasMoreElements()) {
                    doc.set(all->nextElement(), UNO_QUERY);
                }
            }
            if (!doc.is()) {
                Fail("LibreOfficeで開いているブックがありません。");
            }
            lastDoc_ = doc;
            return std::make_unique<UnoWorkbook>(bridge_, doc);
        });
    }

    // Makes a call to the office, so it costs a round trip; a UNO exception from it means false.
    bool Alive() override { return BridgeAlive(*bridge_); }

    CellPos SelectionFirstCell() override {
        return Guarded("LibreOfficeで選択しているセルを読めませんでした。", [&] {
            const Reference<css::frame::XModel> model = SelectionModel();
            const Reference<css::view::XSelectionSupplier> supplier(model->getCurrentController(),
                                                                    UNO_QUERY);
            Reference<css::uno::XInterface> selection;
            if (supplier.is()) {
                supplier->getSelection() >>= selection;
            }
            // A single cell or block answers to this interface: for C5:D8 the start is row 4,
            // column 2, returned as {5, 3}.
            if (const Reference<css::sheet::XCellRangeAddressable> range{selection, UNO_QUERY};
                range.is()) {
                const auto address = range->getRangeAddress();
                return CellPos{address.StartRow + 1, address.StartColumn + 1};
            }
            // Several separate blocks selected together come as a container instead; the first one
            // in the office's list counts. Anything else, such as a selected drawing, ends in the
            // request to select a cell.
            if (const Reference<css::sheet::XSheetCellRangeContainer> ranges{selection, UNO_QUERY};
                ranges.is()) {
                const auto addresses = ranges->getRangeAddresses();
                if (addresses.hasElements()) {
                    return CellPos{addresses[0].StartRow + 1, addresses[0].StartColumn + 1};
                }
            }
            Fail("LibreOfficeでセルを選択してから、もう一度お試しください。");
        });
    }

    // The active sheet of the window that holds the selection: the sheet
    // the user selected in, whichever document it belongs to.
    std::unique_ptr<Worksheet> SelectionSheet() override {
        return Guarded("LibreOfficeで選択しているワークシートを取得できませんでした。", [&] {
            const Reference<css::frame::XModel> model = SelectionModel();
            // Taken from the same model as the view, so that the sheet is paired with its own
            // document; TextFormatKey would otherwise look up its key in the wrong one.
            const Reference<XSpreadsheetDocument> doc(model, UNO_QUERY);
            const Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(),
                                                               UNO_QUERY);
            // SelectionModel accepts documents of other kinds, so a focused text document gets as
            // far as this test.
            if (!doc.is() || !view.is() || !view->getActiveSheet().is()) {
                Fail("LibreOfficeで選択しているのは表計算のワークシートではありません。");
            }
            return std::unique_ptr<Worksheet>(
                std::make_unique<UnoWorksheet>(bridge_, doc, view->getActiveSheet()));
        });
    }

private:
    // The document whose window has the focus; without one (headless, or
    // another program in front) the workbook this application used last.
    Reference<css::frame::XModel> SelectionModel() {
        Reference<css::frame::XModel> model(bridge_->desktop->getCurrentComponent(), UNO_QUERY);
        if (!model.is() || !model->getCurrentController().is()) {
            model.set(lastDoc_, UNO_QUERY);
        }
        // Tested again because set replaces model even when lastDoc_ is empty or its window is
        // gone. Callers can thus use the returned model without a null check.
        if (!model.is() || !model->getCurrentController().is()) {
            Fail("LibreOfficeでブックのウィンドウが開いていません。");
        }
        return model;
    }

    Reference<css::lang::XComponent> Load(const OUString& url) {
        const Reference<css::frame::XComponentLoader> loader(bridge_->desktop, UNO_QUERY_THROW);
        // "_blank" opens the document in a new frame, leaving those already open alone. The result
        // can be empty when loading fails, which Adopt checks.
        return loader->loadComponentFromURL(url, "_blank", 0,
                                            Sequence<css::beans::PropertyValue>());
    }

    // Turns a loaded component into a workbook, or fails with what, the path or URL, as the
    // detail.
    std::unique_ptr<Workbook> Adopt(const Reference<css::lang::XComponent>& component,
                                    const std::string& what) {
        const Reference<XSpreadsheetDocument> doc(component, UNO_QUERY);
        if (!doc.is()) {
            if (component.is()) {
                // The office also loads files that are not spreadsheets. Such a document is closed
                // again, since no object would be left here to close it.
                const Reference<css::util::XCloseable> closeable(component, UNO_QUERY);
                if (closeable.is()) {
                    closeable->close(true);
                }
                Fail("表計算のファイルではありません。", what);
            }
            Fail("ファイルを開けませんでした。", what);
        }
        // Set only once the document has proved to be a spreadsheet, so a failed opening keeps the
        // earlier one.
        lastDoc_ = doc;
        return std::make_unique<UnoWorkbook>(bridge_, doc);
    }

    std::shared_ptr<OfficeBridge> bridge_;
    // The workbook this application last created, opened or found active:
    // where the selection and the window are looked for when the office has
    // no current window of its own.
    Reference<XSpreadsheetDocument> lastDoc_;
};

} // namespace

// bridge must not be null, as the application's methods use it without a test; OfficeHost passes
// one only after LiveBridge or Require has provided it.
std::unique_ptr<Application> MakeUnoApplication(std::shared_ptr<OfficeBridge> bridge) {
    return std::make_unique<UnoApplication>(std::move(bridge));
}

} // namespace sa
