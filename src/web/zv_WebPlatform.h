#pragma once
// The core's seams implemented by the page: each one a few calls to the page's host object
// (web/zymvera.js), which only draws and asks.

#include "lab/zv_DisplayList.h"
#include "records/zv_Announcer.h"
#include "records/zv_Platform.h"

#include <optional>
#include <string>
#include <vector>

class zv_WebDialogServices : public zv_DialogServices {
public:
    std::string lookup(const std::string& key) override;
    int runAlert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                 zv_AlertStyle style, int escapeButton) override;
    void openHelpAnchor(const std::string& anchor) override;
    void setMenuBarVisible(bool visible) override;
    void openURL(const std::string& address) override;
    void setClipboardText(const std::string& text) override;
    std::optional<std::string> chooseSaveFile(const std::string& suggested) override;
    std::optional<std::string> chooseOpenFile() override;
    std::optional<std::string> chooseExportFile(const std::string& title,
                                                const std::vector<std::string>& extensions) override;
    void terminate() override;

    // A file the student dropped on the page: the next Load takes it without asking.
    void setDroppedFile(std::optional<std::string> path) { dropped_ = std::move(path); }
    bool isTerminating() const { return terminating_; }

private:
    // `note` is shown under the name; a name not ending in one of `extensions` (when given) is
    // refused in place with `badName` (its %@ the name), the question staying open.
    std::optional<std::string> askName(const std::string& title, const std::string& name, const std::string& note = {},
                                       const std::vector<std::string>& extensions = {},
                                       const std::string& badName = {});
    std::optional<std::string> dropped_;
    bool terminating_ = false;
};

class zv_WebBenchControls : public zv_BenchControls {
public:
    std::string boxText(zv_Box box) override;
    void setBoxText(zv_Box box, const std::string& text) override;
    std::string labelText(zv_Label label) override;
    void setLabelText(zv_Label label, const std::string& text) override;
    bool isGoEnabled() override;
    void setGoEnabled(bool enabled) override;
    bool isRepeatEnabled() override;
    void setRepeatEnabled(bool enabled) override;
    void makeFirstResponder(zv_Box box) override;
    void restoreFocus(zv_Box box) override;
};

class zv_WebDeferredCalls : public zv_DeferredCalls {
public:
    void post(std::function<void()> call) override;
};

// The bench graph: a redraw is asked of the page, which answers with a frame event.
class zv_WebGraphSurface : public zv_GraphSurface {
public:
    void setNeedsDisplay() override;
    // Draws the trace layer and its overlay for a canvas of this size, sending only what changed.
    void paint(double width, double height);
    bool needsDisplay() const { return needsDisplay_; }

private:
    bool needsDisplay_ = false;
    zv_DisplayList drawn_;
    bool drawnOnce_ = false;
};

// Fractions at the screen's refresh: every frame event of the page moves each animation on.
class zv_WebAnimationDriver : public zv_AnimationDriver {
public:
    void start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop) override;
    void removeAll() override;
    // One frame at this time (milliseconds of the page's clock).
    void frame(double milliseconds);
    bool running() const { return !animations_.empty(); }

private:
    struct Animation {
        double seconds = 0;
        double startedAt = -1;   // set by the first frame
        std::function<void(double)> onFrame;
        std::function<void()> onStop;
    };
    std::vector<std::shared_ptr<Animation>> animations_;
};

class zv_WebFontMetrics : public zv_FontMetrics {
public:
    zv_Size measure(const std::string& utf8) override;
};

// The page's random source, by the name of the page's function that draws (the tests can fix
// either: "random32" for the enzyme and the accidents, "noiseDraw" for the noise's seed).
class zv_WebUniformSource : public zv_UniformSource {
public:
    explicit zv_WebUniformSource(const char* draw) : draw_(draw) {}
    uint32_t next() override;

private:
    const char* draw_;
};

// The page's seams, made once and kept for the program's life.
// What the program announces goes to the page's live region, which screen readers speak.
class zv_WebAnnouncer : public zv_Announcer {
public:
    void announce(const std::string& text) override;
};

struct zv_WebPlatform {
    zv_WebDialogServices dialogs;
    zv_WebBenchControls bench;
    zv_WebDeferredCalls deferred;
    zv_WebGraphSurface graph;
    zv_WebAnimationDriver animation;
    zv_WebFontMetrics fonts;
    zv_WebUniformSource uniform{"random32"};
    zv_WebUniformSource noise{"noiseDraw"};
    zv_WebAnnouncer announcer;

    zv_Platform seams();
};

zv_WebPlatform& zv_Web();

// A display list as JSON for the page's renderer (web/render.js).
std::string zv_DisplayListJson(const zv_DisplayList& list);
