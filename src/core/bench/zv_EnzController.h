#pragma once
// The bench controller: arms Go and Repeat, starts runs, animates the latest trace and,
// when the animation ends, shows the rate and charges the run's half hour.

#include <memory>
#include <string>

class zv_Layer;

class zv_EnzController {
public:
    zv_EnzController();
    ~zv_EnzController();

    // An edit in one of the four entry boxes.
    void controlTextDidChange();
    void GoButtonClicked();
    void RepeatButtonClicked();

    // Trace mode: +2 new plot, -2 repeat plot, 0 settled.
    void PaintEnzGraph(float mode);

    void setVelocityString(const std::string& text) { velocityString_ = text; }
    const std::string& velocityString() const { return velocityString_; }

    // The trace layer, drawn by the platform when the graph area repaints.
    zv_Layer* graphLayer() { return graphLayer_.get(); }

private:
    std::string velocityString_;
    std::unique_ptr<zv_Layer> graphLayer_;
};
