#pragma once
// The laboratory's figures, each written once: the stock of enzyme a student is given, the
// runs each analysis needs, what work costs on the laboratory clock, and the sizes the front
// ends lay the bench and the plots out in. The core, the command-line tool and both front ends
// take them from here. Texts that state a figure to the student are the string table's and say
// it in words of their own; where a text has a place for the number, it is filled from here.

#include <cstdint>

// The stock: a new enzyme comes as this many frozen samples of this many µL each, and the
// last µL of the day's thawed solution can never be drawn from the tube.
inline constexpr int64_t zv_SamplesPerEnzyme = 6;
inline constexpr uint64_t zv_MicrolitresPerSample = 500;
inline constexpr uint64_t zv_DeadVolume = 20;

// What the bench accepts: the least volume of enzyme solution a run may take (µL), the range of
// pH and the most substrate (mM). The rates it can measure, in µmol/min: a run above the fastest
// is TOO FAST, one below the slowest TOO SLOW.
inline constexpr float zv_SmallestVolume = 5.0f;
inline constexpr float zv_LowestPH = 4.0f;
inline constexpr float zv_HighestPH = 10.0f;
inline constexpr float zv_MostSubstrate = 100.0f;
inline constexpr float zv_FastestRate = 10.0f;
inline constexpr float zv_SlowestRate = 0.2f;

// The fewest successful runs each analysis accepts. The selection dialogs, which serve all
// three, and the menu, which opens them together, use the one figure they share.
inline constexpr int64_t zv_FewestRunsForKinetics = 5;
inline constexpr int64_t zv_FewestRunsForPrecision = 5;
inline constexpr int64_t zv_FewestRunsForPHProfile = 5;
inline constexpr int64_t zv_FewestRunsForAnalysis = 5;
static_assert(zv_FewestRunsForKinetics == zv_FewestRunsForAnalysis &&
                  zv_FewestRunsForPrecision == zv_FewestRunsForAnalysis &&
                  zv_FewestRunsForPHProfile == zv_FewestRunsForAnalysis,
              "the selection dialogs and the menu hold every analysis to one count");

// The laboratory clock moves on in two steps (zv_Clock::ClockFwd takes one of these): an hour
// or half an hour. A run whose rate was measured costs half an hour, and so does each
// analysis, failed or not; planning a new day costs an hour.
inline constexpr int zv_ClockHour = 0;
inline constexpr int zv_ClockHalfHour = 1;
inline constexpr int zv_RunCost = zv_ClockHalfHour;
inline constexpr int zv_AnalysisCost = zv_ClockHalfHour;
inline constexpr int zv_PlanningCost = zv_ClockHour;

// The bench window's smallest size, in points.
inline constexpr double zv_BenchMinWidth = 700;
inline constexpr double zv_BenchMinHeight = 450;

// The frame of a plot's copy for paper and for export, in points.
inline constexpr float zv_PlotPaperWidth = 400;
inline constexpr float zv_PlotPaperHeight = 600;
