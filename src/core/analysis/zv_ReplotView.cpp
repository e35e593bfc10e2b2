/*
 * Turns finished replots into what the student sees: figures of points with a fitted curve or
 * line, the result lines, and one plain-text description of both. zv_PHReplotFigures and
 * zv_InhibitorReplotFigures fill each figure's points, x range and curve from the replot.
 * zv_DrawReplot scales one figure to its points' bars and draws it. The results functions give
 * either the refusal message alone or the fitted constants, and the describe functions join each
 * figure's points with those lines. A refused replot yields no figures, so its description is the
 * message alone.
 */
#include "analysis/zv_ReplotView.h"

#include "analysis/zv_AnalysisPlot.h"
#include "lab/zv_TextDrawing.h"
#include "records/zv_Format.h"
#include "session/zv_Dialogs.h"

#include <algorithm>
#include <cmath>

// Marks a text looked up later through a variable, for the string table's collector.
#define ZV_TEXT_NOOP(english) english

namespace {

// The plot area within the frame, as the other analyses' plots have it.
struct Area {
    // Left to bottom are frame coordinates of the plot area and xFrom to yTo the data range it
    // shows; each range must be non-empty or the mapping divides by zero.
    double left, right, top, bottom;
    double xFrom, xTo, yFrom, yTo;
    double x(double v) const { return left + (v - xFrom) / (xTo - xFrom) * (right - left); }
    // Screen y grows downward, so yFrom maps to bottom and yTo to top.
    double y(double v) const { return bottom - (v - yFrom) / (yTo - yFrom) * (bottom - top); }
};

// A range that holds every value, a twentieth wider on each side; a point's worth when flat.
void widen(double& from, double& to)
{
    // Equal (or unordered) ends get a fixed half-width instead: from = to = 3 gives 2.5 to 3.5,
    // from = to = 20 gives 18 to 22, so the area never has a zero height.
    if (!(to > from)) {
        const double half = std::max(std::fabs(from) * 0.1, 0.5);
        from -= half;
        to += half;
        return;
    }
    // For 0 to 10 the margin is 0.5, giving -0.5 to 10.5.
    const double margin = (to - from) / 20;
    from -= margin;
    to += margin;
}

zv_ReplotFigure figure(const std::string& title, const std::string& x, const std::string& y, double from, double to,
                       const std::vector<zv_ReplotPoint>& points)
{
    zv_ReplotFigure f;
    f.title = title;
    f.xTitle = x;
    f.yTitle = y;
    f.xFrom = from;
    f.xTo = to;
    f.points = points;
    return f;
}

template <typename Curve>
std::vector<zv_Point> sampled(double from, double to, Curve curve)
{
    // 121 evenly spaced points, both ends included.
    constexpr int kSteps = 120;
    std::vector<zv_Point> line;
    for (int k = 0; k <= kSteps; ++k) {
        const double x = from + (to - from) * k / kSteps;
        line.push_back({x, curve(x)});
    }
    return line;
}

// Ticks at round values (1, 2 or 5 times a power of ten apart), four to eight over the range.
std::vector<double> niceTicks(double from, double to)
{
    std::vector<double> ticks;
    const double span = to - from;
    if (!(span > 0) || !std::isfinite(span)) return ticks;
    // For pH 4 to 10 the span is 6, rough 0.75 and power 0.1; the step then climbs 0.2, 0.5, 1
    // while rough exceeds it, giving ticks 4, 5, …, 10.
    const double rough = span / 8, power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {2.0, 5.0, 10.0})
        if (rough > step) step = m * power;
    // The small tolerances keep an end that lies on a tick from being lost to rounding.
    for (double k = std::ceil(from / step - 1e-9); k * step <= to + 1e-9 * span; k += 1) {
        const double v = k * step;
        // A tick that rounding left a hair off zero is printed as 0.
        ticks.push_back(std::fabs(v) < 1e-9 * step ? 0.0 : v);
    }
    return ticks;
}

std::string limited(const char* format, const zv_Limited& v) { return zv_Format(format, {v.value, v.halfwidth}); }

