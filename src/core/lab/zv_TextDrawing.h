#pragma once
// The text routine and the plot frame metrics shared by the three plots.

#include "lab/zv_DisplayList.h"
#include "records/zv_Platform.h"

#include <cstdint>
#include <string>

// Plot frame metrics, measured on Helvetica 14. Each drawing computes its own.
struct zv_PlotMetrics {
    float xChar = 0, yChar = 0;
    float xSpace = 0, ySpace = 0;
    float xLabel = 0, yLabel = 0;
    float xPixels = 0, yPixels = 0;
    float xHeight = 0, yHeight = 0;

    static zv_PlotMetrics compute(zv_FontMetrics& fonts, float width, float height);
};

constexpr float zv_HalfPi = 1.5707964f;

// Writes one text at (X, Y) in flipped coordinates. Alignment 0: centred on X, hanging
// below Y; 2: ending at X, centred on Y; other: starting at the point. A non-zero angle
// ignores the alignment.
void create_text_at_point(zv_DisplayList& ctx, zv_FontMetrics& fonts, const std::string& text, float X, float Y,
                          float angle, int64_t alignment);
