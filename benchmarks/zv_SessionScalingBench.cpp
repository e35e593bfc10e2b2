// Session files of long sessions: saving and loading must grow in proportion to the runs, and
// stay within twice what the property-list library alone needs for the same bytes (parsing)
// or the same tree (writing), measured in the same run. A loaded session must hold each run
// in little memory.
#include "zv_BenchSession.h"

#include <benchmark/benchmark.h>
#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <malloc.h>
#include <unistd.h>

namespace {

const std::vector<uint8_t>& savedBytes(int runs)
{
    static std::map<int, std::vector<uint8_t>> bytes;
    auto& b = bytes[runs];
    if (b.empty()) b = zv_EncodeSession(zv_BenchContent(runs));
    return b;
}

void Save(benchmark::State& state)
{
    const zv_SessionContent content = zv_BenchContent(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto bytes = zv_EncodeSession(content);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Load(benchmark::State& state)
{
    const auto& bytes = savedBytes(static_cast<int>(state.range(0)));
    zv_FakeDialogs dialogs;
    for (auto _ : state) {
        std::string message;
        auto content = zv_DecodeSession(bytes, "long.zvb_mac", dialogs, message);
        if (!content) state.SkipWithError(message.c_str());
        benchmark::DoNotOptimize(content);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The floor of loading: the library parses the same bytes into its tree and frees it.
void LibplistParse(benchmark::State& state)
{
    const auto& bytes = savedBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        plist_t tree = nullptr;
        plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &tree);
        if (!tree) state.SkipWithError("the library could not parse the file");
        plist_free(tree);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of saving: the library writes the same tree as a binary property list.
void LibplistWrite(benchmark::State& state)
{
    const auto& bytes = savedBytes(static_cast<int>(state.range(0)));
    plist_t tree = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &tree);
    for (auto _ : state) {
        char* out = nullptr;
        uint32_t length = 0;
        plist_to_bin(tree, &out, &length);
        benchmark::DoNotOptimize(out);
        std::free(out);
    }
    plist_free(tree);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Resident memory of a loaded session above an empty one, per run: the file is read and
// installed as Load does, everything else of the load is let go.
void ResidentMemoryPerLoadedRun(benchmark::State& state)
{
    const int runs = static_cast<int>(state.range(0));
    const auto& bytes = savedBytes(runs);
    for (auto _ : state) {
        zv_BenchSession bench;
        bench.fill(0);
        malloc_trim(0);
        const long before = residentBytes();
        {
            zv_FakeDialogs dialogs;
            std::string message;
            auto content = zv_DecodeSession(bytes, "long.zvb_mac", dialogs, message);
            if (!content) {
                state.SkipWithError(message.c_str());
                break;
            }
            zv_InstallSessionContent(*content);
        }
        malloc_trim(0);
        const long after = residentBytes();
        state.counters["bytes_per_run"] = static_cast<double>(after - before) / runs;
    }
}

}  // namespace

BENCHMARK(Save)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LibplistWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LibplistParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ResidentMemoryPerLoadedRun)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
