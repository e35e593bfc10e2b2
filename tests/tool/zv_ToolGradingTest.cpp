/*
 * Tests the grading of a single session file. The helpers build runs and analyses field by field.
 * Each test either asks one narrow question (which volume an analysis fitted, whether one rate is
 * possible) or builds a zv_SessionContent and reads the zv_SessionCheck that zv_CheckSession
 * returns. That check covers run counts, whether the enzyme is present and unaltered, each
 * analysis's errors against the true constants, its refit from the file's runs, and the numbers of
 * runs whose rates the enzyme cannot give.
 */
#include "zv_ToolGrading.h"

#include "support/zv_TestEnzyme.h"

#include "lab/zv_KineticFit.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one run with the substrate fixed at 1.0 and sel stored as 1 or 0. The rate v also carries
// outcome codes such as zv_NotApplicable or zv_TooFast, which is how the tables below mark
// set-aside and failed runs.
zv_ExptRun run(float vol, float pH, float i, float v, bool sel = false)
{
    zv_ExptRun r;
    r.vol = vol;
    r.pH = pH;
    r.i = i;
    r.s = 1.0f;
    r.v = v;
    r.sel = sel ? 1 : 0;
    return r;
}

// Returns count identical copies of one run, so a block of runs shares volume, pH, inhibitor and
// rate.
std::vector<zv_ExptRun> runs(int count, float vol, float pH, float i, float v = 1.0f, bool sel = false)
{
    return std::vector<zv_ExptRun>(static_cast<size_t>(count), run(vol, pH, i, v, sel));
}

// Takes the left side by value and appends the right, so blocks chain as runs(...) + runs(...)
// without changing either operand.
std::vector<zv_ExptRun> operator+(std::vector<zv_ExptRun> a, const std::vector<zv_ExptRun>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An analysis numbered 1 that claims nResults fitted runs at the given pH and inhibitor. Km, Vmax
// and their limits are left at their defaults for each test to set.
zv_AnList analysis(float pH, float i, int64_t nResults)
{
    zv_AnList a;
    a.n = 1;
    a.pH = pH;
    a.i = i;
    a.nResults = nResults;
    return a;
}

} // namespace

TEST(ToolGrading, TheVolumeOfTheFittedRunsWhenTheRunsTellIt)
{
    // The analysis fitted six runs at pH 7 with no inhibitor. Per the cases, a volume qualifies
    // when it holds enough such runs, N/A runs included and failed runs not. Sel marks decide
    // between volumes only when exactly six runs carry them at one volume.
    const zv_AnList six = analysis(7, 0, 6);
    const struct {
        const char* what;
        std::vector<zv_ExptRun> runs;
        std::optional<float> volume;
    } cases[] = {
        {"one volume", runs(6, 50, 7, 0), 50.0f},
        {"runs at other conditions do not count", runs(6, 50, 7, 0) + runs(9, 20, 6.5f, 0) + runs(9, 20, 7, 0.5f),
         50.0f},
        {"only one volume has enough runs", runs(6, 50, 7, 0) + runs(5, 20, 7, 0), 50.0f},
        {"runs set aside as N/A were fitted", runs(4, 50, 7, 0) + runs(2, 50, 7, 0, zv_NotApplicable), 50.0f},
        {"failed runs were not",
         runs(5, 50, 7, 0) + runs(1, 50, 7, 0, zv_TooSlow) + runs(1, 50, 7, 0, zv_Accident) +
             runs(1, 50, 7, 0, zv_TooFast),
         std::nullopt},
        {"two volumes with enough runs", runs(6, 50, 7, 0) + runs(6, 20, 7, 0), std::nullopt},
        {"the marks of the analysis decide", runs(6, 50, 7, 0) + runs(6, 20, 7, 0, 1.0f, true), 20.0f},
        {"marks of another selection do not", runs(6, 50, 7, 0) + runs(7, 20, 7, 0, 1.0f, true), std::nullopt},
        {"marks at two volumes do not", runs(6, 50, 7, 0, 1, true) + runs(6, 20, 7, 0, 1.0f, true), std::nullopt},
        {"too few runs anywhere", runs(5, 50, 7, 0), std::nullopt},
        {"no runs", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zv_FittedVolume(c.runs, six), c.volume);
    }
}

