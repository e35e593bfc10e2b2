/*
 * Draws the pH-profile plot from the session as it stands at drawing time: a title with the
 * enzyme's reference, pH ticks from 4 to 10, a rate scale from topOfScale of the largest marked
 * rate, and one cross per marked run. description puts the same content into words.
 */
#include "analysis/zv_PHPView.h"

#include "analysis/zv_AnalysisPlot.h"
#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <vector>

zv_DisplayList zv_PHPView::drawRect() const
{
    const zv_AppDelegate& a = *app;
    zv_AnalysisPlot p(*a.platform.fonts, width_, height_, 0.1f);
    const float W = p.W(), sX = p.sX, sY = p.sY;
    p.background();

    p.text(zv_Format(zv_Text("pH profile of enzyme %@"), {a.EnzChar ? a.EnzChar->ref : std::string()}), W / 2, 0);
    if (printing) p.verticalTitle();
    p.text("pH", W / 2, sY);

    std::vector<zv_Point> runs;
    float vmax = 0;
    for (const auto& run : a.list) {
        if (!run->sel) continue;
        runs.push_back({run->pH, run->v});
        if (run->v > vmax) vmax = run->v;
    }

    p.axes();
    for (int i = 0; i <= 6; ++i) {
        // Tick i sits at sX × (i/6 + 0.18) and is labelled 4 + i, so the pH 7 tick falls at 0.68
        // of sX.
        const float x = sX * (static_cast<float>(i) / 6 + 0.18f);
        p.horizontalTick(x, zv_Format("%.4g", {static_cast<float>(i) / 6 * 6 + 4}));
    }

    const float Vtop = zv_AnalysisPlot::topOfScale(vmax);
    p.rateTicks(Vtop);

    for (const zv_Point& r : runs) {
        // This uses the same mapping as the ticks: pH 5.5 lands at (1.5/6 + 0.18) = 0.43 of sX.
        const float x = sX * ((static_cast<float>(r.x) - 4) / 6 + 0.18f);
        p.cross(x, p.yOfRate(static_cast<float>(r.y), Vtop));
    }
    return std::move(p.list);
}

std::string zv_PHPView::description()
{
    const zv_AppDelegate& a = *app;
    const zv_MarkedPoints points = zv_DescribeMarkedRuns(zv_Text("pH %g, Vo %.4g"), &zv_ExptRun::pH);
    return zv_Format(zv_Text("A plot of the initial rate Vo (µmol/min, vertical axis) against pH (horizontal axis, "
                             "from 4 to 10) for enzyme %@. Points (%ld): %@."),
                     {a.EnzChar ? a.EnzChar->ref : std::string(), points.count, points.text});
}
