/*
 * Writes finished sheets into a workbook file through libxlsxwriter. SaveWorkbook has
 * WriteFileThrough supply a temporary name, WriteXlsx creates the workbook under it, and
 * WriteSheet fills one worksheet per sheet. Write errors do not stop the work: they collect in one
 * Errors object, and the first one decides the outcome after the workbook is closed.
 */
#include "xlsx_file.h"

#include <algorithm>
#include <memory>
#include <xlsxwriter.h>

#include "codepage.h"
#include "files.h"

namespace sa {

namespace {

// The number format that shows exactly the chosen decimals ("0.000").
std::string NumberFormat(std::int32_t decimals) {
    // 3 gives "0.000"; 0 or less gives "0", without a decimal point.
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

struct Formats {
    lxw_format* value = nullptr;
    lxw_format* bold = nullptr;
};

// Keeps the first error of a series of writes.
class Errors {
public:
    // Later errors are dropped, since they are often only consequences of the first.
    void Check(lxw_error e) {
        if (first_ == LXW_NO_ERROR)
            first_ = e;
    }
    lxw_error First() const { return first_; }

private:
    lxw_error first_ = LXW_NO_ERROR;
};

void WriteText(lxw_worksheet* ws, std::int32_t row, std::int32_t col, const Text& text,
               lxw_format* format, Errors& errors) {
    if (text.empty())
        return;
    errors.Check(worksheet_write_string(ws, static_cast<lxw_row_t>(row),
                                        static_cast<lxw_col_t>(col), EncodeUtf8(text).c_str(),
                                        format));
}

void WriteSheet(lxw_workbook* wb, const ResultSheet& sheet, Errors& errors) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, EncodeUtf8(sheet.name).c_str());
    // The sheet is skipped but the error is kept, so the save as a whole still fails.
    if (ws == nullptr) {
        errors.Check(LXW_ERROR_SHEETNAME_ALREADY_USED); // a name the library refused
        return;
    }
    // Made anew for each sheet, as the decimals may differ. The workbook owns its formats and
    // frees them on closing.
    lxw_format* value = workbook_add_format(wb);
    format_set_num_format(value, NumberFormat(sheet.decimals).c_str());
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);

    std::vector<double> widths;
    // Grows the list when a column is first met and never narrows a column, so each ends up as
    // wide as its widest measured text.
    auto widen = [&widths](std::size_t col, double width) {
        if (widths.size() <= col)
            widths.resize(col + 1, 0);
        widths[col] = std::max(widths[col], width);
    };
    std::int32_t row = 0;
    for (const std::vector<Text>& line : sheet.titleBlock) {
        for (std::size_t c = 0; c < line.size(); ++c)
            WriteText(ws, row, static_cast<std::int32_t>(c), line[c], row == 0 ? bold : nullptr,
                      errors);
        // Only the captions set a width: the texts beside them may run on
        // into the empty cells to their right.
        if (line.size() > 1)
            widen(0, ColumnWidthFor(line[0]));
        ++row;
    }
    ++row; // one empty row between the title block and the table
    // With a title block of 8 rows (0 to 7), row 8 stays empty and the headings land in row 9.
    const std::int32_t headingRow = row;
    for (const std::vector<SheetCell>& line : sheet.table) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            const SheetCell& cell = line[c];
            const auto col = static_cast<std::int32_t>(c);
            if (cell.number) {
                errors.Check(worksheet_write_number(ws, static_cast<lxw_row_t>(row),
                                                    static_cast<lxw_col_t>(col), *cell.number,
                                                    value));
            } else {
                WriteText(ws, row, col, cell.text, row == headingRow ? bold : nullptr, errors);
            }
            // Numbers are measured by their text too, so the width suits what the window shows.
            widen(c, ColumnWidthFor(cell.text));
        }
        ++row;
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        errors.Check(worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                          widths[c], nullptr));
    // The call takes the first row and column that scroll, hence the + 1: headings in row 9 give
    // 10, and the title block stays in view with them.
    worksheet_freeze_panes(ws, static_cast<lxw_row_t>(headingRow + 1),
                           static_cast<lxw_col_t>(sheet.labelColumns));
}

// why must not be null, as it is written on every failure; on success it is left alone.
bool WriteXlsx(const std::string& file, const std::vector<ResultSheet>& sheets, std::string* why) {
    lxw_workbook* wb = workbook_new(file.c_str());
    if (wb == nullptr) {
        *why = lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE);
        return false;
    }
    Errors errors;
    for (const ResultSheet& sheet : sheets)
        WriteSheet(wb, sheet, errors);
    // Closing writes the file and frees the workbook, whatever went wrong.
    const lxw_error closed = workbook_close(wb);
    // Checked last, so an earlier write error is reported in preference to one from closing.
    errors.Check(closed);
    if (errors.First() != LXW_NO_ERROR) {
        *why = lxw_strerror(errors.First());
        return false;
    }
    return true;
}

} // namespace

double ColumnWidthFor(const Text& text) {
    double width = 0;
    for (char16_t c : text) {
        if (c >= 0xDC00 && c < 0xE000)
            continue; // the second half of a pair
        // Half-width katakana (U+FF61 to U+FF9F) lie above the limit but count one. A surrogate
        // pair counts two through its first half. "AB名前" gives 1 + 1 + 2 + 2 = 6, and 8 with the
        // margin below.
        width += (c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F)) ? 2 : 1;
    }
    // Two units of margin, and at least 6 in all, which is also what an empty text gets.
    return std::max(width + 2, 6.0);
}

bool SaveWorkbook(const Text& file, const std::vector<ResultSheet>& sheets, std::string* why) {
    return WriteFileThrough(
        file,
        [&sheets](const Text& temp, std::string* fillWhy) {
            return WriteXlsx(EncodeUtf8(temp), sheets, fillWhy);
        },
        why);
}

} // namespace sa