TEST(ToolGrading, AnalysesMeasuredAgainstTheRateLaw)
{
    zv_SessionContent s;
    s.enzyme = zv_TestEnzyme("DH/37-141-102");
    s.day = 3;
    s.flags.nPrecisions = 2;
    s.flags.nPHProfiles = 1;
    // 22 runs in all: 6+6+6 measured, 2 TooFast, 1 Accident and 1 N/A. The three failures are
    // TooFast and Accident; the N/A run at pH 5 is the one set aside.
    s.runs = runs(6, 40, 7, 0) + runs(6, 20, 6, 0.5f) + runs(6, 50, 6, 0.5f) + runs(2, 40, 7, 0, zv_TooFast) +
             runs(1, 40, 7, 0, zv_Accident) + runs(1, 40, 5, 0, zv_NotApplicable);
    // The true apparent constants that each analysis is measured against: volume 40 for the pH 7
    // analysis, volume 50 for the pH 6 one.
    const zv_Expt::Apparent at7 = zv_Expt::ApparentConstants(s.enzyme, 40, 7, 0);
    const zv_Expt::Apparent at6 = zv_Expt::ApparentConstants(s.enzyme, 50, 6, 0.5f);
    zv_AnList first = analysis(7, 0, 6);
    first.Km = at7.Km * 1.1f; // 10 % high, limits that hold the truth
    first.cKm = at7.Km * 0.11f;
    first.Vmax = at7.Vmax * 0.95f; // 5 % low, limits that do not
    first.cVmax = at7.Vmax * 0.04f;
    // Km is half the truth with limits of a quarter, so the error is -0.5 and the limits miss it.
    // Vmax is arbitrary because its true value cannot be settled.
    zv_AnList second = analysis(6, 0.5f, 6);
    second.n = 2;
    second.Km = at6.Km * 0.5f;
    second.cKm = at6.Km * 0.25f;
    second.Vmax = 1;
    second.cVmax = 1;
    s.analyses = {first, second};

    const zv_SessionCheck c = zv_CheckSession(s);
    EXPECT_TRUE(c.hasEnzyme);
    EXPECT_TRUE(c.enzymeMatchesReference);
    EXPECT_EQ(c.runs, 22);
    EXPECT_EQ(c.failedRuns, 3);
    EXPECT_EQ(c.setAside, 1);
    EXPECT_EQ(c.precisions, 2);
    EXPECT_EQ(c.phProfiles, 1);
    EXPECT_EQ(c.day, 3);
    ASSERT_EQ(c.analyses.size(), 2u);

    const zv_AnalysisCheck& a = c.analyses[0];
    EXPECT_EQ(a.trueKm, at7.Km);
    // Only volume 40 has six usable runs at pH 7 with no inhibitor; the TooFast and Accident runs
    // there do not count.
    EXPECT_EQ(a.volume, 40.0f);
    EXPECT_EQ(a.trueVmax, at7.Vmax);
    EXPECT_NEAR(a.KmError(), 0.10, 1e-6);
    EXPECT_TRUE(a.KmWithinLimits());
    EXPECT_NEAR(*a.VmaxError(), -0.05, 1e-6);
    EXPECT_EQ(a.VmaxWithinLimits(), false);

    // Two volumes have six runs at pH 6 and 0.5 mM: Km is checked, Vmax cannot be.
    const zv_AnalysisCheck& b = c.analyses[1];
    EXPECT_EQ(b.trueKm, at6.Km);
    EXPECT_EQ(b.volume, std::nullopt);
    EXPECT_EQ(b.trueVmax, std::nullopt);
    EXPECT_EQ(b.VmaxError(), std::nullopt);
    EXPECT_EQ(b.VmaxWithinLimits(), std::nullopt);
    EXPECT_NEAR(b.KmError(), -0.5, 1e-6);
    EXPECT_FALSE(b.KmWithinLimits());
}

