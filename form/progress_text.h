#pragma once
// The status-line words of the area run's progress.

#include "area_run.h"
#include "text_number.h"

namespace sa {

inline constexpr char16_t kRunDoneText[] = u"面積集計を実行しました";

// "面積集計を実行します" at the start, "面積集計実行中(ESC:中断)：<entry+1>／<total>"
// while counting, kRunDoneText at the end.
Text ProgressText(const AreaRunProgress& progress);

} // namespace sa
