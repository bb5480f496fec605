#pragma once
// What the status line tells the user about the selection after a run.

#include <cstdint>

#include "selection_source.h"
#include "status_text.h"
#include "text_number.h"

namespace sa {

// The status line after a finished run: empty when all is well, else what
// was wrong in Japanese: no file, a file that could not be read (with the
// reason), a selection without any counted solid; the file's path apart.
//
// The host writes JWC_TEMP.TXT before it runs the batch file, so an own copy
// that is missing means the batch file found nothing to copy: it was started
// by hand, not by the host. The user is then told to run it as an external
// transformation instead of the name of a copy that never was.
StatusText SelectionProblemStatus(const SelectionLoad& load, std::int32_t countedSolids);
// The same as one text.
Text SelectionProblemText(const SelectionLoad& load, std::int32_t countedSolids);

inline constexpr char16_t kStartedByHandText[] =
    u"選択図形がありません：Jw_cadの外部変形からsolid-area.batを実行して下さい";

} // namespace sa
