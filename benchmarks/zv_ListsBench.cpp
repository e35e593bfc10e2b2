// What a long session asks of the lists and the bench: the clipboard text and the HTML
// report of every run, and the trace layer's drawing, which looks back over the runs made
// under the same conditions. Each must grow in proportion to the runs.
#include "zv_BenchSession.h"

#include "analysis/zv_KinView.h"
#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "commands/zv_ClipboardText.h"
#include "commands/zv_ResListController.h"

#include <benchmark/benchmark.h>

namespace {

void ClipboardText(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = zv_ClipboardText();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void HTMLReport(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    zv_ResListController runs;
    for (auto _ : state) {
        std::string html = runs.HTMLContents();
        benchmark::DoNotOptimize(html.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The latest run's trace with every earlier run made under its conditions behind it.
void TraceLayerDrawing(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    for (auto& run : bench.session->list) run->vol = 20.0f;
    bench.session->list.back()->v = 1.5f;
    for (auto _ : state) {
        bench.session->ec->PaintEnzGraph(-2.0f);
        zv_DisplayList drawing;
        bench.session->ec->graphLayer()->drawInContext(drawing, 400, 300);
        benchmark::DoNotOptimize(drawing.items.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void KineticsPlotDrawing(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        zv_DisplayList drawing = zv_KinView(400, 600).drawRect();
        benchmark::DoNotOptimize(drawing.items.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ClipboardText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(HTMLReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TraceLayerDrawing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(KineticsPlotDrawing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
