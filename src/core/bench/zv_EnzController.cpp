#include "bench/zv_EnzController.h"

#include "bench/zv_Layer.h"
#include "day/zv_Clock.h"
#include "records/zv_Laboratory.h"
#include "session/zv_Announcements.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"

#include <algorithm>

// One run's animation. The run and its rate text are taken when it starts, so that its end
// settles that run even when a newer run has been recorded meanwhile.
struct zv_EnzController::Animation {
    std::shared_ptr<zv_ExptRun> run;
    std::string rateText;
    uint64_t day = 0;   // the working day the run was done on
    bool ended = false;
};

zv_EnzController::zv_EnzController() : graphLayer_(std::make_unique<zv_Layer>()) {}

zv_EnzController::~zv_EnzController()
{
    // A platform animation may outlive the controller; its callbacks must then do nothing.
    if (current_) current_->ended = true;
}

void zv_EnzController::controlTextDidChange()
{
    if (!app->Events || app->Events->bEnzSel != 1) return;
    zv_BenchControls& bench = *app->platform.bench;
    if (traceUnderway()) {
        // The buttons wait for the trace; its end arms Go for the new conditions.
        editedWhileTracing_ = true;
    } else {
        bench.setRepeatEnabled(false);
        bench.setGoEnabled(true);
    }
    bench.setLabelText(zv_Label::Rate, "");
    app->expt->UpdateRunNo();
}

zv_BenchButton zv_EnzController::returnButton() const
{
    if (traceUnderway() || !app->Events || app->Events->bEnzSel != 1) return zv_BenchButton::None;
    zv_BenchControls& bench = *app->platform.bench;
    if (bench.isGoEnabled()) return zv_BenchButton::Go;
    if (bench.isRepeatEnabled()) return zv_BenchButton::Repeat;
    return zv_BenchButton::None;
}

void zv_EnzController::returnPressed()
{
    switch (returnButton()) {
    case zv_BenchButton::Go: GoButtonClicked(); break;
    case zv_BenchButton::Repeat: RepeatButtonClicked(); break;
    case zv_BenchButton::None: break;
    }
}

void zv_EnzController::goPressed()
{
    if (!traceUnderway() && app->platform.bench->isGoEnabled()) GoButtonClicked();
}

void zv_EnzController::repeatPressed()
{
    if (!traceUnderway() && app->platform.bench->isRepeatEnabled()) RepeatButtonClicked();
}

void zv_EnzController::boxFocused(zv_Box box) { app->benchFocus = box; }

bool zv_EnzController::traceUnderway() const
{
    // A session replaced meanwhile (a restart, a load) took the run with it.
    return tracing_ && !app->list.empty() && app->list.back() == tracing_;
}

void zv_EnzController::traceStarted()
{
    if (app->list.empty()) return;
    tracing_ = app->list.back();
    editedWhileTracing_ = false;
    app->platform.bench->setGoEnabled(false);
    app->platform.bench->setRepeatEnabled(false);
}

void zv_EnzController::GoButtonClicked()
{
    app->expt->DoEnzRun();
}

void zv_EnzController::RepeatButtonClicked()
{
    app->expt->UpdateRunNo();
    app->expt->DoEnzRun();
}

void zv_EnzController::PaintEnzGraph(float mode)
{
    graphLayer_->delay = mode;
    graphLayer_->setNeedsDisplay();
}

zv_Size zv_EnzController::windowWillResize(zv_Size proposed)
{
    return {std::max(proposed.width, minWindowWidth), std::max(proposed.height, minWindowHeight)};
}

