// The yardstick for loading a selection: reads the file, cuts it into lines
// and blank-separated fields and parses every field that is a number with
// std::from_chars, and nothing else (no decoding, no store). Prints how many
// numbers it read and their sum, so that no work can be left out.
//
//     bench_load_reference FILE

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Totals {
    long long numbers = 0;
    double sum = 0;
};

void ParseLine(const char* p, const char* end, Totals& totals) {
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        const char* start = p;
        while (p < end && *p != ' ' && *p != '\t')
            ++p;
        if (p == start)
            break;
        double v = 0;
        const auto [ptr, ec] = std::from_chars(start, p, v);
        if (ec == std::errc() && ptr == p) {
            ++totals.numbers;
            totals.sum += v;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::FILE* f = std::fopen(argv[1], "rb");
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // Blocks of a megabyte; a line cut by the block end moves to the next.
    constexpr std::size_t kBlock = 1 << 20;
    std::vector<char> buffer(kBlock * 2);
    std::size_t held = 0;
    Totals totals;
    for (;;) {
        const std::size_t got = std::fread(buffer.data() + held, 1, kBlock, f);
        held += got;
        const char* p = buffer.data();
        const char* end = p + held;
        const char* last = p;
        for (const char* q = p; q < end; ++q) {
            if (*q == '\n' || *q == '\r') {
                ParseLine(last, q, totals);
                last = q + 1;
            }
        }
        if (got == 0) {
            ParseLine(last, end, totals);
            break;
        }
        held = static_cast<std::size_t>(end - last);
        std::copy(last, end, buffer.data());
        if (held >= kBlock) // one line longer than a block: keep room for more
            buffer.resize(held + kBlock);
    }
    std::fclose(f);
    const auto stop = std::chrono::steady_clock::now();
    std::printf("numbers %lld sum %.6e\n", totals.numbers, totals.sum);
    std::printf("load_ms %.1f\n", std::chrono::duration<double, std::milli>(stop - start).count());
    return 0;
}
