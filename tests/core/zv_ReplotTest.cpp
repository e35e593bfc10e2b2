// The replots against enzymes from the program's own tables: runs made with the assay's rate
// law and noise, each set of runs fitted by the kinetic analysis's own fit, and the replot of
// those analyses checked against the enzyme's true constants.

#include "analysis/zv_Replot.h"
#include "analysis/zv_ReplotView.h"
#include "records/zv_Rand.h"
#include "session/zv_Expt.h"
#include "support/zv_FakePlatform.h"
#include "support/zv_SimulatedAnalysis.h"
#include "support/zv_TestEnzyme.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The noise of the assay from a fixed seed, the program's own state given back afterwards.
class Noise {
public:
    explicit Noise(int32_t seed) : saved_(zv_SaveRandState()) { zv_SeedNoise(seed); }
    ~Noise() { zv_RestoreRandState(saved_); }
    float next() { return gasdev(&idnum); }

private:
    zv_RandState saved_;
};

// A kinetic analysis made with the test's noise (see zv_SimulatedAnalysis).
std::optional<zv_ReplotAnalysis> measure(const zv_EnzChar& e, Noise& noise, int64_t number, float pH, float I,
                                         float V = 20)
{
    return zv_SimulatedAnalysis(e, number, pH, I, V, [&noise] { return noise.next(); });
}

// An analysis the test needs made.
zv_ReplotAnalysis analyse(const zv_EnzChar& e, Noise& noise, int64_t number, float pH, float I)
{
    std::optional<zv_ReplotAnalysis> a = measure(e, noise, number, pH, I);
    EXPECT_TRUE(a.has_value()) << e.ref << " pH " << pH << " I " << I;
    return a.value_or(zv_ReplotAnalysis{});
}

zv_AnList analysisAt(int64_t n, float pH, float I, float Km = 1, float Vmax = 5)
{
    zv_AnList a;
    a.n = n;
    a.pH = pH;
    a.i = I;
    a.Km = Km;
    a.Vmax = Vmax;
    a.cKm = 0.1f * Km;
    a.cVmax = 0.05f * Vmax;
    a.nResults = 10;
    return a;
}

}  // namespace

// Every way the two groups can act, with pKa values from the tables; analyses from pH 4 to 10.
// The limits of each pKa hold the truth and the replot names the constant each group acts on.
TEST(Replot, AgainstPHFindsEachGroupsPKaAndTheConstantItActsOn)
{
    zv_TestSession session; // the texts are looked up through it
    const char* refs[] = {"DH/37-141-000", "DH/37-141-010", "DH/37-141-100", "DH/37-141-110",
                          "HY/24-032-012", "PR/15-130-011", "PH/33-204-101", "DC/52-443-110"};
    // Limits at 95 % miss the truth now and then: over 200 seeds each of five of these enzymes they
    // held it 95 to 97.5 % of the time, and the constant each group acts on was read right every time.
    int seed = -21;
    for (const char* ref : refs) {
        SCOPED_TRACE(ref);
        const zv_EnzChar e = zv_TestEnzyme(ref);
        Noise noise(seed--);
        std::vector<zv_ReplotAnalysis> analyses;
        int64_t n = 1;
        for (float pH : {4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f})
            if (auto a = measure(e, noise, n++, pH, 0)) analyses.push_back(*a);
        ASSERT_GE(analyses.size(), 6u);
        const zv_PHReplot r = zv_ReplotPH(analyses);
        ASSERT_EQ(r.refusal, zv_ReplotRefusal::None);
        ASSERT_TRUE(r.acidic.determined);
        ASSERT_TRUE(r.basic.determined);
        EXPECT_TRUE(r.acidic.pKa.holds(e.Ka)) << r.acidic.pKa.value << " ± " << r.acidic.pKa.halfwidth;
        EXPECT_TRUE(r.basic.pKa.holds(e.Kb)) << r.basic.pKa.value << " ± " << r.basic.pKa.halfwidth;
        EXPECT_EQ(r.acidic.onVmax, e.m == 1);
        EXPECT_EQ(r.basic.onVmax, e.n == 1);
        EXPECT_EQ(r.df, 2 * static_cast<int>(analyses.size()) - 4);
        // The chosen way is the one of least weighted sum of squares.
        for (double c : r.chisqOf) EXPECT_GE(c, r.chisq);
        EXPECT_EQ(r.logVmax.size(), analyses.size());
        EXPECT_EQ(r.logVK.size(), analyses.size());
        EXPECT_EQ(r.pKm.size(), analyses.size());
        // The limiting Km holds too (within a few of its own limits, which cover it at 95 %).
        EXPECT_NEAR(std::pow(10.0, -r.pKn.value), e.Kn, 0.15 * e.Kn);
    }
}

