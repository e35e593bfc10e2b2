// What the help book's rule for comparing two kinetic analyses does, measured with the program's
// own rate law, measurement noise and fit. The rule calls a constant changed when the difference
// of two results x1 ± h1 and x2 ± h2 exceeds √(h1² + h2²); the stricter reading asks that the two
// intervals do not overlap (a difference above h1 + h2). Each half-width h is Student's t for
// n − 2 degrees of freedom times the standard error, so h/t is the standard error itself, and
// (x2 − x1) ± 1.96·√((h1/t1)² + (h2/t2)²) is the 95 % interval of the difference.
//
// 1. Two analyses of one enzyme under the same conditions (no change at all): how often each
//    reading says "changed", for 5, 10 and 20 runs an analysis (runs from Km/5 to 5 Km, evenly
//    spread on a logarithmic scale, every Km of the program's table in turn, Vmax 8 µmol/min).
// 2. The worked example of the book (HY/34-242-110, 20 µL, pH 7; eleven runs without inhibitor,
//    nine at 0.75 mM): the rates of the second series scaled down by a change d in Vmax, and how
//    often the rule sees a change of Vmax, for d from 0 up; and the interval of the difference
//    for the book's own results.
// 3. An inhibitor that acts on binding, on the rate or on both, at the concentration that lowers
//    the rate at the uninhibited Km by a third or by a half, and at [I] = Ki/2 and Ki: a series
//    without and one with inhibitor, 6 or 8 runs each from a fifth to five times each series' own
//    apparent Km, read with the rule. How often the kind is read right, and how often "both" is
//    read as an effect on the rate alone.
//
// Usage: zv_CompareRuleStudy [pairs per cell, default 20000]
// Configure with -DZV_BUILD_BENCHMARKS=ON and build the target zv_CompareRuleStudy.
#include "lab/Linreg.h"
#include "lab/zv_KineticFit.h"
#include "records/zv_EnzChar.h"
#include "records/zv_Rand.h"
#include "session/zv_Expt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int32_t idnum = -7;

struct Result {
    bool ok = false;
    double Km = 0, Vmax = 0, hKm = 0, hVmax = 0;
    int runs = 0;
};

// One kinetic analysis of the runs at these substrate concentrations; every rate is multiplied
// by `scale` (a change of Vmax by that factor) before it is fitted.
Result analyse(const zv_EnzChar& e, float volume, float pH, float I, const std::vector<float>& S, double scale = 1.0)
{
    zv_KineticFit fit(static_cast<int64_t>(S.size()));
    int runs = 0;
    for (float s : S) {
        const double v = static_cast<double>(zv_Expt::RateLaw(e, volume, pH, s, I, gasdev(&idnum))) * scale;
        if (v < 0.2 || v > 10.0) continue; // not measured
        fit.addPoint(s, static_cast<float>(v));
        ++runs;
    }
    Result r;
    float Km = 0, V = 0, cKm = 0, cV = 0;
    if (runs < 5 || fit.fit(&Km, &V, &cKm, &cV) != zv_KinFitFailure::None) return r;
    r.ok = true;
    r.Km = Km;
    r.Vmax = V;
    r.hKm = cKm;
    r.hVmax = cV;
    r.runs = runs;
    return r;
}

std::vector<float> spread(double Km, int runs)
{
    std::vector<float> S;
    for (int r = 0; r < runs; ++r)
        S.push_back(static_cast<float>(Km * 0.2 * std::pow(25.0, static_cast<double>(r) / (runs - 1))));
    return S;
}

bool ruleSaysChanged(double x1, double h1, double x2, double h2)
{
    return std::fabs(x1 - x2) > std::sqrt(h1 * h1 + h2 * h2);
}

// The enzyme with no pH effect at pH 7 (groups far out of range).
zv_EnzChar plainEnzyme(float Kn, int64_t p)
{
    zv_EnzChar e;
    e.ID = zv_FirstGroup;
    e.mod = zv_EnzTables::modvals[0];
    e.Kn = Kn;
    e.Ka = 2.0f;
    e.Kb = 12.0f;
    e.m = 1;
    e.n = 1;
    e.p = p;
    return e;
}

