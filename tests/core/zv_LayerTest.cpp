/*
 * Drives the graph layer of a test session's enzyme controller and checks the display lists it
 * draws. These cover axes, ticks and labels in fixed font metrics, the scale chosen from the
 * latest run's rate, earlier traces of the same conditions, failure messages and the deferred
 * signal that starts the animation. Each test starts one session, clears its deferred queue, adds
 * runs and calls draw, which sets the layer's delay to a drawing mode first. The modes used are 2
 * for a new plot whose trace is left to the animation, -2 for a repeat plot and 0 for the settled
 * drawing. Layer fields such as maxy, oldmaxy, path and bPrevFail are read back after drawing, and
 * runs added within one test accumulate in the same session.
 */
#include "bench/zv_Layer.h"
#include "bench/zv_EnzController.h"

#include "support/zv_DisplayListQuery.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With the fake font (8 by 17) a 700 by 400 area has its axes' origin at (56, 315), a time
// axis 612 long and an absorbance axis 264 high, topped at y = 51.
constexpr float W = 700, H = 400;
// The time axis is the width less 88 and the origin sits 85 above the bottom, as the resize test
// checks at 800 by 500 (length 712, origin y = 415); YLEN is 315 − 51.
constexpr float X0 = 56, Y0 = 315, XLEN = 612, YLEN = 264;

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ts.start();
        // Clearing after start leaves the queue holding only the signals the test's own drawing
        // posts.
        ts.fakes.deferred.queue.clear();
    }
    zv_Layer& layer() { return *ts.session->ec->graphLayer(); }
    zv_DisplayList draw(float mode, float width = W, float height = H)
    {
        // delay is a field of the layer, so the mode set here stays in place for later calls such
        // as contents.
        layer().delay = mode;
        zv_DisplayList list;
        layer().drawInContext(list, width, height);
        return list;
    }
    // The height reached after two minutes by a trace of rate v on an axis topped at maxy.
    static double endY(double v, double maxy) { return Y0 - static_cast<float>(v * YLEN) / (5 * maxy); }
    // Traces from the origin to the right end of the time axis.
    static std::vector<zv_StrokeItem> traces(const zv_DisplayList& list)
    {
        std::vector<zv_StrokeItem> out;
        // A trace's first subpath goes from the origin to the far end of the time axis; the tick
        // at the origin ends at (X0, Y0 + 17) and drops out, and the axes stroke is not among
        // these lines, which the lone-run test relies on.
        for (const auto& s : zv_LinesFrom(list, {X0, Y0}))
            if (s.subpaths[0][1].x == X0 + XLEN) out.push_back(s);
        return out;
    }

    // One session per test; the case loop over differing runs builds its own local sessions
    // instead.
    zv_TestSession ts;
};

} // namespace

TEST_F(LayerTest, AnEmptyRunListDrawsNothingAndPostsNoSignal)
{
    // With no runs the layer still sets the list's width but adds no item, not even the
    // background.
    const zv_DisplayList list = draw(2.0f);
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.width, W);
    EXPECT_TRUE(ts.fakes.deferred.queue.empty());
}

