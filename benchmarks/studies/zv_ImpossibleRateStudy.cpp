// How often the class check calls an honest run "a rate the enzyme cannot give". The check
// flags a measured rate further than 5 standard deviations of the 3 % measurement noise from
// the rate the enzyme gives at the run's conditions. This study simulates a large class of
// honest students, each with an enzyme of the dehydrogenase group drawn from its reference
// number, each making runs at many volumes, pH values, substrate and inhibitor concentrations
// with the program's own rate law, noise generator and rounding (runs too fast or too slow to
// measure are left out, as the bench records no rate for them), and counts the runs and the
// students the check flags. The noise comes from the program's own generator with its fixed
// start, so every run of the study prints the same table.
//
// Usage: zv_ImpossibleRateStudy [students, default 400000] [runs per student, default 50]
// docs/class-check.md gives the figures of a million students.
// Configure with -DZV_BUILD_BENCHMARKS=ON and build the target zv_ImpossibleRateStudy.
#include "classcheck/zv_EnzymeRef.h"
#include "classcheck/zv_SessionCheck.h"
#include "records/zv_Format.h"
#include "records/zv_Rand.h"
#include "session/zv_Expt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long students = argc > 1 ? std::atol(argv[1]) : 400000;
    const long perStudent = argc > 2 ? std::atol(argv[2]) : 50;
    if (students <= 0 || perStudent <= 0) {
        std::fprintf(stderr, "usage: zv_ImpossibleRateStudy [students] [runs per student]\n");
        return 2;
    }
    long long runs = 0, flaggedRuns = 0, flaggedStudents = 0, unmeasured = 0;
    for (long k = 0; k < students; ++k) {
        const std::string ref = zv_Format("DH/%d%d-%d%d1-%d%d%d", {k % 10, (k / 10) % 10, (k / 100) % 5, (k / 7) % 5,
                                                                    k % 2, (k / 2) % 2, (k / 3) % 3});
        std::string error;
        const std::optional<zv_EnzChar> enzyme = zv_EnzymeFromRef(ref, error);
        if (!enzyme) {
            std::fprintf(stderr, "%s: %s\n", ref.c_str(), error.c_str());
            return 1;
        }
        const zv_Expt::Apparent at7 = zv_Expt::ApparentConstants(*enzyme, 50, 7, 0);
        bool flagged = false;
        for (long r = 0; r < perStudent; ++r) {
            zv_ExptRun run;
            run.n = r + 1;
            run.vol = static_cast<float>(5 + (r * 7 + k) % 36);
            run.pH = 5.0f + 0.5f * static_cast<float>((r + k) % 9);
            run.s = std::stof(zv_Format("%.3g", {at7.Km * (0.1f + 0.35f * static_cast<float>((r * 3 + k) % 12))}));
            run.i = (r + k) % 4 == 0 ? std::stof(zv_Format("%.3g", {enzyme->Kn})) : 0.0f;
            run.v = zv_Expt::RateLaw(*enzyme, run.vol, run.pH, run.s, run.i, gasdev(&idnum));
            if (!(run.v >= 0.2f && run.v <= 10.0f)) {
                ++unmeasured;
                continue;
            }
            ++runs;
            if (!zv_RatePossible(*enzyme, run)) {
                ++flaggedRuns;
                flagged = true;
            }
        }
        flaggedStudents += flagged ? 1 : 0;
    }
    std::printf("students                      %ld\n", students);
    std::printf("measured runs                 %lld (%lld too fast or too slow, left out)\n", runs, unmeasured);
    std::printf("runs flagged                  %lld\n", flaggedRuns);
    std::printf("share of runs flagged         %.3g (one in %.3g)\n", static_cast<double>(flaggedRuns) / static_cast<double>(runs),
                flaggedRuns > 0 ? static_cast<double>(runs) / static_cast<double>(flaggedRuns) : 0.0);
    std::printf("students flagged              %lld (share %.3g)\n", flaggedStudents,
                static_cast<double>(flaggedStudents) / static_cast<double>(students));
    std::printf("expected share of a normal    %.3g beyond 5 standard deviations\n", std::erfc(5.0 / std::sqrt(2.0)));
    return 0;
}
