#pragma once
// The platform of the headless laboratory: no window, no animation, no one to ask. Alerts
// are kept for the lab command to print; every question is answered Yes; redraws and
// animations are dropped (the lab command charges a run's time itself, as the bench does
// when its animation ends).

#include "records/zv_DialogServices.h"
#include "records/zv_Platform.h"

#include <map>
#include <string>
#include <vector>

struct zv_ToolAlert {
    std::string title;
    std::string text;
};

class zv_ToolDialogs : public zv_UnattendedDialogs {
public:
    int runAlert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                 zv_AlertStyle style, int escapeButton) override;
    void terminate() override { terminated = true; }

    std::vector<zv_ToolAlert> shown;
    bool terminated = false;
};

class zv_ToolBench : public zv_BenchControls {
public:
    std::string boxText(zv_Box box) override { return boxes[box]; }
    void setBoxText(zv_Box box, const std::string& text) override { boxes[box] = text; }
    std::string labelText(zv_Label label) override { return labels[label]; }
    void setLabelText(zv_Label label, const std::string& text) override { labels[label] = text; }
    bool isGoEnabled() override { return false; }
    void setGoEnabled(bool) override {}
    // Every run is a run with new conditions.
    bool isRepeatEnabled() override { return false; }
    void setRepeatEnabled(bool) override {}
    void makeFirstResponder(zv_Box) override {}

    std::map<zv_Box, std::string> boxes;
    std::map<zv_Label, std::string> labels;
};

class zv_ToolDeferred : public zv_DeferredCalls {
public:
    void post(std::function<void()>) override {}
};

class zv_ToolGraph : public zv_GraphSurface {
public:
    void setNeedsDisplay() override {}
};

class zv_ToolAnimation : public zv_AnimationDriver {
public:
    void start(double, std::function<void(double)>, std::function<void()>) override {}
    void removeAll() override {}
};

class zv_ToolFonts : public zv_FontMetrics {
public:
    zv_Size measure(const std::string& utf8) override { return {8.0 * static_cast<double>(utf8.size()), 17.0}; }
};

struct zv_ToolPlatform {
    zv_ToolDialogs dialogs;
    zv_ToolBench bench;
    zv_ToolDeferred deferred;
    zv_ToolGraph graph;
    zv_ToolAnimation animation;
    zv_ToolFonts fonts;

    zv_Platform platform(zv_UniformSource& uniform);
};
