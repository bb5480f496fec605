// The command line and where the choices come from: the window's settings
// file, with the options given put over it.

#include <gtest/gtest.h>

#include "dat_settings.h"
#include "draw_options.h"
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
    testing::Values(OptionCase{{"--table"}, nullptr}, OptionCase{{"--labels", "F.TXT"}, nullptr},
                    OptionCase{{"--table", "--page", "4", "--unit", "1", "F"}, nullptr},
                    OptionCase{{}, "say what to draw: --table or --labels"},
                    OptionCase{{"F"}, "say what to draw: --table or --labels"},
                    OptionCase{{"--table", "--labels"}, "--table and --labels exclude each other"},
                    OptionCase{{"--table", "--page", "2"}, "bad value '2' for --page"},
                    OptionCase{{"--table", "--page", "5"}, "bad value '5' for --page"},
                    OptionCase{{"--labels", "--page", "1"}, "--page goes with --table only"},
                    OptionCase{{"--table", "--decimals", "9"}, "bad value '9' for --decimals"},
                    OptionCase{{"--table", "--unit"}, "option --unit needs a value"},
                    OptionCase{{"--table", "-x"}, "unknown option -x"},
                    OptionCase{{"--table", "--frob", "1"}, "unknown option --frob"},
                    OptionCase{{"--table", "A", "B"}, "more than one FILE given"}));

TEST(DrawChoices, SettingsFileThenTheOptionsOverIt) {
    DatSettings s;
    ApplyDatLines({u"0", u"0", u"0", u"1", u"0", u"x", u"1", u"1", u"0", u"5", u"12"}, s);
    DrawOptions options;
    std::string error;
    ASSERT_TRUE(ParseDrawOptions({"--table", "--decimals", "2"}, options, error));
    const DrawRequest r = RequestFor(options, SettingsChoices(s));
    EXPECT_EQ(r.mode, DrawMode::Table);
    EXPECT_EQ(r.page, 1);
    EXPECT_EQ(r.choices.policy, 1);
    EXPECT_EQ(r.choices.unit, 1);
    EXPECT_EQ(r.choices.rounding, 0);
    EXPECT_EQ(r.choices.decimals, 2); // the option's, not the file's 5
    EXPECT_EQ(r.choices.divisions, u"12");
}

TEST(DrawChoices, AnIndexOutsideItsListSelectsNothingAsInTheWindow) {
    DatSettings s;
    s.combo = {2, -1, 3, 9};
    const AreaChoices c = SettingsChoices(s);
    EXPECT_EQ(c.policy, -1);
    EXPECT_EQ(c.unit, -1);
    EXPECT_EQ(c.rounding, -1);
    EXPECT_EQ(c.decimals, -1);
    // The defaults of a missing file are the window's.
    const AreaChoices d = SettingsChoices(DatSettings());
    EXPECT_EQ(d.rounding, 2);
    EXPECT_EQ(d.decimals, 3);
    EXPECT_EQ(d.divisions, u"3600");
}

} // namespace
} // namespace sa
