/*
 * Holds one kinetic analysis as plain values: the fitted Km and Vmax with their confidence
 * half-widths, the pH and counts. It is written and read through the coder, and the defaulted ==
 * compares it member by member.
 */
#pragma once
// One successful kinetic analysis.

#include "records/zv_Coder.h"

#include <cstdint>
#include <memory>
#include <vector>

class zv_AnList {
public:
    static constexpr const char* className = "zv_AnList";

    int64_t n = 0;
    float Km = 0.0f;
    float cKm = 0.0f;
    float Vmax = 0.0f;
    float cVmax = 0.0f;
    float pH = 0.0f;
    float i = 0.0f;
    int64_t nResults = 0;   // runs that entered the fit

    void encodeWithCoder(zv_Coder& coder) const;
    static zv_AnList initWithCoder(const zv_Decoder& decoder);
    bool operator==(const zv_AnList&) const = default;
};

using zv_AnalysisList = std::vector<std::shared_ptr<zv_AnList>>;