TEST_F(LayerTest, DrawsTheAxesTicksAndTimeLabels)
{
    ts.addRun(20, 7, 1, 0, 1.5f);
    const zv_DisplayList list = draw(2.0f);
    ASSERT_FALSE(list.items.empty());
    // The background is the first item, white and as wide as the area.
    const auto& background = std::get<zv_FillItem>(list.items[0]);
    EXPECT_EQ(background.color, zv_Color::white());
    EXPECT_EQ(background.width, W);

    const std::vector<zv_StrokeItem> strokes = zv_Strokes(list);
    ASSERT_FALSE(strokes.empty());
    // Both axes are one black stroke of two subpaths: the time axis, then the absorbance axis up
    // to y = 51.
    const std::vector<std::vector<zv_Point>> axes = {{{X0, Y0}, {X0 + XLEN, Y0}}, {{X0, Y0}, {X0, 51}}};
    EXPECT_EQ(strokes[0].subpaths, axes);
    EXPECT_EQ(strokes[0].color, zv_Color::black());
    EXPECT_EQ(strokes[0].lineWidth, 1.0);

    const char* timeLabels[] = {"0 min", "0.5 min", "1 min", "1.5 min", "2 min"};
    for (int k = 0; k <= 4; ++k) {
        // Ticks stand at quarters of the time axis: x = 56, 209, 362, 515 and 668.
        const float x = X0 + XLEN * k * 0.25f;
        EXPECT_EQ(zv_LinesFrom(list, {x, Y0}).size(), k == 0 ? 2u : 1u) << "tick " << k; // at 0 also the trace
        bool tick = false;
        for (const auto& s : zv_LinesFrom(list, {x, Y0}))
            tick |= s.subpaths[0][1] == zv_Point{x, Y0 + 17};
        EXPECT_TRUE(tick) << "tick " << k;
        const auto label = zv_FindText(list, timeLabels[k]);
        ASSERT_TRUE(label) << timeLabels[k];
        const double w = 8.0 * std::string(timeLabels[k]).size();
        // Labels are centred on their tick at 8 per character: "0.5 min" is 56 wide, so it starts
        // at 209 − 28 = 181, two character heights below the axis.
        EXPECT_DOUBLE_EQ(label->baseline.x, x - w / 2);
        EXPECT_DOUBLE_EQ(label->baseline.y, Y0 + 17 + 17);
    }

    // The absorbance axis has no tick in its middle, where its title stands.
    const auto title = zv_FindText(list, "Absorbance");
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(static_cast<float>(title->angle), zv_HalfPi);
    // The rotated title is centred on the axis: its 10 characters take 80, giving x = 56 − 8 − 17
    // = 31 and y = 315 − 132 + 40 = 223.
    EXPECT_EQ(title->baseline, (zv_Point{X0 - 8 - 17, Y0 - YLEN / 2 + 80 / 2}));
    EXPECT_TRUE(zv_LinesFrom(list, {X0, Y0 - YLEN / 2}).empty());
    for (int k : {1, 3, 4}) {
        // Ticks at k = 1, 3, 4 sit at y = 249, 117 and 51, each reaching 8 left of the axis.
        const float y = Y0 - YLEN * k * 0.25f;
        const auto ticks = zv_LinesFrom(list, {X0, y});
        ASSERT_EQ(ticks.size(), 1u) << "tick " << k;
        EXPECT_EQ(ticks[0].subpaths[0][1], (zv_Point{X0 - 8, y}));
    }
}

TEST_F(LayerTest, AbsorbanceLabelsFollowTheAxisMaximum)
{
    struct Case {
        float v;
        const char* labels[4]; // from the bottom
    };
    const Case cases[] = {
        {0.5f, {"0", "0.05", "0.15", "0.2"}},
        {1.5f, {"0", "0.1", "0.3", "0.4"}},
        {3.0f, {"0", "0.25", "0.75", "1.0"}},
        {8.0f, {"0", "0.5", "1.5", "2.0"}},
    };
    // Every case adds another run of the same conditions to one session, yet each draw in mode 2
    // rescales to that latest rate.
    for (const Case& c : cases) {
        ts.addRun(20, 7, 1, 0, c.v);
        const zv_DisplayList list = draw(2.0f);
        std::vector<std::string> right;
        std::vector<double> ys;
        // Right-aligned labels end two character widths left of the axis.
        for (const auto& t : zv_Texts(list)) {
            // A right-aligned label ends at X0 − 16 = 40; the zero angle keeps the rotated title
            // out.
            if (t.angle == 0 && t.baseline.x + 8.0 * t.text.size() == X0 - 16) {
                right.push_back(t.text);
                ys.push_back(t.baseline.y);
            }
        }
        ASSERT_EQ(right.size(), 4u) << "rate " << c.v;
        const int ks[] = {0, 1, 3, 4};
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(right[j], c.labels[j]) << "rate " << c.v;
            // Each label is k quarters of maxy and sits 17 / 4 below its tick, e.g. the top one at
            // 51 + 4.25 = 55.25.
            EXPECT_DOUBLE_EQ(ys[j], Y0 - YLEN * ks[j] * 0.25f + 17 / 4.0f) << "rate " << c.v;
        }
    }
}

TEST_F(LayerTest, AxisMaximumFromTheRateOfTheLatestRun)
{
    struct Case {
        float v;
        double maxy;
    };
    // Rates below 1 give 0.2, below 2 give 0.4, up to 5 give 1.0 and above 5 give 2.0.
    const Case cases[] = {{0.2f, 0.2}, {0.9999f, 0.2}, {1.0f, 0.4},  {1.9999f, 0.4},
                          {2.0f, 1.0}, {5.0f, 1.0},    {5.01f, 2.0}, {10.0f, 2.0}};
    for (const Case& c : cases) {
        ts.addRun(20, 7, 1, 0, c.v);
        draw(2.0f);
        EXPECT_EQ(layer().maxy, c.maxy) << "rate " << c.v;
        // In mode 2 the remembered maximum takes the same value as the current one.
        EXPECT_EQ(layer().oldmaxy, c.maxy) << "rate " << c.v;
    }
}

