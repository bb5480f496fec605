// Loads one selection file into a new store and prints what it holds and how
// long the load took. Run it under /usr/bin/time -v for the peak memory.
//
//     bench_load_selection FILE

#include <chrono>
#include <cstdio>

#include "files.h"
#include "tjgdata.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    sa::TJGdata store;
    const bool ok = store.OpenTempFile(sa::PathToText(argv[1]));
    const auto end = std::chrono::steady_clock::now();
    if (!ok) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const struct {
        const char* name;
        int count;
    } counts[] = {
        {"line", store.EntLineN}, {"circle", store.EntCircN}, {"arc", store.EntArcN},
        {"text", store.EntTextN}, {"point", store.EntPntN},   {"marker", store.EntMarkN},
        {"dim", store.EntDimN},   {"block", store.EntBlkN},   {"sl2", store.EntSld2N},
        {"sl3", store.EntSld3N},  {"sl4", store.EntSld4N},    {"sc", store.EntSldCN},
        {"se", store.EntSldEN},   {"so", store.EntSldON},     {"sg", store.EntSldGN},
    };
    std::printf("entities %d (", store.EntN);
    for (const auto& c : counts)
        std::printf(" %s %d", c.name, c.count);
    std::printf(" )\nutf8 %d\n", store.MojiCode ? 1 : 0);
    const auto ms = std::chrono::duration<double, std::milli>(end - start).count();
    std::printf("load_ms %.1f\n", ms);
    return 0;
}
