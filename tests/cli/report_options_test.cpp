// The command line of solid-area-report.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "report_options.h"

namespace sa {
namespace {

// Lists of words, as they would follow the program's name, go to ParseReportOptions, which returns
// whether it accepts them and fills either the options or an error text. The tests pin the
// defaults, the values each numbered option takes, the flags, and the combinations that are
// refused. Errors are compared as whole Japanese sentences, so a change of wording has to be made
// here too. The usage text is checked by the words it must and must not contain.
TEST(ParseReportOptions, DefaultsAreTheWindowsDefaults) {
    ReportOptions o;
    std::string error;
    ASSERT_TRUE(ParseReportOptions({"sel.txt"}, o, error));
    EXPECT_EQ(o.file, "sel.txt");
    EXPECT_EQ(o.page, std::nullopt); // all four pages
    EXPECT_EQ(o.choices.policy, RoundingPolicy::RoundSums);
    EXPECT_EQ(o.choices.unit, AreaUnit::SquareMillimetres);
    EXPECT_EQ(o.choices.rounding, Rounding(RoundingMode::RoundHalf, 3));
    EXPECT_EQ(o.choices.divisions, 3600);
}

TEST(ParseReportOptions, EveryOptionInAnyOrder) {
    ReportOptions o;
    std::string error;
    // The file stands between the options and holds a blank, since the words arrive already split.
    // The two options --rounding and --decimals meet in one Rounding, and $1F is hexadecimal: 16 +
    // 15 = 31.
    ASSERT_TRUE(ParseReportOptions({"--page", "3", "--policy", "1", "a b.txt", "--unit", "1",
                                    "--rounding", "0", "--decimals", "8", "--divisions", "$1F"},
                                   o, error))
        << error;
    EXPECT_EQ(o.file, "a b.txt");
    EXPECT_EQ(o.page, ResultPage::ByGroup);
    EXPECT_EQ(o.choices.policy, RoundingPolicy::RoundEachValue);
    EXPECT_EQ(o.choices.unit, AreaUnit::SquareMetres);
    EXPECT_EQ(o.choices.rounding, Rounding(RoundingMode::Truncate, 8));
    EXPECT_EQ(o.choices.divisions, 31); // read as the window reads its box; bounded by the run
}

// --utf8 takes no value, wherever it stands.
TEST(ParseReportOptions, Utf8IsAFlag) {
    // If the flag took a value, the first list would lose --page to it and be left with two files,
    // and the second would end on an option without a value.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--utf8", "--page", "1", "a.txt"},
          std::vector<std::string>{"--page", "1", "a.txt", "--utf8"}}) {
        ReportOptions o;
        std::string error;
        ASSERT_TRUE(ParseReportOptions(args, o, error)) << error;
        EXPECT_TRUE(o.utf8);
        EXPECT_EQ(o.page, ResultPage::KindTotals);
        EXPECT_EQ(o.file, "a.txt");
    }
    ReportOptions o;
    std::string error;
    // Without the flag it stays off.
    ASSERT_TRUE(ParseReportOptions({"a.txt"}, o, error));
    EXPECT_FALSE(o.utf8);
    EXPECT_FALSE(ParseReportOptions({"--utf8"}, o, error)); // still a file to read
}

// --sheet takes no value; it prints the sheet instead of pages or a workbook.
TEST(ParseReportOptions, SheetIsAFlagOnItsOwn) {
    ReportOptions o;
    std::string error;
    // The flag is followed by another option here, which must still be read as one: the unit
    // applies to the sheet as well.
    ASSERT_TRUE(ParseReportOptions({"a.txt", "--sheet", "--unit", "1"}, o, error)) << error;
    EXPECT_TRUE(o.sheet);
    EXPECT_EQ(o.file, "a.txt");
    EXPECT_EQ(o.choices.unit, AreaUnit::SquareMetres);
    // The flag comes first in one list and last in the other, so the clash has to be found
    // whatever the order. Both give the same sentence, which names the two options that do not go
    // with --sheet.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--sheet", "--page", "2", "a.txt"},
          std::vector<std::string>{"--xlsx", "b.xlsx", "a.txt", "--sheet"}}) {
        ReportOptions refused;
        EXPECT_FALSE(ParseReportOptions(args, refused, error));
        EXPECT_EQ(error, "--sheet は --page、--xlsx と一緒に使えません");
    }
}

