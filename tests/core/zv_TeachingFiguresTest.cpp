// Figures the help book teaches about the laboratory's science, computed with the program's own
// rate law and fit: where a pH profile falls to half its plateau, and what runs far above Km
// add to the limits of a kinetic analysis. Each figure is also given in the book with the
// command that measures it; a change to the rate law or the fit that moves one shows here.
#include "lab/zv_KineticFit.h"
#include "session/zv_Expt.h"
#include "support/zv_TestEnzyme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The noise-free rate of enzyme e with 50 µL, no inhibitor, at substrate S and this pH.
double rate(const zv_EnzChar& e, double pH, double S)
{
    const zv_Expt::Apparent a = zv_Expt::ApparentConstants(e, 50.0f, static_cast<float>(pH), 0.0f);
    return a.Vmax * S / (a.Km + S);
}

// The highest rate of a profile from pH 4 to 10 and the pH on its acid side where the rate is
// half of it, found by bisection between pH 4 and the top (the profile rises on that side).
struct HalfPoint {
    double top, pH;
};
HalfPoint acidHalfPoint(const zv_EnzChar& e, double S)
{
    double bestPH = 4.0, best = 0.0;
    for (int step = 0; step <= 6000; ++step) {
        const double pH = 4.0 + step * 0.001;
        if (const double v = rate(e, pH, S); v > best) best = v, bestPH = pH;
    }
    double low = 4.0, high = bestPH;
    for (int k = 0; k < 60; ++k) {
        const double middle = 0.5 * (low + high);
        (rate(e, middle, S) < 0.5 * best ? low : high) = middle;
    }
    return {best, 0.5 * (low + high)};
}

// An enzyme whose acidic group has pKa 6.5 and acts on Km (m 0) or on Vmax (m 1), and whose
// basic group is far out of the range (pKa 12), so that the acid side stands alone.
zv_EnzChar acidicGroupOn(int64_t m)
{
    zv_EnzChar e = zv_TestEnzyme(2, 1, 0, 4, 0, m, 1, 0); // Kn 1 mM, Ka 6.5
    e.Kb = 12.0f;
    return e;
}

struct Limits {
    float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
};
Limits fitted(const std::vector<float>& S, double Km, double Vmax)
{
    zv_KineticFit fit(static_cast<int64_t>(S.size()));
    for (float s : S) fit.addPoint(s, static_cast<float>(Vmax * s / (Km + s)));
    Limits l;
    EXPECT_EQ(fit.fit(&l.Km, &l.Vmax, &l.cKm, &l.cVmax), zv_KinFitFailure::None);
    return l;
}

} // namespace

// A group acting on Vmax halves the rate at its pKa at any substrate concentration; a group
// acting on Km halves it log10(1 + S/Kn) further out, so reading "pKa" off the half-point of a
// profile at high substrate is wrong by that much.
TEST(TeachingFigures, ThePHProfilesHalfPointShiftsOnlyForAGroupActingOnKm)
{
    for (double multiple : {0.1, 1.0, 10.0, 40.0}) {
        SCOPED_TRACE(testing::Message() << "S = " << multiple << " Kn");
        const double S = multiple * 1.0;
        EXPECT_NEAR(acidHalfPoint(acidicGroupOn(1), S).pH, 6.5, 0.005);
        EXPECT_NEAR(acidHalfPoint(acidicGroupOn(0), S).pH, 6.5 - std::log10(1.0 + multiple), 0.005);
    }
    // At ten times Kn the shift is 1.04 pH units, as the book says.
    EXPECT_NEAR(6.5 - acidHalfPoint(acidicGroupOn(0), 10.0).pH, 1.04, 0.005);
}

// The book's example, PR/00-400-010 (acidic group pKa 6.5 on Km, basic group pKa 7.7 on Vmax):
// the apparent Km climbs from 2.6 mM at pH 7 to 65 mM at pH 5 and 634 mM at pH 4, and a
// profile at 26 mM (ten times Km at pH 7) halves at pH 5.25, not at 6.5.
TEST(TeachingFigures, TheBooksPHProfileExample)
{
    const zv_EnzChar e = zv_TestEnzyme("PR/00-400-010");
    EXPECT_NEAR(zv_Expt::ApparentConstants(e, 50.0f, 7.0f, 0.0f).Km, 2.63, 0.005);
    EXPECT_NEAR(zv_Expt::ApparentConstants(e, 50.0f, 5.0f, 0.0f).Km, 65.2, 0.1);
    EXPECT_NEAR(zv_Expt::ApparentConstants(e, 50.0f, 4.0f, 0.0f).Km, 634.5, 0.5);
    EXPECT_NEAR(acidHalfPoint(e, 26.0).pH, 5.25, 0.01);
    // Well below Km the half-point comes nearer the pKa, but the basic group, only 1.2 units
    // away, still pulls it down: the sure test is kinetic analyses at several pH values.
    EXPECT_NEAR(acidHalfPoint(e, 0.26).pH, 6.15, 0.01);
}

