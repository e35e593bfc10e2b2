#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "day/zv_Clock.h"

#include "support/zv_DisplayListQuery.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

namespace {

constexpr float W = 700, H = 400;

class EnzControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ts.start();
        ASSERT_EQ(ts.session->Events->bEnzSel, 1);
        ts.fakes.deferred.drain();
        ts.fakes.bench.labelHistory.clear();
    }
    zv_EnzController& ec() { return *ts.session->ec; }
    zv_Layer& layer() { return *ec().graphLayer(); }
    zv_FakeBench& bench() { return ts.fakes.bench; }
    zv_FakeAnimation& animation() { return ts.fakes.animation; }

    // What the experiment engine does once it has recorded a run.
    void recordRun(float v, const std::string& rateText, float vol = 20)
    {
        ts.addRun(vol, 7, 1, 0, v);
        ec().setVelocityString(rateText);
        ec().PaintEnzGraph(bench().isRepeatEnabled() ? -2.0f : 2.0f);
    }
    // The next screen refresh: the graph area repaints, then the queued calls run.
    void refresh(float width = W, float height = H)
    {
        for (int k = 0; k < 10; ++k) {
            layer().contents(width, height);
            if (ts.fakes.deferred.queue.empty()) return;
            ts.fakes.deferred.drain();
        }
        FAIL() << "the graph area keeps asking to be redrawn";
    }
    std::vector<std::string> rateTexts() const
    {
        std::vector<std::string> out;
        for (const auto& [label, text] : ts.fakes.bench.labelHistory)
            if (label == zv_Label::Rate) out.push_back(text);
        return out;
    }
    // Black lines from the origin to the right end of the time axis in the kept drawing.
    size_t blackTraces()
    {
        const zv_DisplayList& list = layer().contents(W, H);
        const zv_PlotMetrics& m = layer().metrics;
        size_t n = 0;
        for (const auto& s : zv_LinesFrom(list, {m.xLabel, m.yPixels - m.yLabel}))
            n += s.subpaths[0][1].x == m.xLabel + m.xHeight && s.color == zv_Color::black();
        return n;
    }

    zv_TestSession ts;
};

} // namespace

TEST_F(EnzControllerTest, EditsBeforeAnEnzymeIsChosenChangeNothing)
{
    ts.session->Events->bEnzSel = 0;
    bench().setGoEnabled(false);
    bench().setRepeatEnabled(true);
    bench().setLabelText(zv_Label::Rate, "rate");
    bench().setLabelText(zv_Label::Run, "run");
    const size_t labelsSet = bench().labelHistory.size();
    ec().controlTextDidChange();
    EXPECT_FALSE(bench().goEnabled);
    EXPECT_TRUE(bench().repeatEnabled);
    EXPECT_EQ(bench().labelHistory.size(), labelsSet);
}

TEST_F(EnzControllerTest, AnEditArmsGoForANewRun)
{
    ts.addRun(20, 7, 1, 0, 1.0f);
    bench().setGoEnabled(false);
    bench().setRepeatEnabled(true);
    bench().setLabelText(zv_Label::Rate, "Vₒ = 1 µmol/min");
    bench().setLabelText(zv_Label::Run, "Run no. 1");
    ec().controlTextDidChange();
    EXPECT_TRUE(bench().goEnabled);
    EXPECT_FALSE(bench().repeatEnabled);
    EXPECT_EQ(bench().labels[zv_Label::Rate], "");
    EXPECT_EQ(bench().labels[zv_Label::Run], "Run no. 2");
}

