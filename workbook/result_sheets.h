#pragma once
// What each sheet of the workbook holds, built from a run's result: a sheet
// per result page, in the pages' order, named as the page's tab. On top the
// title block (the selection file, the date, the choices), then the page's
// table: its heading row, every row that holds a value other than zero, and
// the total row. Pages 2 and 3 get the layer's or layer group's name from the
// file after the label column; the area sheet (page 5) is written row for
// row as the window shows it. Values are numbers, shown with the chosen
// decimals; labels, names and formulas are texts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "area_run.h"
#include "result_page.h"
#include "text_number.h"

namespace sa {

struct SheetCell {
    Text text;                    // as the window shows it
    std::optional<double> number; // a value; nothing for a label or heading
};

struct ResultSheet {
    Text name;                                 // valid for a workbook
    std::vector<std::vector<Text>> titleBlock; // rows of texts above the table
    std::vector<std::vector<SheetCell>> table; // row 0 the headings
    std::int32_t labelColumns = 1;             // frozen with the heading row
    std::int32_t decimals = 3;                 // of every value
};

// What the sheets say beside the result.
struct WorkbookSource {
    Text selectionFile;
    Text date; // as it should read ("2026/05/20")
    AreaChoices choices;
    const std::vector<std::u16string>* layerNames = nullptr; // the store's LayName (256)
    const std::vector<std::u16string>* groupNames = nullptr; // the store's LGrpName (16)
    // The area sheet as the window shows it (AreaSheetGrid); none: its
    // sheet holds the caption row alone.
    const ResultGrid* areaSheet = nullptr;
};

// A sheet per page of kResultPages, in order, named as its caption (without
// the accelerator's "&").
std::vector<ResultSheet> ResultSheets(const AreaRunResult& result, const WorkbookSource& source);

// Today's date in this machine's time zone, "YYYY/MM/DD".
Text TodayText();

} // namespace sa
