#pragma once
// The texts of a run's row in the tables that list runs for an analysis: run number,
// volume, pH, substrate, inhibitor and rate (or the label of its outcome code).

#include "records/zv_ExptRun.h"

#include <string>

constexpr int zv_RunTableColumns = 6;

// The title of column 0..5, as an English key of the string table; empty outside the six.
const char* zv_RunColumnTitle(int column);

// Column 0..5 of a run's row; a column outside the six gets no text.
std::string zv_RunCellText(const zv_ExptRun& run, int column);
