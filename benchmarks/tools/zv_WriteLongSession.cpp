// Writes the long session the load benchmark reads (zv_BenchContent, as
// zv_SessionScalingBench's Load encodes it), for timing the same load in the web page
// (benchmarks/web_bench.mjs).
//
// Usage: zv_WriteLongSession RUNS FILE
#include "zv_BenchSession.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    const int runs = argc == 3 ? std::atoi(argv[1]) : 0;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: zv_WriteLongSession RUNS FILE\n");
        return 2;
    }
    const std::vector<uint8_t> bytes = zv_EncodeSession(zv_BenchContent(runs));
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
