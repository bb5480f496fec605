// Runs the areas of a selection file under every choice of unit, policy,
// mode and decimals and checks every number shown on the four pages: read
// back and rounded again with the same choices it stays what it is (as a
// decimal, and through a double when it has at most 15 digits), and
// every total row is the exact sum of the rows it adds up.
//
//     round_twice_check FILE [--divisions N]
//
// Prints the count of numbers checked; exit status 1 on the first wrong one.
#include <cstdio>
#include <cstring>
#include <string>

#include "area_run.h"
#include "result_layout.h"
#include "shown_number.h"
#include "tjgdata.h"

namespace sa {
namespace {

std::string Narrow(const Text& s) {
    std::string out;
    for (char16_t c : s)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Significant digits of a number text, trailing zeros included.
int Digits(const Text& text) {
    int n = 0;
    for (char16_t c : text)
        if ((c >= u'1' && c <= u'9') || (c == u'0' && n > 0))
            ++n;
    return n;
}

struct Checker {
    Rounding rounding;
    std::string what;
    long long checked = 0;
    bool ok = true;

    // The number a cell shows, checked to round to itself.
    ShownNumber Shown(const Text& text, const char* where) {
        ShownNumber n;
        if (!ShownNumber::Read(text, n) || n.Decimals() != rounding.Decimals()) {
            Fail(where, "is no number of the run's decimals: " + Narrow(text));
            return rounding.Zero();
        }
        ++checked;
        const ShownNumber again = rounding.Round(n);
        if (!(again == n))
            Fail(where, Narrow(text) + " rounds again to " + Narrow(again.ToText()));
        // A number of up to 15 digits also survives the trip through a double.
        if (Digits(text) <= 15 && !(rounding.Round(n.Value()) == n))
            Fail(where, Narrow(text) + " read as a double rounds to " +
                            Narrow(rounding.Round(n.Value()).ToText()));
        return n;
    }
    void ExpectSum(const Text& text, const ShownNumber& sum, const char* where) {
        if (!(Shown(text, where) == sum))
            Fail(where, Narrow(text) + " is not the sum of its rows, " + Narrow(sum.ToText()));
    }
    void Fail(const char* where, const std::string& why) {
        if (ok)
            std::fprintf(stderr, "%s, %s: %s\n", what.c_str(), where, why.c_str());
        ok = false;
    }
};

void Check(const AreaRunResult& r, Checker& check) {
    for (std::int32_t k = 1; k <= kKindCount; ++k) {
        const Text& label = r.kindTotals[static_cast<std::size_t>(k - 1)];
        const Text value = label.substr(KindCaption(k).size());
        check.Shown(value.substr(0, value.find(u' ')), "page 1");
    }
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        ShownNumber layers = check.rounding.Zero(), groups = check.rounding.Zero();
        for (std::int32_t g = 0; g < 16; ++g) {
            ShownNumber subtotal = check.rounding.Zero();
            for (std::int32_t l = 0; l < 16; ++l)
                subtotal += check.Shown(r.byLayer.Cell(c, LayerRow(g, l)), "page 2 layer");
            check.ExpectSum(r.byLayer.Cell(c, GroupSubtotalRow(g)), subtotal, "page 2 subtotal");
            layers += subtotal;
            groups += check.Shown(r.byGroup.Cell(c, GroupRow(g)), "page 3 group");
        }
        check.ExpectSum(r.byLayer.Cell(c, kLayerTotalRow), layers, "page 2 total");
        check.ExpectSum(r.byGroup.Cell(c, kGroupTotalRow), groups, "page 3 total");
        ShownNumber colours = check.rounding.Zero();
        const std::int32_t last = r.byColour.RowCount() - 1;
        for (std::int32_t row = 1; row < last; ++row)
            colours += check.Shown(r.byColour.Cell(c, row), "page 4 row");
        check.ExpectSum(r.byColour.Cell(c, last), colours, "page 4 total");
    }
}

int Main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: round_twice_check FILE [--divisions N]\n");
        return 2;
    }
    TJGdata store;
    std::string why;
    const std::string file = argv[1];
    if (!store.OpenTempFile(Text(file.begin(), file.end()), &why)) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], why.c_str());
        return 2;
    }
    AreaChoices choices;
    if (argc >= 4 && std::strcmp(argv[2], "--divisions") == 0)
        choices.divisions = TextToInt(Text(argv[3], argv[3] + std::strlen(argv[3])));
    long long checked = 0;
    for (const AreaUnit unit : {AreaUnit::SquareMillimetres, AreaUnit::SquareMetres})
        for (const RoundingPolicy policy :
             {RoundingPolicy::RoundSums, RoundingPolicy::RoundEachValue})
            for (const RoundingMode mode :
                 {RoundingMode::Truncate, RoundingMode::RoundUp, RoundingMode::RoundHalf})
                for (std::int32_t decimals = 0; decimals <= 8; ++decimals) {
                    choices.unit = unit;
                    choices.policy = policy;
                    choices.rounding = Rounding(mode, decimals);
                    Checker check{choices.rounding,
                                  "unit " + std::to_string(static_cast<int>(unit)) + " policy " +
                                      std::to_string(static_cast<int>(policy)) + " mode " +
                                      std::to_string(static_cast<int>(mode)) + " decimals " +
                                      std::to_string(decimals)};
                    Check(RunAreas(store, choices), check);
                    if (!check.ok)
                        return 1;
                    checked += check.checked;
                }
    std::printf(
        "%lld shown numbers of the pages of %d entities round to themselves; every total is "
        "the sum of its rows\n",
        checked, store.EntN);
    return 0;
}

} // namespace
} // namespace sa

int main(int argc, char** argv) {
    return sa::Main(argc, argv);
}