TEST_F(LayerTest, ALoneRunHasTheSingularTitleAndItsTraceIsLeftToTheAnimation)
{
    ts.addRun(20, 7, 1, 0, 1.5f);
    const zv_DisplayList list = draw(2.0f);
    const auto title = zv_FindText(list, "Latest Experimental Plot");
    ASSERT_TRUE(title);
    // 24 characters centred on W / 2 give x = 350 − 96 = 254, at y = 34 near the top.
    EXPECT_EQ(title->baseline, (zv_Point{W / 2 - 8 * 24 / 2.0, 17 + 17}));
    EXPECT_FALSE(zv_FindText(list, "Latest Experimental Plots"));
    // In mode 2 the trace is not stroked; its end points wait in path for the animation.
    EXPECT_TRUE(traces(list).empty());
    // endY(1.5, 0.4) = 315 − 396 / 2 = 117.
    const std::vector<zv_Point> path = {{X0, Y0}, {X0 + XLEN, endY(1.5, 0.4)}};
    EXPECT_EQ(layer().path, path);
    // gradient is the path's rise over its run in pixels: 198 / 612 ≈ 0.324.
    EXPECT_NEAR(layer().gradient, 1.5 * YLEN / (5 * 0.4) / XLEN, 1e-9);
}

TEST_F(LayerTest, TheSettledDrawingStrokesTheLatestTraceInBlack)
{
    ts.addRun(20, 7, 1, 0, 1.5f);
    draw(2.0f);
    // The settled drawing strokes the path stored by the animated one.
    const zv_DisplayList list = draw(0.0f);
    const auto drawn = traces(list);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].subpaths[0], layer().path);
    EXPECT_EQ(drawn[0].color, zv_Color::black());
}

TEST_F(LayerTest, EarlierTracesOfTheSameConditions)
{
    const float A[] = {20, 7, 1, 0};
    struct Run {
        float vol, pH, s, i, v;
    };
    const auto same = [&](float v) { return Run{A[0], A[1], A[2], A[3], v}; };
    struct Case {
        const char* what;
        std::vector<Run> runs; // the last is the latest
        size_t earlier;
    };
    // Conditions compare exactly, so the next float above 1 already counts as different.
    const float up = std::nextafter(1.0f, 2.0f);
    // The walk goes back from the latest run through equal conditions; failed rates (-1, 0, -10,
    // -20) are passed over whatever their conditions, and the first working run with other
    // conditions ends it.
    const Case cases[] = {
        {"two identical runs", {same(1.0f), same(2.0f)}, 1},
        {"three identical runs", {same(1.0f), same(1.2f), same(2.0f)}, 2},
        {"other conditions end the walk", {same(1.0f), {30, 7, 1, 0, 1.1f}, same(2.0f)}, 0},
        {"a failed run is passed over", {same(1.0f), {30, 7, 1, 0, -1.0f}, same(2.0f)}, 1},
        {"a run set aside is passed over", {same(1.0f), same(-10.0f), same(0.0f), same(-20.0f), same(2.0f)}, 1},
        {"volume differs by the least amount", {{std::nextafter(20.0f, 21.0f), 7, 1, 0, 1.0f}, same(2.0f)}, 0},
        {"pH differs by the least amount", {{20, std::nextafter(7.0f, 6.0f), 1, 0, 1.0f}, same(2.0f)}, 0},
        {"substrate differs by the least amount", {{20, 7, up, 0, 1.0f}, same(2.0f)}, 0},
        {"inhibitor differs by the least amount", {{20, 7, 1, std::nextafter(0.0f, 1.0f), 1.0f}, same(2.0f)}, 0},
        {"an older series behind another is not drawn", {same(1.0f), {20, 8, 1, 0, 1.0f}, same(1.1f), same(2.0f)}, 1},
    };
    for (const Case& c : cases) {
        // A fresh session per case keeps runs from piling up across cases.
        zv_TestSession local;
        local.start();
        for (const Run& r : c.runs)
            local.addRun(r.vol, r.pH, r.s, r.i, r.v);
        zv_Layer& l = *local.session->ec->graphLayer();
        l.delay = 2.0f;
        zv_DisplayList list;
        l.drawInContext(list, W, H);
        const auto drawn = traces(list);
        EXPECT_EQ(drawn.size(), c.earlier) << c.what;
        // The title turns plural once any earlier trace is drawn.
        EXPECT_EQ(zv_FindText(list, c.earlier ? "Latest Experimental Plots" : "Latest Experimental Plot").has_value(),
                  true)
            << c.what;
        // Each earlier trace runs the whole two minutes at its own rate on the latest scale.
        if (c.what == std::string("two identical runs")) {
            ASSERT_EQ(drawn.size(), 1u);
            // The latest rate 2.0 sets maxy 1.0, so the earlier rate 1.0 ends at 315 − 264 / 5 =
            // 262.2.
            EXPECT_NEAR(drawn[0].subpaths[0][1].y, endY(1.0, 1.0), 1e-3);
        }
    }
}

