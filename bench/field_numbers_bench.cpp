// The loader's number reading on its own: every field after the keyword of
// the entity lines of a selection file ("s…", "ci", "ch", line segments) is
// read by ReadFieldFloat (the loader's reader), by ReadFloat (the general
// reader, which the loader used before) and by std::from_chars on the same
// characters as bytes (a yardstick that rounds once to a double, as no
// reader here may). The fields lie one after another in one buffer with
// room before it, as the loader's line does. Prints the CPU time of the
// fastest of 7 rounds of each and the ratios; every reader's results are
// compared with ReadFloat's, bit for bit.
//
//     bench_field_numbers FILE

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "field_float.h"
#include "temp_fields.h"

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool EntityLine(const std::string& line) {
    return !line.empty() && (line[0] == 's' || line.starts_with("ci ") || line.starts_with("ch ") ||
                             line[0] == '-' || (line[0] >= '0' && line[0] <= '9'));
}

template <class Read> double Fastest(Read read) {
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const double start = CpuMs();
        read();
        const double ms = CpuMs() - start;
        best = ms < best ? ms : best;
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string text(sa::kFieldFloatReach, ' ');
    std::vector<std::pair<std::size_t, std::size_t>> at;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!EntityLine(line))
            continue;
        std::size_t i = line.find(' ');
        while (i != std::string::npos) {
            const std::size_t from = i + 1;
            i = line.find(' ', from);
            const std::size_t to = i == std::string::npos ? line.size() : i;
            at.emplace_back(text.size(), to - from);
            text.append(line, from, to - from);
            text.push_back(' ');
        }
    }
    const std::u16string wide(text.begin(), text.end());
    std::vector<std::u16string_view> fields;
    for (const auto& [p, n] : at)
        fields.push_back(std::u16string_view(wide).substr(p, n));
    std::vector<double> general(fields.size()), field(fields.size()), yard(fields.size());

    const double generalMs = Fastest([&] {
        for (std::size_t k = 0; k < fields.size(); ++k)
            general[k] = sa::ReadFloat(fields[k]);
    });
    const double fieldMs = Fastest([&] {
        for (std::size_t k = 0; k < fields.size(); ++k)
            field[k] = sa::ReadFieldFloat(fields[k]);
    });
    const double yardMs = Fastest([&] {
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const char* p = text.data() + at[k].first;
            double v = 0;
            std::from_chars(p, p + at[k].second, v);
            yard[k] = v;
        }
    });
    std::size_t differ = 0;
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (std::bit_cast<std::uint64_t>(general[k]) != std::bit_cast<std::uint64_t>(field[k]))
            ++differ;
    std::printf("fields %zu (ReadFieldFloat differs from ReadFloat in %zu)\n", fields.size(),
                differ);
    std::printf("ReadFloat %.1f ms, ReadFieldFloat %.1f ms, from_chars %.1f ms\n", generalMs,
                fieldMs, yardMs);
    std::printf("ReadFieldFloat / ReadFloat %.2f, ReadFieldFloat / from_chars %.2f\n",
                fieldMs / generalMs, fieldMs / yardMs);
    return differ == 0 ? 0 : 1;
}
