#pragma once
// The replots' plots and words: each replot is three plots (a quantity against pH or against the
// inhibitor concentration, each point with its 95 % bar and the fitted curve or line), a few lines
// of results, and a description of all of it for a screen reader. The plots are display lists
// in the frame the other analyses' plots use.

#include "analysis/zv_Replot.h"
#include "lab/zv_DisplayList.h"

#include <string>
#include <vector>

class zv_FontMetrics;

struct zv_ReplotFigure {
    std::string title;  // looked up
    std::string xTitle; // under the horizontal axis
    std::string yTitle; // beside the vertical axis, reading upward
    double xFrom = 0, xTo = 1; // the horizontal axis
    std::vector<zv_ReplotPoint> points;
    std::vector<zv_Point> curve; // in the plot's own units
};

// The plot of a figure in a frame of this size.
zv_DisplayList zv_DrawReplot(zv_FontMetrics& fonts, float width, float height, const zv_ReplotFigure& figure);

// The three figures of a replot that was made (log10 Vmax, log10(Vmax/Km), pKm; or Km, 1/Vmax,
// Km/Vmax); none for a refused one.
std::vector<zv_ReplotFigure> zv_PHReplotFigures(const zv_PHReplot& replot);
std::vector<zv_ReplotFigure> zv_InhibitorReplotFigures(const zv_InhibitorReplot& replot);

// The results in the program's words, one line each; a refused replot gives its refusal.
std::vector<std::string> zv_PHReplotResults(const zv_PHReplot& replot);
std::vector<std::string> zv_InhibitorReplotResults(const zv_InhibitorReplot& replot);

// What the plots show, in words, for a screen reader: each plot's axes and points with their
// limits, then the results.
std::string zv_DescribePHReplot(const zv_PHReplot& replot);
std::string zv_DescribeInhibitorReplot(const zv_InhibitorReplot& replot);
