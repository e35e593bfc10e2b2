/*
 * Draws the frame shared by the analysis plots into a display list. The constructor derives every
 * size once from the font metrics and the frame size, and each drawing call then appends items to
 * `list` with every y moved down by `d`. Crosses drawn one after another go into a single stroke
 * item, tracked by `crossesAt_`; any other item appended between two cross() calls makes the next
 * cross start a new stroke. zv_ClipPolyline cuts curves to the axes. zv_DescribeMarkedRuns builds
 * the text listing of the session's marked runs.
 */
#include "analysis/zv_AnalysisPlot.h"

#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include "lab/zv_MacRoman.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The test `b > 0` is false for zero, for negative numbers and for NaN, so none of these divides.
// For example zv_PlotRatio(3, 0) is 0, which puts a point on the axis when Smax is 0.
float zv_PlotRatio(float a, float b) { return b > 0 ? a / b : 0.0f; }

std::vector<std::vector<zv_Point>> zv_ClipPolyline(const std::vector<zv_Point>& line, double left, double top,
                                                   double right, double bottom)
{
    // Widening the rectangle by a hundredth keeps points that float rounding puts just outside an
    // edge counted as inside.
    constexpr double kSlack = 0.01;
    left -= kSlack;
    top -= kSlack;
    right += kSlack;
    bottom += kSlack;
    auto inside = [&](const zv_Point& q) { return q.x >= left && q.x <= right && q.y >= top && q.y <= bottom; };

    std::vector<std::vector<zv_Point>> parts;
    std::vector<zv_Point> part;
    // A part needs at least two points to be a line, so a shorter one is dropped instead of
    // emitted.
    auto finish = [&] {
        if (part.size() >= 2) parts.push_back(std::move(part));
        part.clear();
    };
    if (line.size() == 1 && inside(line[0])) part.push_back(line[0]);
    for (size_t k = 1; k < line.size(); ++k) {
        const zv_Point a = line[k - 1], b = line[k];
        // A non-finite end closes the current part, so the segments on either side of it come out
        // as separate parts.
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) {
            finish();
            continue;
        }
        // The part of the segment a-b within the rectangle, as fractions t0 <= t1 of the way
        // from a to b (Liang and Barsky's clipping).
        const double dx = b.x - a.x, dy = b.y - a.y;
        double t0 = 0, t1 = 1;
        bool visible = true;
        // Each pair is (p, q) for one edge: left, right, top, bottom. A negative p enters across
        // that edge and raises t0; a positive p leaves across it and lowers t1. Example: a=(0,5),
        // b=(10,5), with left 1.99 and right 8.01 after the slack. The left pair gives t=0.199 and
        // the right pair gives t=0.801, so the kept piece runs from (1.99,5) to (8.01,5).
        for (const auto& [pk, qk] : {std::pair{-dx, a.x - left}, std::pair{dx, right - a.x}, std::pair{-dy, a.y - top},
                                     std::pair{dy, bottom - a.y}}) {
            // A zero p means the segment runs parallel to this edge. A negative q then puts it
            // wholly outside, whatever t0 and t1 are.
            if (pk == 0) {
                if (qk < 0) visible = false;
                continue;
            }
            const double t = qk / pk;
            if (pk < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (!visible || t0 > t1 || !std::isfinite(t0) || !std::isfinite(t1)) {
            finish();
            continue;
        }
        // The exact end point is kept when t is 0 or 1. This lets the next segment's start compare
        // equal below, so the pieces join into one part.
        const zv_Point from = t0 == 0 ? a : zv_Point{a.x + t0 * dx, a.y + t0 * dy};
        const zv_Point to = t1 == 1 ? b : zv_Point{a.x + t1 * dx, a.y + t1 * dy};
        // A segment that does not start where the current part ends begins a new part.
        if (part.empty() || !(part.back() == from)) {
            finish();
            part.push_back(from);
        }
        part.push_back(to);
        // When t1 < 1 the segment leaves the rectangle, so the part ends at the edge.
        if (t1 < 1) finish();
    }
    finish();
    return parts;
}

zv_MarkedPoints zv_DescribeMarkedRuns(const std::string& format, float zv_ExptRun::*horizontal)
{
    zv_MarkedPoints points;
    for (const auto& run : app->list) {
        if (!run->sel) continue;
        // The post-increment puts the separator before every marked run except the first.
        if (points.count++ != 0) points.text += "; ";
        points.text += zv_Format(format, {(*run).*horizontal, run->v});
    }
    if (points.count == 0) points.text = zv_Text("none");
    return points;
}

zv_AnalysisPlot::zv_AnalysisPlot(zv_FontMetrics& fonts, float width, float height, float offsetFactor)
    : fonts_(fonts)
{
    // Every size below scales with the frame. For example, yPixels 400 gives sY 320 and h_ =
    // trunc(400 × 0.01) = 4, so each cross is 8 points across.
    m = zv_PlotMetrics::compute(fonts, width, height);
    sX = static_cast<float>(static_cast<double>(m.xPixels) * 0.8);
    sY = static_cast<float>(static_cast<double>(m.yPixels) * 0.8);
    d = sX * offsetFactor;
    h_ = std::trunc(static_cast<float>(static_cast<double>(m.yPixels) * 0.02 * 0.5));
    list.width = width;
    list.height = height;
}

void zv_AnalysisPlot::background() { list.fill({0, 0, W(), H(), zv_Color::white()}); }

void zv_AnalysisPlot::text(const std::string& t, float X, float Y) { create_text_at_point(list, fonts_, t, X, Y + d, 0, 0); }

void zv_AnalysisPlot::scaledText(const std::string& t, float X, float Y, float scale)
{
    const zv_Size size = fonts_.measure(t);
    zv_TextItem item;
    item.text = zv_MacRomanReplace(t);
    // The text is centred on X using its measured width times the scale, with the baseline one
    // scaled text height below Y + d.
    item.baseline = {X - static_cast<float>(size.width) * scale / 2, Y + d + static_cast<float>(size.height) * scale};
    item.fontSize *= scale;
    list.text(std::move(item));
}

void zv_AnalysisPlot::verticalTitle()
{
    // The angle zv_HalfPi turns the title so it reads upward, and it stands at 0.08 of the frame's
    // width.
    create_text_at_point(list, fonts_, "Vo  (µmol/min)", 0.08f * W(), H() / 2 + d, zv_HalfPi, 0);
}

void zv_AnalysisPlot::axes()
{
    zv_StrokeItem s;
    // The origin is at (0.18 sX, 0.92 sY). The horizontal axis runs to 1.18 sX and the vertical
    // axis rises to 0.15 sY.
    const zv_Point origin{0.18f * sX, 0.92f * sY + d};
    s.subpaths = {{origin, {1.18f * sX, 0.92f * sY + d}}, {origin, {0.18f * sX, 0.15f * sY + d}}};
    list.stroke(std::move(s));
}

void zv_AnalysisPlot::horizontalTick(float x, const std::string& label)
{
    list.line({x, 0.92f * sY + d}, {x, 0.94f * sY + d});
    text(label, x, 0.94f * sY);
}

float zv_AnalysisPlot::yOfRate(float v, float Vtop) const
{
    // A rate of 0 maps to 0.92 sY and Vtop maps to 0.15 sY. With sY 400, v = Vtop gives 400 × (1 −
    // 0.85) = 60.
    return sY * (1 - (zv_PlotRatio(v, Vtop) * 0.77f + 0.08f)) + d;
}

void zv_AnalysisPlot::rateTicks(float Vtop)
{
    for (int j = 1; j <= 5; ++j) {
        // This is yOfRate's mapping for j fifths of Vtop.
        const float y = sY * (1 - (static_cast<float>(j) * 0.77f / 5 + 0.08f)) + d;
        list.line({0.18f * sX, y}, {0.17f * sX, y});
        create_text_at_point(list, fonts_, zv_Format("%.1f", {static_cast<float>(j) / 5 * Vtop}),
                             0.17f * sX - 1.5f * m.xChar, y - m.yChar / 1.25f, 0, 0);
    }
}

// The stroke of crosses at the end of the drawing, begun afresh if anything was drawn since.
zv_StrokeItem* zv_AnalysisPlot::crosses()
{
    // crossesAt_ starts at size_t(-1), so the first call always appends a fresh stroke.
    if (list.items.empty() || crossesAt_ != list.items.size() - 1) {
        list.stroke(zv_StrokeItem{});
        crossesAt_ = list.items.size() - 1;
    }
    return &std::get<zv_StrokeItem>(list.items.back());
}

void zv_AnalysisPlot::cross(float x, float y)
{
    zv_StrokeItem* stroke = crosses();
    // The two diagonals of a square of side 2 h_ form the cross.
    stroke->subpaths.push_back({{x - h_, y + h_}, {x + h_, y - h_}});
    stroke->subpaths.push_back({{x - h_, y - h_}, {x + h_, y + h_}});
}

void zv_AnalysisPlot::reserveCrosses(size_t count)
{
    zv_StrokeItem* stroke = crosses();
    stroke->subpaths.reserve(stroke->subpaths.size() + 2 * count);
}

// For example 3.2 becomes 4; a largest rate of 0 gives a top of 0, which zv_PlotRatio then treats
// as nothing to scale by.
float zv_AnalysisPlot::topOfScale(float largestRate) { return std::ceil(largestRate); }
