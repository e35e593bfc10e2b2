// How often the kinetic analysis's 95 % limits of Km hold the enzyme's true Km. The limits
// assume that every rate has a standard deviation of 3 % of itself; they are not taken from the
// scatter of the student's points. This study measures what that means with the program's own
// rate law, measurement noise and fit: many simulated experiments of 5, 10 and 20 runs, each
// fitted, and the share of them whose limits contain the true Km (and the same for Vmax).
//
// The simulated enzyme has its pH-sensitive groups far out of range (pKa 2 and 12), so that at
// pH 7 its apparent Km is its limiting Km to within 0.01 %; the volume makes Vmax 8 umol/min,
// so that every run is measurable. Each design spaces the substrate concentrations evenly on a
// logarithmic scale between two multiples of Km.
//
// Usage: zv_KmCoverageStudy [experiments per cell, default 4000]
// Configure with -DZV_BUILD_BENCHMARKS=ON and build the target zv_KmCoverageStudy.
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
};

struct Cell {
    int experiments = 0;
    int failed = 0;                 // fits that gave up with the saturation message although every rate was measurable
    int contained = 0;              // limits that held the true Km
    int VmaxContained = 0;          // limits that held the true Vmax
    std::vector<double> halfWidths; // relative to the true Km
    std::vector<double> VmaxHalfWidths; // relative to the true Vmax
};

Cell simulate(const Design& design, int runs, int experiments)
{
    Cell cell;
    zv_EnzChar enzyme;
    enzyme.ID = zv_FirstGroup;
    enzyme.mod = zv_EnzTables::modvals[0];
    enzyme.Ka = 2.0f;
    enzyme.Kb = 12.0f;
    enzyme.m = 1;
    enzyme.n = 1;
    enzyme.p = 0;
    const float pH = 7.0f;
    const float Vmax = 8.0f;
    for (int e = 0; e < experiments; ++e) {
        // Every Km of the program's table in turn.
        enzyme.Kn = zv_EnzTables::knvals[static_cast<size_t>(e) % zv_EnzTables::knvals.size()];
        const auto volume = static_cast<float>(Vmax / (0.25 * static_cast<double>(enzyme.mod)));
        zv_KineticFit fit(runs);
        for (int r = 0; r < runs; ++r) {
            const double fraction = runs > 1 ? static_cast<double>(r) / (runs - 1) : 0.0;
            const double multiple = design.lowest * std::pow(design.highest / design.lowest, fraction);
            const auto S = static_cast<float>(multiple * static_cast<double>(enzyme.Kn));
            const float v = zv_Expt::RateLaw(enzyme, volume, pH, S, 0.0f, gasdev(&idnum));
            fit.addPoint(S, v);
        }
        float Km = 0, V = 0, cKm = 0, cV = 0;
        ++cell.experiments;
        if (fit.fit(&Km, &V, &cKm, &cV) != zv_KinFitFailure::None) {
            ++cell.failed;
            continue;
        }
        if (std::fabs(static_cast<double>(Km) - static_cast<double>(enzyme.Kn)) <= static_cast<double>(cKm))
            ++cell.contained;
        cell.halfWidths.push_back(static_cast<double>(cKm) / static_cast<double>(enzyme.Kn));
        if (std::fabs(static_cast<double>(V) - static_cast<double>(Vmax)) <= static_cast<double>(cV))
            ++cell.VmaxContained;
        cell.VmaxHalfWidths.push_back(static_cast<double>(cV) / static_cast<double>(Vmax));
    }
    return cell;
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int experiments = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4000;
    const Design designs[] = {
        {"Km/5 to 5 Km", 0.2, 5.0},
        {"Km/2 to 2 Km", 0.5, 2.0},
        {"2 Km to 40 Km", 2.0, 40.0},
    };
    std::printf("%d simulated experiments per cell; true Km from the program's table, 3 %% noise\n", experiments);
    std::printf("%-16s %5s %10s %8s %18s %15s %16s\n", "substrate", "runs", "contained", "failed",
                "median half-width", "Vmax contained", "Vmax half-width");
    for (const Design& design : designs) {
        for (int runs : {5, 10, 20}) {
            const Cell cell = simulate(design, runs, experiments);
            const int fitted = cell.experiments - cell.failed;
            std::printf("%-16s %5d %9.1f%% %8d %17.1f%% %14.1f%% %15.1f%%\n", design.name, runs,
                        fitted > 0 ? 100.0 * cell.contained / fitted : 0.0, cell.failed,
                        100.0 * median(cell.halfWidths), fitted > 0 ? 100.0 * cell.VmaxContained / fitted : 0.0,
                        100.0 * median(cell.VmaxHalfWidths));
        }
    }
    return 0;
}
