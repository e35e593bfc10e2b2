#pragma once
// A kinetic analysis as a student following the book would make it, from the program's own
// rate law and fit: five substrate concentrations from a fifth of the apparent Km to five times
// it (within the bench's 100 mM), two runs at each, with `volume` µL of solution. Shared by the
// replot tests and the replot study.

#include "analysis/zv_Replot.h"
#include "records/zv_EnzChar.h"

#include <cstdint>
#include <functional>
#include <optional>

// Nothing where a run would be too fast or too slow for the bench, or the fit refuses the
// rates; `noise` gives each run's standard normal deviate.
std::optional<zv_ReplotAnalysis> zv_SimulatedAnalysis(const zv_EnzChar& e, int64_t number, float pH, float I,
                                                      float volume, const std::function<float()>& noise);
