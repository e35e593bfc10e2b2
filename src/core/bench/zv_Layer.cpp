#include "bench/zv_Layer.h"

#include "bench/zv_EnzController.h"
#include "records/zv_Format.h"
#include "session/zv_Announcements.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

const char* zv_Layer::graphName() { return ZV_TEXT_NOOP("Latest experimental plot"); }

namespace {

zv_FontMetrics& plotFonts()
{
    return *app->platform.fonts;
}

// A run's rate as the height of its trace per point of time axis: the trace reaches v/5 at
// the right end of the axis, whose top stands for maxy. The product is formed in single and
// the divisions in double precision.
double traceGradient(float v, const zv_PlotMetrics& m, double maxy, float xHeight)
{
    if (xHeight <= 0.0f) return 0.0; // an area too narrow for a plot
    const float rise = v * m.yHeight;
    return static_cast<double>(rise) / (5.0 * maxy) / static_cast<double>(xHeight);
}

} // namespace

void zv_Layer::setStrokeEnd(double fraction)
{
    if (fraction == strokeEnd) return;
    strokeEnd = fraction;
    if (needsDisplayForKey("strokeEnd")) setNeedsDisplay();
}

void zv_Layer::setNeedsDisplay()
{
    needsDisplay_ = true;
    if (app && app->platform.graph) app->platform.graph->setNeedsDisplay();
}

const zv_DisplayList& zv_Layer::contents(float width, float height)
{
    if (needsDisplay_ || width != frameWidth_ || height != frameHeight_) drawInContext(contents_, width, height);
    return contents_;
}

bool zv_Layer::SameConditions(const zv_ExptRun& run) const
{
    if (!listtail) return false;
    return run.vol == listtail->vol && run.pH == listtail->pH && run.s == listtail->s && run.i == listtail->i;
}

float zv_Layer::getXHeight()
{
    metrics = zv_PlotMetrics::compute(plotFonts(), frameWidth_, frameHeight_);
    xHeight = metrics.xHeight;
    return xHeight;
}

void zv_Layer::SetVariables()
{
    const float v = listtail ? listtail->v : 0.0f;
    if (v < 1.0f)
        maxy = 0.2;
    else if (v < 2.0f)
        maxy = 0.4;
    else if (v <= 5.0f)
        maxy = 1.0;
    else
        maxy = 2.0;
    if (oldmaxy == 0.0) oldmaxy = maxy;
    // A series of repeats, and the settled drawing after each animation, keep the scale of
    // the new plot that began the series.
    if (delay > 0.0f)
        oldmaxy = maxy;
    else
        maxy = oldmaxy;
    getXHeight();
}

void zv_Layer::drawInContext(zv_DisplayList& ctx, float width, float height)
{
    needsDisplay_ = false;
    frameWidth_ = width;
    frameHeight_ = height;
    ctx = zv_DisplayList{};
    ctx.width = width;
    ctx.height = height;
    if (!app || app->list.empty()) return;

    listtail = app->list.back();
    // The layer's white background, under everything it draws.
    ctx.fill({0, 0, width, height, zv_Color::white()});
    const float v = listtail->v;
    if (delay >= 0.0f || v <= 0.0f || bPrevFail) ctx.fill({0, 0, width, height, zv_Color::white()});
    SetVariables();
    if (v > 0.0f)
        drawPlot(ctx, v);
    else
        drawFailure(ctx, v);
}

void zv_Layer::drawPlot(zv_DisplayList& ctx, float v)
{
    zv_FontMetrics& fonts = plotFonts();
    const zv_PlotMetrics& m = metrics;
    const float x0 = m.xLabel;
    const float y0 = m.yPixels - m.yLabel;

    zv_StrokeItem axes;
    axes.subpaths = {{{x0, y0}, {x0 + xHeight, y0}}, {{x0, y0}, {x0, m.ySpace}}};
    ctx.stroke(std::move(axes));

    for (int k = 0; k <= 4; ++k) {
        const float x = static_cast<float>(x0 + xHeight * k * 0.25);
        ctx.line({x, y0}, {x, y0 + m.yChar});
        create_text_at_point(ctx, fonts, zv_Format(zv_Text("%.3g min"), {k * 0.5}), x, y0 + m.yChar, 0.0f, 0);
    }

    // The middle of the absorbance axis is left to its title.
    for (int k : {0, 1, 3, 4}) {
        const float y = static_cast<float>(y0 - m.yHeight * k * 0.25);
        ctx.line({x0, y}, {x0 - m.xChar, y});
        std::string label;
        if (k == 0)
            label = zv_Text("0");
        else if (k == 4)
            label = zv_Format(zv_Text("%.1f"), {maxy});
        else
            label = zv_Format(zv_Text("%.2g"), {maxy * k * 0.25});
        create_text_at_point(ctx, fonts, label, x0 - 2 * m.xChar, y, 0.0f, 2);
    }

    create_text_at_point(ctx, fonts, zv_Text("Absorbance"), x0 - m.xChar, static_cast<float>(y0 - m.yHeight * 0.5),
                         zv_HalfPi, 0);

    // Earlier traces: the runs just before the latest under the same conditions. A failed
    // run in between is passed over; a run under other conditions ends the series.
    int n = -1;
    const zv_RunList& runs = app->list;
    for (size_t k = runs.size() - 1; k-- > 0;) {
        const zv_ExptRun& r = *runs[k];
        if (r.v <= 0.0f) continue;
        if (!SameConditions(r)) break;
        ++n;
        const double g = traceGradient(r.v, m, maxy, xHeight);
        if (g > 0.0) ctx.line({x0, y0}, {x0 + xHeight, y0 - xHeight * g});
    }

    gradient = traceGradient(v, m, maxy, xHeight);
    path = {{x0, y0},
            {static_cast<float>(x0 + strokeEnd * xHeight), static_cast<float>(y0 - strokeEnd * xHeight * gradient)}};
    // While a new trace is animated the bench controller draws it; only a settled drawing
    // strokes it here.
    if (gradient > 0.0 && delay == 0.0f) {
        zv_StrokeItem trace;
        trace.subpaths = {path};
        ctx.stroke(std::move(trace));
    }

    create_text_at_point(ctx, fonts, zv_Text(n == -1 ? "Latest Experimental Plot" : "Latest Experimental Plots"),
                         m.xPixels * 0.5f, m.yChar, 0.0f, 0);

    bPrevFail = false;
    // Delivered once this drawing has finished, never inside it.
    if (app->platform.deferred) {
        app->platform.deferred->post([] {
            if (app && app->ec) app->ec->userNotificationCenterDidDeliverNotification(zv_FinishedDrawingAxes);
        });
    }
}

const char* zv_Layer::failureKey(float v)
{
    if (v == zv_Accident) return "SPLAT!";
    if (v == zv_TooSlow) return "TOO SLOW!";
    if (v == zv_TooFast) return "TOO FAST!";
    return "[GRAPH UNAVAILABLE]";
}

std::string zv_Layer::describe()
{
    if (!app || app->list.empty()) return {};
    const zv_ExptRun& run = *app->list.back();
    return zv_RunOutcomeText(run);
}

void zv_Layer::drawFailure(zv_DisplayList& ctx, float v)
{
    create_text_at_point(ctx, plotFonts(), zv_Text(failureKey(v)), metrics.xPixels * 0.5f, metrics.yPixels * 0.5f,
                         0.0f, 0);
    bPrevFail = true;
}
