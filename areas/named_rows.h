#pragma once
// The result tables as they are shown to a person: each row of a layer group
// or layer carries the file's name (#gn) of it after its label ("0-0 室",
// "[1] 2階平面図"), so that a floor is found by its name rather than by its
// number. The run's own tables keep the bare labels, which the export and the
// report write as they are.

#include <vector>

#include "result_grid.h"
#include "text_number.h"

namespace sa {

// The label with the name after one blank; the label alone for no name.
Text NamedLabel(const Text& label, const Text& name);

// A copy of the grid whose labels name their rows: by layer (layers true,
// names indexed group * 16 + layer) or by layer group (names indexed by
// group), as RowKeyName finds them. Rows of no single one keep their labels.
ResultGrid WithRowNames(const ResultGrid& grid, bool layers, const std::vector<Text>& names);

} // namespace sa
