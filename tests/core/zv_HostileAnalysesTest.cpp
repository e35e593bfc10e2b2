// Analyses of data no sensible student would produce, and of more runs than any session has:
// each must end (with a result or a refusal), and nothing it records or draws may be a number
// that is not finite.
#include "support/zv_TestSession.h"

#include "analysis/zv_KinView.h"
#include "analysis/zv_PHPView.h"
#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "records/zv_Format.h"
#include "session/zv_Reslist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace {

using I = zv_MenuItem;

struct Assay {
    float s, v;
};

// How a formatted number that is not finite reads ("nan", "-inf", "infinity"), as a word.
const std::regex& notANumber()
{
    static const std::regex r("(^|[^a-z])(nan|inf|infinity)([^a-z]|$)", std::regex::icase);
    return r;
}

bool finite(const zv_Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Every point of every stroke and text is a finite number, and no text shows one that is not.
void expectFiniteDrawing(const zv_DisplayList& list)
{
    for (const auto& item : list.items) {
        if (auto s = std::get_if<zv_StrokeItem>(&item)) {
            for (const auto& path : s->subpaths)
                for (const auto& p : path) ASSERT_TRUE(finite(p)) << p.x << ", " << p.y;
        } else if (auto t = std::get_if<zv_TextItem>(&item)) {
            ASSERT_TRUE(finite(t->baseline)) << t->text;
            ASSERT_FALSE(std::regex_search(t->text, notANumber())) << t->text;
        } else if (auto f = std::get_if<zv_FillItem>(&item)) {
            ASSERT_TRUE(std::isfinite(f->x) && std::isfinite(f->y) && std::isfinite(f->width) &&
                        std::isfinite(f->height));
        }
    }
}

class HostileAnalysis : public ::testing::Test {
protected:
    HostileAnalysis()
    {
        t.session->createWorkers();
        app->Events = std::make_shared<zv_SFlags>();
        app->Events->nResults = 1;
        app->Events->bEnzSel = 1;
        app->lists = std::make_shared<zv_Reslist>();
        app->lists->InitResList();
        app->lists->InitAnList();
        app->clock->ClockSetDay(1, 10, 0);
        app->nulEnzyme = 400;
        // Every plot dialog draws its plot while it is open, as the window would.
        t.panels.plots.actions = [this](zv_PlotDialogController&) {
            kinetics.push_back(zv_KinView(400, 600).drawRect());
        };
    }

    // Runs at one volume, pH and inhibitor concentration, as the selection dialog marks them.
    void add(const std::vector<Assay>& runs)
    {
        for (const Assay& r : runs) t.addRun(50, 7, r.s, 0, r.v);
    }

    // A kinetic analysis through the menu: the selection dialog marks the runs like the last.
    void analyse()
    {
        t.fakes.dialogs.alerts.clear();
        app->clock->ClockSetDay(1, 10, 0);
        app->dispatch(I::itemKinetics);
        for (const auto& a : app->anlist) {
            EXPECT_TRUE(std::isfinite(a->Km) && std::isfinite(a->cKm) && std::isfinite(a->Vmax) &&
                        std::isfinite(a->cVmax))
                << "Km " << a->Km << " ± " << a->cKm << ", Vmax " << a->Vmax << " ± " << a->cVmax;
        }
        for (float x : {app->Km, app->cKm, app->Vmax, app->cVmax}) EXPECT_TRUE(std::isfinite(x)) << x;
        for (const auto& drawing : kinetics) expectFiniteDrawing(drawing);
        // A refusal is said once, in so many words.
        if (app->anlist.empty()) {
            EXPECT_FALSE(t.fakes.dialogs.alerts.empty());
        }
    }

    zv_TestSession t;
    std::vector<zv_DisplayList> kinetics;
};

// Michaelis-Menten rates with Km 0.5 and Vmax 2 at n substrate concentrations, with a small
// wobble that repeats every seven runs.
std::vector<Assay> michaelisMenten(int n)
{
    std::vector<Assay> runs;
    for (int k = 0; k < n; ++k) {
        const float s = 0.05f + 5.0f * static_cast<float>(k % 997) / 997.0f;
        const float wobble = 1.0f + 0.01f * static_cast<float>(k % 7 - 3);
        runs.push_back({s, 2.0f * s / (0.5f + s) * wobble});
    }
    return runs;
}

}  // namespace

TEST_F(HostileAnalysis, RatesSpanningEightOrdersOfMagnitude)
{
    std::vector<Assay> runs;
    for (int k = 0; k < 20; ++k) runs.push_back({0.1f * static_cast<float>(k + 1), std::pow(10.0f, -4.0f + 8.0f * k / 19)});
    add(runs);
    analyse();
}