std::string pointsInWords(const std::vector<zv_ReplotPoint>& points)
{
    std::string text;
    for (const zv_ReplotPoint& q : points) {
        if (!text.empty()) text += "; ";
        // One entry per point, its analysis number, position, value and half-width, separated by
        // semicolons.
        text += zv_Format(zv_Text("analysis %ld: %.3g, %.4g ± %.2g"),
                          {static_cast<long>(q.analysis), q.x, q.y, q.halfwidth});
    }
    return text;
}

std::string describeFigures(const std::vector<zv_ReplotFigure>& figures, const std::vector<std::string>& results)
{
    std::string text;
    for (const zv_ReplotFigure& f : figures) {
        if (!text.empty()) text += ' ';
        // One sentence per figure, then the result lines, all joined by spaces.
        text += zv_Format(zv_Text("%@: %@ (vertical axis) against %@ (horizontal axis), with 95%% limits. Points "
                                  "(%ld): %@."),
                          {f.title, f.yTitle, f.xTitle, static_cast<long>(f.points.size()), pointsInWords(f.points)});
    }
    for (const std::string& line : results) text += ' ' + line;
    return text;
}

std::string groupLine(const char* determinedFormat, const char* beyondFormat, const zv_PHGroup& g)
{
    // An undetermined group shows only its rough pKa, through the text that asks for measurements
    // further out; both formats are looked up here, not at the call site.
    if (!g.determined) return zv_Format(zv_Text(beyondFormat), {g.pKa.value});
    return zv_Format(zv_Text(determinedFormat),
                     {g.pKa.value, g.pKa.halfwidth, g.onVmax ? zv_Text("Vmax") : zv_Text("Km")});
}

std::string KiLine(const char* format, const std::optional<zv_Limited>& Ki)
{
    // An absent Ki gives an empty string, which the caller drops.
    return Ki ? zv_Format(zv_Text(format), {Ki->value, Ki->halfwidth}) : std::string();
}

}  // namespace

zv_DisplayList zv_DrawReplot(zv_FontMetrics& fonts, float width, float height, const zv_ReplotFigure& f)
{
    zv_AnalysisPlot p(fonts, width, height, 0.0f);
    const float W = p.W(), sX = p.sX, sY = p.sY;
    p.background();
    p.text(f.title, W / 2, 0);
    p.text(f.xTitle, 0.68f * sX, sY);
    // Reading upward, centred on the plot area's height, its glyphs to the left of the baseline.
    const float titleWidth = static_cast<float>(fonts.measure(f.yTitle).width);
    create_text_at_point(p.list, fonts, f.yTitle, 0.02f * W + p.m.yChar, 0.535f * sY + titleWidth / 2, zv_HalfPi, 0);
    p.axes();

    // The first finite value sets both ends; values that are not finite are skipped. With no
    // points the range stays 0 to 0 and widen makes it -0.5 to 0.5.
    double yFrom = 0, yTo = 0;
    bool first = true;
    auto take = [&](double v) {
        if (!std::isfinite(v)) return;
        yFrom = first ? v : std::min(yFrom, v);
        yTo = first ? v : std::max(yTo, v);
        first = false;
    };
    for (const zv_ReplotPoint& q : f.points) {
        take(q.y - q.halfwidth);
        take(q.y + q.halfwidth);
    }
    // The curve widens the scale only as far as the bars reach beyond the points, so a curve
    // that leaves the measured range is cut at the frame rather than squashing the points.
    const double reach = std::max(yTo - yFrom, 1e-12);
    const double low = yFrom - reach, high = yTo + reach;
    for (const zv_Point& c : f.curve)
        if (c.y >= low && c.y <= high) take(c.y);
    widen(yFrom, yTo);
    // The area's edges are fixed fractions of sX and sY; its ranges are the figure's x range and
    // the widened y range.
    const Area a{0.18 * sX, 1.18 * sX, 0.15 * sY, 0.92 * sY, f.xFrom, f.xTo, yFrom, yTo};

    for (double v : niceTicks(f.xFrom, f.xTo))
        p.horizontalTick(static_cast<float>(a.x(v)), zv_Format("%g", {v}));
    // Each y tick gets a short mark left of the area and its label half a character further left.
    for (double v : niceTicks(yFrom, yTo)) {
        const float y = static_cast<float>(a.y(v));
        p.list.line({a.left, y}, {a.left - 0.01 * sX, y});
        create_text_at_point(p.list, fonts, zv_Format("%g", {v}), static_cast<float>(a.left - 0.01 * sX) - 0.5f * p.m.xChar,
                             y, 0, 2);
    }

    if (!f.curve.empty()) {
        std::vector<zv_Point> line;
        for (const zv_Point& c : f.curve) line.push_back({a.x(c.x), a.y(c.y)});
        zv_StrokeItem curve;
        // Clipping can split the curve into several pieces, or leave none when it lies wholly
        // outside the area.
        curve.subpaths = zv_ClipPolyline(line, a.left, a.top, a.right, a.bottom);
        if (!curve.subpaths.empty()) p.list.stroke(std::move(curve));
    }

    zv_StrokeItem bars;
    const double cap = 0.01 * sX;
    for (const zv_ReplotPoint& q : f.points) {
        const double x = a.x(q.x);
        const double lo = a.y(q.y - q.halfwidth), hi = a.y(q.y + q.halfwidth);
        // Bars are clipped like the curve; a cap is drawn only at an end inside the area (top is
        // the smaller screen y).
        for (auto& part : zv_ClipPolyline({{x, lo}, {x, hi}}, a.left, a.top, a.right, a.bottom))
            bars.subpaths.push_back(std::move(part));
        for (double end : {lo, hi})
            if (end >= a.top && end <= a.bottom) bars.subpaths.push_back({{x - cap, end}, {x + cap, end}});
    }
    if (!bars.subpaths.empty()) p.list.stroke(std::move(bars));
    // Crosses are added after the curve and bars, so they come later in the list.
    p.reserveCrosses(f.points.size());
    for (const zv_ReplotPoint& q : f.points) p.cross(static_cast<float>(a.x(q.x)), static_cast<float>(a.y(q.y)));
    return std::move(p.list);
}

