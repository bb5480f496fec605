// The command line and where the choices come from: the window's settings
// file, with the options given put over it.

#include <gtest/gtest.h>

#include "dat_settings.h"
#include "draw_options.h"
#include "report_options.h"
#include "settings_choices.h"

namespace sa {
namespace {

struct OptionCase {
    std::vector<std::string> args;
    const char* error; // nullptr: accepted
};

class DrawCommandLine : public testing::TestWithParam<OptionCase> {};

TEST_P(DrawCommandLine, AcceptsOrSaysWhy) {
    DrawOptions options;
    std::string error;
    const bool ok = ParseDrawOptions(GetParam().args, options, error);
    if (GetParam().error == nullptr) {
        EXPECT_TRUE(ok) << error;
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawCommandLine,
    testing::Values(
        OptionCase{{"--table"}, nullptr}, OptionCase{{"--labels", "F.TXT"}, nullptr},
        OptionCase{{"--table", "--page", "4", "--unit", "1", "F"}, nullptr},
        OptionCase{{"--sheet", "--unit", "1", "F"}, nullptr},
        OptionCase{{}, "作図するものを --table、--labels か --sheet で指定して下さい"},
        OptionCase{{"F"}, "作図するものを --table、--labels か --sheet で指定して下さい"},
        OptionCase{{"--table", "--labels"},
                   "--table、--labels、--sheet はどれか一つだけ指定できます"},
        OptionCase{{"--sheet", "--table"},
                   "--table、--labels、--sheet はどれか一つだけ指定できます"},
        OptionCase{{"--sheet", "--page", "1"}, "--page は --table と一緒にだけ指定できます"},
        OptionCase{{"--table", "--page", "2"}, nullptr},
        OptionCase{{"--table", "--page", "0"}, "--page の値 '0' は使えません"},
        OptionCase{{"--table", "--page", "5"}, "--page の値 '5' は使えません"},
        OptionCase{{"--labels", "--page", "1"}, "--page は --table と一緒にだけ指定できます"},
        OptionCase{{"--table", "--decimals", "9"}, "--decimals の値 '9' は使えません"},
        OptionCase{{"--table", "--unit"}, "オプション --unit に値がありません"},
        OptionCase{{"--table", "-x"}, "知らないオプションです: -x"},
        OptionCase{{"--table", "--frob", "1"}, "知らないオプションです: --frob"},
        OptionCase{{"--table", "A", "B"}, "ファイルは一つだけ指定して下さい"}));

TEST(DrawChoices, SettingsFileThenTheOptionsOverIt) {
    DatSettings s;
    ApplyDatLines({u"0", u"0", u"0", u"1", u"0", u"x", u"1", u"1", u"0", u"5", u"12"}, s);
    DrawOptions options;
    std::string error;
    ASSERT_TRUE(ParseDrawOptions({"--table", "--decimals", "2"}, options, error));
    const DrawRequest r = RequestFor(options, SettingsChoices(s));
    EXPECT_EQ(r.mode, DrawMode::Table);
    EXPECT_EQ(r.page, ResultPage::KindTotals);
    EXPECT_EQ(r.choices.policy, RoundingPolicy::RoundEachValue);
    EXPECT_EQ(r.choices.unit, AreaUnit::SquareMetres);
    // The option's decimals, not the file's 5, with the file's mode.
    EXPECT_EQ(r.choices.rounding, Rounding(RoundingMode::Truncate, 2));
    EXPECT_EQ(r.choices.divisions, 12);
}

TEST(DrawChoices, AnIndexOutsideItsListSelectsNothingAsInTheWindow) {
    DatSettings s;
    s.roundingPolicy = 2;
    s.unit = -1;
    s.roundingMode = 3;
    s.decimals = 9;
    // Nothing chosen counts as each box's first item, as in the window's run.
    const AreaChoices c = SettingsChoices(s);
    EXPECT_EQ(c.policy, RoundingPolicy::RoundSums);
    EXPECT_EQ(c.unit, AreaUnit::SquareMillimetres);
    EXPECT_EQ(c.rounding, Rounding(RoundingMode::Truncate, 0));
    // The defaults of a missing file are the window's.
    const AreaChoices d = SettingsChoices(DatSettings());
    EXPECT_EQ(d.rounding, Rounding(RoundingMode::RoundHalf, 3));
    EXPECT_EQ(d.divisions, 3600);
}

// The two programs share their choices: every choice option, good or bad,
// gives the drawing the choices and the message that the report gets.
TEST(DrawChoices, TakenAsTheReportTakesThem) {
    const std::vector<std::vector<std::string>> cases = {
        {"--policy", "1"},
        {"--policy", "2"},
        {"--unit", "1"},
        {"--unit", "x"},
        {"--rounding", "0"},
        {"--rounding", "1"},
        {"--rounding", "3"},
        {"--decimals", "0"},
        {"--decimals", "8"},
        {"--decimals", "03x"},
        {"--policy", "-1"},
        {"--divisions", "ｘ5"},
        {"--unit", "1", "--rounding", "1", "--decimals", "7", "--policy", "1"},
    };
    for (const auto& given : cases) {
        std::vector<std::string> reportArgs = given;
        reportArgs.push_back("F");
        std::vector<std::string> drawArgs = given;
        drawArgs.insert(drawArgs.begin(), "--labels");
        ReportOptions report;
        std::string reportError;
        const bool reportOk = ParseReportOptions(reportArgs, report, reportError);
        DrawOptions draw;
        std::string drawError;
        const bool drawOk = ParseDrawOptions(drawArgs, draw, drawError);
        SCOPED_TRACE(testing::PrintToString(given));
        ASSERT_EQ(drawOk, reportOk);
        EXPECT_EQ(drawError, reportError);
        if (!drawOk)
            continue;
        // Over the window's defaults, as the report starts from them.
        const AreaChoices c = RequestFor(draw, AreaChoices()).choices;
        EXPECT_EQ(c.policy, report.choices.policy);
        EXPECT_EQ(c.unit, report.choices.unit);
        EXPECT_EQ(c.rounding, report.choices.rounding);
        EXPECT_EQ(c.divisions, report.choices.divisions);
    }
}

// The help speaks the user's words, in Japanese as the report's does, with
// the option names as they are typed.
TEST(DrawUsage, SpeaksTheUsersWordsWithTheOptionNames) {
    const std::string usage = DrawUsage();
    for (const char* name :
         {"使い方: solid-area-draw", "--table", "--labels", "--page 1|2|3|4", "--policy", "--unit",
          "--rounding", "--decimals", "--divisions", "--help", "solid-area.dat", "切り捨て",
          "四捨五入", "レイヤグループ・レイヤ別", "線色別"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    for (const char* control : {"ComboBox", "Edit1", "index"})
        EXPECT_EQ(usage.find(control), std::string::npos) << control;
}

} // namespace
} // namespace sa
