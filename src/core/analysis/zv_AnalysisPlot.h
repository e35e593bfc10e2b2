#pragma once
// The frame shared by the kinetics plot and the pH-profile plot: scaled plot size, axes,
// rate ticks, crosses and texts, all moved down by an offset (none for the kinetics plot).
// Each drawing makes its own, so a print copy never shares metrics with the screen.

#include "lab/zv_DisplayList.h"
#include "lab/zv_TextDrawing.h"
#include "records/zv_ExptRun.h"

#include <cstddef>
#include <string>
#include <vector>

class zv_AnalysisPlot {
public:
    // Metrics of a frame of this size; `offset` is added to the y of every item.
    zv_AnalysisPlot(zv_FontMetrics& fonts, float width, float height, float offsetFactor);

    float W() const { return m.xPixels; }
    float H() const { return m.yPixels; }
    // The scaled plot size: 0.8 of the frame.
    float sX = 0, sY = 0;
    // The vertical offset of every item.
    float d = 0;
    zv_PlotMetrics m;
    zv_DisplayList list;

    // White over the whole frame.
    void background();
    // A text at (X, Y + d), centred on X and hanging below.
    void text(const std::string& text, float X, float Y);
    // A text as text() writes it, in the plot font scaled by `scale` (so 14 x scale points).
    void scaledText(const std::string& text, float X, float Y, float scale);
    // The vertical axis title, reading upward, as the print copy carries it.
    void verticalTitle();
    // Both axes in one stroke.
    void axes();
    // A tick below the horizontal axis at x, with its label.
    void horizontalTick(float x, const std::string& label);
    // Five ticks on the vertical axis, labelled in fifths of Vtop.
    void rateTicks(float Vtop);
    // Where a rate lies for this top of scale.
    float yOfRate(float v, float Vtop) const;
    // A cross centred on (x, y), y already offset. Crosses drawn one after another share one
    // stroke, two segments each: a plot of many runs is then one path, not thousands of items.
    void cross(float x, float y);
    // Room for this many more crosses in the current stroke.
    void reserveCrosses(size_t count);
    // The larger rate rounded up to a whole number.
    static float topOfScale(float largestRate);

private:
    zv_FontMetrics& fonts_;
    float h_ = 0;   // half-size of a cross
    zv_StrokeItem* crosses();
    size_t crossesAt_ = static_cast<size_t>(-1);   // the item holding the latest crosses
};

// The session's marked runs as a plot's description lists them: each run's horizontal value and
// rate in the (looked-up) format given, separated by "; ", or "none"; and how many there are.
struct zv_MarkedPoints {
    long count = 0;
    std::string text;
};
zv_MarkedPoints zv_DescribeMarkedRuns(const std::string& format, float zv_ExptRun::*horizontal);

// The parts of a polyline that lie within the rectangle (edges included), each a polyline of its
// own: a line that leaves the rectangle ends where it crosses the edge and begins again where it
// comes back. Points on an edge, or within a hundredth of a point of it, count as inside.
std::vector<std::vector<zv_Point>> zv_ClipPolyline(const std::vector<zv_Point>& line, double left, double top,
                                                   double right, double bottom);

// a / b, or 0 where b is not above 0 (a plot with nothing to scale by).
float zv_PlotRatio(float a, float b);
