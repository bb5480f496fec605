#include "draw_run.h"

#include <cmath>
#include <set>

#include "codepage.h"
#include "counted_solid.h"
#include "drawing_commands.h"
#include "file_reasons_ja.h"
#include "files.h"
#include "page_table.h"
#include "sheet_drawing.h"
#include "sheet_scale.h"
#include "solid_labels.h"
#include "table_layout.h"
#include "text_size.h"
#include "tjgwriter.h"

namespace sa {

namespace {

// The table can be drawn when every number is finite and its grid lines
// stay apart once written with the file's 15 significant digits: far from
// the origin a small table would collapse onto one line.
bool Drawable(const Drawing& d) {
    for (const SheetText& t : d.texts)
        if (!std::isfinite(t.x) || !std::isfinite(t.y) || !std::isfinite(t.dx) ||
            !std::isfinite(t.dy))
            return false;
    // Each line adds one place to a set and one to a count, so lines that round to the same place
    // leave the set smaller. Verticals at 100000000000000.2 and 100000000000000.4 both become
    // 100000000000000 in 15 digits: one place for two lines, and the answer is false.
    std::set<double> xs, ys;
    std::size_t vertical = 0, horizontal = 0;
    for (const DrawnLine& l : d.lines) {
        if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) ||
            !std::isfinite(l.y2))
            return false;
        // Whatever is not vertical counts as horizontal and is known by y1 alone, so this test
        // suits only grid lines along the axes, each at a place of its own.
        if (l.x1 == l.x2) {
            xs.insert(FloatTextValue(l.x1));
            ++vertical;
        } else {
            ys.insert(FloatTextValue(l.y1));
            ++horizontal;
        }
    }
    return xs.size() == vertical && ys.size() == horizontal;
}

} // namespace

Text CannotReadText(const std::string& why) {
    return kCannotReadText + ReadingReasonText(why);
}

bool DrawInto(TJGwriter& store, const DrawRequest& request) {
    if (request.mode == DrawMode::Labels) {
        // Written as they are placed: a label is a command line at once,
        // never also a text in a list of them. The counted solids are counted
        // on the way, not in a pass of their own: with none, no label was
        // written, and the refusal replaces what was.
        store.t_MemBytes.reserve(static_cast<std::size_t>(store.EntN) * 3 * 64);
        const TextStyle style = CurrentTextStyle(store);
        DrawingCommands commands(store, style);
        std::int32_t solids = 0;
        const std::int32_t count = LayOutLabels(
            store, request.choices, style.size,
            [&commands](const SheetText& t) { commands.Put(t); }, &solids);
        if (solids == 0) {
            WriteRefusal(store, kNoSolidsText);
            return false;
        }
        commands.Finish(u"ソリッド" + IntToText(count) + u"個に面積を記入しました");
        return true;
    }
    const std::int32_t solids = CountedSolids(store);
    if (solids == 0) {
        WriteRefusal(store, kNoSolidsText);
        return false;
    }
    const TextStyle style = CurrentTextStyle(store);
    const TJwwIndPoint& corner = store.IPoints[1];
    if (!corner.flg) {
        WriteRefusal(store, kNoCornerText);
        return false;
    }
    if (request.mode == DrawMode::Sheet) {
        const AreaSheet sheet = BuildAreaSheet(store, request.choices);
        Drawing drawing = LayOutTable(SheetTableTexts(sheet), style.size, corner.x, corner.y,
                                      PaperToFileUnits(store));
        if (!Drawable(drawing)) {
            WriteRefusal(store, kOutOfRangeText);
            return false;
        }
        Drawing marks = LayOutSheetMarks(store, sheet, style.size);
        drawing.lines.insert(drawing.lines.end(), marks.lines.begin(), marks.lines.end());
        drawing.texts.insert(drawing.texts.end(), marks.texts.begin(), marks.texts.end());
        WriteDrawing(store, drawing, style,
                     u"ソリッド" + IntToText(solids) + u"個の求積表を作図しました");
        return true;
    }
    const AreaRunResult result = RunAreas(store, request.choices);
    const Drawing table = LayOutTable(
        PageTable(result, request.choices, request.page, {&store.LayName, &store.LGrpName}),
        style.size, corner.x, corner.y, PaperToFileUnits(store));
    if (!Drawable(table)) {
        WriteRefusal(store, kOutOfRangeText);
        return false;
    }
    WriteDrawing(store, table, style,
                 u"ソリッド" + IntToText(solids) + u"個の面積表を作図しました");
    return true;
}

bool DrawSelectionFile(const Text& file, const DrawRequest& request, std::string* why) {
    // The labels of a large selection go to the new file as they are
    // encoded (when its temporary file can be made; else SaveTempFile
    // tells why it cannot): the drawing's bytes are never held whole. A
    // file that received nothing is removed again.
    ReplacingFile streamed;
    TJGwriter store;
    std::string unread;
    if (store.OpenTempFile(file, &unread)) {
        if (request.mode == DrawMode::Labels && streamed.Open(file))
            store.StreamInto(&streamed);
        DrawInto(store, request);
    } else {
        WriteRefusal(store, CannotReadText(unread));
    }
    std::string unwritten;
    if (store.Streamed() ? store.FinishStream(&unwritten) : store.SaveTempFile(file, &unwritten))
        return true;
    if (why)
        *why = EncodeUtf8(kCannotWriteText + WritingReasonText(unwritten));
    return false;
}

} // namespace sa
