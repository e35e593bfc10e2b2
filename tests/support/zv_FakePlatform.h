#pragma once
// Scripted stand-ins for the platform, so that the core can be driven without a window
// system. Alerts are answered from a queue (the first button when the queue is empty) and
// recorded; deferred calls wait until the test drains them.

#include "records/zv_DialogServices.h"
#include "records/zv_Platform.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct zv_RecordedAlert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    zv_AlertStyle style;
    int escapeButton = zv_NoEscape;   // the button Escape answers with, or none
};

class zv_FakeDialogs : public zv_DialogServices {
public:
    std::string lookup(const std::string& key) override;
    int runAlert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                 zv_AlertStyle style, int escapeButton) override;
    void openHelpAnchor(const std::string& anchor) override { helpAnchors.push_back(anchor); }
    void setMenuBarVisible(bool visible) override { menuBarVisible = visible; menuBarHistory.push_back(visible); }
    void openURL(const std::string& address) override { openedURLs.push_back(address); }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    std::optional<std::string> chooseSaveFile(const std::string& suggested) override
    {
        saveSuggestions.push_back(suggested);
        return nextSaveFile;
    }
    std::optional<std::string> chooseOpenFile() override { return nextOpenFile; }
    std::optional<std::string> chooseExportFile(const std::string& title,
                                                const std::vector<std::string>& extensions) override
    {
        exportPanels.push_back({title, extensions});
        return nextExportFile;
    }
    void terminate() override { terminated = true; }

    // Answers for the next alerts: 1000 (first button), 1001 (second button), ...
    std::deque<int> answers;
    // Runs when an alert is shown, before it is answered (to look at the session then).
    std::function<void(const zv_RecordedAlert&)> onAlert;
    std::vector<zv_RecordedAlert> alerts;
    std::map<std::string, std::string> translations;
    std::vector<std::string> helpAnchors;
    std::vector<std::string> openedURLs;
    std::vector<bool> menuBarHistory;
    std::string clipboard;
    std::optional<std::string> nextSaveFile;
    std::vector<std::string> saveSuggestions;   // what each save panel was started at
    std::optional<std::string> nextOpenFile;
    std::optional<std::string> nextExportFile;
    // Every export panel asked for: its title and the extensions it offered.
    std::vector<std::pair<std::string, std::vector<std::string>>> exportPanels;
    bool menuBarVisible = true;
    bool terminated = false;

    // Queue a "No" or "Yes" to the next question.
    void answerNo() { answers.push_back(1000); }
    void answerYes() { answers.push_back(1001); }
};

class zv_FakeBench : public zv_BenchControls {
public:
    std::string boxText(zv_Box box) override { return boxes[box]; }
    void setBoxText(zv_Box box, const std::string& text) override { boxes[box] = text; }
    std::string labelText(zv_Label label) override { return labels[label]; }
    void setLabelText(zv_Label label, const std::string& text) override
    {
        labels[label] = text;
        labelHistory.emplace_back(label, text);
    }
    bool isGoEnabled() override { return goEnabled; }
    void setGoEnabled(bool e) override { goEnabled = e; }
    bool isRepeatEnabled() override { return repeatEnabled; }
    void setRepeatEnabled(bool e) override { repeatEnabled = e; }
    void makeFirstResponder(zv_Box box) override { firstResponder = box; }

    std::map<zv_Box, std::string> boxes;
    std::map<zv_Label, std::string> labels;
    // Every label text set, in order.
    std::vector<std::pair<zv_Label, std::string>> labelHistory;
    bool goEnabled = false;
    bool repeatEnabled = false;
    std::optional<zv_Box> firstResponder;
};

class zv_FakeDeferred : public zv_DeferredCalls {
public:
    void post(std::function<void()> call) override { queue.push_back(std::move(call)); }
    // Runs the queued calls, including those they queue, until none is left.
    void drain();
    std::deque<std::function<void()>> queue;
};

class zv_FakeGraph : public zv_GraphSurface {
public:
    void setNeedsDisplay() override { ++redrawRequests; }
    int redrawRequests = 0;
};

class zv_FakeAnimation : public zv_AnimationDriver {
public:
    struct Running {
        double seconds;
        std::function<void(double)> onFrame;
        std::function<void()> onStop;
    };
    void start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop) override;
    void removeAll() override;
    // Runs every animation to its end.
    void finishAll();
    std::vector<Running> running;
    int started = 0;
    int stopped = 0;
};

// Fixed metrics: every character is 8 points wide, every text 17 points high.
class zv_FakeFonts : public zv_FontMetrics {
public:
    zv_Size measure(const std::string& utf8) override;
    double charWidth = 8;
    double lineHeight = 17;
};

class zv_FakeUniform : public zv_UniformSource {
public:
    uint32_t next() override;
    std::deque<uint32_t> values;   // drawn in order; afterwards `fallback`
    uint32_t fallback = 1;
    int draws = 0;
};

// Records what a screen reader would have been told, in order.
class zv_FakeAnnouncer : public zv_Announcer {
public:
    void announce(const std::string& text) override { heard.push_back(text); }
    std::vector<std::string> heard;
};

// All the fakes together, as one platform.
struct zv_FakePlatform {
    zv_FakeDialogs dialogs;
    zv_FakeBench bench;
    zv_FakeDeferred deferred;
    zv_FakeGraph graph;
    zv_FakeAnimation animation;
    zv_FakeFonts fonts;
    zv_FakeUniform uniform;
    zv_FakeAnnouncer announcer;

    zv_Platform platform();
};
