#pragma once
// The drawing program's logic: the totals drawn into the drawing.

#include "draw_options.h"     // the command line
#include "draw_run.h"         // one run: read, draw, write; the refusals
#include "drawing.h"          // lines and texts in the file's units
#include "drawing_commands.h" // the drawing as command lines through the writer
#include "page_table.h"       // the texts of a result page
#include "sheet_drawing.h"    // the area sheet: its table, 記号 and dimension lines
#include "sheet_scale.h"      // paper and real size, layer-group scales
#include "solid_centre.h"     // where a solid's label goes
#include "solid_inside.h"     // whether a point lies on a solid
#include "solid_labels.h"     // a label per counted solid, off the texts there
#include "table_layout.h"     // the table on the sheet
#include "text_places.h"      // where the selection's texts lie on the sheet
#include "text_size.h"        // the text kind and the length of a text