// The curves follow the rate law's own apparent constants: log10(Vmax/Km) is the difference of
// the other two, and at the fitted constants the curves give back the enzyme's apparent values.
TEST(Replot, AgainstPHCurvesAreTheRateLawsPHDependence)
{
    zv_TestSession session; // the texts are looked up through it
    const zv_EnzChar e = zv_TestEnzyme("PR/00-400-010");
    Noise noise(-3);
    std::vector<zv_ReplotAnalysis> analyses;
    int64_t n = 1;
    for (float pH : {5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f})
        if (auto a = measure(e, noise, n++, pH, 0)) analyses.push_back(*a);
    const zv_PHReplot r = zv_ReplotPH(analyses);
    ASSERT_EQ(r.refusal, zv_ReplotRefusal::None);
    for (double pH : {5.5, 7.0, 8.5}) {
        EXPECT_DOUBLE_EQ(r.logVKAt(pH), r.logVmaxAt(pH) + r.pKmAt(pH));
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, 20, static_cast<float>(pH), 0);
        EXPECT_NEAR(r.logVmaxAt(pH), std::log10(truth.Vmax), 0.03);
        EXPECT_NEAR(r.pKmAt(pH), -std::log10(truth.Km), 0.06);
    }
    // Each point's bar is its analysis's 95 % limits carried into the logarithm.
    const zv_ReplotPoint& q = r.logVmax.front();
    const zv_AnList& a = analyses.front().analysis;
    EXPECT_NEAR(q.halfwidth, a.cVmax / (a.Vmax * std::log(10.0)), 1e-6);
    EXPECT_NEAR(q.y, std::log10(a.Vmax), 1e-6);
}

// Competitive, non-competitive and mixed inhibitors at pH 7: the kind is read right and every Ki
// the replot gives holds the true 1.5 Kn within its limits.
TEST(Replot, AgainstInhibitorFindsTheKindAndKi)
{
    zv_TestSession session; // the texts are looked up through it
    struct Case {
        const char* ref;
        zv_InhibitionKind kind;
    };
    const Case cases[] = {
        {"DH/37-141-000", zv_InhibitionKind::Competitive},    {"HY/24-032-001", zv_InhibitionKind::NonCompetitive},
        {"PR/15-130-012", zv_InhibitionKind::Mixed},          {"PH/33-204-100", zv_InhibitionKind::Competitive},
        {"DC/52-243-111", zv_InhibitionKind::NonCompetitive}, {"DH/61-301-102", zv_InhibitionKind::Mixed},
    };
    int seed = -101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        const zv_EnzChar e = zv_TestEnzyme(c.ref);
        const double Ki = 1.5 * e.Kn;
        Noise noise(seed--);
        std::vector<zv_ReplotAnalysis> analyses;
        int64_t n = 1;
        for (double multiple : {0.0, 0.5, 1.0, 2.0, 3.0})
            if (auto a = measure(e, noise, n++, 7.0f, static_cast<float>(multiple * Ki))) analyses.push_back(*a);
        ASSERT_GE(analyses.size(), 4u);
        const zv_InhibitorReplot r = zv_ReplotInhibitor(analyses);
        ASSERT_EQ(r.refusal, zv_ReplotRefusal::None);
        EXPECT_EQ(r.kind, c.kind);
        const bool binding = c.kind != zv_InhibitionKind::NonCompetitive;
        const bool rate = c.kind != zv_InhibitionKind::Competitive;
        EXPECT_EQ(r.KiFromKm.has_value(), binding);
        EXPECT_EQ(r.KiFromVmax.has_value(), rate);
        EXPECT_EQ(r.KiFromKmOverVmax.has_value(), binding != rate);
        for (const auto& found : {r.KiFromKm, r.KiFromVmax, r.KiFromKmOverVmax})
            if (found) {
                EXPECT_TRUE(found->holds(Ki)) << found->value << " ± " << found->halfwidth << ", truth " << Ki;
            }
    }
}