void zv_EnzController::userNotificationCenterDidDeliverNotification(const std::string& title)
{
    if (title != zv_FinishedDrawingAxes) return;
    zv_Layer& layer = *graphLayer_;
    if (layer.delay == 0.0f) return;
    // A signal from a drawing of an earlier run, delivered after a newer run was recorded (the
    // settled drawing of a run, say, when Repeat is pressed before it is handled): the trace mode
    // is the newer run's, and the drawing that will show that run posts its own signal. Taken
    // for the earlier run, it would animate that run again and charge its time twice.
    if (app->list.empty() || layer.listtail != app->list.back()) return;

    // The run being animated was drawn again (the graph area changed size): the animation
    // goes on along the new geometry rather than starting over and charging the run twice.
    if (current_ && current_->run == layer.listtail) {
        lineLayer_.path = layer.path;
        if (app->platform.graph) app->platform.graph->setNeedsDisplay();
        return;
    }

    // A new run ends the animation still playing; its end settles the earlier run but
    // leaves the drawing, which already shows the new run, alone.
    superseding_ = true;
    app->platform.animation->removeAll();
    superseding_ = false;
    if (layer.delay == 0.0f) return;
    // Settling the earlier run can open an alert (a clock event); while it was open the graph
    // may have been drawn again (a resize) and this run's animation started from that drawing.
    if (current_ && current_->run == layer.listtail) return;

    lineLayer_.hidden = false;
    lineLayer_.path = layer.path;
    lineLayer_.strokeEnd = 0.0;

    auto animation = std::make_shared<Animation>();
    animation->run = layer.listtail;
    animation->rateText = velocityString_;
    animation->day = app->clock ? app->clock->clkDay : 0;
    current_ = animation;
    animationDidStart();
    app->platform.animation->start(
        animationSeconds,
        [this, animation](double fraction) {
            if (animation->ended) return;
            lineLayer_.strokeEnd = fraction;
            if (app->platform.graph) app->platform.graph->setNeedsDisplay();
        },
        [this, animation] {
            if (!animation->ended) animationDidStop(animation);
        });
}

void zv_EnzController::animationDidStop(const std::shared_ptr<Animation>& animation)
{
    if (animation->ended) return;
    animation->ended = true;
    if (current_ == animation) current_.reset();
    const bool edited = tracing_ == animation->run && editedWhileTracing_;
    if (tracing_ == animation->run) tracing_.reset();

    lineLayer_.hidden = true;
    // A restart, a reselection or a loaded file replaced the session while the trace grew:
    // the run belongs to a session that is gone, so it shows no rate and costs no time.
    if (std::find(app->list.begin(), app->list.end(), animation->run) == app->list.end()) {
        if (app->platform.graph) app->platform.graph->setNeedsDisplay();
        return;
    }
    // Once a newer run has been recorded the graph belongs to it, whether or not it has
    // been drawn yet: settling it here would draw its trace in black and lose its animation.
    const bool graphShowsThisRun = !superseding_ && !app->list.empty() && app->list.back() == animation->run;
    if (graphShowsThisRun) {
        // The settled drawing strokes the trace in black; the signal it posts is ignored.
        graphLayer_->delay = 0.0f;
        graphLayer_->setNeedsDisplay();
    } else if (app->platform.graph) {
        app->platform.graph->setNeedsDisplay();
    }
    app->platform.bench->setLabelText(zv_Label::Rate, animation->rateText);
    // Said before the half hour is charged: a question that the charge raises comes after it.
    zv_Announce(zv_RunOutcomeText(*animation->run));
    // The half hour may be charged only where no question is open: moving the clock inside
    // one ("Are you sure you want to go home now?", say) could end the day under it.
    zv_WhenNoModalOpen([this, animation, edited] { chargeRun(*animation, edited); });
}

void zv_EnzController::chargeRun(const Animation& animation, bool edited)
{
    // Its session is gone: the new session has set the bench for itself.
    if (app->terminating) return;
    if (std::find(app->list.begin(), app->list.end(), animation.run) == app->list.end()) return;
    zv_BenchControls& bench = *app->platform.bench;
    // The run's day is over (the student went home while the charge waited): the time it took
    // belongs to nothing that is left, and the new day starts with Go, as a day does.
    if (app->clock->clkDay != animation.day) {
        bench.setRepeatEnabled(false);
        bench.setGoEnabled(true);
        return;
    }
    // Conditions edited while the trace was drawn are new conditions: Go, not Repeat. When the
    // half hour ends the day, the next day starts with Go.
    const bool dayGoesOn = app->clock->ClockFwd(zv_RunCost);
    bench.setRepeatEnabled(dayGoesOn && !edited);
    bench.setGoEnabled(!dayGoesOn || edited);
}