TEST_F(EnzControllerTest, ASuccessfulRunAnimatesThenShowsTheRateAndArmsRepeat)
{
    ec().controlTextDidChange();
    recordRun(1.5f, "Vₒ = 1.5 µmol/min");
    EXPECT_EQ(layer().delay, 2.0f);
    refresh();
    ASSERT_EQ(animation().started, 1);
    EXPECT_EQ(animation().running.at(0).seconds, 2.0);
    EXPECT_FALSE(ec().lineLayer().hidden);
    EXPECT_EQ(ec().lineLayer().path, layer().path);
    EXPECT_EQ(ec().lineLayer().strokeEnd, 0.0);
    EXPECT_EQ(blackTraces(), 0u) << "the new trace is left to the animation";
    EXPECT_EQ(bench().labels[zv_Label::Rate], "");

    // Half-way the red line covers half the trace.
    animation().running.at(0).onFrame(0.5);
    const zv_DisplayList overlay = ec().lineLayer().displayList(W, H);
    const auto strokes = zv_Strokes(overlay);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].color, zv_Color::red());
    const zv_Point a = layer().path.front(), b = layer().path.back();
    EXPECT_NEAR(strokes[0].subpaths[0].back().x, (a.x + b.x) / 2, 1e-9);
    EXPECT_NEAR(strokes[0].subpaths[0].back().y, (a.y + b.y) / 2, 1e-9);

    animation().finishAll();
    EXPECT_TRUE(ec().lineLayer().hidden);
    EXPECT_TRUE(ec().lineLayer().displayList(W, H).items.empty());
    EXPECT_EQ(layer().delay, 0.0f);
    EXPECT_EQ(bench().labels[zv_Label::Rate], "Vₒ = 1.5 µmol/min");
    EXPECT_TRUE(bench().repeatEnabled);
    EXPECT_FALSE(bench().goEnabled);

    // The settled drawing strokes the trace itself and posts the signal, which is ignored.
    EXPECT_TRUE(layer().needsDisplay());
    layer().contents(W, H);
    EXPECT_EQ(ts.fakes.deferred.queue.size(), 1u);
    refresh();
    EXPECT_EQ(blackTraces(), 1u);
    EXPECT_EQ(animation().started, 1);
    EXPECT_TRUE(animation().running.empty());
    EXPECT_EQ(rateTexts(), (std::vector<std::string>{"", "Vₒ = 1.5 µmol/min"}));
}

TEST_F(EnzControllerTest, ARunWhileRepeatIsArmedIsARepeatPlot)
{
    recordRun(1.5f, "first");
    refresh();
    animation().finishAll();
    refresh();
    ASSERT_TRUE(bench().repeatEnabled);
    recordRun(1.6f, "second");
    EXPECT_EQ(layer().delay, -2.0f);
    refresh();
    EXPECT_EQ(animation().started, 2);
    EXPECT_EQ(blackTraces(), 1u) << "the earlier identical run, not the new one";
}

TEST_F(EnzControllerTest, AFailedRunShowsItsTextAtOnceAndLeavesTheBench)
{
    bench().setLabelText(zv_Label::Rate, "before");
    bench().setGoEnabled(true);
    bench().setRepeatEnabled(false);
    const size_t labelsSet = bench().labelHistory.size();
    recordRun(-1.0f, "[SPLAT!]");
    refresh();
    EXPECT_TRUE(zv_FindText(layer().contents(W, H), "SPLAT!"));
    EXPECT_EQ(animation().started, 0);
    EXPECT_TRUE(ec().lineLayer().hidden);
    EXPECT_EQ(bench().labelHistory.size(), labelsSet);
    EXPECT_TRUE(bench().goEnabled);
    EXPECT_FALSE(bench().repeatEnabled);
}

TEST_F(EnzControllerTest, ANewRunDuringAnAnimationEndsItOnceAndStartsItsOwn)
{
    ec().controlTextDidChange();
    recordRun(1.0f, "first");
    refresh();
    animation().running.at(0).onFrame(0.3);

    ec().controlTextDidChange(); // Go is armed again by an edit
    recordRun(2.0f, "second", 30);
    EXPECT_EQ(layer().delay, 2.0f);
    refresh();
    EXPECT_EQ(animation().stopped, 1);
    EXPECT_EQ(animation().started, 2);
    EXPECT_EQ(animation().running.size(), 1u);
    EXPECT_FALSE(ec().lineLayer().hidden);
    EXPECT_EQ(ec().lineLayer().path, layer().path);
    EXPECT_EQ(ec().lineLayer().strokeEnd, 0.0);
    EXPECT_EQ(layer().delay, 2.0f) << "the new trace stays with its animation";
    EXPECT_EQ(blackTraces(), 0u);

    animation().finishAll();
    refresh();
    EXPECT_EQ(animation().stopped, 2);
    EXPECT_EQ(animation().started, 2);
    // Each run's end showed that run's own rate, once.
    EXPECT_EQ(rateTexts(), (std::vector<std::string>{"", "", "first", "second"}));
    EXPECT_EQ(blackTraces(), 1u);
    EXPECT_TRUE(bench().repeatEnabled);
    EXPECT_FALSE(bench().goEnabled);
}