void sameConditions(int pairs)
{
    std::printf("\n1. Two analyses under the same conditions (no change), %d pairs a row\n", pairs);
    std::printf("%5s | %-28s | %-28s | %-s\n", "runs", "Km: rule / no overlap", "Vmax: rule / no overlap",
                "95 % interval of the difference missed 0 (Km, Vmax)");
    for (int runs : {5, 10, 20}) {
        long rule[2] = {0, 0}, apart[2] = {0, 0}, missed[2] = {0, 0}, done = 0;
        const double t = t95(runs - 2);
        for (int k = 0; k < pairs; ++k) {
            const float Kn = zv_EnzTables::knvals[static_cast<size_t>(k) % zv_EnzTables::knvals.size()];
            const zv_EnzChar e = plainEnzyme(Kn, 0);
            const auto volume = static_cast<float>(8.0 / (0.25 * static_cast<double>(e.mod)));
            const std::vector<float> S = spread(Kn, runs);
            const Result a = analyse(e, volume, 7.0f, 0.0f, S), b = analyse(e, volume, 7.0f, 0.0f, S);
            if (!a.ok || !b.ok) continue;
            ++done;
            const double x[2][2] = {{a.Km, b.Km}, {a.Vmax, b.Vmax}};
            const double h[2][2] = {{a.hKm, b.hKm}, {a.hVmax, b.hVmax}};
            for (int c = 0; c < 2; ++c) {
                const double d = std::fabs(x[c][0] - x[c][1]);
                rule[c] += ruleSaysChanged(x[c][0], h[c][0], x[c][1], h[c][1]);
                apart[c] += d > h[c][0] + h[c][1];
                missed[c] += d > 1.96 * std::hypot(h[c][0] / t, h[c][1] / t);
            }
        }
        std::printf("%5d | %8.3f %% / %8.5f %% (%ld) | %8.3f %% / %8.5f %% (%ld) | %.2f %%, %.2f %%\n", runs,
                    100.0 * rule[0] / done, 100.0 * apart[0] / done, apart[0], 100.0 * rule[1] / done,
                    100.0 * apart[1] / done, apart[1], 100.0 * missed[0] / done, 100.0 * missed[1] / done);
    }
}

void workedExample(int pairs)
{
    // HY/34-242-110: hydratase, Kn 0.5 mM, acidic group pKa 6.0, basic group 9.0, both on Vmax, competitive.
    zv_EnzChar e;
    e.ID = zv_FirstGroup + 2;
    e.mod = zv_EnzTables::modvals[2];
    e.Kn = zv_EnzTables::knvals[3];
    e.Ka = zv_EnzTables::kavals[2];
    e.Kb = zv_EnzTables::kbvals[4];
    e.m = 1;
    e.n = 1;
    e.p = 0;
    const std::vector<float> day1 = {10, 0.1f, 1, 0.1f, 0.15f, 0.25f, 0.4f, 0.6f, 1, 1.6f, 2.5f};
    const std::vector<float> day2 = {1, 0.2f, 0.3f, 0.5f, 0.8f, 1.2f, 2, 3, 5};
    const double Vmax = static_cast<double>(zv_Expt::ApparentConstants(e, 20.0f, 7.0f, 0.0f).Vmax);
    std::printf("\n2. The worked example's design, true Vmax %.3f umol/min, %d pairs a row\n", Vmax, pairs);
    std::printf("%12s %22s %28s\n", "change d", "rule sees a change", "median sqrt(h1^2 + h2^2)");
    for (int step = 0; step <= 40; step += (step < 20 ? 4 : 1)) {
        const double d = 0.3 + 0.01 * step;
        long seen = 0, done = 0;
        std::vector<double> combined;
        for (int k = 0; k < pairs; ++k) {
            const Result a = analyse(e, 20.0f, 7.0f, 0.0f, day1);
            const Result b = analyse(e, 20.0f, 7.0f, 0.75f, day2, 1.0 - d / Vmax);
            if (!a.ok || !b.ok) continue;
            ++done;
            seen += ruleSaysChanged(a.Vmax, a.hVmax, b.Vmax, b.hVmax);
            combined.push_back(std::hypot(a.hVmax, b.hVmax));
        }
        std::sort(combined.begin(), combined.end());
        std::printf("%12.2f %21.1f%% %28.3f\n", d, 100.0 * seen / done, combined[combined.size() / 2]);
    }
    // The book's own results: 4.442 ± 0.187 (11 runs) and 4.517 ± 0.269 (9 runs).
    const double se = std::hypot(0.187 / static_cast<double>(t95(9)), 0.269 / static_cast<double>(t95(7)));
    std::printf("book's results: difference 0.075, 95 %% interval %.3f to %.3f (half-width %.3f)\n",
                0.075 - 1.96 * se, 0.075 + 1.96 * se, 1.96 * se);
}

