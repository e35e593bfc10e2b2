/*
 * Builds a simulated analysis from the rate law: two noisy rates at each of five concentrations go
 * into one fit, whose constants and limits are copied into a replot record.
 */
#include "support/zv_SimulatedAnalysis.h"

#include "lab/zv_KineticFit.h"
#include "session/zv_Expt.h"

#include <algorithm>

std::optional<zv_ReplotAnalysis> zv_SimulatedAnalysis(const zv_EnzChar& e, int64_t number, float pH, float I,
                                                      float volume, const std::function<float()>& noise)
{
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, volume, pH, I);
    zv_KineticFit fit(10);
    bool measurable = true;
    for (float multiple : {0.2f, 0.5f, 1.0f, 2.0f, 5.0f}) {
        // The bench caps the concentration: an apparent Km of 40 mM gives 8, 20, 40 and 80 mM,
        // then 100 instead of 200.
        const float S = std::min(100.0f, multiple * truth.Km);
        for (int repeat = 0; repeat < 2; ++repeat) {
            const float v = zv_Expt::RateLaw(e, volume, pH, S, I, noise());
            measurable = measurable && v >= 0.2f && v <= 10.0f;
            fit.addPoint(S, v);
        }
    }
    zv_ReplotAnalysis a;
    a.analysis.n = number;
    a.analysis.pH = pH;
    a.analysis.i = I;
    a.analysis.nResults = fit.points();
    a.volume = volume;
    if (!measurable ||
        fit.fit(&a.analysis.Km, &a.analysis.Vmax, &a.analysis.cKm, &a.analysis.cVmax) != zv_KinFitFailure::None)
        return std::nullopt;
    return a;
}
