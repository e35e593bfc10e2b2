// Session files: writing and reading sessions from a short one to far longer than any student
// makes, and refusing a hostile file of a million objects.
#include "support/zv_FakePlatform.h"

#include "commands/zv_SessionFile.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a session of the given number of runs with one analysis per ten runs (3000 runs give
// 300), so the encoded file grows in proportion to the argument.
zv_SessionContent sessionOf(int64_t runs)
{
    zv_SessionContent c;
    c.enzyme.ID = 342;
    c.enzyme.ref = "DH/37-141-102";
    c.enzyme.name = "dehydrogenase";
    c.enzyme.mod = 1.02f;
    c.enzyme.Kn = 0.5f;
    c.enzyme.Vn = 0.043f;
    c.enzyme.Ka = 5.8f;
    c.enzyme.Kb = 9.0f;
    c.flags = zv_SFlags{1, 0, runs + 1, 1, runs / 10, 1, 2};
    c.day = 3;
    c.hour = 11;
    // Run conditions vary in fixed cycles: pH steps from 7.0 to 7.6 over k mod 7, and the mark
    // alternates between 0 and 1.
    for (int64_t k = 1; k <= runs; ++k)
        c.runs.push_back({k, 20.0f, 7.0f + static_cast<float>(k % 7) * 0.1f, 0.0f, static_cast<float>(k % 50) * 0.3f,
                          0.01f * static_cast<float>(k), static_cast<uint8_t>(k % 2)});
    for (int64_t k = 1; k <= runs / 10; ++k) c.analyses.push_back({k, 0.5f, 0.05f, 1.2f, 0.1f, 7.0f, 0.0f, 6});
    return c;
}

void Encode(benchmark::State& state)
{
    const zv_SessionContent c = sessionOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(zv_EncodeSession(c));
}
BENCHMARK(Encode)->Arg(100)->Arg(3000)->Arg(25000)->Unit(benchmark::kMillisecond);

void Decode(benchmark::State& state)
{
    // The bytes are encoded once before the loop, so only decoding is timed.
    const auto bytes = zv_EncodeSession(sessionOf(state.range(0)));
    zv_FakeDialogs dialogs;
    std::string message;
    for (auto _ : state) benchmark::DoNotOptimize(zv_DecodeSession(bytes, "bench.zvb_mac", dialogs, message));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(Decode)->Arg(100)->Arg(3000)->Arg(25000)->Unit(benchmark::kMillisecond);

// One array of 999999 one-byte integers, 4-byte references: about 7 MB.
void RefuseMillionObjects(benchmark::State& state)
{
    std::vector<uint8_t> data = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    // Appends v big-endian in width bytes; put(258, 2) pushes 1 then 2.
    auto put = [&](uint64_t v, int width) {
        for (int k = width - 1; k >= 0; --k) data.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    const uint32_t n = 1000000;
    // Holds the start of each object, in order; the array comes first, at byte 8, right after the
    // header.
    std::vector<uint64_t> offsets = {data.size()};
    data.insert(data.end(), {0xAF, 0x12});
    // The element count, then the references 1 to 999999 to the objects that follow.
    put(n - 1, 4);
    for (uint32_t k = 1; k < n; ++k) put(k, 4);
    for (uint32_t k = 1; k < n; ++k) {
        offsets.push_back(data.size());
        // Each element keeps only the low byte of k.
        data.insert(data.end(), {0x10, static_cast<uint8_t>(k)});
    }
    const uint64_t table = data.size();
    for (uint64_t off : offsets) put(off, 4);
    // The trailer: six zero bytes, offset width 4, reference width 4, the object count, top object
    // 0 and the start of the offset table.
    data.insert(data.end(), 6, 0);
    data.push_back(4);
    data.push_back(4);
    put(n, 8);
    put(0, 8);
    put(table, 8);
    zv_FakeDialogs dialogs;
    std::string message;
    // The result is discarded, so this times how quickly the decoder refuses the file.
    for (auto _ : state) benchmark::DoNotOptimize(zv_DecodeSession(data, "hostile.zvb_mac", dialogs, message));
    state.counters["bytes"] = static_cast<double>(data.size());
}
BENCHMARK(RefuseMillionObjects)->Unit(benchmark::kMillisecond);

}  // namespace
