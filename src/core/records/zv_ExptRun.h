#pragma once
// One experimental run: its conditions, its rate (or outcome code) and its selection mark.

#include "records/zv_Coder.h"

#include <cstdint>
#include <memory>
#include <vector>

// Outcome codes held in a run's rate field instead of a measured rate.
constexpr float zv_TooFast = -20.0f;
constexpr float zv_TooSlow = 0.0f;
constexpr float zv_Accident = -1.0f;
constexpr float zv_NotApplicable = -10.0f;

class zv_ExptRun {
public:
    static constexpr const char* className = "zv_ExptRun";

    int64_t n = 0;       // run number, from 1
    float vol = 0.0f;    // µL of enzyme solution
    float pH = 0.0f;
    float i = 0.0f;      // inhibitor, mM
    float s = 0.0f;      // substrate, mM
    float v = 0.0f;      // rate, µmol/min, or an outcome code (0 or below)
    uint8_t sel = 0;     // marked for the analysis being prepared

    void encodeWithCoder(zv_Coder& coder) const;
    static zv_ExptRun initWithCoder(const zv_Decoder& decoder);
    bool operator==(const zv_ExptRun&) const = default;
};

// Runs are shared: a change made through one holder is seen by all.
using zv_RunList = std::vector<std::shared_ptr<zv_ExptRun>>;

// The label of a rate that is an outcome code ("[TOO FAST]" and so on), looked up; the
// codes are tested in the order too fast, too slow, accident, not applicable, unknown.
// Only meaningful for v <= 0.
const char* zv_OutcomeLabelKey(float v);