// Six runs from Km/5 to 5 Km, with and without two more at 60 and 100 Km, rates on the curve:
// the high runs narrow the limits of Km from ±14.4 % to ±8.8 % and of Vmax from ±8.0 % to
// ±4.2 %. They say almost nothing about Km by themselves, but they fix Vmax, and Km with it.
// (The book quotes the medians over noisy series that zv_HighRunsStudy prints, within 0.1 %
// of these.)
TEST(TeachingFigures, RunsFarAboveKmNarrowTheLimitsOfBothConstants)
{
    std::vector<float> S;
    for (int r = 0; r < 6; ++r) S.push_back(static_cast<float>(0.2 * std::pow(25.0, r / 5.0)));
    const Limits without = fitted(S, 1.0, 8.0);
    S.push_back(60.0f);
    S.push_back(100.0f);
    const Limits with = fitted(S, 1.0, 8.0);
    EXPECT_NEAR(with.cKm / 1.0, 0.088, 0.0005);
    EXPECT_NEAR(with.cVmax / 8.0, 0.042, 0.0005);
    EXPECT_NEAR(without.cKm / 1.0, 0.144, 0.0005);
    EXPECT_NEAR(without.cVmax / 8.0, 0.080, 0.0005);

    // Two runs at 10 and 20 Km, which the program keeps, narrow them almost as much.
    S.pop_back();
    S.pop_back();
    S.push_back(10.0f);
    S.push_back(20.0f);
    const Limits kept = fitted(S, 1.0, 8.0);
    EXPECT_NEAR(kept.cKm / 1.0, 0.094, 0.0005);
    EXPECT_NEAR(kept.cVmax / 8.0, 0.045, 0.0005);
}

namespace {

// The pH where the apparent Vmax of enzyme e (20 µL, no inhibitor) falls to half of its top,
// on the acid side (below the top) and on the basic side (above it), by bisection.
struct VmaxHalfPoints {
    double acid, basic;
};
VmaxHalfPoints vmaxHalfPoints(const zv_EnzChar& e)
{
    auto V = [&](double pH) {
        return static_cast<double>(zv_Expt::ApparentConstants(e, 20.0f, static_cast<float>(pH), 0.0f).Vmax);
    };
    double topPH = 0.0, top = 0.0;
    for (int step = 0; step <= 14000; ++step) {
        const double pH = step * 0.001;
        if (V(pH) > top) top = V(pH), topPH = pH;
    }
    auto bisect = [&](double low, double high, bool rising) {
        for (int k = 0; k < 60; ++k) {
            const double middle = 0.5 * (low + high);
            ((V(middle) < 0.5 * top) == rising ? low : high) = middle;
        }
        return 0.5 * (low + high);
    };
    return {bisect(topPH - 7.0, topPH, true), bisect(topPH, topPH + 7.0, false)};
}

// The distance of two pKa values from the distance W of the half-points of a profile that
// falls as 1/(1 + h + k), as the book gives it.
double pKaDistanceFrom(double W)
{
    return 2.0 * std::log10(std::pow(10.0, W / 2.0) + std::pow(10.0, -W / 2.0) - 4.0);
}

} // namespace

// Close pKa values: with both groups on Vmax (PR/00-400-110, pKa 6.5 and 7.7) the half-points
// of Vmax lie 0.3 outside the pKa values, at 6.205 and 7.995; their sum is the sum of the pKa
// values exactly, and their distance gives the pKa values' distance. Of the 25 pairs of the
// tables, 14 put a half-point 0.1 or more away from its pKa.
TEST(TeachingFigures, CloseGroupsAreReadFromTheSumAndTheDistanceOfTheHalfPoints)
{
    const VmaxHalfPoints book = vmaxHalfPoints(zv_TestEnzyme("PR/00-400-110"));
    EXPECT_NEAR(book.acid, 6.205, 0.002);
    EXPECT_NEAR(book.basic, 7.995, 0.002);
    EXPECT_NEAR(pKaDistanceFrom(1.79), 1.20, 0.005);

    int farOff = 0;
    for (int c = 0; c < 5; ++c) {
        for (int d = 0; d < 5; ++d) {
            const zv_EnzChar e = zv_TestEnzyme(0, 0, 0, c, d, 1, 1, 0);
            SCOPED_TRACE(testing::Message() << "pKa " << e.Ka << " and " << e.Kb);
            const VmaxHalfPoints half = vmaxHalfPoints(e);
            EXPECT_NEAR(half.acid + half.basic, static_cast<double>(e.Ka) + static_cast<double>(e.Kb), 0.002);
            EXPECT_NEAR(pKaDistanceFrom(half.basic - half.acid), static_cast<double>(e.Kb) - static_cast<double>(e.Ka),
                        0.002);
            if (std::max(std::fabs(half.acid - static_cast<double>(e.Ka)),
                         std::fabs(half.basic - static_cast<double>(e.Kb))) >= 0.1)
                ++farOff;
        }
    }
    EXPECT_EQ(farOff, 14);
}

