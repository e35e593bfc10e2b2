#pragma once
// The overlay in which the latest run's trace grows in red while its animation plays. It
// uses the trace layer's flipped coordinates and draws only the given path, up to the
// stroke-end fraction of its length.

#include "lab/zv_DisplayList.h"

#include <vector>

class zv_TraceOverlay {
public:
    bool hidden = true;
    std::vector<zv_Point> path;
    double strokeEnd = 1.0;
    zv_Color strokeColor = zv_Color::red();
    double lineWidth = 1.0;

    // What the overlay shows over a drawing area of this size: nothing while hidden.
    zv_DisplayList displayList(double width, double height) const;

    // The first `fraction` (0 to 1) of the polyline's length.
    static std::vector<zv_Point> partialPath(const std::vector<zv_Point>& path, double fraction);
};
