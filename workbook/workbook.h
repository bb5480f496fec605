#pragma once
// The results as a workbook file (.xlsx), written without any office: a sheet
// per result page, each with a title block (the selection file, the date,
// the choices) above the page's table, values as numbers shown with the
// chosen decimals, labels as texts.
//
//   result_sheets.h  what each sheet holds, built from a run's result
//   sheet_name.h     names a sheet can hold
//   xlsx_file.h      writing the sheets into a file, through a temporary file

#include "result_sheets.h"
#include "sheet_name.h"
#include "xlsx_file.h"
