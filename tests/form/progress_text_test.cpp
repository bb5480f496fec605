/*
 * Checks the status line's wording for a run's start, its entries and its end. The entry count
 * starts at 0 but is shown from 1, so 200 of 250 reads 201／250; start and end show no numbers.
 */
#include "progress_text.h"

#include <gtest/gtest.h>

namespace sa {
namespace {

using Stage = AreaRunProgress::Stage;

TEST(ProgressText, WordsEachStageAsTheStatusLineShowsIt) {
    const struct {
        AreaRunProgress progress;
        const char16_t* text;
    } cases[] = {
        {{Stage::Started, 0, 250}, u"面積集計を実行します"},
        {{Stage::AtEntry, 0, 250}, u"面積集計実行中(ESC:中断)：1／250"},
        {{Stage::AtEntry, 200, 250}, u"面積集計実行中(ESC:中断)：201／250"},
        {{Stage::AtEntry, 1234500, 2000000}, u"面積集計実行中(ESC:中断)：1234501／2000000"},
        {{Stage::Done, 250, 250}, u"面積集計を実行しました"},
        {{Stage::Done, 0, 0}, kRunDoneText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressText(c.progress), c.text) << static_cast<int>(c.progress.stage);
}

} // namespace
} // namespace sa