TEST(ToolGrading, AFileWithoutAnEnzymeOrWithAnAlteredOne)
{
    // With zv_NoGroup there is no enzyme to measure against, so no analysis is checked, yet the
    // five runs are still counted.
    zv_SessionContent none;
    none.enzyme.ID = zv_NoGroup;
    none.analyses = {analysis(7, 0, 5)};
    none.runs = runs(5, 50, 7, 0);
    const zv_SessionCheck c = zv_CheckSession(none);
    EXPECT_FALSE(c.hasEnzyme);
    EXPECT_TRUE(c.analyses.empty());
    EXPECT_EQ(c.runs, 5);

    zv_SessionContent altered;
    // A single constant of an otherwise generated enzyme is enough to break the match with its
    // reference.
    altered.enzyme = zv_TestEnzyme("PR/00-000-000");
    altered.enzyme.Kn = 0.001f;
    EXPECT_FALSE(zv_CheckSession(altered).enzymeMatchesReference);
    // One constant edited at a time: each is caught.
    const struct {
        const char* what;
        void (*edit)(zv_EnzChar&);
    } edits[] = {
        {"Vn", [](zv_EnzChar& e) { e.Vn *= 1.5f; }},
        {"Ka", [](zv_EnzChar& e) { e.Ka += 0.5f; }},
        {"Kb", [](zv_EnzChar& e) { e.Kb -= 0.5f; }},
        {"mod", [](zv_EnzChar& e) { e.mod *= 2; }},
        {"m", [](zv_EnzChar& e) { e.m = 1 - e.m; }},
        {"n", [](zv_EnzChar& e) { e.n = 1 - e.n; }},
        {"p", [](zv_EnzChar& e) { e.p = (e.p + 1) % 3; }},
        {"group", [](zv_EnzChar& e) { e.ID += 1; }},
    };
    // Each edit starts from a fresh enzyme that matches before the edit, so a failure after it
    // comes from that one constant alone.
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        zv_SessionContent one;
        one.enzyme = zv_TestEnzyme("DH/37-141-102");
        EXPECT_TRUE(zv_CheckSession(one).enzymeMatchesReference);
        edit.edit(one.enzyme);
        EXPECT_FALSE(zv_CheckSession(one).enzymeMatchesReference);
    }
    // The constants stay those of the generated enzyme; only the reference text differs, once with
    // a wrong code and once unreadable.
    altered.enzyme = zv_TestEnzyme("PR/00-000-000");
    altered.enzyme.ref = "PR/00-000-001";
    EXPECT_FALSE(zv_CheckSession(altered).enzymeMatchesReference);
    altered.enzyme.ref = "not a reference";
    EXPECT_FALSE(zv_CheckSession(altered).enzymeMatchesReference);
}

namespace {

// A series of seven runs at pH 7 without inhibitor, scattered about the enzyme's curve by a
// couple of percent, numbered from `first`.
std::vector<zv_ExptRun> series(const zv_EnzChar& e, float vol, int64_t first, float spread = 0.02f)
{
    // Substrates run from 0.25 Km to 3.85 Km in steps of 0.6 Km. Rates alternate above and below
    // the true curve by spread, so a fit lands near, but not exactly on, the truth.
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, vol, 7, 0);
    std::vector<zv_ExptRun> runs;
    for (int k = 0; k < 7; ++k) {
        const float S = truth.Km * (0.25f + 0.6f * static_cast<float>(k));
        const float bend = (k % 2 == 0 ? 1.0f : -1.0f) * spread;
        runs.push_back({first + k, vol, 7, 0, S, truth.Vmax * S / (truth.Km + S) * (1.0f + bend), 0});
    }
    return runs;
}

// The program's fit of runs, as an analysis records it.
zv_AnList fitted(const std::vector<zv_ExptRun>& runs, int64_t n = 1)
{
    // Feeds each run's substrate and rate to the program's fit, sized by the run count. pH and
    // inhibitor are taken from the first run, so the runs must share their conditions.
    zv_KineticFit fit(static_cast<int64_t>(runs.size()));
    for (const zv_ExptRun& r : runs) fit.addPoint(r.s, r.v);
    zv_AnList a;
    a.n = n;
    a.pH = runs.front().pH;
    a.i = runs.front().i;
    a.nResults = static_cast<int64_t>(runs.size());
    EXPECT_EQ(fit.fit(&a.Km, &a.Vmax, &a.cKm, &a.cVmax), zv_KinFitFailure::None);
    return a;
}

} // namespace

