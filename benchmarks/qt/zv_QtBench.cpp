// What a long session asks of the windows, on Qt's offscreen platform: filling the run list's
// table, the trace animation's frames, and one paint of the bench graph.
#include "zv_BenchHarness.h"
#include "zv_BenchSession.h"

#include "commands/zv_ListTableModel.h"
#include "commands/zv_ListView.h"
#include "commands/zv_ResListController.h"
#include "bench/zv_Renderer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QTableView>

namespace {

// Resetting the run list's model and reading every cell of it once: the work of a scroll
// through the whole list.
void RunListModelFill(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    zv_ResListController runs;
    zv_ListTableModel model(runs, nullptr);
    for (auto _ : state) {
        model.reload();
        const int rows = model.rowCount({});
        const int columns = model.columnCount({});
        qsizetype characters = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) characters += model.data(model.index(r, c), Qt::DisplayRole).toString().size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The runs window brought up to date and painted, as the student sees it after a run.
void RunListWindowRefresh(benchmark::State& state)
{
    zv_BenchSession bench;
    bench.fill(static_cast<int>(state.range(0)));
    zv_ResListController runs;
    zv_ListView window(runs);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.reloadTable();
        window.tableView()->scrollToBottom();
        window.repaint();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A bench with 50 earlier runs under the latest run's conditions drawn behind its trace.
struct BusyBench {
    zv_BenchHarness h;
    BusyBench()
    {
        for (int k = 0; k < 50; ++k) {
            h.recordRun(0.5f + 0.02f * static_cast<float>(k), "Vₒ", 20, 7, 1, 0);
            h.animation.removeAll();
        }
        zv_PumpFor(100);
        h.animation.removeAll();
    }
    // A further run, its trace stopped half-way: the graph as a frame of the animation paints it.
    void traceHalfWay()
    {
        h.recordRun(1.5f, "Vₒ = 1.5 µmol/min");
        zv_PumpUntil([&] { return h.ec().lineLayer().strokeEnd > 0.5; });
        h.animation.removeAll();
    }
};

// One paint of the bench graph in the middle of a trace (a frame of the animation); the goal is
// under 2 ms.
void BenchGraphPaint(benchmark::State& state)
{
    BusyBench b;
    b.traceHalfWay();
    for (auto _ : state) b.h.view.repaint();
    // What is painted: the items of both layers and the points of their lines.
    const auto w = static_cast<float>(b.h.view.width()), h = static_cast<float>(b.h.view.height());
    size_t items = 0, points = 0, texts = 0;
    for (const zv_DisplayList& list : {b.h.layer().contents(w, h), b.h.ec().lineLayer().displayList(w, h)}) {
        items += list.items.size();
        for (const auto& item : list.items) {
            if (auto stroke = std::get_if<zv_StrokeItem>(&item))
                for (const auto& sub : stroke->subpaths) points += sub.size();
            texts += std::holds_alternative<zv_TextItem>(item);
        }
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["points"] = static_cast<double>(points);
    state.counters["texts"] = static_cast<double>(texts);
}

// The whole drawing painted afresh into an image: what a paint costs when the plot itself has
// changed (a new run, a new size), or when a plot is exported.
void BenchGraphRender(benchmark::State& state)
{
    BusyBench b;
    b.traceHalfWay();
    QImage image(b.h.view.size(), QImage::Format_ARGB32_Premultiplied);
    const auto w = static_cast<float>(b.h.view.width()), h = static_cast<float>(b.h.view.height());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        zv_PaintDisplayList(painter, b.h.layer().contents(w, h));
        zv_PaintDisplayList(painter, b.h.ec().lineLayer().displayList(w, h));
    }
}

// The frames the trace animation paints in its two seconds (counted, not timed).
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

void TraceAnimationFrames(benchmark::State& state)
{
    for (auto _ : state) {
        BusyBench b;
        PaintCounter counter;
        b.h.view.installEventFilter(&counter);
        const int stoppedBefore = b.h.animation.stopped;
        QElapsedTimer clock;
        clock.start();
        b.h.recordRun(1.5f, "Vₒ = 1.5 µmol/min");
        // The program's own event loop, until the trace has ended (or ten seconds have passed).
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (b.h.animation.stopped > stoppedBefore || clock.elapsed() > 10000) loop.quit();
        });
        poll.start(5);
        loop.exec();
        const bool ended = b.h.animation.stopped > stoppedBefore;
        const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
        b.h.view.removeEventFilter(&counter);
        if (!ended) state.SkipWithError("the trace never ended");
        state.counters["frames"] = counter.paints;
        state.counters["seconds"] = seconds;
    }
}

}  // namespace

BENCHMARK(RunListModelFill)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RunListWindowRefresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BenchGraphPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BenchGraphRender)->Unit(benchmark::kMicrosecond);
BENCHMARK(TraceAnimationFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