std::vector<zv_ReplotFigure> zv_PHReplotFigures(const zv_PHReplot& r)
{
    // A refused replot gives no figures.
    if (r.refusal != zv_ReplotRefusal::None) return {};
    const std::string pH = "pH";
    // The pH axis always runs from 4 to 10, whatever pH values were measured, and the curves are
    // sampled over the same range.
    std::vector<zv_ReplotFigure> figures{
        figure(zv_Text("log Vmax Against pH"), pH, "log10 Vmax", 4, 10, r.logVmax),
        figure(zv_Text("log (Vmax/Km) Against pH"), pH, "log10 (Vmax/Km)", 4, 10, r.logVK),
        figure(zv_Text("pKm Against pH"), pH, "pKm = -log10 Km", 4, 10, r.pKm),
    };
    figures[0].curve = sampled(4, 10, [&r](double x) { return r.logVmaxAt(x); });
    figures[1].curve = sampled(4, 10, [&r](double x) { return r.logVKAt(x); });
    figures[2].curve = sampled(4, 10, [&r](double x) { return r.pKmAt(x); });
    return figures;
}

std::vector<zv_ReplotFigure> zv_InhibitorReplotFigures(const zv_InhibitorReplot& r)
{
    if (r.refusal != zv_ReplotRefusal::None) return {};
    double top = 0;
    // The x range runs from 0 to 5 % past the largest concentration among the Km points: 2 mM
    // gives 2.1; if none lies above 0 it is 0 to 1.
    for (const zv_ReplotPoint& q : r.Km) top = std::max(top, q.x);
    top = top > 0 ? top * 1.05 : 1;
    const std::string I = zv_Text("[I] (mM)");
    std::vector<zv_ReplotFigure> figures{
        figure(zv_Text("Apparent Km Against Inhibitor"), I, "Km (mM)", 0, top, r.Km),
        figure(zv_Text("1/Vmax Against Inhibitor"), I, "1/Vmax (min/µmol)", 0, top, r.invVmax),
        figure(zv_Text("Km/Vmax Against Inhibitor"), I, "Km/Vmax (mM min/µmol)", 0, top, r.KmOverVmax),
    };
    const zv_ReplotLine* lines[] = {&r.KmLine, &r.invVmaxLine, &r.KmOverVmaxLine};
    // Each line is straight, so its two ends suffice; it is drawn whether or not it rises.
    for (size_t k = 0; k < 3; ++k) figures[k].curve = {{0, lines[k]->at(0)}, {top, lines[k]->at(top)}};
    return figures;
}

