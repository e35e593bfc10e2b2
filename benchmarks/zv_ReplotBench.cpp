// The replots: the pH replot fits four ways the groups can act, each from a grid of pKa pairs,
// so its cost grows with the analyses it is given; a student gives a dozen, a file can hold
// thousands. The inhibitor replot is three straight lines.
#include "analysis/zv_Replot.h"
#include "records/zv_EnzChar.h"
#include "session/zv_Expt.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Analyses of DH/37-141-102 (pKa 5.8 on Vmax, pKb 9 on Km, Ki 0.75 mM): the noise-free
// apparent constants with limits of 4 % and 2 %, a little off in a fixed pattern.
std::vector<zv_ReplotAnalysis> analyses(int count, bool againstPH)
{
    zv_EnzChar e;
    e.mod = 1.02f;
    e.Kn = 0.5f;
    e.Ka = 5.8f;
    e.Kb = 9.0f;
    e.m = 1;
    e.n = 0;
    e.p = 2;
    std::vector<zv_ReplotAnalysis> out;
    for (int k = 0; k < count; ++k) {
        const float pH = againstPH ? 4.0f + 6.0f * static_cast<float>(k) / static_cast<float>(count - 1) : 7.0f;
        const float I = againstPH ? 0.0f : 1.5f * static_cast<float>(k) / static_cast<float>(count - 1);
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, 20, pH, I);
        const float off = 1.0f + 0.01f * static_cast<float>(k % 5 - 2);
        zv_AnList a;
        a.n = k + 1;
        a.pH = pH;
        a.i = I;
        a.Km = truth.Km * off;
        a.cKm = 0.04f * a.Km;
        a.Vmax = truth.Vmax / off;
        a.cVmax = 0.02f * a.Vmax;
        a.nResults = 10;
        out.push_back({a, 20.0f});
    }
    return out;
}

void ReplotPH(benchmark::State& state)
{
    const std::vector<zv_ReplotAnalysis> list = analyses(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        const zv_PHReplot r = zv_ReplotPH(list);
        if (r.refusal != zv_ReplotRefusal::None) state.SkipWithError("the replot was refused");
        benchmark::DoNotOptimize(r.acidic.pKa.value);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReplotPH)->Arg(6)->Arg(13)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void ReplotInhibitor(benchmark::State& state)
{
    const std::vector<zv_ReplotAnalysis> list = analyses(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        const zv_InhibitorReplot r = zv_ReplotInhibitor(list);
        if (r.refusal != zv_ReplotRefusal::None) state.SkipWithError("the replot was refused");
        benchmark::DoNotOptimize(r.KmLine.slope.value);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReplotInhibitor)->Arg(3)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
