#include "analysis/zv_KinView.h"

#include "analysis/zv_AnalysisPlot.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Format.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float zv_OutlierFactor = 50.0f;

void textBlock(zv_AnalysisPlot& p, const zv_AppDelegate& a)
{
    const float W = p.W(), H = p.H(), yChar = p.m.yChar;
    if (a.nOutliers != 0) {
        const bool one = a.nOutliers == 1;
        p.text(one ? zv_Format(zv_Text("One of the points you used in this analysis was obtained at more than %gKm."),
                               {zv_OutlierFactor})
                   : zv_Format(zv_Text("%ld of the points you used in this analysis were obtained at more than %gKm."),
                               {static_cast<long>(a.nOutliers), zv_OutlierFactor}),
               W / 2, H - 4 * yChar);
        p.text(one ? zv_Text("This point gives little information about your enzyme and will henceforward be "
                             "labelled 'N/A'.")
                   : zv_Text("These points give little information about your enzyme and will henceforward be "
                             "labelled 'N/A'."),
               W / 2, H - 3 * yChar);
        p.text(zv_Text("You should now repeat the kinetic analysis."), W / 2, H - 1.5f * yChar);
    } else {
        p.text(zv_Text("Results obtained from nonlinear least squares regression:"), W / 2, H - 4 * yChar);
        p.text(zv_Text("(with 95% confidence limits)"), W / 2, H - 3 * yChar);
        p.text(zv_Format(zv_Text("Km = %.3g ± %.3g    Vmax = %.3g ± %.3g  (at pH %g) "),
                         {a.Km, a.cKm, a.Vmax, a.cVmax, a.rpH}),
               W / 2, H - 1.5f * yChar);
    }
}

}  // namespace

zv_DisplayList zv_KinView::drawRect() const
{
    const zv_AppDelegate& a = *app;
    zv_AnalysisPlot p(*a.platform.fonts, width_, height_, 0.0f);
    const float W = p.W(), sX = p.sX, sY = p.sY;
    p.background();
    textBlock(p, a);

    p.text(zv_Text("Initial Rate Against Substrate Concentration"), W / 2, 0);
    p.text(zv_Format(zv_Text("for enzyme %@"), {a.EnzChar ? a.EnzChar->ref : std::string()}), W / 2, p.m.yChar);
    if (printing) p.verticalTitle();
    p.text("S (mM)", W / 2, sY);
    p.axes();

    // Every marked run is drawn, however many there are.
    std::vector<zv_Point> runs;
    float Smax = 0, vmax = 0;
    for (const auto& run : a.list) {
        if (!run->sel) continue;
        runs.push_back({run->s, run->v});
        if (run->s > Smax) Smax = run->s;
        if (run->v > vmax) vmax = run->v;
    }

    for (int i = 0; i <= 5; ++i) {
        const float x = sX * (static_cast<float>(i) / 5 + 0.18f);
        p.horizontalTick(x, zv_Format("%.4g", {static_cast<float>(i) / 5 * Smax}));
    }

    const float Vtop = zv_AnalysisPlot::topOfScale(vmax);
    p.rateTicks(Vtop);

    // The fitted curve, one segment end every two points of the axis.
    zv_StrokeItem curve;
    std::vector<zv_Point> path{{0.18f * sX, 0.92f * sY}};
    const int n = static_cast<int>(sX);
    for (int k = 0; k < n; k += 2) {
        const float S = static_cast<float>(k) / sX * Smax;
        // Worked out in double and held to a few heights of the axis: a curve far off the
        // scale (fitted figures near the largest float) still leaves the plot as a line
        // rather than overflowing to a point at infinity.
        const double Km = a.Km, Vmax = a.Vmax, s = S, top = 4.0 * std::fabs(static_cast<double>(Vtop));
        const double v = Km + s != 0 ? std::clamp(Vmax * s / (Km + s), -top, top) : 0.0;
        path.push_back({0.18f * sX + static_cast<float>(k), p.yOfRate(static_cast<float>(v), Vtop)});
    }
    curve.subpaths.push_back(std::move(path));
    p.list.stroke(std::move(curve));

    p.reserveCrosses(runs.size());
    for (const zv_Point& r : runs) {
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
