/*
 * Cuts a polyline to a fraction of its length and wraps the kept piece as one stroke in a display
 * list sized to the drawing area.
 */
#include "lab/zv_TraceOverlay.h"

#include <algorithm>
#include <cmath>

std::vector<zv_Point> zv_TraceOverlay::partialPath(const std::vector<zv_Point>& path, double fraction)
{
    if (path.empty()) return {};
    fraction = std::clamp(fraction, 0.0, 1.0);
    double total = 0.0;
    for (size_t k = 1; k < path.size(); ++k)
        total += std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
    // Returns the whole path when the fraction is 1 or more.
    if (fraction >= 1.0) return path;
    // A path with no length yields only its first point, which displayList then draws as nothing.
    if (fraction <= 0.0 || total == 0.0) return {path.front()};

    // For example, (0,0),(3,4),(3,10) has total length 11; at 0.5, left is 5.5, the first segment
    // of 5 is kept whole, and 0.5 of the 6-long second gives t = 1/12, ending at (3, 4.5).
    double left = fraction * total;
    std::vector<zv_Point> out{path.front()};
    for (size_t k = 1; k < path.size(); ++k) {
        const zv_Point a = path[k - 1];
        const zv_Point b = path[k];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len >= left) {
            const double t = len > 0.0 ? left / len : 0.0;
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            return out;
        }
        out.push_back(b);
        left -= len;
    }
    return out;
}

zv_DisplayList zv_TraceOverlay::displayList(double width, double height) const
{
    zv_DisplayList list;
    list.width = width;
    list.height = height;
    if (hidden || path.empty()) return list;
    const std::vector<zv_Point> drawn = partialPath(path, strokeEnd);
    // Fewer than two points cannot make a line, so the list keeps its size but draws nothing.
    if (drawn.size() < 2) return list;
    zv_StrokeItem item;
    item.subpaths = {drawn};
    item.color = strokeColor;
    item.lineWidth = lineWidth;
    list.stroke(std::move(item));
    return list;
}
