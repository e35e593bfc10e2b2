/*
 * Drives the program's core through the test session's fakes, as a student would. The constructor
 * resets the random state and loads a session file into freshly made workers. run fills the
 * bench's four entry boxes and calls the experiment's run. kinetics and pHProfile find a matching
 * successful run, and select dispatches a menu item whose selection dialog is filled from that
 * run. reselect queues uniform draws and dispatches group selection. The random state saved at
 * construction is restored by the destructor.
 */
#include "zv_ToolStudent.h"

#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "records/zv_Format.h"
#include "selection/zv_SelController.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

#include <gtest/gtest.h>

std::deque<uint32_t> zv_DrawsFor(int a, int b, int c, int d, int m, int n, int p)
{
    // The smallest number whose fraction of 2^32 reaches the index's share of the table.
    auto index = [](int k, int count) {
        // Ceiling of k·2^32/count, done in 64 bits: for k=3, count=10, 12884901888/10 =
        // 1288490188.8 rounds up to 1288490189.
        return static_cast<uint32_t>((static_cast<uint64_t>(k) * 4294967296ULL + static_cast<uint64_t>(count) - 1) /
                                     static_cast<uint64_t>(count));
    };
    const uint32_t inhibition[] = {0u, 1u << 30, 3u << 30}; // p = trunc(2u + 0.5)
    // The deque holds the draws in this order: Kn, Vn, Ka, Kb, m, n, p; m and n each give either 0
    // or 2^31.
    return {index(a, 10), index(b, 10), index(c, 5), index(d, 5), m ? 1u << 31 : 0u, n ? 1u << 31 : 0u, inhibition[p]};
}

// savedRand_ is taken before the body resets the state, so the destructor can put back the
// caller's state.
zv_ToolStudent::zv_ToolStudent(const std::string& file) : savedRand_(zv_SaveRandState())
{
    // A fresh program: its noise starts from the first deviate.
    zv_ResetRandState();
    // The program as it stands before Load: workers, a flags record and the list keeper.
    t.session->createWorkers();
    app->Events = std::make_shared<zv_SFlags>();
    app->lists = std::make_shared<zv_Reslist>();
    app->lists->InitResList();
    app->lists->InitAnList();
    std::string message;
    const auto content = zv_ReadSessionFile(file, t.fakes.dialogs, message);
    // EXPECT rather than ASSERT, so a failed read is reported and construction still completes,
    // without installing content.
    EXPECT_TRUE(content.has_value()) << message;
    if (content) zv_InstallSessionContent(*content);
    // Clearing alerts here means later messages in runs come only from alerts raised after
    // loading.
    t.fakes.dialogs.alerts.clear();
}

zv_ToolStudent::~zv_ToolStudent()
{
    zv_RestoreRandState(savedRand_);
}

bool zv_ToolStudent::run(float V, float pH, float S, float I)
{
    zv_FakeBench& bench = t.fakes.bench;
    bench.boxes[zv_Box::Vol] = zv_Format("%g", {V});
    bench.boxes[zv_Box::pH] = zv_Format("%g", {pH});
    bench.boxes[zv_Box::Substrate] = zv_Format("%g", {S});
    bench.boxes[zv_Box::Inhibitor] = zv_Format("%g", {I});
    bench.repeatEnabled = false;
    if (!app->expt->DoEnzRun()) return false;
    // The clock moves on by one only when the latest recorded run has a positive rate.
    if (app->list.back()->v > 0.0f) app->clock->ClockFwd(1);
    return true;
}

void zv_ToolStudent::runs(float V, float pH, std::initializer_list<float> S, float I)
{
    for (float s : S)
        EXPECT_TRUE(run(V, pH, s, I)) << (t.fakes.dialogs.alerts.empty() ? "" : t.fakes.dialogs.alerts.back().text);
}

bool zv_ToolStudent::select(zv_MenuItem item, const zv_ExptRun* from)
{
    t.panels.selection.actions = [from](zv_SelController& c, zv_SelViewState&) {
        if (from) c.FillBoxes(*from);
    };
    // Copies of the counters are taken before dispatch; each result is whether the relevant count
    // grew.
    const zv_SFlags before = *app->Events;
    const size_t analyses = app->anlist.size();
    app->commands->dispatch(item);
    if (item == zv_MenuItem::itemKinetics) return app->anlist.size() > analyses;
    if (item == zv_MenuItem::itemPrecision) return app->Events->nPrecisions > before.nPrecisions;
    // Any item other than kinetics or precision is judged by the pH profile counter.
    return app->Events->nPHProfiles > before.nPHProfiles;
}

bool zv_ToolStudent::kinetics(float V, float pH, float I)
{
    // Exact float comparison against the stored values, and the first matching run in list order
    // is used.
    for (const auto& r : app->list)
        if (r->vol == V && r->pH == pH && r->i == I && r->v > 0.0f) return select(zv_MenuItem::itemKinetics, r.get());
    return false;
}

bool zv_ToolStudent::precision()
{
    return select(zv_MenuItem::itemPrecision, app->list.front().get());
}

bool zv_ToolStudent::pHProfile(float V, float S, float I)
{
    for (const auto& r : app->list)
        if (r->vol == V && r->s == S && r->i == I && r->v > 0.0f) return select(zv_MenuItem::itemPHProfile, r.get());
    return false;
}

void zv_ToolStudent::reselect(int row, std::deque<uint32_t> draws, bool ok)
{
    t.fakes.uniform.values = std::move(draws);
    t.panels.groupRow = row;
    t.panels.groupOK = ok;
    t.panels.thawCounts = {1};
    // Queues a Yes for the question that group selection asks.
    t.fakes.dialogs.answerYes();
    app->commands->dispatch(zv_MenuItem::itemSelect);
}

void zv_ToolStudent::save(const std::string& file)
{
    std::string reason;
    EXPECT_TRUE(zv_WriteSessionFile(file, zv_CurrentSessionContent(), reason)) << reason;
}