// Each analysis is fitted again from the file's runs and graded from that fit: a table of the
// ways a file's analysis and runs can stand to each other.
TEST(ToolGrading, AnalysesFittedAgainFromTheRuns)
{
    const zv_EnzChar e = zv_TestEnzyme("DH/37-141-102");
    // Runs 1 to 7 at volume 10 and runs 8 to 14 at volume 20 with 3 % scatter. The honest analysis
    // is the fit of the volume-10 runs alone.
    const std::vector<zv_ExptRun> at10 = series(e, 10, 1), at20 = series(e, 20, 8, 0.03f);
    const zv_AnList honest = fitted(at10);
    auto with = [](zv_AnList a, void (*change)(zv_AnList&)) {
        change(a);
        return a;
    };
    // The first run set aside as N/A: far above 50 Km, or not.
    std::vector<zv_ExptRun> farAbove = at10, notAbove = at10;
    // Moves the last run to 60 Km before setting it aside. The notAbove copy sets aside the same
    // run at its own substrate of 3.85 Km instead.
    farAbove.back().s = honest.Km * 60;
    farAbove.back().v = zv_NotApplicable;
    notAbove.back().v = zv_NotApplicable;
    std::vector<zv_ExptRun> oneSubstrate = at10;
    // All runs share one substrate, so their rates give no fit, and with the curve's rates now far
    // from what substrate 1 gives, some rates become impossible.
    for (zv_ExptRun& r : oneSubstrate) r.s = 1;
    const struct {
        const char* what;
        std::vector<zv_ExptRun> runs;
        zv_AnList analysis;
        zv_Refit refit;
        std::optional<float> volume;
        double share = 1.0; // the teacher's share for limits too wide to tell
        zv_LimitsVerdict Km = zv_LimitsVerdict::Holds;
        bool allSeven = true;     // the grade comes from all seven runs
        bool ratesPossible = true; // every rate one the enzyme can give
    } cases[] = {
        {"the fit of its runs", at10, honest, zv_Refit::Reproduced, 10.0f},
        {"two volumes, the runs of one give it", at20 + at10, honest, zv_Refit::Reproduced, 10.0f},
        {"limits widened", at10, with(honest, [](zv_AnList& a) { a.cKm *= 20; }), zv_Refit::NotReproduced, 10.0f},
        {"Km moved", at10, with(honest, [](zv_AnList& a) { a.Km *= 1.01f; }), zv_Refit::NotReproduced, 10.0f},
        {"limits tenfold, graded from the runs", at10, with(honest, [](zv_AnList& a) { a.cKm *= 10; }),
         zv_Refit::NotReproduced, 10.0f},
        {"more runs than the file holds", at10, with(honest, [](zv_AnList& a) { a.nResults = 8; }),
         zv_Refit::TooFewRuns, std::nullopt, 1.0, zv_LimitsVerdict::NoFit},
        {"fewer runs than the program fits", at10, with(honest, [](zv_AnList& a) { a.nResults = 4; }),
         zv_Refit::TooFewRuns, std::nullopt, 1.0, zv_LimitsVerdict::NoFit},
        {"no runs at its pH", at10, with(honest, [](zv_AnList& a) { a.pH = 6; }), zv_Refit::TooFewRuns, std::nullopt,
         1.0, zv_LimitsVerdict::NoFit},
        {"a run set aside far above 50 Km", farAbove, honest, zv_Refit::RunsSetAside, 10.0f},
        {"a run set aside that no analysis sets aside", notAbove, honest, zv_Refit::NotReproduced, 10.0f, 1.0,
         zv_LimitsVerdict::Holds, false},
        {"runs that give no fit", oneSubstrate, honest, zv_Refit::Unfittable, 10.0f, 1.0, zv_LimitsVerdict::NoFit, true,
         false},
        {"limits wider than the teacher allows", at10, honest, zv_Refit::Reproduced, 10.0f,
         0.5 * static_cast<double>(honest.cKm / honest.Km), zv_LimitsVerdict::TooWide},
    };
    // Each case is a file holding only its runs and one analysis. The share is the teacher's
    // largest limit halfwidth relative to Km. The last case sets it to half of honest's cKm/Km, so
    // the recorded limits come out TooWide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zv_SessionContent s;
        s.enzyme = e;
        s.runs = c.runs;
        s.analyses = {c.analysis};
        zv_CheckOptions options;
        options.maxRelativeHalfwidth = c.share;
        const zv_SessionCheck check = zv_CheckSession(s, options);
        ASSERT_EQ(check.analyses.size(), 1u);
        const zv_AnalysisCheck& a = check.analyses[0];
        EXPECT_EQ(a.refit, c.refit);
        EXPECT_EQ(a.volume, c.volume);
        EXPECT_EQ(a.KmVerdict, c.Km);
        // Flagged means any refit outcome other than Reproduced or RunsSetAside.
        EXPECT_EQ(a.flagged(), c.refit != zv_Refit::Reproduced && c.refit != zv_Refit::RunsSetAside);
        // Whatever the record says, the grade is that of the runs.
        EXPECT_EQ(a.fitted.has_value(), c.Km != zv_LimitsVerdict::NoFit);
        // Only refits over all seven volume-10 runs can equal honest's fit; the tolerance is 0.05
        // % of Km and of cKm.
        if (a.fitted && c.refit != zv_Refit::RunsSetAside && c.allSeven) {
            EXPECT_NEAR(a.fitted->Km, honest.Km, 5e-4 * honest.Km);
            EXPECT_NEAR(a.fitted->cKm, honest.cKm, 5e-4 * honest.cKm);
        }
        EXPECT_EQ(check.impossibleRuns.empty(), c.ratesPossible);
    }
}

