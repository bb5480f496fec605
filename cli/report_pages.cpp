/*
 * Turns the results of a run into tab-separated text and hands it to a callback in pieces. The
 * Write functions each set up a PieceWriter, let PageText or GridText append lines to it and end
 * with Finish, which hands on the rest and tells whether every piece was taken. The Report
 * functions run the same Write functions with a callback that collects the pieces in one string,
 * so both ways give the same text.
 */
#include "report_pages.h"

#include "codepage.h"

namespace sa {

namespace {

// Lines gathered into pieces of about kPiece bytes.
class PieceWriter {
public:
    // Keeps a reference to the callback, which must outlive the writer. The extra kLine lets the
    // line that crosses the limit usually fit without a reallocation.
    explicit PieceWriter(const TextPieces& write) : write_(write) { text_.reserve(kPiece + kLine); }

    // The buffer may still hold earlier finished lines, so callers may only append to it.
    std::string& Line() { return text_; }
    // After each line: hands the piece on once it is long enough.
    void EndLine() {
        text_ += '\n';
        // Tested only at line ends, so a piece never splits a line but may exceed kPiece: 65530
        // bytes held plus a line of 100 and its line end go out as 65631.
        if (text_.size() >= kPiece)
            Flush();
    }
    // Must be called last: there is no flush on destruction, and what is left in the buffer would
    // be lost.
    bool Finish() {
        Flush();
        return ok_;
    }

private:
    static constexpr std::size_t kPiece = 64 * 1024;
    static constexpr std::size_t kLine = 1024; // most lines fit in what is left

    void Flush() {
        // Once a piece is refused, ok_ stays false and the callback is not called again. The text
        // is still cleared, so memory stays bounded while the remaining rows are formatted.
        if (ok_ && !text_.empty())
            ok_ = write_(text_);
        text_.clear();
    }

    const TextPieces& write_;
    std::string text_;
    bool ok_ = true;
};

void GridText(const ResultGrid& grid, PieceWriter& out) {
    for (std::int32_t row = 0; row < grid.RowCount(); ++row) {
        for (std::int32_t col = 0; col < grid.ColCount(); ++col) {
            // The separator goes before each cell but the first, so eight cells get seven tabs and
            // none trails.
            if (col > 0)
                out.Line() += '\t';
            AppendUtf8(out.Line(), grid.Cell(col, row));
        }
        out.EndLine();
    }
}

void PageText(const AreaRunResult& result, ResultPage page, PieceWriter& out) {
    switch (page) {
    case ResultPage::KindTotals:
        for (const auto& label : result.kindTotals) {
            AppendUtf8(out.Line(), label);
            out.EndLine();
        }
        return;
    case ResultPage::ByLayer:
        return GridText(result.byLayer, out);
    case ResultPage::ByGroup:
        return GridText(result.byGroup, out);
    case ResultPage::ByColour:
        return GridText(result.byColour, out);
    // Adds no line, so the callback is never called and WritePage returns true.
    case ResultPage::AreaSheet:
        break;
    }
}

constexpr ResultPage kTotalsPages[] = {ResultPage::KindTotals, ResultPage::ByLayer,
                                       ResultPage::ByGroup, ResultPage::ByColour};

// What the pieces make.
std::string Joined(const std::function<bool(const TextPieces&)>& pieces) {
    std::string out;
    // This callback takes every piece, so the result of pieces can be ignored.
    pieces([&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

} // namespace

bool WritePage(const AreaRunResult& result, ResultPage page, const TextPieces& write) {
    PieceWriter out(write);
    PageText(result, page, out);
    return out.Finish();
}

bool WriteAllPages(const AreaRunResult& result, const TextPieces& write) {
    PieceWriter out(write);
    for (const ResultPage page : kTotalsPages) {
        // Ending a line with nothing in it makes the empty line between pages; the first page gets
        // none before it.
        if (page != kTotalsPages[0])
            out.EndLine();
        PageText(result, page, out);
    }
    return out.Finish();
}

std::string ReportPage(const AreaRunResult& result, ResultPage page) {
    return Joined([&](const TextPieces& write) { return WritePage(result, page, write); });
}

std::string ReportAllPages(const AreaRunResult& result) {
    return Joined([&](const TextPieces& write) { return WriteAllPages(result, write); });
}

bool WriteSheet(const AreaSheet& sheet, const TextPieces& write) {
    PieceWriter out(write);
    GridText(AreaSheetGrid(sheet), out);
    return out.Finish();
}

std::string ReportSheet(const AreaSheet& sheet) {
    return Joined([&](const TextPieces& write) { return WriteSheet(sheet, write); });
}

} // namespace sa