TEST_F(LayerTest, PostsTheSignalAfterThePlotNotDuringIt)
{
    ts.addRun(20, 7, 1, 0, 1.5f);
    // Set beforehand so the assertion shows that a successful plot clears it.
    layer().bPrevFail = true;
    draw(2.0f);
    EXPECT_FALSE(layer().bPrevFail);
    ASSERT_EQ(ts.fakes.deferred.queue.size(), 1u);
    // The signal is only queued while drawing; draining the deferred queue then starts the
    // animation once.
    EXPECT_EQ(ts.fakes.animation.started, 0) << "the signal must wait until the drawing has finished";
    ts.fakes.deferred.drain();
    EXPECT_EQ(ts.fakes.animation.started, 1);
}

TEST_F(LayerTest, AFailedRunNamesItsFailureAndPostsNoSignal)
{
    struct Case {
        float v;
        const char* text;
    };
    // Each failing rate maps to its message; -10 and -3 both give the same one.
    const Case cases[] = {{-1.0f, "SPLAT!"},
                          {0.0f, "TOO SLOW!"},
                          {-20.0f, "TOO FAST!"},
                          {-10.0f, "[GRAPH UNAVAILABLE]"},
                          {-3.0f, "[GRAPH UNAVAILABLE]"}};
    for (const Case& c : cases) {
        ts.addRun(20, 7, 1, 0, c.v);
        // The message replaces the whole plot in every mode: no axes and no other text.
        for (float mode : {2.0f, -2.0f, 0.0f}) {
            const zv_DisplayList list = draw(mode);
            EXPECT_EQ(zv_TextStrings(list), std::vector<std::string>{c.text}) << c.v;
            const auto t = zv_FindText(list, c.text);
            ASSERT_TRUE(t);
            // Centred at 4 per character and 17 below mid-height: "SPLAT!" starts at 350 − 24 =
            // 326, y = 217.
            EXPECT_EQ(t->baseline, (zv_Point{W / 2 - 4.0 * std::string(c.text).size(), H / 2 + 17}));
            EXPECT_TRUE(zv_Strokes(list).empty());
            EXPECT_TRUE(layer().bPrevFail);
        }
    }
    // No failed drawing queues the animation signal.
    EXPECT_TRUE(ts.fakes.deferred.queue.empty());
}

TEST_F(LayerTest, TextsAreLookedUpAndDrawnInMacRoman)
{
    // Texts are looked up through the fake dialogs' translations before drawing.
    ts.fakes.dialogs.translations["SPLAT!"] = "PLATSCH!";
    ts.fakes.dialogs.translations["Latest Experimental Plot"] = "Letzte Messung";
    ts.fakes.dialogs.translations["Absorbance"] = "Extinktion ₐ";
    ts.addRun(20, 7, 1, 0, 1.0f);
    EXPECT_TRUE(zv_FindText(draw(2.0f), "Letzte Messung"));
    // The subscript has no byte in the 8-bit set, so it is drawn as '?'.
    EXPECT_TRUE(zv_FindText(draw(2.0f), "Extinktion ?")) << "drawn in the plots' 8-bit character set";
    ts.addRun(20, 7, 1, 0, -1.0f);
    EXPECT_TRUE(zv_FindText(draw(2.0f), "PLATSCH!"));
}

