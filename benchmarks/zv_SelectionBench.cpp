// Choosing runs in a long session: every keystroke in a selection box and every click on a
// row marks the matching runs again, and the plots draw every marked run.
#include "zv_BenchSession.h"

#include "analysis/zv_KinView.h"
#include "selection/zv_SelController.h"

#include <benchmark/benchmark.h>

namespace {

// One marking pass: the runs made at 20 µL, pH 7 and no inhibitor.
void Highlighting(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    zv_KinSelController dialog;
    dialog.selVol = 20;
    dialog.selpH = 7;
    dialog.selI = 0;
    for (auto _ : state) {
        dialog.HighLighting();
        benchmark::DoNotOptimize(bench.session->nKinSel);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void KineticsPlotOfAllMarkedRuns(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    for (auto& run : bench.session->list) run->sel = run->v > 0;
    for (auto _ : state) {
        zv_KinView view(400, 600);
        zv_DisplayList list = view.drawRect();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(Highlighting)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KineticsPlotOfAllMarkedRuns)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