// The factor F = 1 + [I]/Ki that lowers the rate at S = Km (without inhibitor) to `left`.
double factorFor(int64_t kind, double left)
{
    // Rate at S = Km relative to the uninhibited: binding 2/(F + 1), rate 1/F, both 2/(F(F + 1)).
    if (kind == 0) return 2.0 / left - 1.0;
    if (kind == 1) return 1.0 / left;
    return 0.5 * (-1.0 + std::sqrt(1.0 + 8.0 / left));
}

void inhibitorKinds(int pairs)
{
    static const char* const kinds[] = {"binding", "rate", "both"};
    std::printf("\n3. Reading the kind of inhibition from two analyses, %d pairs a row\n", pairs);
    std::printf("%-8s %-24s %6s %5s %9s %11s %14s %10s\n", "kind", "inhibitor", "[I]/Ki", "runs", "right",
                "rate only", "binding only", "neither");
    for (int64_t kind = 0; kind < 3; ++kind) {
        struct Level {
            const char* name;
            double F;
        };
        const Level levels[] = {{"rate at Km down a third", factorFor(kind, 2.0 / 3.0)},
                                {"rate at Km down a half", factorFor(kind, 0.5)},
                                {"[I] = Ki/2", 1.5},
                                {"[I] = Ki", 2.0}};
        for (const Level& level : levels) {
            for (int runs : {6, 8}) {
                long right = 0, rateOnly = 0, bindingOnly = 0, neither = 0, done = 0;
                for (int k = 0; k < pairs; ++k) {
                    const float Kn = zv_EnzTables::knvals[static_cast<size_t>(k) % zv_EnzTables::knvals.size()];
                    const zv_EnzChar e = plainEnzyme(Kn, kind);
                    const auto volume = static_cast<float>(8.0 / (0.25 * static_cast<double>(e.mod)));
                    const auto I = static_cast<float>((level.F - 1.0) * 1.5 * static_cast<double>(Kn));
                    const double KmI = static_cast<double>(zv_Expt::ApparentConstants(e, volume, 7.0f, I).Km);
                    const Result a = analyse(e, volume, 7.0f, 0.0f, spread(Kn, runs));
                    const Result b = analyse(e, volume, 7.0f, I, spread(KmI, runs));
                    if (!a.ok || !b.ok) continue;
                    ++done;
                    const bool km = ruleSaysChanged(a.Km, a.hKm, b.Km, b.hKm);
                    const bool v = ruleSaysChanged(a.Vmax, a.hVmax, b.Vmax, b.hVmax);
                    const bool isRight = kind == 0 ? (km && !v) : kind == 1 ? (!km && v) : (km && v);
                    right += isRight;
                    rateOnly += !km && v;
                    bindingOnly += km && !v;
                    neither += !km && !v;
                }
                std::printf("%-8s %-24s %6.2f %5d %8.1f%% %10.1f%% %13.1f%% %9.1f%%\n", kinds[kind], level.name,
                            level.F - 1.0, runs, 100.0 * right / done, 100.0 * rateOnly / done,
                            100.0 * bindingOnly / done, 100.0 * neither / done);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    std::printf("Comparing two kinetic analyses: the program's rate law, 3 %% noise and fit\n");
    sameConditions(pairs * 10);
    workedExample(pairs);
    inhibitorKinds(pairs);
    return 0;
}