TEST_F(LayerTest, ARepeatPlotKeepsTheScaleOfTheNewPlot)
{
    ts.addRun(20, 7, 1, 0, 0.5f);
    draw(2.0f);
    // Rate 0.5 alone gives the small scale 0.2.
    EXPECT_EQ(layer().maxy, 0.2);
    // A faster repeat stays on the small scale, its trace running beyond the top of the axis.
    ts.addRun(20, 7, 1, 0, 3.0f);
    // Mode -2 keeps the scale although rate 3.0 alone would take 1.0.
    zv_DisplayList list = draw(-2.0f);
    EXPECT_EQ(layer().maxy, 0.2);
    EXPECT_EQ(layer().oldmaxy, 0.2);
    EXPECT_TRUE(zv_FindText(list, "0.2"));
    // endY(3.0, 0.2) = 315 − 792 = −477, far above the drawing area.
    EXPECT_NEAR(layer().path.back().y, endY(3.0, 0.2), 1e-3);
    EXPECT_LT(layer().path.back().y, 0.0) << "nothing is clipped";
    list = draw(0.0f);
    EXPECT_EQ(layer().maxy, 0.2);
    // The settled drawing strokes both traces, the latest last.
    ASSERT_EQ(traces(list).size(), 2u);
    EXPECT_EQ(traces(list).back().subpaths[0].back().y, layer().path.back().y);
    // New conditions start a new scale.
    ts.addRun(30, 7, 1, 0, 3.0f);
    // Volume 30 is new conditions, so mode 2 sets both maxima from rate 3.0.
    draw(2.0f);
    EXPECT_EQ(layer().maxy, 1.0);
    EXPECT_EQ(layer().oldmaxy, 1.0);
}

TEST_F(LayerTest, ScaleAndFailureFlagOutlastARestartedSession)
{
    ts.addRun(20, 7, 1, 0, 8.0f);
    draw(2.0f);
    ts.addRun(20, 7, 1, 0, -1.0f);
    draw(-2.0f);
    ASSERT_TRUE(layer().bPrevFail);
    // Restarting empties the run list while the layer keeps its fields.
    ts.session->InitZymvera();
    EXPECT_TRUE(draw(0.0f).items.empty()) << "the restarted session has no runs: the graph area is blank";
    EXPECT_TRUE(layer().bPrevFail);
    EXPECT_EQ(layer().oldmaxy, 2.0);
    ts.addRun(20, 7, 1, 0, 0.5f);
    // Drawn as a repeat, the new session's first run takes the remembered 2.0 rather than the 0.2
    // its own rate gives.
    draw(-2.0f);
    EXPECT_EQ(layer().maxy, 2.0);
}

TEST_F(LayerTest, KeepsItsDrawingUntilAskedOrResized)
{
    ts.addRun(20, 7, 1, 0, 1.5f);
    // PaintEnzGraph only marks the layer; contents draws and clears the mark.
    ts.session->ec->PaintEnzGraph(0.0f);
    EXPECT_TRUE(layer().needsDisplay());
    const zv_DisplayList first = layer().contents(W, H);
    ts.fakes.deferred.queue.clear();
    EXPECT_FALSE(layer().needsDisplay());
    layer().contents(W, H);
    EXPECT_TRUE(ts.fakes.deferred.queue.empty()) << "painting the kept drawing again is not a new drawing";

    // A new size while settled: the remembered scale, the trace stroked, the metrics of the new size.
    const zv_DisplayList resized = layer().contents(800, 500);
    EXPECT_EQ(resized.width, 800);
    EXPECT_EQ(layer().maxy, 0.4);
    EXPECT_EQ(layer().xHeight, 800 - 88);
    int traced = 0;
    for (const auto& s : zv_LinesFrom(resized, {X0, 500 - 85}))
        traced += s.subpaths[0][1].x == X0 + 800 - 88;
    EXPECT_EQ(traced, 1);
    EXPECT_EQ(ts.fakes.deferred.queue.size(), 1u);
}

TEST_F(LayerTest, RepaintsWhenTheStrokeEndChanges)
{
    EXPECT_TRUE(zv_Layer::needsDisplayForKey("strokeEnd"));
    EXPECT_FALSE(zv_Layer::needsDisplayForKey("delay"));
    ts.addRun(20, 7, 1, 0, 1.5f);
    layer().contents(W, H);
    // Half the stroke end draws half the trace: the path ends at x = 56 + 306 = 362.
    layer().setStrokeEnd(0.5);
    EXPECT_TRUE(layer().needsDisplay());
    layer().contents(W, H);
    EXPECT_NEAR(layer().path.back().x, X0 + XLEN / 2, 1e-3);
}
