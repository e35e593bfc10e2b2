#pragma once
// The absorbance trace of the bench window's graph area: axes, ticks and labels, the traces
// of the runs made just before under the same conditions, the latest trace and a title, or
// for a failed run a short text naming the failure.
//
// Like a toolkit layer, it draws only when asked (a redraw request or a change of size) and
// keeps the drawing until the next one; the platform paints the kept drawing as often as
// it likes. At the end of every drawing that produced a plot it posts the
// "finishedDrawingAxes" signal to the bench controller, which then animates the trace.
//
// The layer lives as long as the program: the axis scale of the last new plot and the
// failure flag outlast a restarted session.

#include "lab/zv_DisplayList.h"
#include "lab/zv_TextDrawing.h"
#include "records/zv_ExptRun.h"

#include <memory>
#include <string>
#include <vector>

class zv_Layer {
public:
    // Trace mode: above 0 new plot, below 0 repeat plot, exactly 0 settled.
    float delay = 0.0f;
    // Length of the time axis in points; recomputed at every drawing.
    float xHeight = 0.0f;

    // The latest trace, from the origin of the axes, in the drawing's flipped coordinates.
    // Replaced at every plot.
    std::vector<zv_Point> path;
    // Fraction of the latest trace that the layer itself draws.
    double strokeEnd = 1.0;

    // Kept from drawing to drawing.
    std::shared_ptr<zv_ExptRun> listtail; // last run of the list when the latest drawing began
    double maxy = 0.0;                    // top of the absorbance axis in the current drawing
    double oldmaxy = 0.0;                 // axis top of the last new plot; 0 before any drawing
    bool bPrevFail = false;               // the latest drawing wrote a failure text
    double gradient = 0.0;                // points of height per point of time axis

    // Frame metrics of the latest drawing.
    zv_PlotMetrics metrics;

    // Draws the plot (or the failure text) for an area of this size into ctx, replacing
    // what it held. An empty run list leaves ctx empty.
    void drawInContext(zv_DisplayList& ctx, float width, float height);

    // Chooses the absorbance axis top from the latest run and the trace mode, then the metrics.
    void SetVariables();
    // Computes the frame metrics for the current frame and returns the time-axis length.
    float getXHeight();
    // True when the run was made under exactly the conditions of `listtail`.
    bool SameConditions(const zv_ExptRun& run) const;

    // The words written in the graph for a failed run's outcome code.
    static const char* failureKey(float v);
    // What the graph shows, in words, for a reader of the accessible tree: the latest run with
    // its rate or its failure word; empty while the run list is empty.
    static std::string describe();
    // The graph's name, as an English key of the string table.
    static const char* graphName();

    // Keys whose change makes the layer redraw.
    static bool needsDisplayForKey(const std::string& key) { return key == "strokeEnd"; }
    void setStrokeEnd(double fraction);

    // Asks for a new drawing; the platform repaints the graph area later.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    // The kept drawing for an area of this size, drawn afresh if asked for or if the size
    // has changed since the last drawing.
    const zv_DisplayList& contents(float width, float height);

private:
    void drawPlot(zv_DisplayList& ctx, float v);
    void drawFailure(zv_DisplayList& ctx, float v);

    float frameWidth_ = 0.0f;
    float frameHeight_ = 0.0f;
    bool needsDisplay_ = true;
    zv_DisplayList contents_;
};
