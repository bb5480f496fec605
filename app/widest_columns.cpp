#include "widest_columns.h"

#include <algorithm>
#include <bitset>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "column_fit.h"
#include "widest_text.h"

namespace sa {

namespace {

// Rows per thread at least: below that a thread costs more than it saves.
constexpr std::int32_t kRowsPerThread = 8192;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Whether text has the shape shape (its digits made 0).
bool SameShape(const Text& text, const Text& shape) {
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != shape[i] && !(IsDigit(text[i]) && shape[i] == u'0'))
            return false;
    return true;
}

// One column's texts over some rows, by shape.
struct Shapes {
    std::unordered_map<Text, const Text*> first; // a shape's first text
    std::bitset<0x10000> beside;
    // The shape of the text added last. A text of the same shape, as rows
    // below each other mostly are, adds nothing new: what stands beside
    // digits follows from the shape.
    Text last;
    bool any = false;

    void Add(const Text& text) {
        if (any && SameShape(text, last))
            return;
        any = true;
        last.assign(text);
        for (std::size_t i = 0; i < last.size(); ++i)
            if (IsDigit(text[i]))
                last[i] = u'0';
        if (!first.try_emplace(last, &text).second)
            return;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!IsDigit(text[i]) &&
                ((i > 0 && IsDigit(text[i - 1])) || (i + 1 < text.size() && IsDigit(text[i + 1]))))
                beside[text[i]] = true;
    }
    void Merge(const Shapes& other) {
        for (const auto& [shape, text] : other.first)
            first.try_emplace(shape, text);
        beside |= other.beside;
    }
};

// The shapes of every column over the rows [from, to).
std::vector<Shapes> ShapesIn(const ResultGrid& cells, std::int32_t from, std::int32_t to) {
    std::vector<Shapes> shapes(static_cast<std::size_t>(cells.ColCount()));
    for (std::int32_t c = 0; c < cells.ColCount(); ++c)
        for (std::int32_t r = from; r < to; ++r)
            shapes[static_cast<std::size_t>(c)].Add(cells.Cell(c, r));
    return shapes;
}

// The shapes of the rows below the captions, on as many threads as pay.
std::vector<Shapes> AllShapes(const ResultGrid& cells) {
    const std::int32_t rows = cells.RowCount() - 1;
    const auto cores = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    const std::int32_t parts = std::clamp(rows / kRowsPerThread, 1, cores);
    std::vector<std::vector<Shapes>> found(static_cast<std::size_t>(parts));
    auto part = [&](std::int32_t p) {
        const auto from =
            1 + static_cast<std::int32_t>(static_cast<std::int64_t>(rows) * p / parts);
        const auto to =
            1 + static_cast<std::int32_t>(static_cast<std::int64_t>(rows) * (p + 1) / parts);
        found[static_cast<std::size_t>(p)] = ShapesIn(cells, from, to);
    };
    std::vector<std::thread> helpers;
    std::int32_t mine = parts; // parts from here on are the caller's
    for (std::int32_t p = 1; p < parts; ++p) {
        try {
            helpers.emplace_back(part, p);
        } catch (const std::system_error&) {
            mine = p; // no more threads: the caller does the rest
            break;
        }
    }
    part(0);
    for (std::int32_t p = mine; p < parts; ++p)
        part(p);
    for (std::thread& t : helpers)
        t.join();
    for (std::size_t p = 1; p < found.size(); ++p)
        for (std::size_t c = 0; c < found[0].size(); ++c)
            found[0][c].Merge(found[p][c]);
    return std::move(found[0]);
}

} // namespace

std::vector<std::int32_t> WidestColumns(const ResultGrid& cells, const GridFonts& fonts) {
    WidestText labels(fonts.labels);
    WidestText captions(fonts.captions);
    WidestText values(fonts.values);
    const auto measure = [&](GridFont font) -> WidestText& {
        return font == GridFont::Labels ? labels : font == GridFont::Captions ? captions : values;
    };
    std::vector<std::int32_t> widest(static_cast<std::size_t>(std::max(cells.ColCount(), 0)), 0);
    if (cells.RowCount() == 0)
        return widest;
    const std::vector<Shapes> shapes = AllShapes(cells);
    for (std::int32_t c = 0; c < cells.ColCount(); ++c) {
        std::int32_t& w = widest[static_cast<std::size_t>(c)];
        // Every row below the captions is in one font.
        WidestText& font = measure(GridFontOf(c, 1));
        w = measure(GridFontOf(c, 0)).Width(cells.Cell(c, 0));
        const Shapes& column = shapes[static_cast<std::size_t>(c)];
        bool byShape = font.DigitsAlike();
        for (std::size_t ch = 0; ch < column.beside.size() && byShape; ++ch)
            if (column.beside[ch])
                byShape = font.DigitsAlikeBeside(static_cast<char16_t>(ch));
        if (byShape) {
            for (const auto& [shape, text] : column.first)
                w = std::max(w, font.Width(*text));
        } else {
            for (std::int32_t r = 1; r < cells.RowCount(); ++r)
                w = std::max(w, font.Width(cells.Cell(c, r)));
        }
    }
    return widest;
}

} // namespace sa
