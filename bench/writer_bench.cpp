// Re-emits a large store with S_EntAllp and saves it, printing the times. The
// store is either read from a selection file (make one with gen_selection.py)
// or built in memory with the append operations: one million entities of
// every solid kind, lines (a quarter of them in polylines of four), circles,
// arcs, texts and points. Run it under /usr/bin/time -v for the peak memory.
//
//     bench_writer [FILE] [--out OUTPUT]

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "files.h"
#include "tjgwriter.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// A deterministic mix: the numbers only need to look like drawing data.
void BuildStore(sa::TJGwriter& g, int count) {
    g.WidF = true;
    g.Zusun = true;
    std::int32_t polyline = 0;
    for (int i = 0; i < count; ++i) {
        const double x = std::fmod(i * 37.123456789, 100000.0) - 50000.0;
        const double y = std::fmod(i * 53.987654321, 80000.0) - 40000.0;
        const double s = 100.0 + (i % 97) * 13.25;
        g.A_LGrp(i / 977 % 16);
        g.A_Lay(i / 131 % 16);
        g.A_Col(1 + i / 211 % 9);
        g.A_Wid(i / 499 % 4);
        if (i % 50 == 0) {
            g.A_SCol(i % 16777216);
            g.A_Col(10);
        }
        switch (i % 20) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Four consecutive segments make one polyline.
            if (i % 20 == 0)
                ++polyline;
            g.A_Line(x, y, x + s, y + s / 2);
            g.EntLine[static_cast<std::size_t>(g.EntLineN) - 1].CrvNo = polyline;
            break;
        }
        case 4:
        case 5:
        case 6:
            g.A_Line(x, y, x - s, y + s);
            break;
        case 7:
            g.A_Circle(x, y, s);
            break;
        case 8:
            g.A_Arc(x, y, s, 0.25, 2.5, 0.75, 0.1);
            break;
        case 9:
            g.A_Mjs(1 + i % 10, 0, 0, 0, 0);
            g.A_Text(i % 10, x, y, 1, 0,
                     u"テキスト " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
            break;
        case 10:
            g.A_Ten(x, y);
            break;
        case 11:
        case 12:
        case 13:
            g.A_Solid3(x, y, x + s, y, x, y + s);
            break;
        case 14:
        case 15:
            g.A_Solid4(x, y, x + s, y, x + s, y + s, x, y + s);
            break;
        case 16:
            g.A_SolidC(x, y, s, 1, 0, 0, 2 * M_PI, 100);
            break;
        case 17:
            g.A_SolidD(x, y, s, 0.5, 0.2, 0, 2 * M_PI, 0);
            break;
        case 18:
            g.A_SolidO(x, y, s, 1, 0, 0, 2 * M_PI, s / 2);
            break;
        default:
            g.A_Solid2(x, y, x + s, y);
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string input;
    std::filesystem::path out = std::filesystem::temp_directory_path() / "bench_writer_out.txt";
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--out") == 0 && k + 1 < argc)
            out = argv[++k];
        else
            input = argv[k];
    }

    sa::TJGwriter g;
    const auto t0 = Clock::now();
    if (input.empty()) {
        BuildStore(g, 1000000);
    } else if (!g.OpenTempFile(sa::PathToText(input))) {
        std::fprintf(stderr, "cannot read %s\n", input.c_str());
        return 1;
    }
    const auto t1 = Clock::now();
    std::printf("%s: %d entities (%d lines) in %.3f s\n", input.empty() ? "built" : "read", g.EntN,
                g.EntLineN, Seconds(t0, t1));

    g.S_Init();
    const auto t2 = Clock::now();
    g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    const auto t3 = Clock::now();
    std::printf("S_EntAllp: %d command lines in %.3f s\n", g.t_MemN, Seconds(t2, t3));

    for (const bool utf8 : {true, false}) {
        g.MojiCode = utf8;
        const auto t4 = Clock::now();
        const bool ok = g.SaveTempFile(sa::PathToText(out));
        const auto t5 = Clock::now();
        std::error_code ec;
        const auto size = std::filesystem::file_size(out, ec);
        std::printf("SaveTempFile (%s): %s, %.1f MB in %.3f s\n", utf8 ? "UTF-8" : "cp932",
                    ok ? "ok" : "FAILED", ec ? 0.0 : static_cast<double>(size) / 1e6,
                    Seconds(t4, t5));
        if (!ok)
            return 1;
    }
    std::filesystem::remove(out);
    return 0;
}
