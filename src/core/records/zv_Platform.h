#pragma once
// The small interfaces through which the core reaches the screen, the clock of the
// screen refresh, the animation system, font measurement and the random source.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "records/zv_Announcer.h"
#include "records/zv_DialogServices.h"

// The bench window's entry boxes, labels and buttons.
enum class zv_Box { Vol, pH, Substrate, Inhibitor };
enum class zv_Label { VolRemaining, Clock, Run, Rate };

class zv_BenchControls {
public:
    virtual ~zv_BenchControls() = default;
    virtual std::string boxText(zv_Box box) = 0;
    virtual void setBoxText(zv_Box box, const std::string& text) = 0;
    virtual std::string labelText(zv_Label label) = 0;
    virtual void setLabelText(zv_Label label, const std::string& text) = 0;
    virtual bool isGoEnabled() = 0;
    virtual void setGoEnabled(bool enabled) = 0;
    virtual bool isRepeatEnabled() = 0;
    virtual void setRepeatEnabled(bool enabled) = 0;
    // Puts the focus in a box with its text selected, ready to be typed over.
    virtual void makeFirstResponder(zv_Box box) = 0;
    // Gives the focus back to a box once the last alert or panel has closed, its text as it was.
    virtual void restoreFocus(zv_Box box) { makeFirstResponder(box); }
};

// Work to run after the current event handler has returned, on the same thread.
class zv_DeferredCalls {
public:
    virtual ~zv_DeferredCalls() = default;
    virtual void post(std::function<void()> call) = 0;
};

// The graph area of the bench window: the core asks for a redraw; the platform later
// calls back into the trace layer to draw (at the next screen refresh).
class zv_GraphSurface {
public:
    virtual ~zv_GraphSurface() = default;
    virtual void setNeedsDisplay() = 0;
};

// Drives a fraction from 0 to 1 over a duration at constant speed.
class zv_AnimationDriver {
public:
    virtual ~zv_AnimationDriver() = default;
    // onFrame gets each new fraction; onStop runs exactly once, when the animation has run
    // to its end or was removed.
    virtual void start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop) = 0;
    // Ends every running animation (each one's onStop runs).
    virtual void removeAll() = 0;
};

struct zv_Size {
    double width = 0;
    double height = 0;
};

// Measures a text set on one line in Helvetica 14 (default paragraph style).
class zv_FontMetrics {
public:
    virtual ~zv_FontMetrics() = default;
    virtual zv_Size measure(const std::string& utf8) = 0;
};

// Uniform 32-bit random numbers for the enzyme draw and the accident draw.
class zv_UniformSource {
public:
    virtual ~zv_UniformSource() = default;
    virtual uint32_t next() = 0;
};

// A source that is never seeded reproducibly: every program run draws afresh.
std::unique_ptr<zv_UniformSource> zv_MakeSystemUniformSource();

// Seeds the assay's measurement noise from one draw of `source`. Each front end calls it once as
// the program starts, so that the k-th run after a start does not repeat the k-th run of the
// last start.
void zv_SeedNoiseFrom(zv_UniformSource& source);

// Everything the core needs from its host. Pointers are borrowed; the host keeps them alive
// for as long as the session object lives.
struct zv_Platform {
    zv_DialogServices* dialogs = nullptr;
    zv_BenchControls* bench = nullptr;
    zv_DeferredCalls* deferred = nullptr;
    zv_GraphSurface* graph = nullptr;
    zv_AnimationDriver* animation = nullptr;
    zv_FontMetrics* fonts = nullptr;
    zv_UniformSource* uniform = nullptr;
    zv_Announcer* announcer = nullptr;   // may be absent
};
