/*
 * Lays a table out in paper millimetres from its top-left corner and converts each point only when
 * a line or text is written. A first pass finds the column count and widths, from which the column
 * edges follow; grid lines and cell texts both use those edges. A row may be shorter than the
 * longest one: its missing cells stay blank inside a full grid.
 */
#include "table_layout.h"

#include <algorithm>

namespace sa {

Drawing LayOutTable(const TableTexts& table, const TextSize& size, double left, double top,
                    double factor) {
    Drawing drawing;
    if (table.rows.empty())
        return drawing;
    std::size_t columns = 0;
    for (const auto& row : table.rows)
        columns = std::max(columns, row.size());
    if (columns == 0)
        return drawing;

    const double margin = size.height / 2;
    const double rowHeight = size.height + 2 * margin;
    std::vector<double> widths(columns, 0); // widest text of each column
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], TextExtent(row[c], size));

    // Edges on paper, from the top-left corner: x to the right, y down.
    std::vector<double> xs{0};
    // Makes one edge more than there are columns, so xs[c + 1] below exists for the last column
    // too.
    for (const double w : widths)
        xs.push_back(xs.back() + w + 2 * margin);
    const double width = xs.back();
    const double height = rowHeight * static_cast<double>(table.rows.size());
    const auto X = [&](double paper) { return left + paper * factor; };
    const auto Y = [&](double paper) { return top - paper * factor; };

    for (std::size_t r = 0; r <= table.rows.size(); ++r) {
        const double y = Y(rowHeight * static_cast<double>(r));
        drawing.lines.push_back({X(0), y, X(width), y});
    }
    for (const double x : xs)
        drawing.lines.push_back({X(x), Y(0), X(x), Y(height)});

    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Paper y of the text's bottom: height 3 gives margin 1.5 and row height 6, so the first
        // row's text stands at 4.5.
        const double base = rowHeight * static_cast<double>(r + 1) - margin;
        const auto& row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (row[c].empty())
                continue;
            const double extent = TextExtent(row[c], size);
            const double x = c < table.textColumns ? xs[c] + margin : xs[c + 1] - margin - extent;
            drawing.texts.push_back({X(x), Y(base), extent * factor, 0, row[c]});
        }
    }
    return drawing;
}

} // namespace sa
