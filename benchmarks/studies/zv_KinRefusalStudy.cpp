// Which message the kinetic analysis gives for data that show no Michaelis-Menten curve. Two
// kinds of data cannot be fitted: rates that still rise almost in proportion to the substrate
// (every run far below Km), for which the student needs higher substrate concentrations, and
// rates that are flat at the top (every run far above Km, the enzyme saturated), for which the
// student needs lower ones. This study simulates many experiments of each kind, and a good
// design for comparison, with the program's own rate law, measurement noise and fit, and counts
// how many are fitted and how many are refused with each of the two messages. For the fitted
// ones it gives the median Km found and the median half-width of its limits, as a share of
// the true Km.
//
// The simulated enzyme has Km 0.5 mM (so that 200 Km is the bench's highest substrate
// concentration, 100 mM), its pH-sensitive groups far out of range (pKa 2 and 12),
// no inhibitor, and a volume that makes every rate measurable (0.2 to 10 umol/min). The
// substrate concentrations of each experiment are spaced evenly on a logarithmic scale.
// The noise comes from the program's own generator with its fixed start, so every run of the
// study prints the same table.
//
// Usage: zv_KinRefusalStudy [experiments per cell, default 1000]
// Configure with -DZV_BUILD_BENCHMARKS=ON and build the target zv_KinRefusalStudy.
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

struct Design {
    const char* name;
    double lowest; // in multiples of Km
    double highest;
    float Vmax;    // umol/min: every rate of the design between 0.2 and 10
};

struct Cell {
    int experiments = 0;
    int fitted = 0;
    int rising = 0;    // refused as still rising: "Try using higher substrate concentrations"
    int saturated = 0; // refused as flat at the top: "Try using lower substrate concentrations"
    int other = 0;     // any other failure (none is expected)
    std::vector<double> Kms, halfWidths; // of the fitted ones, relative to the true Km
};

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Cell simulate(const Design& design, int runs, int experiments)
{
    Cell cell;
    zv_EnzChar enzyme;
    enzyme.ID = zv_FirstGroup;
    enzyme.mod = zv_EnzTables::modvals[0];
    enzyme.Kn = 0.5f;
    enzyme.Ka = 2.0f;
    enzyme.Kb = 12.0f;
    enzyme.m = 1;
    enzyme.n = 1;
    enzyme.p = 0;
    const auto volume = static_cast<float>(design.Vmax / (0.25 * static_cast<double>(enzyme.mod)));
    for (int e = 0; e < experiments; ++e) {
        zv_KineticFit fit(runs);
        for (int r = 0; r < runs; ++r) {
            const double fraction = static_cast<double>(r) / (runs - 1);
            const double multiple = design.lowest * std::pow(design.highest / design.lowest, fraction);
            const auto S = static_cast<float>(multiple * static_cast<double>(enzyme.Kn));
            fit.addPoint(S, zv_Expt::RateLaw(enzyme, volume, 7.0f, S, 0.0f, gasdev(&idnum)));
        }
        float Km = 0, V = 0, cKm = 0, cV = 0;
        ++cell.experiments;
        switch (fit.fit(&Km, &V, &cKm, &cV)) {
        case zv_KinFitFailure::None:
            ++cell.fitted;
            cell.Kms.push_back(static_cast<double>(Km) / static_cast<double>(enzyme.Kn));
            cell.halfWidths.push_back(static_cast<double>(cKm) / static_cast<double>(enzyme.Kn));
            break;
        case zv_KinFitFailure::NoCurvature: ++cell.rising; break;
        case zv_KinFitFailure::Saturated: ++cell.saturated; break;
        default: ++cell.other; break;
        }
    }
    return cell;
}

} // namespace

int main(int argc, char** argv)
{
    const int experiments = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const Design designs[] = {
        {"Km/100 to Km/10", 0.01, 0.1, 50.0f},
        {"Km/30 to Km/3", 1.0 / 30.0, 1.0 / 3.0, 20.0f},
        {"20 Km to 200 Km", 20.0, 200.0, 8.0f},
        {"50 Km to 100 Km", 50.0, 100.0, 8.0f},
        {"Km/5 to 5 Km", 0.2, 5.0, 8.0f},
    };
    std::printf("%d simulated experiments per row; true Km 0.5 mM, 3 %% noise\n", experiments);
    std::printf("%-16s %4s %7s %14s %14s %6s %15s %14s\n", "substrate", "runs", "fitted", "higher S text",
                "lower S text", "other", "median Km/true", "median limits");
    for (const Design& design : designs) {
        for (int runs : {5, 8}) {
            const Cell cell = simulate(design, runs, experiments);
            std::printf("%-16s %4d %7d %14d %14d %6d %15.2f %13.0f%%\n", design.name, runs, cell.fitted, cell.rising,
                        cell.saturated, cell.other, median(cell.Kms), 100.0 * median(cell.halfWidths));
        }
    }
    return 0;
}