// The weighted line against the closed-form normal equations, solved here by Cramer's rule
// in long double from the raw sums.
TEST(Replot, TheWeightedLineIsTheWeightedLeastSquaresLine)
{
    zv_TestSession session; // the texts are looked up through it
    const std::vector<zv_ReplotPoint> points{
        {1, 0.0, 1.02, 0.05, 0}, {2, 0.75, 1.61, 0.08, 0}, {3, 1.5, 2.05, 0.1, 0}, {4, 3.0, 3.3, 0.2, 0},
        {5, 4.5, 4.1, 0.3, 0}};
    long double S = 0, Sx = 0, Sy = 0, Sxx = 0, Sxy = 0;
    for (const zv_ReplotPoint& q : points) {
        const long double w = 1.0L / (static_cast<long double>(q.sd) * q.sd);
        S += w, Sx += w * q.x, Sy += w * q.y, Sxx += w * q.x * q.x, Sxy += w * q.x * q.y;
    }
    const long double D = S * Sxx - Sx * Sx;
    const zv_ReplotLine line = zv_WeightedLine(points);
    EXPECT_NEAR(line.intercept.value, static_cast<double>((Sxx * Sy - Sx * Sxy) / D), 1e-12);
    EXPECT_NEAR(line.slope.value, static_cast<double>((S * Sxy - Sx * Sy) / D), 1e-12);
    EXPECT_NEAR(line.slope.halfwidth, 3.182 * std::sqrt(static_cast<double>(S / D)), 1e-5);
    EXPECT_NEAR(line.intercept.halfwidth, 3.182 * std::sqrt(static_cast<double>(Sxx / D)), 1e-5);
    EXPECT_NEAR(line.covariance, static_cast<double>(-Sx / D), 1e-12);
    EXPECT_EQ(line.df, 3);
    EXPECT_TRUE(line.rises());
    // Ki = intercept / slope.
    ASSERT_TRUE(line.Ki().has_value());
    EXPECT_DOUBLE_EQ(line.Ki()->value, line.intercept.value / line.slope.value);
}

