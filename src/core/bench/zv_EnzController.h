#pragma once
// The bench controller: arms Go and Repeat, starts runs, animates the latest trace and,
// when the animation ends, shows the rate and charges the run's half hour.
//
// A run's life on the bench: DoEnzRun records it and asks for the trace (PaintEnzGraph);
// the trace layer draws the axes and posts "finishedDrawingAxes"; the signal starts a
// two-second animation of the overlay; the end of the animation (however it ends, exactly
// once) settles the run: the layer strokes the trace itself, the rate appears, half an hour
// is charged and, if the day goes on, Repeat is armed. The charge waits while an alert or a
// panel is open, and is dropped if the run's day has ended meanwhile.

#include "lab/zv_TraceOverlay.h"
#include "records/zv_ExptRun.h"
#include "records/zv_Laboratory.h"
#include "records/zv_Platform.h"

#include <memory>
#include <string>

class zv_Layer;

// The bench's buttons, as far as a key in an entry box is concerned.
enum class zv_BenchButton { None, Go, Repeat };

// The title of the trace layer's end-of-drawing signal.
inline constexpr const char* zv_FinishedDrawingAxes = "finishedDrawingAxes";

class zv_EnzController {
public:
    zv_EnzController();
    ~zv_EnzController();
    zv_EnzController(const zv_EnzController&) = delete;
    zv_EnzController& operator=(const zv_EnzController&) = delete;

    // Smallest size of the bench window, in points.
    static constexpr double minWindowWidth = zv_BenchMinWidth;
    static constexpr double minWindowHeight = zv_BenchMinHeight;
    static constexpr double animationSeconds = 2.0;

    // An edit in one of the four entry boxes.
    void controlTextDidChange();
    void GoButtonClicked();
    void RepeatButtonClicked();

    // What the front ends forward. Return (or Enter) in an entry box presses the button that
    // returnButton() names: Go for new conditions, Repeat after a run whose conditions stand,
    // none while a run's trace is drawn. A press of a button that is off does nothing: a second
    // press queued behind the first, or a double click, makes no second run. A key held down
    // is one press; its repeats are the front end's to drop.
    zv_BenchButton returnButton() const;
    void returnPressed();
    void goPressed();
    void repeatPressed();
    // The student is in this entry box (it took the focus).
    void boxFocused(zv_Box box);
    // From a successful run's record until its trace is drawn and its time charged, Go and
    // Repeat are off, whatever is typed meanwhile.
    bool traceUnderway() const;
    // A successful run was recorded and its trace is on its way (the experiment engine).
    void traceStarted();

    // Trace mode: +2 new plot, -2 repeat plot, 0 settled.
    void PaintEnzGraph(float mode);

    // A signal delivered after a drawing; "finishedDrawingAxes" starts the animation.
    void userNotificationCenterDidDeliverNotification(const std::string& title);

    // The proposed size of the bench window, raised to the smallest size allowed.
    static zv_Size windowWillResize(zv_Size proposed);

    void setVelocityString(const std::string& text) { velocityString_ = text; }
    const std::string& velocityString() const { return velocityString_; }

    // The trace layer, drawn by the platform when the graph area repaints.
    zv_Layer* graphLayer() { return graphLayer_.get(); }
    // The red overlay, painted by the platform over the trace layer's drawing.
    zv_TraceOverlay& lineLayer() { return lineLayer_; }
    const zv_TraceOverlay& lineLayer() const { return lineLayer_; }

    bool isAnimating() const { return current_ != nullptr; }

private:
    struct Animation;
    void animationDidStart() {}
    void animationDidStop(const std::shared_ptr<Animation>& animation);
    // Charges the run's half hour and, if the day goes on, arms Repeat (Go when the conditions
    // were edited meanwhile).
    void chargeRun(const Animation& animation, bool edited);

    std::string velocityString_;
    std::unique_ptr<zv_Layer> graphLayer_;
    zv_TraceOverlay lineLayer_;
    std::shared_ptr<Animation> current_;
    bool superseding_ = false;
    // The run whose trace is underway, and whether the conditions were edited meanwhile.
    std::shared_ptr<zv_ExptRun> tracing_;
    bool editedWhileTracing_ = false;
};
