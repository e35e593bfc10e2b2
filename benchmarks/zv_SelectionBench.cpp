// Choosing runs in a long session: every keystroke in a selection box and every click on a
// row marks the matching runs again, and the plots draw every marked run.
#include "analysis/zv_KinView.h"
#include "selection/zv_SelController.h"
#include "session/zv_AppDelegate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class FixedFonts : public zv_FontMetrics {
public:
    zv_Size measure(const std::string& utf8) override { return {8.0 * static_cast<double>(utf8.size()), 17}; }
};

// Texts as written; nothing is ever shown.
class Silent : public zv_DialogServices {
public:
    std::string lookup(const std::string& key) override { return key; }
    int runAlert(const std::string&, const std::string&, const std::vector<std::string>&, zv_AlertStyle) override
    {
        return zv_AlertFirstButton;
    }
    void openHelpAnchor(const std::string&) override {}
    void setMenuBarVisible(bool) override {}
    void openURL(const std::string&) override {}
    void setClipboardText(const std::string&) override {}
    std::optional<std::string> chooseSaveFile() override { return std::nullopt; }
    std::optional<std::string> chooseOpenFile() override { return std::nullopt; }
    std::optional<std::string> chooseExportFile(const std::string&, const std::vector<std::string>&) override
    {
        return std::nullopt;
    }
    void terminate() override {}
};

// A session whose runs alternate in blocks between two volumes.
std::unique_ptr<zv_AppDelegate> longSession(int runs, zv_FontMetrics* fonts)
{
    static Silent dialogs;
    zv_Platform platform;
    platform.fonts = fonts;
    platform.dialogs = &dialogs;
    auto session = std::make_unique<zv_AppDelegate>(platform);
    for (int k = 0; k < runs; ++k) {
        auto run = std::make_shared<zv_ExptRun>();
        run->n = k + 1;
        run->vol = (k / 7) % 2 ? 20.0f : 30.0f;
        run->pH = 7;
        run->s = 0.1f * static_cast<float>(k % 40 + 1);
        run->v = k % 13 == 0 ? -1.0f : 1.0f + 0.01f * static_cast<float>(k % 50);
        session->list.push_back(std::move(run));
    }
    return session;
}

void Highlighting(benchmark::State& state)
{
    FixedFonts fonts;
    auto session = longSession(static_cast<int>(state.range(0)), &fonts);
    zv_KinSelController dialog;
    dialog.selVol = 20;
    dialog.selpH = 7;
    dialog.selI = 0;
    for (auto _ : state) {
        dialog.HighLighting();
        benchmark::DoNotOptimize(session->nKinSel);
    }
}

void KineticsPlotOfAllMarkedRuns(benchmark::State& state)
{
    FixedFonts fonts;
    auto session = longSession(static_cast<int>(state.range(0)), &fonts);
    session->EnzChar = std::make_shared<zv_EnzChar>();
    session->Km = 0.5f;
    session->Vmax = 2;
    for (auto& run : session->list) run->sel = run->v > 0;
    for (auto _ : state) {
        zv_KinView view(400, 600);
        zv_DisplayList list = view.drawRect();
        benchmark::DoNotOptimize(list.items.data());
    }
}

}  // namespace

BENCHMARK(Highlighting)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(KineticsPlotOfAllMarkedRuns)->Arg(1000)->Arg(10000)->Arg(100000);
