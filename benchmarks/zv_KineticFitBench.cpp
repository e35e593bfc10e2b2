// The kinetic fit: its cost must grow in proportion to the points, from the few a student
// marks to far more than any session holds, so the analysis never keeps anyone waiting.
#include "zv_BenchSession.h"

#include "lab/zv_KineticFit.h"
#include "session/zv_Expt.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void KineticFit(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<float> S, v;
    for (int k = 1; k <= n; ++k) {
        const float s = 10.0f * static_cast<float>(k) / static_cast<float>(n);
        S.push_back(s);
        // 2 S / (0.5 + S), a little off the curve in a fixed pattern.
        v.push_back(2.0f * s / (0.5f + s) * (1.0f + 0.02f * static_cast<float>(k % 5 - 2)));
    }
    int iterations = 0;
    for (auto _ : state) {
        zv_KineticFit fit(n);
        for (int k = 0; k < n; ++k) fit.addPoint(S[k], v[k]);
        float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
        const zv_KinFitFailure failure = fit.fit(&Km, &Vmax, &cKm, &cVmax);
        if (failure != zv_KinFitFailure::None) state.SkipWithError("the fit failed");
        iterations = fit.iterations();
        benchmark::DoNotOptimize(Km);
        benchmark::DoNotOptimize(Vmax);
    }
    state.SetItemsProcessed(state.iterations() * n);
    // The fit takes as many steps as the data ask for; each step costs in proportion to the points.
    state.counters["fit_iterations"] = iterations;
}

// The analysis as the command runs it: the marked runs checked, then fitted.
void MMKinetics(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    zv_BenchSession bench;
    for (int k = 1; k <= n; ++k) {
        auto run = std::make_shared<zv_ExptRun>();
        run->n = k;
        run->vol = 20;
        run->pH = 7;
        run->s = 10.0f * static_cast<float>(k) / static_cast<float>(n);
        run->v = 2.0f * run->s / (0.5f + run->s) * (1.0f + 0.02f * static_cast<float>(k % 5 - 2));
        run->sel = 1;
        bench.session->list.push_back(std::move(run));
    }
    for (auto _ : state) {
        float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
        if (!bench.session->expt->MMKinetics(n, bench.session->list, &Km, &Vmax, &cKm, &cVmax))
            state.SkipWithError("the fit failed");
        benchmark::DoNotOptimize(Km);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(KineticFit)->Arg(5)->Arg(20)->Arg(100)->Arg(500)->Arg(1000)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(MMKinetics)->Arg(5)->Arg(20)->Arg(100)->Arg(1000)->Arg(4096)->Unit(benchmark::kMicrosecond);
