// What runs far above Km are worth. After a kinetic analysis the program sets aside every run
// above 50 times the fitted Km (it is marked N/A). Such a run says almost nothing about Km by
// itself, but it fixes Vmax, and with Vmax fixed Km is found more closely too. This study
// simulates experiments of six runs from Km/5 to 5 Km plus two runs at 60 and 100 Km, with the
// program's own rate law, measurement noise and fit, and fits each twice: with all eight runs,
// and again without the two high ones, as the repeated analysis would. It prints the median
// half-width of the 95 % limits of Km and of Vmax and the scatter (standard deviation) of the
// estimates about the truth, each as a share of the true value, and how often the limits held
// the truth.
//
// The simulated enzyme has Km 1 mM, Vmax 8 umol/min, its pH-sensitive groups far out of range
// (pKa 2 and 12) and no inhibitor. The noise comes from the program's own generator with its
// fixed start, so every run of the study prints the same table.
//
// Usage: zv_HighRunsStudy [experiments, default 300]
// Configure with -DZV_BUILD_BENCHMARKS=ON and build the target zv_HighRunsStudy.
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

struct Estimates {
    int fitted = 0, KmHeld = 0, VmaxHeld = 0;
    std::vector<double> KmWidths, VmaxWidths;
    double KmSquares = 0.0, VmaxSquares = 0.0;
};

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void fitInto(const std::vector<float>& S, const std::vector<float>& v, size_t points, Estimates& into)
{
    zv_KineticFit fit(static_cast<int64_t>(points));
    for (size_t k = 0; k < points; ++k) fit.addPoint(S[k], v[k]);
    float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
    if (fit.fit(&Km, &Vmax, &cKm, &cVmax) != zv_KinFitFailure::None) return;
    const double trueKm = 1.0, trueVmax = 8.0;
    ++into.fitted;
    into.KmHeld += std::fabs(Km - trueKm) <= cKm;
    into.VmaxHeld += std::fabs(Vmax - trueVmax) <= cVmax;
    into.KmWidths.push_back(cKm / trueKm);
    into.VmaxWidths.push_back(cVmax / trueVmax);
    into.KmSquares += (Km / trueKm - 1.0) * (Km / trueKm - 1.0);
    into.VmaxSquares += (Vmax / trueVmax - 1.0) * (Vmax / trueVmax - 1.0);
}

void print(const char* name, const Estimates& e)
{
    const double n = e.fitted > 0 ? e.fitted : 1;
    std::printf("%-26s %6d %10.1f%% %10.1f%% %9.1f%% %10.1f%% %10.1f%% %9.1f%%\n", name, e.fitted,
                100.0 * median(e.KmWidths), 100.0 * std::sqrt(e.KmSquares / n), 100.0 * e.KmHeld / n,
                100.0 * median(e.VmaxWidths), 100.0 * std::sqrt(e.VmaxSquares / n), 100.0 * e.VmaxHeld / n);
}

} // namespace

int main(int argc, char** argv)
{
    const int experiments = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    zv_EnzChar enzyme;
    enzyme.ID = zv_FirstGroup;
    enzyme.mod = zv_EnzTables::modvals[0];
    enzyme.Kn = 1.0f;
    enzyme.Ka = 2.0f;
    enzyme.Kb = 12.0f;
    enzyme.m = 1;
    enzyme.n = 1;
    enzyme.p = 0;
    const auto volume = static_cast<float>(8.0 / (0.25 * static_cast<double>(enzyme.mod)));
    std::vector<float> S;
    for (int r = 0; r < 6; ++r) S.push_back(static_cast<float>(0.2 * std::pow(25.0, r / 5.0)));
    S.push_back(60.0f);
    S.push_back(100.0f);

    Estimates all, withoutHigh;
    for (int e = 0; e < experiments; ++e) {
        std::vector<float> v;
        for (float s : S) v.push_back(zv_Expt::RateLaw(enzyme, volume, 7.0f, s, 0.0f, gasdev(&idnum)));
        fitInto(S, v, S.size(), all);
        fitInto(S, v, S.size() - 2, withoutHigh);
    }
    std::printf("%d simulated experiments; true Km 1 mM, Vmax 8 umol/min, 3 %% noise\n", experiments);
    std::printf("%-26s %6s %11s %11s %10s %11s %11s %10s\n", "runs fitted", "fitted", "Km limits", "Km scatter",
                "Km held", "Vmax limits", "Vmax scatter", "Vmax held");
    print("Km/5 to 5 Km, 60, 100 Km", all);
    print("Km/5 to 5 Km", withoutHigh);
    return 0;
}