// What each replot refuses, and the message that says what to measure next.
TEST(Replot, RefusalsSayWhatToMeasureNext)
{
    zv_TestSession session; // the texts are looked up through it
    auto with = [](std::vector<zv_AnList> list, std::vector<std::optional<float>> volumes = {}) {
        std::vector<zv_ReplotAnalysis> out;
        for (size_t k = 0; k < list.size(); ++k)
            out.push_back({list[k], k < volumes.size() ? volumes[k] : std::nullopt});
        return out;
    };
    zv_AnList noLimits = analysisAt(3, 6, 0);
    noLimits.cKm = 0;
    zv_AnList fewRuns = analysisAt(2, 6, 0);
    fewRuns.nResults = 2;
    zv_AnList manyRuns = analysisAt(2, 6, 0); // limits made with t = 1.96
    manyRuns.nResults = INT64_MAX;
    struct Case {
        const char* what;
        std::vector<zv_ReplotAnalysis> analyses;
        zv_ReplotRefusal ph, inhibitor;
        int64_t namedByPH, namedByInhibitor; // the analysis each refusal names
    };
    const std::vector<Case> cases{
        {"none", {}, zv_ReplotRefusal::TooFewPH, zv_ReplotRefusal::TooFewInhibitor, 0, 0},
        {"three pH values at one inhibitor concentration",
         with({analysisAt(1, 5, 0), analysisAt(2, 6, 0), analysisAt(3, 7, 0)}), zv_ReplotRefusal::TooFewPH,
         zv_ReplotRefusal::DifferingPH, 0, 2},
        {"four analyses, two at one pH", with({analysisAt(1, 5, 0), analysisAt(2, 6, 0), analysisAt(3, 6, 0),
                                               analysisAt(4, 7, 0)}),
         zv_ReplotRefusal::TooFewPH, zv_ReplotRefusal::DifferingPH, 0, 2},
        {"two inhibitor concentrations at one pH", with({analysisAt(1, 7, 0), analysisAt(2, 7, 1)}),
         zv_ReplotRefusal::DifferingInhibitor, zv_ReplotRefusal::TooFewInhibitor, 2, 0},
        {"an analysis without limits", with({analysisAt(1, 6, 0), analysisAt(2, 7, 0), noLimits}),
         zv_ReplotRefusal::NoLimits, zv_ReplotRefusal::DifferingPH, 3, 2},
        {"an analysis of two runs", with({analysisAt(1, 6, 0), fewRuns}), zv_ReplotRefusal::NoLimits,
         zv_ReplotRefusal::NoLimits, 2, 2},
        {"an analysis of more runs than any session holds", with({analysisAt(1, 6, 0), manyRuns}),
         zv_ReplotRefusal::TooFewPH, zv_ReplotRefusal::TooFewInhibitor, 0, 0},
        {"differing volumes", with({analysisAt(1, 7, 0), analysisAt(2, 7, 1), analysisAt(3, 7, 2)}, {40.f, 40.f, 20.f}),
         zv_ReplotRefusal::DifferingInhibitor, zv_ReplotRefusal::DifferingVolume, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zv_PHReplot ph = zv_ReplotPH(c.analyses);
        const zv_InhibitorReplot inhibitor = zv_ReplotInhibitor(c.analyses);
        EXPECT_EQ(ph.refusal, c.ph);
        EXPECT_EQ(inhibitor.refusal, c.inhibitor);
        // The analysis a refusal names is the first one that fails (none for the counts).
        EXPECT_EQ(ph.refusedAnalysis, c.namedByPH);
        EXPECT_EQ(inhibitor.refusedAnalysis, c.namedByInhibitor);
        // A refused replot has no plots and says only why.
        EXPECT_TRUE(zv_PHReplotFigures(ph).empty());
        EXPECT_TRUE(zv_InhibitorReplotFigures(inhibitor).empty());
        EXPECT_EQ(zv_PHReplotResults(ph),
                  std::vector<std::string>{zv_ReplotMessageFor(ph.refusal, ph.refusedAnalysis).filled});
    }
    // The messages, filled in.
    EXPECT_EQ(zv_ReplotMessageFor(zv_ReplotRefusal::TooFewPH).filled,
              "You have not selected enough kinetic analyses for a replot against pH: it needs analyses at 4 or more "
              "different pH values.\nMeasure Km and Vmax at more pH values between 4 and 10, at the inhibitor "
              "concentration of the others.");
    EXPECT_EQ(zv_ReplotMessageFor(zv_ReplotRefusal::TooFewInhibitor).filled,
              "You have not selected enough kinetic analyses for a replot against the inhibitor concentration: it "
              "needs analyses at 3 or more different inhibitor concentrations.\nMeasure Km and Vmax without "
              "inhibitor and at two or more concentrations of it, at the pH of the others.");
    EXPECT_EQ(zv_ReplotMessageFor(zv_ReplotRefusal::NoLimits, 7).filled,
              "Kinetic analysis 7 has no confidence limits, so it cannot be weighted in a replot.\nRepeat it with "
              "more runs, at several substrate concentrations.");
    for (zv_ReplotRefusal why : {zv_ReplotRefusal::DifferingInhibitor, zv_ReplotRefusal::DifferingPH,
                                 zv_ReplotRefusal::DifferingVolume, zv_ReplotRefusal::NoFit}) {
        const zv_ReplotMessage m = zv_ReplotMessageFor(why);
        EXPECT_EQ(std::string(m.title), "Zymvera: Error");
        EXPECT_EQ(m.filled, m.text);
        EXPECT_NE(m.filled.find('\n'), std::string::npos) << "a second line says what to do";
    }
}

// An inhibitor far too weak for the concentrations used changes nothing measurably: the replot
// says so rather than naming a kind.
TEST(Replot, AgainstInhibitorSaysWhenNothingChanged)
{
    zv_TestSession session; // the texts are looked up through it
    const zv_EnzChar e = zv_TestEnzyme("DH/37-141-002");
    Noise noise(-7);
    std::vector<zv_ReplotAnalysis> analyses;
    int64_t n = 1;
    for (double I : {0.0, 0.0005, 0.001}) analyses.push_back(analyse(e, noise, n++, 7.0f, static_cast<float>(I)));
    const zv_InhibitorReplot r = zv_ReplotInhibitor(analyses);
    ASSERT_EQ(r.refusal, zv_ReplotRefusal::None);
    EXPECT_EQ(r.kind, zv_InhibitionKind::None);
    EXPECT_FALSE(r.KiFromKm || r.KiFromVmax || r.KiFromKmOverVmax);
    const std::vector<std::string> lines = zv_InhibitorReplotResults(r);
    EXPECT_EQ(lines.back(), "The inhibitor changed neither Km nor Vmax measurably at these concentrations: measure at "
                            "higher inhibitor concentrations.");
}

// The plots: three of each replot, a cross and a bar per point, the fitted curve within the axes,
// and a description that names every point and the results.
TEST(Replot, PlotsAndTheirDescription)
{
    zv_TestSession session; // the texts are looked up through it
    zv_FakeFonts fonts;
    const zv_EnzChar e = zv_TestEnzyme("DH/37-141-102");
    Noise noise(-5);
    std::vector<zv_ReplotAnalysis> byPH, byI;
    int64_t n = 1;
    for (float pH : {4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f})
        if (auto a = measure(e, noise, n++, pH, 0)) byPH.push_back(*a);
    for (float I : {0.0f, 0.5f, 1.0f, 1.5f})
        if (auto a = measure(e, noise, n++, 7.0f, I)) byI.push_back(*a);
    const zv_PHReplot ph = zv_ReplotPH(byPH);
    const zv_InhibitorReplot inhibitor = zv_ReplotInhibitor(byI);
    ASSERT_EQ(ph.refusal, zv_ReplotRefusal::None);
    ASSERT_EQ(inhibitor.refusal, zv_ReplotRefusal::None);
    const auto phFigures = zv_PHReplotFigures(ph);
    const auto iFigures = zv_InhibitorReplotFigures(inhibitor);
    ASSERT_EQ(phFigures.size(), 3u);
    ASSERT_EQ(iFigures.size(), 3u);
    for (const auto* figures : {&phFigures, &iFigures}) {
        for (const zv_ReplotFigure& f : *figures) {
            SCOPED_TRACE(f.title);
            const zv_DisplayList list = zv_DrawReplot(fonts, 500, 400, f);
            EXPECT_EQ(list.width, 500);
            size_t crosses = 0, texts = 0;
            bool titled = false;
            for (const zv_DisplayItem& item : list.items) {
                if (const auto* t = std::get_if<zv_TextItem>(&item)) {
                    ++texts;
                    titled = titled || t->text == f.title;
                }
                if (const auto* s = std::get_if<zv_StrokeItem>(&item))
                    for (const auto& path : s->subpaths)
                        for (const zv_Point& q : path) {
                            EXPECT_GE(q.x, 0);
                            EXPECT_LE(q.x, 500);
                            EXPECT_GE(q.y, 0);
                            EXPECT_LE(q.y, 400);
                        }
                if (const auto* s = std::get_if<zv_StrokeItem>(&item); s && s->subpaths.size() == 2 * f.points.size())
                    crosses = s->subpaths.size() / 2;
            }
            EXPECT_TRUE(titled);
            EXPECT_EQ(crosses, f.points.size());
            EXPECT_GE(texts, 7u) << "title, two axis titles, two or more ticks on each axis";
        }
    }
    const std::string words = zv_DescribePHReplot(ph);
    EXPECT_NE(words.find("log Vmax Against pH: log10 Vmax (vertical axis) against pH (horizontal axis)"),
              std::string::npos);
    EXPECT_NE(words.find(zv_PHReplotResults(ph)[1]), std::string::npos);
    for (const zv_ReplotAnalysis& a : byPH)
        EXPECT_NE(words.find("analysis " + std::to_string(a.analysis.n) + ":"), std::string::npos);
    const std::string iWords = zv_DescribeInhibitorReplot(inhibitor);
    EXPECT_NE(iWords.find("Kind of inhibition: mixed."), std::string::npos);
}

// The pH fit against the rate law written out afresh: the weighted sum of squares the replot
// reports is the one its constants give, and no small step of any constant lowers it.
TEST(Replot, AgainstPHTheFitIsTheWeightedLeastSquaresMinimum)
{
    zv_TestSession session;
    const zv_EnzChar e = zv_TestEnzyme("HY/24-032-012");
    Noise noise(-9);
    std::vector<zv_ReplotAnalysis> analyses;
    int64_t n = 1;
    for (float pH : {4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f})
        if (auto a = measure(e, noise, n++, pH, 0)) analyses.push_back(*a);
    const zv_PHReplot r = zv_ReplotPH(analyses);
    ASSERT_EQ(r.refusal, zv_ReplotRefusal::None);
    const int m = r.acidic.onVmax, nb = r.basic.onVmax;
    // Vmax = V0 / (1 + m h + n k), Km = Kn (1 + (1 - m) h + (1 - n) k).
    auto chisq = [&](double logV0, double pKn, double pKa, double pKb) {
        long double sum = 0;
        for (size_t k = 0; k < analyses.size(); ++k) {
            const double pH = r.logVmax[k].x;
            const double h = std::pow(10.0, pKa - pH), kb = std::pow(10.0, pH - pKb);
            const double Vmax = std::pow(10.0, logV0) / (1 + m * h + nb * kb);
            const double Km = std::pow(10.0, -pKn) * (1 + (1 - m) * h + (1 - nb) * kb);
            const double dV = (r.logVmax[k].y - std::log10(Vmax)) / r.logVmax[k].sd;
            const double dK = (r.pKm[k].y + std::log10(Km)) / r.pKm[k].sd;
            sum += dV * dV + dK * dK;
        }
        return static_cast<double>(sum);
    };
    const double at[4] = {r.logV0.value, r.pKn.value, r.acidic.pKa.value, r.basic.pKa.value};
    const double best = chisq(at[0], at[1], at[2], at[3]);
    EXPECT_NEAR(best, r.chisq, 1e-9 * std::max(1.0, best));
    for (int p = 0; p < 4; ++p)
        for (double step : {-1e-4, 1e-4}) {
            double moved[4] = {at[0], at[1], at[2], at[3]};
            moved[p] += step;
            EXPECT_GE(chisq(moved[0], moved[1], moved[2], moved[3]), best * (1 - 1e-12)) << "constant " << p;
        }
}

// Analyses from pH 6.5 to 9.5 cannot reach an acidic group of pKa 4.3: the replot says where to
// measure instead of naming a pKa, and still finds the basic group.
TEST(Replot, AgainstPHAGroupBeyondTheMeasuredPHValuesIsNotRead)
{
    zv_TestSession session;
    const zv_EnzChar e = zv_TestEnzyme("HY/24-032-012"); // pKa 4.3 on Km, pKb 8.5 on Vmax
    Noise noise(-13);
    std::vector<zv_ReplotAnalysis> analyses;
    int64_t n = 1;
    for (float pH : {6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f})
        if (auto a = measure(e, noise, n++, pH, 0)) analyses.push_back(*a);
    const zv_PHReplot r = zv_ReplotPH(analyses);
    ASSERT_EQ(r.refusal, zv_ReplotRefusal::None);
    EXPECT_FALSE(r.acidic.determined);
    ASSERT_TRUE(r.basic.determined);
    EXPECT_TRUE(r.basic.pKa.holds(e.Kb)) << r.basic.pKa.value << " ± " << r.basic.pKa.halfwidth;
    EXPECT_TRUE(r.basic.onVmax);
    const std::vector<std::string> lines = zv_PHReplotResults(r);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[1].find("lies beyond the pH values measured: measure further towards pH 4."), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("Basic group: pKa = "), std::string::npos) << lines[2];
}
