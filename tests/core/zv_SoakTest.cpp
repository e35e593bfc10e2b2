// A long session on the scripted platform: thousands of runs typed at the bench over many
// days, good entries and bad ones drawn from a fixed list, the three analyses along the way,
// and the session saved and loaded again at the end of every day. The records must keep
// their invariants throughout, and every loaded session must be the one that was saved.
//
// One liberty is taken to make a session this long possible: the freezer is restocked each
// evening and the tube is refilled when it runs low, as if the student had been given more
// enzyme. The sanitizer build runs a shorter session (the same days, fewer runs a day).
#include "support/zv_SessionFixtures.h"
#include "support/zv_TestEnzyme.h"
#include "support/zv_TestSession.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "records/zv_Rand.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kDays = 40;
constexpr int kRunsPerDay = kSanitized ? 50 : 250;   // 10,000 runs in all (2,000 under the sanitizers)
// Analyses every so many entries typed, a few times a day in either size.
constexpr int kAnalysisEvery = kSanitized ? 40 : 200;

struct Entry {
    const char *vol, *pH, *s, *i;
};

// What students type: sensible runs at a few conditions, and texts the bench must refuse.
const Entry kEntries[] = {
    {"20", "7", "0.1", "0"},   {"20", "7", "0.5", "0"},    {"20", "7", "2", "0"},       {"20", "7", "10", "0"},
    {"20", "7", "50", "0"},    {"20", "5", "1", "0"},      {"20", "9", "1", "0"},       {"20", "7", "1", "2"},
    {"10", "6.5", "0.2", "1"}, {"5", "4", "0", "0"},       {"40", "10", "100", "0"},    {"20", "7", "1e-3", "0"},
    {"", "7", "1", "0"},       {"20", "", "1", "0"},       {"abc", "7", "1", "0"},      {"20", "7", "nan", "0"},
    {"20", "7", "1", "inf"},   {"20", "11", "1", "0"},     {"20", "3.99", "1", "0"},    {"4.99", "7", "1", "0"},
    {"1e40", "7", "1", "0"},   {"20", "7", "-1", "0"},     {"20", "7", "100.01", "0"},  {"20", "7", "1", "-0.5"},
    {"20,5", "7", "1", "0"},   {"  20 ", " 7 ", " 1 ", " 0 "}, {"20", "7", "1e-50", "1e-50"}, {"-0", "7", "1", "0"},
};

class Soak : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        t.start();
        app->EnzChar = std::make_shared<zv_EnzChar>(zv_TestEnzyme("DH/37-141-102"));
        app->nulEnzyme = 500;
    }
    void TearDown() override { zv_RestoreRandState(saved_); }

    // Types an entry and presses Go. Every few runs the trace is drawn and animated to its
    // end, as the bench window would, which settles the run and charges its half hour.
    void type(const Entry& e, bool settle)
    {
        t.fakes.bench.boxes[zv_Box::Vol] = e.vol;
        t.fakes.bench.boxes[zv_Box::pH] = e.pH;
        t.fakes.bench.boxes[zv_Box::Substrate] = e.s;
        t.fakes.bench.boxes[zv_Box::Inhibitor] = e.i;
        app->ec->controlTextDidChange();
        app->ec->GoButtonClicked();
        if (!settle) return;
        app->ec->graphLayer()->contents(400, 300);
        t.fakes.deferred.drain();
        t.fakes.animation.finishAll();
        t.fakes.deferred.drain();
    }

    void checkInvariants(const std::string& when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(app->Events->nResults, static_cast<int64_t>(app->list.size()) + 1);
        for (size_t k = 0; k < app->list.size(); ++k) {
            const zv_ExptRun& r = *app->list[k];
            ASSERT_EQ(r.n, static_cast<int64_t>(k) + 1);
            ASSERT_TRUE(std::isfinite(r.vol) && std::isfinite(r.pH) && std::isfinite(r.s) && std::isfinite(r.i) &&
                        std::isfinite(r.v))
                << "run " << r.n;
            ASSERT_TRUE(r.vol >= 5 && r.pH >= 4 && r.pH <= 10 && r.s >= 0 && r.s <= 100 && r.i >= 0) << "run " << r.n;
            // (A kinetic analysis marks runs done far above Km as not applicable.)
            ASSERT_TRUE(r.v > 0 || r.v == zv_TooFast || r.v == zv_TooSlow || r.v == zv_Accident ||
                        r.v == zv_NotApplicable)
                << "run " << r.n << ": " << r.v;
            ASSERT_LE(r.sel, 1) << "run " << r.n;
        }
        ASSERT_EQ(app->Events->nKinetics, static_cast<int64_t>(app->anlist.size()));
        for (size_t k = 0; k < app->anlist.size(); ++k) {
            const zv_AnList& a = *app->anlist[k];
            ASSERT_EQ(a.n, static_cast<int64_t>(k) + 1);
            ASSERT_TRUE(std::isfinite(a.Km) && std::isfinite(a.cKm) && std::isfinite(a.Vmax) &&
                        std::isfinite(a.cVmax) && std::isfinite(a.pH) && std::isfinite(a.i))
                << "analysis " << a.n;
            ASSERT_GE(a.nResults, 1) << "analysis " << a.n;
        }
        ASSERT_TRUE(app->clock->clkMin == 0 || app->clock->clkMin == 30);
        ASSERT_LE(app->clock->clkHour, 24u);
        ASSERT_TRUE(app->nSamples >= 0 && app->nSamples <= 6);
        ASSERT_LE(app->nulEnzyme, 3000u);
    }

    zv_TestSession t;
    zv_TempFolder folder;