TEST(ParseReportOptions, HelpNeedsNoFile) {
    ReportOptions o;
    std::string error;
    // Help must be accepted before the check for a missing file, which refuses the empty list
    // further down.
    ASSERT_TRUE(ParseReportOptions({"--help"}, o, error));
    EXPECT_TRUE(o.help);
}

TEST(ParseReportOptions, BadCommandLines) {
    // The numbers sit just outside what is taken, such as 9 decimals where 8 is the largest. 03x
    // is refused whole rather than read as 3, and an empty value is not read as 0.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--page", "1"},
        {"a.txt", "b.txt"},
        {"--policy", "2", "a.txt"},
        {"--policy", "-1", "a.txt"},
        {"--unit", "x", "a.txt"},
        {"--rounding", "3", "a.txt"},
        {"--decimals", "9", "a.txt"},
        {"--decimals", "03x", "a.txt"},
        {"--page", "5", "a.txt"},
        {"--page", "", "a.txt"},
        {"a.txt", "--divisions"},
        {"--frobnicate", "1", "a.txt"},
        {"-p", "1", "a.txt"},
    };
    for (const auto& args : cases) {
        ReportOptions o;
        std::string error;
        // The whole list is printed on failure, as the rows carry no names.
        EXPECT_FALSE(ParseReportOptions(args, o, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
        // A refusal must come with a reason, and the reason must fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// --page takes the user's number of a page of totals, as the tabs count; the
// area sheet (5) is --sheet's.
TEST(ParseReportOptions, PageNumbersAreTheTabs) {
    // 04 passes because a leading zero does not change the number, while 1x fails for the letter
    // after it.
    const struct {
        const char* value;
        std::optional<ResultPage> page; // none: refused
    } cases[] = {
        {"1", ResultPage::KindTotals}, {"2", ResultPage::ByLayer},   {"3", ResultPage::ByGroup},
        {"4", ResultPage::ByColour},   {"04", ResultPage::ByColour}, {"0", std::nullopt},
        {"5", std::nullopt},           {"-1", std::nullopt},         {"1x", std::nullopt},
        {"100", std::nullopt},
    };
    for (const auto& c : cases) {
        ReportOptions o;
        std::string error;
        const bool ok = ParseReportOptions({"--page", c.value, "a.txt"}, o, error);
        EXPECT_EQ(ok, c.page.has_value()) << c.value;
        // The page is compared when the parse succeeds; after a refusal the error is what counts,
        // and it quotes the value as typed.
        if (ok) {
            EXPECT_EQ(o.page, c.page) << c.value;
        } else {
            EXPECT_EQ(error, std::string("--page の値 '") + c.value + "' は使えません");
        }
    }
}

// The user's words, in Japanese, with the option names as they are typed.
TEST(ReportUsage, SpeaksTheUsersWordsWithTheOptionNames) {
    const std::string usage = ReportUsage();
    for (const char* name :
         {"--policy", "--unit", "--rounding", "--decimals", "--divisions", "--page", "--sheet",
          "--utf8", "--help", "使い方:", "切り捨て", "四捨五入", "線色別"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    // Names of the window's controls would mean nothing to someone typing a command, so they must
    // not slip into the text.
    for (const char* control : {"ComboBox", "Edit1", "index"})
        EXPECT_EQ(usage.find(control), std::string::npos) << control;
}

TEST(ParseReportOptions, ErrorsSpeakJapanese) {
    // One row for each kind of mistake: unknown option, missing value, value out of range, second
    // file, no file. The message repeats the option or value at fault where there is one.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--frobnicate", "1", "a.txt"}, "知らないオプションです: --frobnicate"},
        {{"a.txt", "--unit"}, "オプション --unit に値がありません"},
        {{"--decimals", "9", "a.txt"}, "--decimals の値 '9' は使えません"},
        {{"a.txt", "b.txt"}, "ファイルは一つだけ指定して下さい"},
        {{"--page", "1"}, "集計するファイルを指定して下さい"},
    };
    for (const auto& c : cases) {
        ReportOptions o;
        std::string error;
        EXPECT_FALSE(ParseReportOptions(c.args, o, error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace sa
