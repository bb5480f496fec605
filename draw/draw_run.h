#pragma once
// One run of the drawing program: the selection read, the area run over it,
// the table, the labels or the area sheet laid out and written as commands for the host.
// Whatever goes wrong with the selection is told to the host in Japanese
// through a single "he" line, and nothing is drawn.

#include <cstdint>
#include <string>

#include "area_run.h"
#include "result_page.h"
#include "text_number.h"

namespace sa {

class TJGwriter;

enum class DrawMode { None, Table, Labels, Sheet };

struct DrawRequest {
    DrawMode mode = DrawMode::Table;
    ResultPage page = ResultPage::KindTotals; // of the table: a page of totals
    AreaChoices choices;
};

// What the host is told when nothing can be drawn.
inline constexpr char16_t kNoSolidsText[] = u"面積を集計できるソリッド図形が選択されていません";
inline constexpr char16_t kNoCornerText[] = u"表の左上の点が指示されていません";
inline constexpr char16_t kOutOfRangeText[] = u"表が座標の範囲に収まらないため作図できません";
inline constexpr char16_t kCannotReadText[] = u"選択範囲のファイルを読めませんでした：";
// What the program says when the drawing cannot be written, before the reason.
inline constexpr char16_t kCannotWriteText[] = u"作図を選択範囲のファイルに書き込めません：";

// The message for a selection file that could not be read, from the reason
// that the file functions give ("no such file" and the others of files.h in
// Japanese; the system's own text as it is).
Text CannotReadText(const std::string& why);

// Fills the store's command buffer (the store holds a selection already
// read) with the drawing asked for, or with the one "he" line that says why
// there is none: no counted solid, or for the table and the sheet no picked
// point 1 or a table whose place is no finite number. True when drawn.
bool DrawInto(TJGwriter& store, const DrawRequest& request);

// Reads the selection file, draws into it and replaces it by the commands:
// through a temporary file, so that the host never finds half a file and a
// failed write leaves the selection as it was. A file that cannot be read is
// answered in the file too. False, saying why, only when the file could not
// be written.
bool DrawSelectionFile(const Text& file, const DrawRequest& request, std::string* why);

} // namespace sa
