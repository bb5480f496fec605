/*
 * Drives and inspects Calc documents over UNO for the tests. A document is created, loaded or
 * found among the desktop's components, and is then passed around as a reference that the other
 * functions query for the interface each step needs. Rows and columns are 1-based for callers and
 * become 0-based just before a UNO call, while sheet indexes are 0-based on both sides. A
 * UNO_QUERY_THROW raises a RuntimeException when the interface is absent; plain UNO_QUERY is used
 * where absence is an ordinary answer.
 */
#include "calc_probe.h"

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
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <osl/file.hxx>

namespace sa::test {

namespace {

namespace css = ::com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// An index outside the document makes getByIndex throw IndexOutOfBoundsException, so a wrong sheet
// number does not come back as an empty reference.
Reference<css::sheet::XSpreadsheet> Sheet(const DocRef& doc, int index) {
    const Reference<css::container::XIndexAccess> sheets(doc->getSheets(), UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheet> sheet;
    sheets->getByIndex(index) >>= sheet;
    return sheet;
}

// The path is read as UTF-8 and becomes the file URL that loadComponentFromURL and storeToURL
// expect.
OUString FileUrl(const std::string& path) {
    OUString url;
    osl::FileBase::getFileURLFromSystemPath(OUString::fromUtf8(path.c_str()), url);
    return url;
}

// The reference is empty while the model has no current controller, so callers that go on to use
// it need a document that already has a view.
Reference<css::frame::XController> Controller(const DocRef& doc) {
    const Reference<css::frame::XModel> model(doc, UNO_QUERY_THROW);
    return model->getCurrentController();
}

} // namespace

// Works in two passes: the first makes one entry for each requested cell from the bulk data, the
// second adds format and alignment to those entries.
std::map<std::pair<int, int>, ProbedCell> ReadCells(const DocRef& doc, int sheetIndex, int r1,
                                                    int c1, int r2, int c2) {
    std::map<std::pair<int, int>, ProbedCell> out;
    const auto sheet = Sheet(doc, sheetIndex);
    // Column comes before row here, and both ends are included: rows 2 to 4 of columns 1 to 3
    // become (0, 1, 2, 3).
    const auto range = sheet->getCellRangeByPosition(c1 - 1, r1 - 1, c2 - 1, r2 - 1);
    // One call for every value: a text comes back as a string, a number as a
    // double, an empty cell as an empty string.
    const Sequence<Sequence<Any>> data =
        Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->getDataArray();
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            // The array starts at the range's own corner, so with r1 = 5 row 7 is data[2].
            const Any& value = data[r - r1][c - c1];
            ProbedCell p;
            OUString text;
            // The type held in the Any decides: extracting a string from a number fails and leads
            // to the other branch.
            if (value >>= text) {
                p.text = FromOUString(text);
                p.isText = !text.isEmpty();
                p.isEmpty = text.isEmpty();
            } else {
                double number = 0;
                p.isEmpty = !value.hasValue();
                if (value >>= number) {
                    // This is the plain value, not what the cell displays: 1.5 shown as 1.50 comes
                    // back as "1.5".
                    p.text = FromOUString(OUString::number(number));
                }
            }
            out[{r, c}] = p;
        }
    }
    // Formats and alignment by runs of equal attributes.
    const Reference<css::util::XNumberFormats> formats =
        Reference<css::util::XNumberFormatsSupplier>(doc, UNO_QUERY_THROW)->getNumberFormats();
    // Cells with equal attributes come grouped, so the number of property calls follows the number
    // of distinct formats and not the number of cells.
    const Reference<css::sheet::XUniqueCellFormatRangesSupplier> unique(range, UNO_QUERY_THROW);
    const Reference<css::container::XIndexAccess> runs = unique->getUniqueCellFormatRanges();
    for (sal_Int32 i = 0; i < runs->getCount(); ++i) {
        Reference<css::sheet::XSheetCellRangeContainer> ranges;
        runs->getByIndex(i) >>= ranges;
        const Reference<css::beans::XPropertySet> props(ranges, UNO_QUERY_THROW);
        sal_Int32 key = 0;
        props->getPropertyValue("NumberFormat") >>= key;
        OUString formatString;
        // The cell property is just a numeric key; the string it stands for has to be looked up in
        // the document's own format table.
        formats->getByKey(key)->getPropertyValue("FormatString") >>= formatString;
        css::table::CellHoriJustify justify = css::table::CellHoriJustify_STANDARD;
        props->getPropertyValue("HoriJustify") >>= justify;
        for (const auto& a : ranges->getRangeAddresses()) {
            // Addresses are 0-based with inclusive ends, the map keys 1-based: StartRow 1 and
            // EndRow 3 visit keys 2, 3 and 4.
            for (int r = a.StartRow + 1; r <= a.EndRow + 1; ++r) {
                for (int c = a.StartColumn + 1; c <= a.EndColumn + 1; ++c) {
                    // Looked up with find, because operator[] would add an entry for a cell that
                    // was not requested.
                    auto it = out.find({r, c});
                    if (it != out.end()) {
                        it->second.format = FromOUString(formatString);
                        it->second.rightAligned = justify == css::table::CellHoriJustify_RIGHT;
                    }
                }
            }
        }
    }
    return out;
}

std::vector<DocRef> SpreadsheetDocuments(const OfficeBridge& bridge) {
    std::vector<DocRef> docs;
    const auto all = bridge.desktop->getComponents()->createEnumeration();
    while (all->hasMoreElements()) {
        // Components of other kinds, such as text documents, fail this query and are skipped.
        DocRef doc(all->nextElement(), UNO_QUERY);
        if (doc.is()) {
            docs.push_back(doc);
        }
    }
    return docs;
}