// A rate further than 5 standard deviations of the 3 % noise from the enzyme's is one it cannot
// give; so is one the bench would not have measured, or one at conditions it refuses.
TEST(ToolGrading, RatesTheEnzymeCannotGive)
{
    const zv_EnzChar e = zv_TestEnzyme("DH/37-141-102");
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, 20, 7, 0);
    // With S at Km the true rate w is half of Vmax.
    const float S = truth.Km;
    const float w = truth.Vmax * S / (truth.Km + S);
    // Scales the true rate. The bound is 5 × 3 % = 15 %, so a factor of 1.147 passes and 1.156
    // fails.
    auto runAt = [&](float factor) { return zv_ExptRun{1, 20, 7, 0, S, w * factor, 0}; };
    const struct {
        const char* what;
        zv_ExptRun run;
        bool possible;
    } cases[] = {
        {"the enzyme's own rate", runAt(1), true},
        {"4.9 standard deviations high", runAt(1 + 4.9f * 0.03f), true},
        {"4.9 standard deviations low", runAt(1 - 4.9f * 0.03f), true},
        {"5.2 standard deviations high", runAt(1 + 5.2f * 0.03f), false},
        {"5.2 standard deviations low", runAt(1 - 5.2f * 0.03f), false},
        {"twice the rate", runAt(2), false},
        {"above what the bench measures", zv_ExptRun{1, 20, 7, 0, S, 10.5f, 0}, false},
        {"below it", zv_ExptRun{1, 20, 7, 0, S, 0.19f, 0}, false},
        {"a pH the bench refuses", zv_ExptRun{1, 20, 3, 0, S, w, 0}, false},
        {"a volume it refuses", zv_ExptRun{1, 4, 7, 0, S, w, 0}, false},
        {"a rate without substrate", zv_ExptRun{1, 20, 7, 0, 0, w, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zv_RatePossible(e, c.run), c.possible);
    }
    // In a file, by their numbers; runs with an outcome code are not rates.
    zv_SessionContent s;
    s.enzyme = e;
    // Runs are renumbered 1 to 5. Run 4 holds an outcome code, not a rate, so it is not judged;
    // runs 2 and 5, at twice and half the true rate, are the ones reported.
    s.runs = {runAt(1), runAt(2), runAt(1), zv_ExptRun{4, 20, 7, 0, S, zv_TooFast, 0}, runAt(0.5f)};
    for (size_t k = 0; k < s.runs.size(); ++k) s.runs[k].n = static_cast<int64_t>(k + 1);
    EXPECT_EQ(zv_CheckSession(s).impossibleRuns, (std::vector<int64_t>{2, 5}));
}
