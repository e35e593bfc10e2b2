// The kinetic fit on 500 runs: far more than a student ever marks, so the analysis never
// keeps the student waiting.
#include "analysis/zv_KineticFit.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void KineticFit500Points(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<float> S, v;
    for (int k = 1; k <= n; ++k) {
        const float s = 0.02f * static_cast<float>(k);
        S.push_back(s);
        // 2 S / (0.5 + S), a little off the curve in a fixed pattern.
        v.push_back(2.0f * s / (0.5f + s) * (1.0f + 0.02f * static_cast<float>(k % 5 - 2)));
    }
    for (auto _ : state) {
        zv_KineticFit fit(n);
        for (int k = 0; k < n; ++k) fit.addPoint(S[k], v[k]);
        float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
        const zv_KinFitFailure failure = fit.fit(&Km, &Vmax, &cKm, &cVmax);
        if (failure != zv_KinFitFailure::None) state.SkipWithError("the fit failed");
        benchmark::DoNotOptimize(Km);
        benchmark::DoNotOptimize(Vmax);
    }
}

}  // namespace

BENCHMARK(KineticFit500Points)->Arg(500);
