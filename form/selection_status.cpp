/*
 * Chooses the status line by the load's state first; the solid count matters only once the file
 * was read, so a failed load is never reported as a selection without solids.
 */
#include "selection_status.h"

#include "codepage.h"
#include "counted_solid.h"
#include "file_reasons_ja.h"

namespace sa {

StatusText SelectionProblemStatus(const SelectionLoad& load, std::int32_t countedSolids) {
    using State = SelectionLoad::State;
    switch (load.state) {
    case State::ArgumentError:
        return u"起動の引数が正しくありません：" + DecodeUtf8(load.why);
    case State::Missing:
        if (load.ownCopy)
            return kStartedByHandText;
        // Words and path stay apart, so that FitStatusText can shorten the path alone.
        return {u"選択図形のファイルがありません：", load.file};
    case State::Unreadable:
        return {u"選択図形のファイルを読めません（" + ReadingReasonText(load.why) + u"）：",
                load.file};
    case State::Empty:
        return {u"選択図形のファイルが空です：", load.file};
    case State::Read:
        break;
    }
    if (countedSolids == 0)
        return kNoCountedSolidsText;
    return {};
}

Text SelectionProblemText(const SelectionLoad& load, std::int32_t countedSolids) {
    return SelectionProblemStatus(load, countedSolids).Whole();
}

} // namespace sa
