#pragma once
// The words a student using a screen reader hears: what the program announces (zv_Announce)
// and what the accessible tree says of the bench graph. Every text comes from the string
// table, so both languages say the same thing; the front ends only deliver it.

#include "records/zv_ExptRun.h"

#include <cstdint>
#include <string>

// A run's outcome: "Run 3: rate 0.412 µmol/min." or "Run 4: TOO SLOW!", the words the graph
// shows for a failed run.
std::string zv_RunOutcomeText(const zv_ExptRun& run);

// The count of runs a selection dialog has chosen, and why OK cannot be pressed while it is
// below the five an analysis needs.
std::string zv_SelectedCountText(int64_t count);

// Why a selection dialog's OK cannot be pressed.
std::string zv_OKUnavailableText();

// The key values of the precision result.
std::string zv_PrecisionResultText(int64_t count, const std::string& mean, const std::string& stdDev);
