#include "analysis/zv_KinView.h"

#include "analysis/zv_AnalysisPlot.h"
#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float zv_OutlierFactor = 50.0f;

// Splits a paragraph into lines no wider than `width` at the given size (a fraction of the plot
// font's). A paragraph that fits stays as it is, blanks and all. Otherwise it breaks first where
// it has runs of blanks (the gaps between the figures of the results line), then between words;
// a word wider than the line gets a line of its own.
std::vector<std::string> wrap(zv_FontMetrics& fonts, const std::string& text, float width, float scale)
{
    auto fits = [&](const std::string& line) {
        return static_cast<float>(fonts.measure(line).width) * scale <= width;
    };
    if (fits(text)) return {text};

    // Pieces, each with the blanks that came before it.
    struct Piece {
        std::string gap, word;
    };
    auto split = [](const std::string& t, bool wide) {
        std::vector<Piece> pieces;
        size_t at = 0;
        while (at < t.size()) {
            size_t wordStart = at;
            while (wordStart < t.size() && t[wordStart] == ' ') ++wordStart;
            const std::string gap = t.substr(at, wordStart - at);
            size_t wordEnd = wordStart;
            // A wide split ends a piece only at two blanks or more.
            while (wordEnd < t.size() && !(t[wordEnd] == ' ' && (!wide || (wordEnd + 1 < t.size() && t[wordEnd + 1] == ' '))))
                ++wordEnd;
            if (wordEnd > wordStart) pieces.push_back({gap, t.substr(wordStart, wordEnd - wordStart)});
            at = wordEnd;
        }
        return pieces;
    };

    std::vector<std::string> lines;
    std::string line;
    auto place = [&](const Piece& piece) {
        if (line.empty()) {
            line = piece.word;
        } else if (fits(line + piece.gap + piece.word)) {
            line += piece.gap + piece.word;
        } else {
            lines.push_back(line);
            line = piece.word;
        }
    };
    for (const Piece& chunk : split(text, true)) {
        if (fits(chunk.word)) {
            place(chunk);
            continue;
        }
        bool first = true;
        for (Piece word : split(chunk.word, false)) {
            if (first) word.gap = chunk.gap;
            first = false;
            place(word);
        }
    }
    if (!line.empty()) lines.push_back(line);
    for (std::string& l : lines)
        while (!l.empty() && l.back() == ' ') l.pop_back();
    return lines;
}

// The three paragraphs under the plot, each wrapped within the frame's width. Set in one line
// each, they stand where they always have (the last one 1.5 lines above the bottom edge); lines
// that wrapping adds push the block upward, and when it would reach the axis title above it the
// block is set in a smaller size until it fits.
void textBlock(zv_AnalysisPlot& p, const zv_KineticsFigure& a, zv_FontMetrics& fonts)
{
    const float W = p.W(), H = p.H(), yChar = p.m.yChar;
    std::string paragraphs[3];
    if (a.nOutliers != 0) {
        const bool one = a.nOutliers == 1;
        paragraphs[0] =
            one ? zv_Format(zv_Text("One of the points you used in this analysis was obtained at more than %gKm."),
                            {zv_OutlierFactor})
                : zv_Format(zv_Text("%ld of the points you used in this analysis were obtained at more than %gKm."),
                            {static_cast<long>(a.nOutliers), zv_OutlierFactor});
        paragraphs[1] = one ? zv_Text("This point gives little information about your enzyme and will henceforward be "
                                      "labelled 'N/A'.")
                            : zv_Text("These points give little information about your enzyme and will henceforward be "
                                      "labelled 'N/A'.");
        paragraphs[2] = zv_Text("You should now repeat the kinetic analysis.");
    } else {
        paragraphs[0] = zv_Text("Results obtained from nonlinear least squares regression:");
        paragraphs[1] = zv_Text("(with 95% confidence limits)");
        paragraphs[2] = zv_Format(zv_Text("Km = %.3g ± %.3g    Vmax = %.3g ± %.3g  (at pH %g) "),
                                  {a.Km, a.cKm, a.Vmax, a.cVmax, a.pH});
    }

    const float width = W - 2 * p.m.xChar;
    // The lowest the top of the block may be: clear of "S (mM)", which hangs below sY.
    const float highest = p.sY + 1.25f * yChar;
    constexpr int kPlotFontSize = 14, kSmallestSize = 9;
    std::vector<std::string> lines[3];
    float scale = 1, top = 0;
    for (int size = kPlotFontSize; size >= kSmallestSize; --size) {
        scale = static_cast<float>(size) / kPlotFontSize;
        size_t count = 0;
        for (int k = 0; k < 3; ++k) {
            lines[k] = wrap(fonts, paragraphs[k], width, scale);
            count += lines[k].size();
        }
        // One line each: the first at H - 4 lines; every added line moves it one line up.
        top = H - (4 + static_cast<float>(count - 3)) * yChar * scale;
        if (top >= highest) break;
    }

    const float line = yChar * scale;
    float y = top;
    for (int k = 0; k < 3; ++k) {
        if (k == 2) y += 0.5f * line;   // the last paragraph stands a half line apart
        for (const std::string& text : lines[k]) {
            if (scale == 1)
                p.text(text, W / 2, y);
            else
                p.scaledText(text, W / 2, y, scale);
            y += line;
        }
    }
}