TEST_F(EnzControllerTest, AnAnimationEndingJustAfterTheNextRunLeavesTheGraphToThatRun)
{
    recordRun(1.0f, "first");
    refresh();
    // The next run is recorded; before its drawing or its signal, the first animation ends.
    recordRun(2.0f, "second", 30);
    layer().contents(W, H);
    animation().finishAll();
    EXPECT_EQ(layer().delay, 2.0f) << "the new run must still be animated";
    EXPECT_EQ(rateTexts(), std::vector<std::string>{"first"});
    refresh();
    EXPECT_EQ(animation().started, 2);
    EXPECT_EQ(blackTraces(), 0u);
    animation().finishAll();
    refresh();
    EXPECT_EQ(rateTexts(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(blackTraces(), 1u);

    // Likewise when the newer run failed: its failure text stays.
    recordRun(1.0f, "third", 40);
    refresh();
    recordRun(-1.0f, "[SPLAT!]", 40);
    animation().finishAll();
    refresh();
    EXPECT_TRUE(zv_FindText(layer().contents(W, H), "SPLAT!"));
    ASSERT_FALSE(rateTexts().empty());
    EXPECT_EQ(rateTexts().back(), "third");
}

TEST_F(EnzControllerTest, ResizingDuringAnAnimationFollowsTheNewSizeWithoutStartingAgain)
{
    recordRun(1.0f, "only");
    refresh();
    ASSERT_EQ(animation().started, 1);
    refresh(900, 500);
    EXPECT_EQ(animation().started, 1);
    EXPECT_EQ(animation().stopped, 0);
    EXPECT_EQ(ec().lineLayer().path, layer().path);
    EXPECT_EQ(ec().lineLayer().path.back().x, layer().metrics.xLabel + layer().metrics.xHeight);
    animation().finishAll();
    EXPECT_EQ(rateTexts(), std::vector<std::string>{"only"});
}

TEST_F(EnzControllerTest, OnlyTheEndOfDrawingSignalOfANewTraceStartsAnAnimation)
{
    recordRun(1.0f, "x");
    layer().contents(W, H);
    ts.fakes.deferred.queue.clear();
    ec().userNotificationCenterDidDeliverNotification("somethingElse");
    EXPECT_EQ(animation().started, 0);
    layer().delay = 0.0f;
    ec().userNotificationCenterDidDeliverNotification(zv_FinishedDrawingAxes);
    EXPECT_EQ(animation().started, 0);
    layer().delay = -2.0f;
    ec().userNotificationCenterDidDeliverNotification(zv_FinishedDrawingAxes);
    EXPECT_EQ(animation().started, 1);
}

TEST_F(EnzControllerTest, RepeatShowsTheNumberOfTheComingRunFirstGoDoesNot)
{
    bench().setLabelText(zv_Label::Run, "Run no. 1");
    ts.addRun(20, 7, 1, 0, 1.0f);
    ec().GoButtonClicked();
    EXPECT_EQ(bench().labels[zv_Label::Run], "Run no. 1");
    ec().RepeatButtonClicked();
    EXPECT_EQ(bench().labels[zv_Label::Run], "Run no. 2");
}

TEST_F(EnzControllerTest, AnAnimationOutlivingTheControllerDoesNothingWhenItEnds)
{
    recordRun(1.0f, "x");
    refresh();
    ASSERT_EQ(animation().running.size(), 1u);
    ts.session.reset();
    animation().finishAll();
    EXPECT_EQ(animation().stopped, 1);
}

TEST(EnzControllerWindow, ResizingStopsAtTheSmallestBenchWindow)
{
    struct Case {
        zv_Size proposed, allowed;
    };
    const Case cases[] = {
        {{600, 400}, {700, 450}}, {{800, 300}, {800, 450}},   {{650, 900}, {700, 900}},
        {{700, 450}, {700, 450}}, {{1024, 768}, {1024, 768}},
    };
    for (const Case& c : cases) {
        const zv_Size s = zv_EnzController::windowWillResize(c.proposed);
        EXPECT_EQ(s.width, c.allowed.width);
        EXPECT_EQ(s.height, c.allowed.height);
    }
}

TEST(TraceOverlay, DrawsTheFractionOfItsPathByLength)
{
    const std::vector<zv_Point> path = {{0, 0}, {30, 40}, {30, 90}}; // 50 + 50 long
    EXPECT_EQ(zv_TraceOverlay::partialPath(path, 0.0), (std::vector<zv_Point>{{0, 0}}));
    EXPECT_EQ(zv_TraceOverlay::partialPath(path, 0.25), (std::vector<zv_Point>{{0, 0}, {15, 20}}));
    EXPECT_EQ(zv_TraceOverlay::partialPath(path, 0.75), (std::vector<zv_Point>{{0, 0}, {30, 40}, {30, 65}}));
    EXPECT_EQ(zv_TraceOverlay::partialPath(path, 1.0), path);
    EXPECT_EQ(zv_TraceOverlay::partialPath(path, 7.0), path);
    EXPECT_TRUE(zv_TraceOverlay::partialPath({}, 0.5).empty());
}

namespace {

// Runs through the experiment engine on an enzyme whose constants make a plain
// Michaelis-Menten enzyme at pH 7: 20 µL, 1 mM substrate, no inhibitor gives about 2.5 µmol/min.
class BenchDayTest : public EnzControllerTest {
protected:
    void SetUp() override
    {
        EnzControllerTest::SetUp();
        zv_EnzChar& e = *ts.session->EnzChar;
        e.mod = 1;
        e.Kn = 1;
        e.Ka = 2;
        e.Kb = 12;
        e.m = 1;
        e.n = 1;
        e.p = 0;
        ASSERT_GE(ts.session->nulEnzyme, 100u);
        type("20", "7", "1", "0");
    }
    void type(const char* vol, const char* pH, const char* s, const char* i)
    {
        bench().setBoxText(zv_Box::Vol, vol);
        bench().setBoxText(zv_Box::pH, pH);
        bench().setBoxText(zv_Box::Substrate, s);
        bench().setBoxText(zv_Box::Inhibitor, i);
        ec().controlTextDidChange();
    }
    uint64_t minutes() const { return ts.session->clock->clkHour * 60 + ts.session->clock->clkMin; }
};

} // namespace

TEST_F(BenchDayTest, GoThenRepeatEachChargeHalfAnHourWhenTheirAnimationEnds)
{
    const uint64_t start = minutes();
    ec().GoButtonClicked();
    ASSERT_EQ(ts.session->list.size(), 1u);
    EXPECT_GT(ts.session->list.back()->v, 0.0f);
    EXPECT_EQ(layer().delay, 2.0f);
    refresh();
    ASSERT_EQ(animation().started, 1);
    EXPECT_EQ(minutes(), start) << "no time passes until the animation has ended";
    animation().finishAll();
    EXPECT_EQ(minutes(), start + 30);
    EXPECT_EQ(bench().labels[zv_Label::Rate], ec().velocityString());
    EXPECT_EQ(bench().labels[zv_Label::Rate].rfind("Vₒ = ", 0), 0u);
    EXPECT_TRUE(bench().repeatEnabled);
    EXPECT_FALSE(bench().goEnabled);
    refresh();

    ec().RepeatButtonClicked();
    EXPECT_EQ(bench().labels[zv_Label::Run], "Run no. 2");
    EXPECT_EQ(layer().delay, -2.0f);
    refresh();
    ASSERT_EQ(animation().started, 2);
    animation().finishAll();
    refresh();
    EXPECT_EQ(minutes(), start + 60);
    EXPECT_EQ(blackTraces(), 2u);
    EXPECT_TRUE(zv_FindText(layer().contents(W, H), "Latest Experimental Plots"));
}

TEST_F(BenchDayTest, ARestartWhileATraceGrowsChargesTheNewSessionNothing)
{
    ec().GoButtonClicked();
    refresh();
    ASSERT_EQ(animation().started, 1);
    ts.fakes.dialogs.answerYes();
    ts.session->dispatch(zv_MenuItem::itemRestart);
    ASSERT_TRUE(ts.session->list.empty());
    const uint64_t start = minutes();
    bench().setLabelText(zv_Label::Rate, "");
    animation().finishAll();
    EXPECT_EQ(minutes(), start);
    EXPECT_EQ(bench().labels[zv_Label::Rate], "");
    EXPECT_FALSE(bench().repeatEnabled);
}

TEST_F(BenchDayTest, AFailedRunCostsNoTime)
{
    type("20", "7", "0", "0"); // no substrate: too slow to measure
    bench().setLabelText(zv_Label::Rate, "");
    const uint64_t start = minutes();
    ec().GoButtonClicked();
    ASSERT_EQ(ts.session->list.size(), 1u);
    ASSERT_EQ(ts.session->list.back()->v, 0.0f);
    refresh();
    EXPECT_TRUE(zv_FindText(layer().contents(W, H), "TOO SLOW!"));
    EXPECT_EQ(animation().started, 0);
    EXPECT_EQ(minutes(), start);
    EXPECT_EQ(bench().labels[zv_Label::Rate], "");
    EXPECT_TRUE(bench().goEnabled);
    EXPECT_FALSE(bench().repeatEnabled);
}

TEST_F(BenchDayTest, ARefusedRunDrawsNothing)
{
    type("2", "7", "1", "0");
    layer().contents(W, H);
    ec().GoButtonClicked();
    ASSERT_FALSE(ts.fakes.dialogs.alerts.empty());
    ASSERT_EQ(ts.fakes.dialogs.alerts.back().text, "You'll need to use more enzyme than that!");
    EXPECT_TRUE(ts.session->list.empty());
    EXPECT_FALSE(layer().needsDisplay());
    EXPECT_EQ(animation().started, 0);
}

TEST_F(BenchDayTest, WhenTheDayEndsDuringTheChargeRepeatIsNotArmed)
{
    ts.session->clock->clkHour = 23;
    ts.session->clock->clkMin = 30;
    ec().GoButtonClicked();
    refresh();
    ASSERT_EQ(animation().started, 1);
    // Too tired: OK; no to going in again, no to ending the program: the next morning begins.
    ts.fakes.dialogs.answers = {1000, 1000, 1000};
    animation().finishAll();
    EXPECT_EQ(ts.session->clock->clkDay, 2u);
    EXPECT_EQ(bench().labels[zv_Label::Rate], ec().velocityString());
    EXPECT_FALSE(bench().repeatEnabled);
    EXPECT_TRUE(bench().goEnabled);
}

namespace {
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
} // namespace

// The menus stay usable while a trace grows, so its animation can end while a question is
// open. Its half hour then waits until the question has been answered: the question is
// answered for the day on which it was asked, and a run never costs time on a later day.
TEST_F(BenchDayTest, ARunEndingUnderTheGoHomeQuestionIsNotChargedToTheNextDay)
{
    ts.session->clock->clkHour = 17;
    ts.session->clock->clkMin = 0;
    ec().GoButtonClicked();
    refresh();
    ASSERT_EQ(animation().started, 1);
    ts.fakes.dialogs.onAlert = [this](const zv_RecordedAlert& a) {
        if (startsWith(a.text, "Are you sure you want to go home now?")) animation().finishAll();
    };
    // Yes, go home; yes, go in again: the next morning's panel and messages.
    ts.fakes.dialogs.answers = {1001, 1001};
    ts.session->dispatch(zv_MenuItem::itemGoHome);
    ts.fakes.deferred.drain();

    EXPECT_EQ(animation().stopped, 1);
    EXPECT_EQ(ts.panels.newDayShown, 2) << "one new day: day 2";
    EXPECT_EQ(ts.session->clock->clkDay, 2u);
    EXPECT_EQ(minutes(), 10u * 60) << "the run of day 1 costs day 2 nothing";
    for (const zv_RecordedAlert& a : ts.fakes.dialogs.alerts)
        EXPECT_FALSE(startsWith(a.text, "Everybody else is going home.")) << "no tea question inside the question";
    EXPECT_EQ(bench().labels[zv_Label::Rate], ec().velocityString());
    EXPECT_FALSE(bench().repeatEnabled);
}

TEST_F(BenchDayTest, AHalfHourHeldByAQuestionIsChargedOnceItIsAnswered)
{
    ts.session->clock->clkHour = 12;
    ts.session->clock->clkMin = 0;
    ec().GoButtonClicked();
    refresh();
    uint64_t whileOpen = 0;
    ts.fakes.dialogs.onAlert = [this, &whileOpen](const zv_RecordedAlert& a) {
        if (!startsWith(a.text, "Are you sure you want to go home now?")) return;
        animation().finishAll();
        whileOpen = minutes();
    };
    ts.fakes.dialogs.answerNo();
    ts.session->dispatch(zv_MenuItem::itemGoHome);
    EXPECT_EQ(whileOpen, 12u * 60);
    EXPECT_EQ(minutes(), 12u * 60) << "held until the handler of the question has returned";
    EXPECT_EQ(bench().labels[zv_Label::Rate], ec().velocityString()) << "the rate shows at once";
    EXPECT_FALSE(bench().repeatEnabled);

    ts.fakes.deferred.drain();
    ASSERT_FALSE(ts.fakes.dialogs.alerts.empty());
    EXPECT_EQ(ts.fakes.dialogs.alerts.back().text, "Time for lunch.\nBreak for an hour.");
    EXPECT_EQ(minutes(), 13u * 60 + 30);
    EXPECT_TRUE(bench().repeatEnabled);
    EXPECT_FALSE(bench().goEnabled);
}

// Go during an animation settles the earlier run, whose half hour can raise a clock alert; a
// resize while that alert is open draws the new run and starts its animation from there.
// The new run is animated, and charged, once.
TEST_F(BenchDayTest, ARunStartedWhileTheEarlierOnesClockAlertIsOpenIsChargedOnce)
{
    ts.session->clock->clkHour = 12;
    ts.session->clock->clkMin = 0;
    ec().GoButtonClicked();
    refresh();
    ASSERT_EQ(animation().started, 1);
    type("30", "7", "1", "0");
    ec().GoButtonClicked();
    ts.fakes.dialogs.onAlert = [this](const zv_RecordedAlert& a) {
        if (a.text == "Time for lunch.\nBreak for an hour.") refresh(900, 500);
    };
    refresh();
    ts.fakes.dialogs.onAlert = nullptr;
    EXPECT_EQ(animation().started, 2);
    EXPECT_EQ(animation().running.size(), 1u);
    EXPECT_EQ(minutes(), 13u * 60 + 30);

    animation().finishAll();
    ts.fakes.deferred.drain();
    EXPECT_EQ(minutes(), 14u * 60);
    EXPECT_EQ(rateTexts().size(), 4u) << "two edits and two rates";
}

TEST_F(EnzControllerTest, ASettledDrawingsSignalHandledAfterRepeatWasPressedAnimatesNothing)
{
    // The settled drawing of run 1 posts its signal; Repeat is pressed before the signal is
    // handled, so the trace mode is already the new run's. The signal belongs to run 1 and
    // must start nothing: only the drawing of run 2 animates, and each run is charged once.
    const auto minutes = [&] { return ts.session->clock->clkHour * 60 + ts.session->clock->clkMin; };
    const uint64_t start = minutes();
    recordRun(1.5f, "Vₒ = 1.5 µmol/min");
    refresh();
    ASSERT_EQ(animation().started, 1);
    animation().finishAll();
    layer().contents(W, H);   // the settled drawing, whose signal now waits in the queue
    ASSERT_FALSE(ts.fakes.deferred.queue.empty());
    recordRun(1.6f, "Vₒ = 1.6 µmol/min");   // Repeat: recorded, its drawing still to come
    ts.fakes.deferred.drain();
    EXPECT_EQ(animation().started, 1) << "run 1 animated again";
    refresh();
    EXPECT_EQ(animation().started, 2);
    animation().finishAll();
    refresh();
    EXPECT_EQ(minutes(), start + 60);
}

// What Return in a box, Go and Repeat do, as both front ends forward them: from a run's record
// until its trace is drawn and charged, nothing (a second Return, a double click); afterwards
// Repeat for the conditions that stand, Go for conditions typed meanwhile.
TEST_F(BenchDayTest, WhileATraceIsDrawnReturnGoAndRepeatMakeNoRun)
{
    const uint64_t start = minutes();
    ASSERT_EQ(ec().returnButton(), zv_BenchButton::Go);
    ec().returnPressed();
    ASSERT_EQ(ts.session->list.size(), 1u);
    EXPECT_TRUE(ec().traceUnderway());
    EXPECT_FALSE(bench().goEnabled);
    EXPECT_FALSE(bench().repeatEnabled);
    for (int press = 0; press < 3; ++press) {
        EXPECT_EQ(ec().returnButton(), zv_BenchButton::None);
        ec().returnPressed();
        ec().goPressed();
        ec().repeatPressed();
        refresh();
    }
    EXPECT_EQ(ts.session->list.size(), 1u) << "a press during the trace made a run";

    animation().finishAll();
    ts.fakes.deferred.drain();
    EXPECT_FALSE(ec().traceUnderway());
    EXPECT_EQ(minutes(), start + 30);
    EXPECT_EQ(ec().returnButton(), zv_BenchButton::Repeat);
    ec().returnPressed();
    EXPECT_EQ(ts.session->list.size(), 2u);
    EXPECT_EQ(ts.session->list[1]->s, ts.session->list[0]->s);
}

TEST_F(BenchDayTest, ConditionsTypedWhileATraceIsDrawnArmGoWhenItEnds)
{
    ec().returnPressed();
    refresh();
    type("20", "7", "2", "0");
    EXPECT_FALSE(bench().goEnabled) << "Go waits for the trace";
    EXPECT_EQ(ec().returnButton(), zv_BenchButton::None);
    animation().finishAll();
    ts.fakes.deferred.drain();
    EXPECT_TRUE(bench().goEnabled);
    EXPECT_FALSE(bench().repeatEnabled);
    ec().returnPressed();
    ASSERT_EQ(ts.session->list.size(), 2u);
    EXPECT_EQ(ts.session->list[1]->s, 2.0f);
}

// A failed run draws no trace: the bench is free at once, as before.
TEST_F(BenchDayTest, AFailedRunLeavesReturnToGo)
{
    type("20", "7", "0", "0");
    ec().returnPressed();
    ASSERT_EQ(ts.session->list.size(), 1u);
    EXPECT_FALSE(ec().traceUnderway());
    EXPECT_EQ(ec().returnButton(), zv_BenchButton::Go);
}

// A session replaced while the trace grows takes the run with it: the bench is not held.
TEST_F(BenchDayTest, ARestartDuringTheTraceFreesTheBench)
{
    ec().returnPressed();
    ASSERT_TRUE(ec().traceUnderway());
    ts.fakes.dialogs.answers = {zv_AlertSecondButton};   // Don't Save
    ts.session->dispatch(zv_MenuItem::itemRestart);
    EXPECT_FALSE(ec().traceUnderway());
    type("20", "7", "1", "0");
    EXPECT_TRUE(bench().goEnabled);
}

// The focus goes back to the box the student was in once the last alert or panel has closed.
TEST_F(BenchDayTest, AfterTheLastAlertTheFocusReturnsToTheBoxTheStudentWasIn)
{
    type("20", "12", "1", "0");   // pH out of range: refused with an alert
    ec().boxFocused(zv_Box::Inhibitor);   // Return is pressed in the last box
    bench().firstResponder.reset();
    ts.fakes.dialogs.alerts.clear();
    ec().returnPressed();
    ASSERT_EQ(ts.fakes.dialogs.alerts.size(), 1u);
    EXPECT_TRUE(ts.session->list.empty());
    EXPECT_EQ(bench().firstResponder, zv_Box::Inhibitor);
}
