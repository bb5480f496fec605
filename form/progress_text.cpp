/*
 * Turns one progress report into status-line words, keeping no state between reports.
 */
#include "progress_text.h"

namespace sa {

Text ProgressText(const AreaRunProgress& progress) {
    switch (progress.stage) {
    case AreaRunProgress::Stage::Started:
        return u"面積集計を実行します";
    // entry counts from 0: entry 0 of 12 shows as 1.
    case AreaRunProgress::Stage::AtEntry:
        return u"面積集計実行中(ESC:中断)：" + IntToText(progress.entry + 1) + u"／" +
               IntToText(progress.total);
    case AreaRunProgress::Stage::Done:
        break;
    }
    return kRunDoneText;
}

} // namespace sa