// The curve v = Vmax S / (Km + S) over the plot's axes, one segment end every two points of the
// horizontal axis.
std::vector<std::vector<zv_Point>> curvePath(const zv_AnalysisPlot& p, float Km_, float Vmax_, float Smax, float Vtop)
{
    const float sX = p.sX, sY = p.sY;
    std::vector<zv_Point> path{{0.18f * sX, 0.92f * sY}};
    const int n = static_cast<int>(sX);
    for (int k = 0; k < n; k += 2) {
        const float S = static_cast<float>(k) / sX * Smax;
        // Worked out in double and held to a few heights of the axis: a curve far off the
        // scale (fitted figures near the largest float) still leaves the plot as a line
        // rather than overflowing to a point at infinity.
        const double Km = Km_, Vmax = Vmax_, s = S, top = 4.0 * std::fabs(static_cast<double>(Vtop));
        const double v = Km + s != 0 ? std::clamp(Vmax * s / (Km + s), -top, top) : 0.0;
        path.push_back({0.18f * sX + static_cast<float>(k), p.yOfRate(static_cast<float>(v), Vtop)});
    }
    // Within the axes only: a curve that rises above the top of the rate scale (a fitted Vmax
    // above the largest rate) stops at it, on screen, on paper and in every exported copy.
    return zv_ClipPolyline(path, 0.18f * sX, 0.15f * sY, 1.18f * sX, 0.92f * sY);
}
}  // namespace

zv_DisplayList zv_DrawKinetics(zv_FontMetrics& fonts, float width, float height, const zv_KineticsFigure& a)
{
    zv_AnalysisPlot p(fonts, width, height, 0.0f);
    const float W = p.W(), sX = p.sX, sY = p.sY;
    p.background();
    if (a.texts) {
        textBlock(p, a, fonts);
        p.text(zv_Text("Initial Rate Against Substrate Concentration"), W / 2, 0);
        p.text(zv_Format(zv_Text("for enzyme %@"), {a.ref}), W / 2, p.m.yChar);
    }
    if (a.printing) p.verticalTitle();
    p.text("S (mM)", W / 2, sY);
    p.axes();

    // Every run is drawn, however many there are.
    float Smax = 0, vmax = 0;
    for (const zv_Point& r : a.runs) {
        if (static_cast<float>(r.x) > Smax) Smax = static_cast<float>(r.x);
        if (static_cast<float>(r.y) > vmax) vmax = static_cast<float>(r.y);
    }

    for (int i = 0; i <= 5; ++i) {
        const float x = sX * (static_cast<float>(i) / 5 + 0.18f);
        p.horizontalTick(x, zv_Format("%.4g", {static_cast<float>(i) / 5 * Smax}));
    }

    const float Vtop = zv_AnalysisPlot::topOfScale(vmax);
    p.rateTicks(Vtop);

    zv_StrokeItem curve;
    curve.subpaths = curvePath(p, a.Km, a.Vmax, Smax, Vtop);
    if (!curve.subpaths.empty()) p.list.stroke(std::move(curve));
    for (const zv_KineticsFigure::Curve& more : a.moreCurves) {
        zv_StrokeItem c;
        c.subpaths = curvePath(p, more.Km, more.Vmax, Smax, Vtop);
        c.color = more.color;
        c.dash = more.dash;
        c.lineWidth = more.lineWidth;
        if (!c.subpaths.empty()) p.list.stroke(std::move(c));
    }

    p.reserveCrosses(a.runs.size());
    for (const zv_Point& r : a.runs) {
        const float x = sX * (zv_PlotRatio(static_cast<float>(r.x), Smax) + 0.18f);
        p.cross(x, p.yOfRate(static_cast<float>(r.y), Vtop));
    }

    if (a.nOutliers != 0) {
        const float x = sX * (zv_PlotRatio(a.Km * zv_OutlierFactor, Smax) + 0.18f);
        zv_StrokeItem dashed;
        dashed.dash = {2, 2};
        dashed.subpaths = {{{x, 0.92f * sY}, {x, 0.15f * sY}}};
        p.list.stroke(std::move(dashed));
        p.text(zv_Format("%gKm", {zv_OutlierFactor}), x, 0.465f * sY);
    }
    return std::move(p.list);
}

zv_DisplayList zv_KinView::drawRect() const
{
    const zv_AppDelegate& a = *app;
    zv_KineticsFigure figure;
    // The marked runs, in list order.
    for (const auto& run : a.list)
        if (run->sel) figure.runs.push_back({run->s, run->v});
    figure.Km = a.Km;
    figure.cKm = a.cKm;
    figure.Vmax = a.Vmax;
    figure.cVmax = a.cVmax;
    figure.pH = a.rpH;
    figure.nOutliers = static_cast<long>(a.nOutliers);
    figure.ref = a.EnzChar ? a.EnzChar->ref : std::string();
    figure.printing = printing;
    return zv_DrawKinetics(*a.platform.fonts, width_, height_, figure);
}

std::string zv_KinView::description()
{
    const zv_AppDelegate& a = *app;
    const zv_MarkedPoints points = zv_DescribeMarkedRuns(zv_Text("S %g mM, Vo %.4g"), &zv_ExptRun::s);
    std::string text =
        zv_Format(zv_Text("A plot of the initial rate Vo (µmol/min, vertical axis) against the substrate "
                          "concentration S (mM, horizontal axis) for enzyme %@. Points (%ld): %@."),
                  {a.EnzChar ? a.EnzChar->ref : std::string(), points.count, points.text});
    text += ' ';
    if (a.nOutliers != 0)
        text += zv_Format(zv_Text("%ld of the points were obtained at more than %gKm, marked by a dashed line; the "
                                  "kinetic analysis should be repeated without them."),
                          {static_cast<long>(a.nOutliers), zv_OutlierFactor});
    else
        text += zv_Format(zv_Text("The curve fitted by nonlinear least squares: Km = %.3g ± %.3g mM, Vmax = %.3g ± "
                                  "%.3g µmol/min (95%% confidence limits) at pH %g."),
                          {a.Km, a.cKm, a.Vmax, a.cVmax, a.rpH});
    return text;
}
