#pragma once
// The flags record: run counter, analysis counters, enzyme-chosen flag, time-of-day code.

#include "records/zv_Coder.h"

#include <cstdint>

class zv_SFlags {
public:
    static constexpr const char* className = "zv_SFlags";

    uint8_t bEnzSel = 0;
    uint8_t bHelp = 0;
    int64_t nResults = 0;     // number the next run will get
    int64_t nPrecisions = 0;
    int64_t nKinetics = 0;
    int64_t nPHProfiles = 0;
    int64_t todNow = 0;       // 0 before the first day, 1..5 during a day

    void encodeWithCoder(zv_Coder& coder) const;
    static zv_SFlags initWithCoder(const zv_Decoder& decoder);
    bool operator==(const zv_SFlags&) const = default;
};