// An inhibitor acting on binding and rate alike, read with the textbook's mixed inhibition:
// the constant from the intercept (Ki') is the laboratory's Ki exactly, the one from the slope
// Km/Vmax comes out as Ki/(2 + [I]/Ki) and drifts with [I].
TEST(TeachingFigures, TheTextbooksMixedConstantsForAnInhibitorActingOnBoth)
{
    const zv_EnzChar e = zv_TestEnzyme("HY/34-242-112");
    const double Ki = 1.5 * static_cast<double>(e.Kn);
    const zv_Expt::Apparent none = zv_Expt::ApparentConstants(e, 20.0f, 7.0f, 0.0f);
    for (double multiple : {0.3, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "[I] = " << multiple << " Ki");
        const double I = multiple * Ki;
        const zv_Expt::Apparent with = zv_Expt::ApparentConstants(e, 20.0f, 7.0f, static_cast<float>(I));
        const double fromIntercept =
            I / (static_cast<double>(none.Vmax) / static_cast<double>(with.Vmax) - 1.0);
        const double slopeRatio = (static_cast<double>(with.Km) / static_cast<double>(with.Vmax)) /
                                  (static_cast<double>(none.Km) / static_cast<double>(none.Vmax));
        const double fromSlope = I / (slopeRatio - 1.0);
        EXPECT_NEAR(fromIntercept / Ki, 1.0, 1e-5);
        EXPECT_NEAR(fromSlope / Ki, 1.0 / (2.0 + multiple), 1e-5);
    }
}

// What the panel's figures promise (0.25 µmol/min per µL) against the rate law: an enzyme whose
// groups both act on Km keeps its Vmax at every pH, 4 % above the promise for a protease
// (PR/00-400-000: 5.2 with 20 µL); under standard conditions (pH 7, 50 µL) the largest Vmax is
// 13 µmol/min, above the 10 a run can measure; and a 10 mM run lies above 50 Km at pH 7 for
// exactly the five smallest Kn of the table, half of the enzymes.
TEST(TeachingFigures, WhatThePanelAndTheStandardConditionsPromise)
{
    const zv_EnzChar onKm = zv_TestEnzyme("PR/00-400-000");
    for (float pH : {4.0f, 5.5f, 7.0f, 8.5f, 10.0f})
        EXPECT_NEAR(zv_Expt::ApparentConstants(onKm, 20.0f, pH, 0.0f).Vmax, 5.2f, 1e-5f) << pH;

    float largest = 0.0f;
    for (int g = 0; g < 5; ++g)
        for (int c = 0; c < 5; ++c)
            for (int d = 0; d < 5; ++d)
                for (int64_t m : {0, 1})
                    for (int64_t n : {0, 1})
                        largest = std::max(largest, zv_Expt::ApparentConstants(zv_TestEnzyme(g, 0, 0, c, d, m, n, 0),
                                                                               50.0f, 7.0f, 0.0f)
                                                        .Vmax);
    EXPECT_NEAR(largest, 13.0f, 1e-4f);

    for (int a = 0; a < 10; ++a) {
        bool alwaysAbove = true, neverAbove = true;
        for (int c = 0; c < 5; ++c)
            for (int d = 0; d < 5; ++d)
                for (int64_t m : {0, 1})
                    for (int64_t n : {0, 1}) {
                        const float Km = zv_Expt::ApparentConstants(zv_TestEnzyme(0, a, 0, c, d, m, n, 0), 20.0f,
                                                                    7.0f, 0.0f)
                                             .Km;
                        (10.0f > 50.0f * Km ? neverAbove : alwaysAbove) = false;
                    }
        EXPECT_TRUE(a >= 5 ? alwaysAbove : neverAbove) << "Kn index " << a;
    }
}
