// The class check of one file at the decoder's caps: 60,000 runs and 60,000 kinetic analyses
// (each analysis counting as many runs as it likes), every run at one volume or each at a
// volume of its own. The check counts the runs under their conditions once and fits each
// analysis's runs again within a budget that grows with the runs, so its cost stays linear in
// runs plus analyses. Goal: under 1 s each. The check of the same content from the bytes
// (decoding included) is zv_ClassReportBench's.
#include "classcheck/zv_ClassCheck.h"
#include "classcheck/zv_EnzymeRef.h"
#include "session/zv_Expt.h"

#include <benchmark/benchmark.h>

namespace {

zv_SessionContent atTheCaps(bool volumeEach)
{
    zv_SessionContent c;
    std::string error;
    c.enzyme = zv_EnzymeFromRef("DH/37-141-102", error).value();
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(c.enzyme, 10, 7, 0);
    constexpr int kRecords = 60000;
    for (int k = 0; k < kRecords; ++k) {
        const float vol = volumeEach ? 5.0f + 0.001f * static_cast<float>(k) : 10.0f;
        const float S = truth.Km * (0.2f + 0.1f * static_cast<float>(k % 40));
        c.runs.push_back({k + 1, vol, 7, 0, S, truth.Vmax * vol / 10.0f * S / (truth.Km + S), 1});
        zv_AnList a;
        a.n = k + 1;
        a.Km = truth.Km;
        a.cKm = truth.Km * 0.1f;
        a.Vmax = truth.Vmax;
        a.cVmax = truth.Vmax * 0.1f;
        a.pH = 7;
        a.nResults = 5 + k % kRecords;
        c.analyses.push_back(a);
    }
    return c;
}

void CheckAtTheCaps(benchmark::State& state)
{
    const zv_SessionContent content = atTheCaps(state.range(0) != 0);
    for (auto _ : state) {
        std::vector<zv_CheckedFile> files(1);
        files[0].fileName = "caps.zvb_mac";
        files[0].content = content;
        zv_CheckClass(files, nullptr);
        benchmark::DoNotOptimize(files[0].check.analyses.size());
    }
}
BENCHMARK(CheckAtTheCaps)->Arg(0)->Arg(1)->ArgNames({"volume_each"})->Unit(benchmark::kMillisecond);

} // namespace