std::vector<std::string> zv_PHReplotResults(const zv_PHReplot& r)
{
    // A refusal gives a single line, the filled-in message.
    if (r.refusal != zv_ReplotRefusal::None) return {zv_ReplotMessageFor(r.refusal, r.refusedAnalysis).filled};
    std::vector<std::string> lines;
    lines.push_back(zv_Format(zv_Text("Replot against pH of %ld kinetic analyses at %g mM inhibitor, fitted by "
                                      "weighted nonlinear least squares (95%% confidence limits):"),
                              {static_cast<long>(r.logVmax.size()), r.inhibitor}));
    // ZV_TEXT_NOOP only marks these keys for collection; groupLine looks them up.
    lines.push_back(groupLine(ZV_TEXT_NOOP("Acidic group: pKa = %.2f ± %.2f, acting on %@."),
                              ZV_TEXT_NOOP("Acidic group: its pKa (about %.1f) lies beyond the pH values measured: measure "
                              "further towards pH 4."),
                              r.acidic));
    lines.push_back(groupLine(ZV_TEXT_NOOP("Basic group: pKa = %.2f ± %.2f, acting on %@."),
                              ZV_TEXT_NOOP("Basic group: its pKa (about %.1f) lies beyond the pH values measured: measure "
                              "further towards pH 10."),
                              r.basic));
    // Back from logarithms: Vmax = 10^logV0 and Km = 10^-pKn, so pKn = 1 reads as 0.1 mM.
    lines.push_back(zv_Format(zv_Text("Without the groups' effects: Vmax = %.3g µmol/min, Km = %.3g mM."),
                              {std::pow(10.0, r.logV0.value), std::pow(10.0, -r.pKn.value)}));
    return lines;
}

std::vector<std::string> zv_InhibitorReplotResults(const zv_InhibitorReplot& r)
{
    if (r.refusal != zv_ReplotRefusal::None) return {zv_ReplotMessageFor(r.refusal, r.refusedAnalysis).filled};
    std::vector<std::string> lines;
    lines.push_back(zv_Format(zv_Text("Replot against inhibitor of %ld kinetic analyses at pH %g, weighted straight "
                                      "lines (95%% confidence limits):"),
                              {static_cast<long>(r.Km.size()), r.pH}));
    lines.push_back(limited(zv_Text("Km: %.3g ± %.3g mM without inhibitor").c_str(), r.KmLine.intercept) + ", " +
                    limited(zv_Text("slope %.3g ± %.3g").c_str(), r.KmLine.slope) + ".");
    lines.push_back(limited(zv_Text("1/Vmax: %.3g ± %.3g min/µmol without inhibitor").c_str(), r.invVmaxLine.intercept) +
                    ", " + limited(zv_Text("slope %.3g ± %.3g").c_str(), r.invVmaxLine.slope) + ".");
    // With no kind seen, neither the kind nor any Ki is reported.
    if (r.kind == zv_InhibitionKind::None) {
        lines.push_back(zv_Text("The inhibitor changed neither Km nor Vmax measurably at these concentrations: measure "
                                "at higher inhibitor concentrations."));
        return lines;
    }
    lines.push_back(zv_Format(zv_Text("Kind of inhibition: %@."), {zv_Text(zv_InhibitionKindName(r.kind))}));
    // Lines for Ki values that were not found come back empty and are skipped.
    for (const std::string& line : {KiLine(ZV_TEXT_NOOP("Ki from Km: %.3g ± %.3g mM."), r.KiFromKm),
                                    KiLine(ZV_TEXT_NOOP("Ki from 1/Vmax: %.3g ± %.3g mM."), r.KiFromVmax),
                                    KiLine(ZV_TEXT_NOOP("Ki from Km/Vmax: %.3g ± %.3g mM."), r.KiFromKmOverVmax)})
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string zv_DescribePHReplot(const zv_PHReplot& r)
{
    // On refusal the figures are empty, so the description is the message alone.
    return describeFigures(zv_PHReplotFigures(r), zv_PHReplotResults(r));
}

std::string zv_DescribeInhibitorReplot(const zv_InhibitorReplot& r)
{
    return describeFigures(zv_InhibitorReplotFigures(r), zv_InhibitorReplotResults(r));
}
