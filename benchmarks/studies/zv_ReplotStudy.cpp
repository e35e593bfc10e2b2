// How often the replots' 95 % limits hold the truth and how often they read the enzyme right.
// Each simulated student has an enzyme drawn at random from the program's tables and follows a
// plain plan with 20 uL of solution: a kinetic analysis (five substrate concentrations from a
// fifth of the apparent Km to five times it, at most 100 mM, two runs each) at every half pH
// unit from 4 to 10 without inhibitor, then at pH 7 with inhibitor at a half, one and two times
// the Km measured there. An analysis with a run the bench could not measure (rate outside 0.2
// to 10 umol/min) or a fit the program refuses is left out, as the student would have to.
// The analyses are the program's own fit of rates from the program's own rate law and noise.
//
// Usage: zv_ReplotStudy [students, default 1000]
// Configure with -DZV_BUILD_BENCHMARKS=ON and build the target zv_ReplotStudy.
#include "analysis/zv_Replot.h"
#include "records/zv_EnzChar.h"
#include "records/zv_Rand.h"
#include "support/zv_SimulatedAnalysis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr float kVolume = 20.0f;

std::optional<zv_ReplotAnalysis> analyse(const zv_EnzChar& e, int64_t number, float pH, float I)
{
    return zv_SimulatedAnalysis(e, number, pH, I, kVolume, [] { return gasdev(&idnum); });
}

struct Share {
    int of = 0, yes = 0;
    void count(bool b) { ++of, yes += b; }
    double percent() const { return of ? 100.0 * yes / of : 0.0; }
};

struct GroupTally {
    Share determined, holds, actsOn;
};

}  // namespace

int main(int argc, char** argv)
{
    const int students = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    std::mt19937 draw(1);
    zv_SeedNoise(-1);
    Share phMade, inhibitorMade;
    GroupTally acidic[2], basic[2]; // by the constant the group truly acts on (0 Km, 1 Vmax)
    Share kind[3], KiKm, KiVmax, KiKmOverVmax;
    for (int s = 0; s < students; ++s) {
        zv_EnzChar e;
        const auto g = static_cast<size_t>(draw() % 5);
        e.ID = zv_FirstGroup + static_cast<int64_t>(g);
        e.mod = zv_EnzTables::modvals[g];
        e.Kn = zv_EnzTables::knvals[draw() % 10];
        e.Ka = zv_EnzTables::kavals[draw() % 5];
        e.Kb = zv_EnzTables::kbvals[draw() % 5];
        e.m = static_cast<int64_t>(draw() % 2);
        e.n = static_cast<int64_t>(draw() % 2);
        e.p = static_cast<int64_t>(draw() % 3);

        std::vector<zv_ReplotAnalysis> byPH, byI;
        int64_t n = 1;
        std::optional<float> KmAt7;
        for (int k = 0; k <= 12; ++k) {
            const float pH = 4.0f + 0.5f * static_cast<float>(k);
            if (auto a = analyse(e, n++, pH, 0)) {
                byPH.push_back(*a);
                if (pH == 7.0f) KmAt7 = a->analysis.Km, byI.push_back(*a);
            }
        }
        const zv_PHReplot ph = zv_ReplotPH(byPH);
        phMade.count(ph.refusal == zv_ReplotRefusal::None);
        if (ph.refusal == zv_ReplotRefusal::None) {
            for (auto [tally, group, truth, onVmax] :
                 {std::tuple{acidic, &ph.acidic, static_cast<double>(e.Ka), e.m == 1},
                  std::tuple{basic, &ph.basic, static_cast<double>(e.Kb), e.n == 1}}) {
                GroupTally& t = tally[onVmax ? 1 : 0];
                t.determined.count(group->determined);
                if (!group->determined) continue;
                t.holds.count(group->pKa.holds(truth));
                t.actsOn.count(group->onVmax == onVmax);
            }
        }

        if (!KmAt7) {
            inhibitorMade.count(false);
            continue;
        }
        for (float multiple : {0.5f, 1.0f, 2.0f})
            if (auto a = analyse(e, n++, 7.0f, multiple * *KmAt7)) byI.push_back(*a);
        const zv_InhibitorReplot inhibitor = zv_ReplotInhibitor(byI);
        inhibitorMade.count(inhibitor.refusal == zv_ReplotRefusal::None);
        if (inhibitor.refusal != zv_ReplotRefusal::None) continue;
        kind[e.p].count(static_cast<int64_t>(inhibitor.kind) == e.p);
        const double Ki = 1.5 * static_cast<double>(e.Kn);
        if (inhibitor.KiFromKm) KiKm.count(inhibitor.KiFromKm->holds(Ki));
        if (inhibitor.KiFromVmax) KiVmax.count(inhibitor.KiFromVmax->holds(Ki));
        if (inhibitor.KiFromKmOverVmax) KiKmOverVmax.count(inhibitor.KiFromKmOverVmax->holds(Ki));
    }

    std::printf("%d simulated students, enzymes drawn from the program's tables\n\n", students);
    std::printf("pH replot made: %d of %d\n", phMade.yes, phMade.of);
    std::printf("%-8s %-8s %8s %12s %18s %16s\n", "group", "acts on", "replots", "pKa read", "limits hold pKa",
                "acts-on right");
    for (auto [name, tally] : {std::pair{"acidic", acidic}, std::pair{"basic", basic}})
        for (int on = 0; on < 2; ++on) {
            const GroupTally& t = tally[on];
            std::printf("%-8s %-8s %8d %11.1f%% %17.1f%% %15.1f%%\n", name, on ? "Vmax" : "Km", t.determined.of,
                        t.determined.percent(), t.holds.percent(), t.actsOn.percent());
        }
    std::printf("\ninhibitor replot made: %d of %d\n", inhibitorMade.yes, inhibitorMade.of);
    const char* kinds[] = {"competitive", "non-competitive", "mixed"};
    for (int p = 0; p < 3; ++p)
        std::printf("  %-16s kind read right %5.1f%% of %d\n", kinds[p], kind[p].percent(), kind[p].of);
    std::printf("  limits hold Ki: from Km %.1f%% of %d, from 1/Vmax %.1f%% of %d, from Km/Vmax %.1f%% of %d\n",
                KiKm.percent(), KiKm.of, KiVmax.percent(), KiVmax.of, KiKmOverVmax.percent(), KiKmOverVmax.of);
    return 0;
}