TEST_F(HostileAnalysis, RatesFallingOverEightOrdersOfMagnitude)
{
    std::vector<Assay> runs;
    for (int k = 0; k < 20; ++k) runs.push_back({0.1f * static_cast<float>(k + 1), std::pow(10.0f, 4.0f - 8.0f * k / 19)});
    add(runs);
    analyse();
}

TEST_F(HostileAnalysis, AllSubstratesButOneEqual)
{
    for (float odd : {1e-6f, 0.5f, 100.0f}) {
        SCOPED_TRACE(odd);
        app->list.clear();
        app->anlist.clear();
        app->Events->nResults = 1;
        std::vector<Assay> runs(9, Assay{2.0f, 1.6f});
        for (size_t k = 0; k < runs.size(); ++k) runs[k].v += 0.01f * static_cast<float>(k % 3);
        runs.push_back({odd, 0.3f});
        add(runs);
        analyse();
    }
}

// Rates on a straight line through the origin (substrate far below Km) and rates that are
// flat but for the last float bit: the curvature the fit needs is next to none.
TEST_F(HostileAnalysis, NearlySingularCurvature)
{
    struct Case {
        const char* what;
        std::vector<Assay> runs;
    };
    std::vector<Case> cases(3);
    cases[0].what = "a straight line";
    cases[1].what = "flat to the last bit";
    cases[2].what = "a line with one point a hair off";
    for (int k = 1; k <= 12; ++k) {
        const float s = 0.01f * static_cast<float>(k);
        cases[0].runs.push_back({s, 0.3f * s});
        cases[1].runs.push_back({s, std::nextafter(1.0f, 2.0f * static_cast<float>(k % 2))});
        cases[2].runs.push_back({s, 0.3f * s * (k == 6 ? 1.000001f : 1.0f)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->list.clear();
        app->anlist.clear();
        app->Events->nResults = 1;
        add(c.runs);
        analyse();
    }
}

TEST_F(HostileAnalysis, FourThousandAndNinetySixMarkedRuns)
{
    add(michaelisMenten(4096));
    analyse();
    ASSERT_EQ(app->anlist.size(), 1u);
    EXPECT_EQ(app->anlist[0]->nResults, 4096);
    EXPECT_NEAR(app->anlist[0]->Km, 0.5f, 0.05f);
    EXPECT_NEAR(app->anlist[0]->Vmax, 2.0f, 0.05f);
}

TEST_F(HostileAnalysis, AHundredThousandMarkedRuns)
{
    add(michaelisMenten(100000));
    analyse();
    ASSERT_EQ(app->anlist.size(), 1u);
    EXPECT_EQ(app->anlist[0]->nResults, 100000);
    EXPECT_NEAR(app->anlist[0]->Km, 0.5f, 0.05f);
    EXPECT_NEAR(app->anlist[0]->Vmax, 2.0f, 0.05f);
}

TEST_F(HostileAnalysis, PrecisionOfAHundredThousandIdenticalRates)
{
    for (int k = 0; k < 100000; ++k) t.addRun(50, 7, 1, 0, 1.2345f);
    app->dispatch(I::itemPrecision);
    EXPECT_EQ(app->nPrecSel, 100000);
    // The mean of equal rates is that rate, and their spread none (never the root of a
    // difference of sums that rounding left a hair below zero).
    EXPECT_EQ(t.panels.precRes.mean, zv_Format("%.3f µmol/min", {1.2345f}));
    EXPECT_EQ(t.panels.precRes.stddev, "0.000 µmol/min");
}

// Runs far beyond the axes of every plot: the fitted figures say the runs are tiny, or huge.
TEST_F(HostileAnalysis, PlotsWithEveryRunOffTheScale)
{
    add({{100, 9.9999f}, {90, 9.99f}, {80, 9.9f}, {70, 9.8f}, {60, 9.7f}});
    for (auto& run : app->list) run->sel = 1;
    app->nKinSel = app->nPHPSel = static_cast<int64_t>(app->list.size());
    for (float scale : {1e-30f, 1e-6f, 1e6f, 3e38f}) {
        SCOPED_TRACE(scale);
        app->Km = scale;
        app->Vmax = scale;
        app->cKm = scale;
        app->cVmax = scale;
        app->rpH = 7;
        {
            SCOPED_TRACE("kinetics plot");
            expectFiniteDrawing(zv_KinView(400, 600).drawRect());
        }
        {
            SCOPED_TRACE("pH profile");
            expectFiniteDrawing(zv_PHPView(400, 600).drawRect());
        }
    }
    // The bench's trace of a run far faster than any axis, and of one far slower.
    for (float v : {9.9999f, 0.2f, 3e38f, 1e-30f}) {
        SCOPED_TRACE(v);
        app->list.back()->v = v;
        app->ec->PaintEnzGraph(2.0f);
        zv_DisplayList trace;
        app->ec->graphLayer()->drawInContext(trace, 400, 300);
        expectFiniteDrawing(trace);
    }
}
