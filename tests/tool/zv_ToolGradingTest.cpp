#include "zv_ToolGrading.h"

#include "support/zv_TestEnzyme.h"

#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

std::vector<zv_ExptRun> runs(int count, float vol, float pH, float i, float v = 1.0f, bool sel = false)
{
    return std::vector<zv_ExptRun>(static_cast<size_t>(count), run(vol, pH, i, v, sel));
}

std::vector<zv_ExptRun> operator+(std::vector<zv_ExptRun> a, const std::vector<zv_ExptRun>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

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
    s.runs = runs(6, 40, 7, 0) + runs(6, 20, 6, 0.5f) + runs(6, 50, 6, 0.5f) + runs(2, 40, 7, 0, zv_TooFast) +
             runs(1, 40, 7, 0, zv_Accident) + runs(1, 40, 5, 0, zv_NotApplicable);
    const zv_Expt::Apparent at7 = zv_Expt::ApparentConstants(s.enzyme, 40, 7, 0);
    const zv_Expt::Apparent at6 = zv_Expt::ApparentConstants(s.enzyme, 50, 6, 0.5f);
    zv_AnList first = analysis(7, 0, 6);
    first.Km = at7.Km * 1.1f; // 10 % high, limits that hold the truth
    first.cKm = at7.Km * 0.11f;
    first.Vmax = at7.Vmax * 0.95f; // 5 % low, limits that do not
    first.cVmax = at7.Vmax * 0.04f;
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
    zv_SessionContent none;
    none.enzyme.ID = zv_NoGroup;
    none.analyses = {analysis(7, 0, 5)};
    none.runs = runs(5, 50, 7, 0);
    const zv_SessionCheck c = zv_CheckSession(none);
    EXPECT_FALSE(c.hasEnzyme);
    EXPECT_TRUE(c.analyses.empty());
    EXPECT_EQ(c.runs, 5);

    zv_SessionContent altered;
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
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        zv_SessionContent one;
        one.enzyme = zv_TestEnzyme("DH/37-141-102");
        EXPECT_TRUE(zv_CheckSession(one).enzymeMatchesReference);
        edit.edit(one.enzyme);
        EXPECT_FALSE(zv_CheckSession(one).enzymeMatchesReference);
    }
    altered.enzyme = zv_TestEnzyme("PR/00-000-000");
    altered.enzyme.ref = "PR/00-000-001";
    EXPECT_FALSE(zv_CheckSession(altered).enzymeMatchesReference);
    altered.enzyme.ref = "not a reference";
    EXPECT_FALSE(zv_CheckSession(altered).enzymeMatchesReference);
}
