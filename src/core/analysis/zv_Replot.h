#pragma once
// Replots: several kinetic analyses set side by side to reach the constants that one analysis
// cannot give.
//
// Against pH (analyses at one inhibitor concentration): log10 Vmax, log10(Vmax/Km) and
// pKm = -log10 Km against pH. The enzyme's acidic group (pKa) and basic group (pKb) each act
// either on Vmax or on Km:
//     Vmax(pH) = V0 / (1 + m h + n k)        Km(pH) = Kn (1 + (1 - m) h + (1 - n) k)
// with h = 10^(pKa - pH), k = 10^(pH - pKb), m = 1 when the acidic group acts on Vmax, n = 1 when
// the basic group does. log10 Vmax and pKm of every analysis are fitted together by weighted
// nonlinear least squares (log10 V0, pKn, pKa, pKb) for each of the four ways the groups can act;
// the way with the least weighted sum of squares is the answer. log10(Vmax/Km) is their
// difference and carries no information of its own, so it is drawn, not fitted.
//
// Against inhibitor (analyses at one pH): apparent Km, 1/Vmax and Km/Vmax against [I], each a
// weighted straight line. An inhibitor acting on binding multiplies Km by 1 + [I]/Ki, one acting
// on rate divides Vmax by it, so a line that rises gives Ki = intercept / slope. Km/Vmax is a
// straight line only when the inhibitor acts on one of the two; when it acts on both it curves
// upward, and no Ki is read from it.
//
// Every point is weighted by its analysis's own limits: the standard error is the 95 %
// half-width divided by the t the analysis used. The fits' limits are t-based in the same way,
// from the covariance the weights give (not rescaled by the scatter), as the kinetic fit's are.

#include "records/zv_AnList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One kinetic analysis as a replot takes it, with the volume of enzyme solution of its runs when
// that is known (the analysis record does not keep it; Vmax is proportional to it).
struct zv_ReplotAnalysis {
    zv_AnList analysis;
    std::optional<float> volume;
};

// Fewest different pH values, and inhibitor concentrations, that a replot can be fitted to.
inline constexpr int zv_ReplotMinPH = 4;
inline constexpr int zv_ReplotMinInhibitor = 3;

enum class zv_ReplotRefusal {
    None,
    NoLimits,           // an analysis without usable confidence limits (or Km, Vmax not above 0)
    DifferingInhibitor, // against pH: analyses at differing inhibitor concentrations
    DifferingPH,        // against inhibitor: analyses at differing pH values
    DifferingVolume,    // analyses whose runs used differing volumes of enzyme solution
    TooFewPH,           // fewer than zv_ReplotMinPH different pH values
    TooFewInhibitor,    // fewer than zv_ReplotMinInhibitor different inhibitor concentrations
    NoFit,              // the pH dependence could not be fitted
};

// The refusal as the student reads it: English keys of the title and of the text, and the
// looked-up text filled in (the number of the analysis, the minimum count).
struct zv_ReplotMessage {
    const char* title = "";
    const char* text = "";
    std::string filled;
};
zv_ReplotMessage zv_ReplotMessageFor(zv_ReplotRefusal refusal, int64_t analysis = 0);

// A value with its 95 % half-width.
struct zv_Limited {
    double value = 0;
    double halfwidth = 0;
    bool holds(double truth) const { return truth >= value - halfwidth && truth <= value + halfwidth; }
};

// One point of a replot: the analysis it comes from, its position, its value, the standard error
// it is weighted by and its 95 % half-width (the bar drawn).
struct zv_ReplotPoint {
    int64_t analysis = 0;
    double x = 0;
    double y = 0;
    double sd = 0;
    double halfwidth = 0;
};

// One ionisable group as the pH replot finds it. `determined` is false when the measured pH
// values do not reach it (its pKa more than one unit beyond them, or limits that cannot be had):
// then neither its pKa nor the constant it acts on can be read.
struct zv_PHGroup {
    zv_Limited pKa;
    bool onVmax = false;
    bool determined = false;
};

struct zv_PHReplot {
    zv_ReplotRefusal refusal = zv_ReplotRefusal::None;
    int64_t refusedAnalysis = 0; // the analysis a refusal names
    float inhibitor = 0;         // the concentration all the analyses share (mM)
    std::vector<zv_ReplotPoint> logVmax, logVK, pKm;
    zv_PHGroup acidic, basic;
    zv_Limited logV0, pKn; // log10 of the pH-independent Vmax, -log10 Kn (at this inhibitor concentration)
    double chisq = 0;      // weighted sum of squares of the chosen way
    int df = 0;            // degrees of freedom: 2 x analyses - 4
    // The weighted sum of squares of each way the groups can act, indexed by 2m + n
    // (0: both on Km, 1: acidic on Km and basic on Vmax, 2: the reverse, 3: both on Vmax).
    std::array<double, 4> chisqOf{};

    // The fitted curves.
    double logVmaxAt(double pH) const;
    double pKmAt(double pH) const;
    double logVKAt(double pH) const { return logVmaxAt(pH) + pKmAt(pH); }
};

zv_PHReplot zv_ReplotPH(const std::vector<zv_ReplotAnalysis>& analyses);

// A weighted straight line y = intercept + slope x with its limits.
struct zv_ReplotLine {
    zv_Limited intercept, slope;
    double covariance = 0; // of intercept and slope
    double chisq = 0;
    int df = 0;
    // The slope's 95 % limits lie above 0: the inhibitor raises this quantity.
    bool rises() const { return slope.value - slope.halfwidth > 0; }
    // Ki = intercept / slope, with limits from the covariance; only for a line that rises.
    std::optional<zv_Limited> Ki() const;
    double at(double x) const { return intercept.value + slope.value * x; }
};

// The kinds of inhibition, as the enzyme's constant p numbers them; None when the inhibitor
// changed neither Km nor Vmax measurably.
enum class zv_InhibitionKind { None = -1, Competitive = 0, NonCompetitive = 1, Mixed = 2 };
// The kind's name, English key for looking up: "competitive", "non-competitive", "mixed", "none seen".
const char* zv_InhibitionKindName(zv_InhibitionKind kind);

struct zv_InhibitorReplot {
    zv_ReplotRefusal refusal = zv_ReplotRefusal::None;
    int64_t refusedAnalysis = 0;
    float pH = 0;
    std::vector<zv_ReplotPoint> Km, invVmax, KmOverVmax;
    zv_ReplotLine KmLine, invVmaxLine, KmOverVmaxLine;
    zv_InhibitionKind kind = zv_InhibitionKind::None;
    // Ki from each line that rises; from Km/Vmax only when the inhibitor acts on one constant.
    std::optional<zv_Limited> KiFromKm, KiFromVmax, KiFromKmOverVmax;
};

zv_InhibitorReplot zv_ReplotInhibitor(const std::vector<zv_ReplotAnalysis>& analyses);

// The weighted straight line through points (each weighted by 1 / sd^2), limits with t for
// points - 2 degrees of freedom. Needs two different x values.
zv_ReplotLine zv_WeightedLine(const std::vector<zv_ReplotPoint>& points);