// A document still being loaded can lack its controller, frame or window, so each link is tested
// before the next is asked for. One complete document is enough. A RuntimeException ends the scan
// with false, and the caller can ask again.
bool CalcDocumentFramed(const OfficeBridge& bridge) {
    try {
        for (const DocRef& doc : SpreadsheetDocuments(bridge)) {
            const Reference<css::frame::XModel> model(doc, UNO_QUERY);
            const auto controller =
                model.is() ? model->getCurrentController() : Reference<css::frame::XController>();
            const auto frame =
                controller.is() ? controller->getFrame() : Reference<css::frame::XFrame>();
            if (frame.is() && frame->getContainerWindow().is()) {
                return true;
            }
        }
    } catch (const css::uno::RuntimeException&) {
        // A document that goes away while it is looked at.
    }
    return false;
}

DocRef NewDocument(const OfficeBridge& bridge) {
    const Reference<css::frame::XComponentLoader> loader(bridge.desktop, UNO_QUERY_THROW);
    // The factory URL gives an empty spreadsheet and "_blank" a new frame for it.
    return DocRef(loader->loadComponentFromURL("private:factory/scalc", "_blank", 0, {}),
                  UNO_QUERY_THROW);
}

DocRef LoadDocument(const OfficeBridge& bridge, const std::string& path) {
    const Reference<css::frame::XComponentLoader> loader(bridge.desktop, UNO_QUERY_THROW);
    // A load that yields no component turns into an exception at the throwing query.
    return DocRef(loader->loadComponentFromURL(FileUrl(path), "_blank", 0, {}), UNO_QUERY_THROW);
}

void SaveAsXlsx(const DocRef& doc, const std::string& path) {
    Sequence<css::beans::PropertyValue> args(1);
    args.getArray()[0].Name = "FilterName";
    args.getArray()[0].Value <<= OUString("Calc MS Excel 2007 XML");
    // storeToURL writes a copy: unlike storeAsURL, it leaves the document's own URL as it was. The
    // filter name, not the file extension, selects the format.
    Reference<css::frame::XStorable>(doc, UNO_QUERY_THROW)->storeToURL(FileUrl(path), args);
}

void CloseDocument(const DocRef& doc) {
    // Passing true hands over ownership: if a listener vetoes the close, that listener has to
    // close the document later.
    Reference<css::util::XCloseable>(doc, UNO_QUERY_THROW)->close(true);
}

void AddSheet(const DocRef& doc, const std::u16string& name) {
    const auto sheets = doc->getSheets();
    // The current count is the position after the last sheet, so the new one is appended: with
    // three sheets it gets index 3.
    sheets->insertNewByName(
        ToOUString(name),
        static_cast<sal_Int16>(
            Reference<css::container::XIndexAccess>(sheets, UNO_QUERY_THROW)->getCount()));
}

// Written through the text interface, "12" is stored as a text and not turned into a number.
void SetCellText(const DocRef& doc, int sheet, int row, int column, const std::u16string& text) {
    Reference<css::text::XTextRange>(Sheet(doc, sheet)->getCellByPosition(column - 1, row - 1),
                                     UNO_QUERY_THROW)
        ->setString(ToOUString(text));
}

void Select(const DocRef& doc, int sheet, const std::vector<std::u16string>& ranges) {
    const auto controller = Controller(doc);
    const auto s = Sheet(doc, sheet);
    Reference<css::sheet::XSpreadsheetView>(controller, UNO_QUERY_THROW)->setActiveSheet(s);
    const Reference<css::view::XSelectionSupplier> selector(controller, UNO_QUERY_THROW);
    // One range is selected directly; other counts go through a range collection, which stays
    // empty for an empty list.
    if (ranges.size() == 1) {
        selector->select(Any(s->getCellRangeByName(ToOUString(ranges[0]))));
        return;
    }
    const Reference<css::lang::XMultiServiceFactory> factory(doc, UNO_QUERY_THROW);
    const Reference<css::sheet::XSheetCellRangeContainer> container(
        factory->createInstance("com.sun.star.sheet.SheetCellRanges"), UNO_QUERY_THROW);
    for (const auto& r : ranges) {
        const Reference<css::sheet::XCellRangeAddressable> a(s->getCellRangeByName(ToOUString(r)),
                                                             UNO_QUERY_THROW);
        // With false the collection does not merge ranges, so adjacent ones remain separate parts
        // of the selection.
        container->addRangeAddress(a->getRangeAddress(), false);
    }
    selector->select(Any(container));
}

int ActiveSheetIndex(const DocRef& doc) {
    const auto view = Reference<css::sheet::XSpreadsheetView>(Controller(doc), UNO_QUERY_THROW);
    const Reference<css::sheet::XCellRangeAddressable> a(view->getActiveSheet(), UNO_QUERY_THROW);
    // A sheet is itself a cell range, and its address carries the 0-based sheet number.
    return a->getRangeAddress().Sheet;
}

void Activate(const DocRef& doc) {
    const auto frame = Controller(doc)->getFrame();
    frame->activate();
    // Not each container window has to be a top-level window, so raising it is skipped when the
    // query finds none.
    const Reference<css::awt::XTopWindow> top(frame->getContainerWindow(), UNO_QUERY);
    if (top.is()) {
        top->toFront();
    }
}

// The URL is empty for a document that has not been stored yet.
std::u16string DocumentUrl(const DocRef& doc) {
    return FromOUString(Reference<css::frame::XModel>(doc, UNO_QUERY_THROW)->getURL());
}

} // namespace sa::test