private:
    zv_RandState saved_;
};

}  // namespace

TEST_F(Soak, ThousandsOfRunsOverManyDaysKeepTheRecordsSoundAndEverySaveLoadsBackTheSame)
{
    using I = zv_MenuItem;
    std::minstd_rand pick(20240611);
    std::uniform_int_distribution<size_t> entry(0, std::size(kEntries) - 1);
    const std::string path = folder.file("soak.zvb_mac");
    int analysesShown = 0;
    t.panels.plots.actions = [&](zv_PlotDialogController&) { ++analysesShown; };
    t.panels.precRes.actions = [&](zv_PrecResController&) { ++analysesShown; };

    const uint64_t firstDay = app->clock->clkDay;
    for (int day = 0; day < kDays; ++day) {
        const uint64_t today = app->clock->clkDay;
        const size_t target = app->list.size() + kRunsPerDay;
        int attempts = 0;
        while (app->list.size() < target) {
            ASSERT_LT(++attempts, 20 * kRunsPerDay) << "the bench stopped taking runs on day " << day + 1;
            if (app->nulEnzyme < 100) app->nulEnzyme = 500;
            // Settling a run costs half an hour: a few a day, so the day is not over at once.
            type(kEntries[entry(pick)], attempts % 97 == 0);
            if (attempts % kAnalysisEvery == 0) {
                app->dispatch(I::itemPrecision);
                app->dispatch(I::itemKinetics);
                app->dispatch(I::itemPHProfile);
            }
        }
        ASSERT_NO_FATAL_FAILURE(checkInvariants("end of day " + std::to_string(day + 1)));

        // Save, then load what was saved in place of the session: it must be the same one.
        const zv_SessionContent before = zv_CurrentSessionContent();
        t.fakes.dialogs.nextSaveFile = path;
        t.fakes.dialogs.nextOpenFile = path;
        app->dispatch(I::itemSave);
        app->list.clear();
        app->anlist.clear();
        app->dispatch(I::itemLoad);
        for (const auto& a : t.fakes.dialogs.alerts)
            if (a.style == zv_AlertStyle::Critical) ADD_FAILURE() << a.title << ": " << a.text;
        ASSERT_TRUE(zv_CurrentSessionContent() == before) << "day " << day + 1;
        ASSERT_NO_FATAL_FAILURE(checkInvariants("after loading on day " + std::to_string(day + 1)));

        // The evening: the freezer restocked, then home and back in the next morning.
        app->nSamples = 6;
        // (A late analysis may already have sent the student home.)
        if (app->clock->clkDay == today) {
            t.fakes.dialogs.answerYes();
            t.fakes.dialogs.answerYes();
            app->dispatch(I::itemGoHome);
        }
        ASSERT_GT(app->clock->clkDay, today);
        t.fakes.dialogs.answers.clear();
        t.fakes.dialogs.alerts.clear();
    }
    EXPECT_EQ(app->list.size(), static_cast<size_t>(kDays * kRunsPerDay));
    EXPECT_GE(app->clock->clkDay - firstDay, static_cast<uint64_t>(kDays));
    EXPECT_GT(analysesShown, 0);
    EXPECT_GT(app->anlist.size(), 0u);
}
