/*
 * Puts the core's platform services into the browser page: each service call becomes a named
 * request through zv_WebCall, with string arguments and a string reply. Calls that need the
 * student's answer (alerts, file names, file picks) send their request, then wait in answer()
 * until an "answer" event comes; "frame" events that arrive meanwhile are still handled. Each
 * frame event first moves the animations on and then repaints the graph. setNeedsDisplay and
 * starting an animation both ask the page for such a frame. zv_Web returns one function-local
 * static platform, and seams() hands out pointers to its member services.
 */
#include "zv_WebPlatform.h"

#include "zv_WebHost.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Gives each box the name the page knows it by. A value outside the four cases falls through the
// switch and is treated as "Vol".
const char* boxName(zv_Box box)
{
    switch (box) {
    case zv_Box::Vol: return "Vol";
    case zv_Box::pH: return "pH";
    case zv_Box::Substrate: return "Substrate";
    case zv_Box::Inhibitor: return "Inhibitor";
    }
    return "Vol";
}

// Same mapping for labels; a value outside the four cases is treated as "Run".
const char* labelName(zv_Label label)
{
    switch (label) {
    case zv_Label::VolRemaining: return "VolRemaining";
    case zv_Label::Clock: return "Clock";
    case zv_Label::Run: return "Run";
    case zv_Label::Rate: return "Rate";
    }
    return "Run";
}

std::string number(double v)
{
    char buffer[32];
    // "%.6g" keeps six significant digits, so 0.1234567 gives "0.123457" and 1e7 gives "1e+07"; 32
    // bytes hold any such result.
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string colorJson(const zv_Color& c)
{
    // Sent as a JSON array in the order r, g, b, a.
    return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + "]";
}

// Waits for the page's answer to a question, handling the refresh meanwhile.
zv_WebEvent answer()
{
    // Blocks until the page answers. Event kinds other than "frame" are passed on, but
    // zv_WebHandleBackground ignores them, so they are dropped while waiting.
    for (;;) {
        zv_WebEvent event = zv_WebNextEvent();
        if (event.kind == "answer") return event;
        zv_WebHandleBackground(event);
    }
}

}  // namespace

// ---- dialog services ----

std::string zv_WebDialogServices::lookup(const std::string& key) { return zv_WebCall("lookup", {key}); }

int zv_WebDialogServices::runAlert(const std::string& title, const std::string& text,
                                   const std::vector<std::string>& buttons, zv_AlertStyle style, int escapeButton)
{
    std::string list = "[";
    // Builds a JSON array of the button titles, e.g. ["OK","Cancel"].
    for (size_t k = 0; k < buttons.size(); ++k) list += (k ? "," : "") + zv_JsonString(buttons[k]);
    list += "]";
    zv_WebCall("alert", {title, text, list, style == zv_AlertStyle::Critical ? "critical" : "informational",
                         std::to_string(escapeButton)});
    const int chosen = std::atoi(answer().arg(0).c_str());
    // A reply that is not a number, or is out of range, falls back to the first button. With two
    // buttons, "1" gives zv_AlertFirstButton + 1 and "5" gives zv_AlertFirstButton.
    return zv_AlertFirstButton + (chosen >= 0 && chosen < static_cast<int>(buttons.size()) ? chosen : 0);
}

void zv_WebDialogServices::openHelpAnchor(const std::string& anchor) { zv_WebCall("openHelp", {anchor}); }

// As in the other boolean requests here, true is sent as "1" and false as an empty string.
void zv_WebDialogServices::setMenuBarVisible(bool visible) { zv_WebCall("setMenuBarVisible", {visible ? "1" : ""}); }

void zv_WebDialogServices::openURL(const std::string& address) { zv_WebCall("openURL", {address}); }

void zv_WebDialogServices::setClipboardText(const std::string& text) { zv_WebCall("setClipboardText", {text}); }

std::optional<std::string> zv_WebDialogServices::askName(const std::string& title, const std::string& name,
                                                         const std::string& note,
                                                         const std::vector<std::string>& extensions,
                                                         const std::string& badName)
{
    std::string list = "[";
    for (size_t k = 0; k < extensions.size(); ++k) list += (k ? "," : "") + zv_JsonString(extensions[k]);
    list += "]";
    zv_WebCall("askFileName", {title, name, note, list, badName});
    const zv_WebEvent event = answer();
    // A cancel, or an empty name, gives nullopt. The reply "ok" with "run.zvb_mac" gives
    // "/downloads/run.zvb_mac".
    if (event.arg(0) != "ok" || event.arg(1).empty()) return std::nullopt;
    // The file is written in the page's memory, then handed to the browser as a download.
    return "/downloads/" + event.arg(1);
}

std::optional<std::string> zv_WebDialogServices::chooseSaveFile(const std::string& suggested)
{
    // The name of the file last loaded or saved, as desktop programs offer it; its folder is the
    // page's own and means nothing to the student.
    // A session the browser kept and restored was never given a name by the student.
    const size_t slash = suggested.find_last_of('/');
    // "/kept/abc" gives an empty name and so the default "zymvera.zvb_mac";
    // "/downloads/run.zvb_mac" gives "run.zvb_mac"; a name with no slash is used as it is.
    const std::string name = suggested.rfind("/kept/", 0) == 0 ? std::string()
                             : slash == std::string::npos ? suggested : suggested.substr(slash + 1);
    return askName(lookup("Save"), name.empty() ? "zymvera.zvb_mac" : name);
}

std::optional<std::string> zv_WebDialogServices::chooseOpenFile()
{
    // A file dropped on the page is returned once, in place of the picker. The reset is needed
    // because moving out of an optional still leaves it holding a value.
    if (dropped_) {
        std::optional<std::string> path = std::move(dropped_);
        dropped_.reset();
        return path;
    }
    zv_WebCall("pickFile", {});
    const zv_WebEvent event = answer();
    // Any reply other than "ok" counts as a cancel; the second argument is the path the page gives
    // to the picked file.
    if (event.arg(0) != "ok") return std::nullopt;
    return event.arg(1);
}

std::optional<std::string> zv_WebDialogServices::chooseExportFile(const std::string& title,
                                                                  const std::vector<std::string>& extensions)
{
    // The page draws plots as SVG and PNG; a PDF comes from the browser's print.
    std::string extension = extensions.empty() ? "txt" : extensions.front();
    // "svg" wins whenever it is listed; otherwise the first extension is used, or "txt" if there
    // is none. For {"txt","csv"} this asks for "zymvera.txt" with no note and no name check.
    for (const std::string& e : extensions)
        if (e == "svg") extension = e;
    if (extension != "svg") return askName(title, "zymvera." + extension);
    return askName(title, "zymvera.svg",
                   zv_Text("A name ending in .svg gives a drawing, .png a picture; .pdf opens the browser's print, "
                           "where the plot can be saved as a PDF."),
                   extensions,
                   zv_Text("The name “%@” does not say which kind of file to make. End it with .pdf, .svg or .png "
                           "and try again."));
}

void zv_WebDialogServices::terminate()
{
    terminating_ = true;
    zv_WebCall("terminate", {});
}

// ---- bench controls ----

std::string zv_WebBenchControls::boxText(zv_Box box) { return zv_WebCall("boxText", {boxName(box)}); }

void zv_WebBenchControls::setBoxText(zv_Box box, const std::string& text)
{
    zv_WebCall("setBoxText", {boxName(box), text});
}

std::string zv_WebBenchControls::labelText(zv_Label label) { return zv_WebCall("labelText", {labelName(label)}); }

void zv_WebBenchControls::setLabelText(zv_Label label, const std::string& text)
{
    zv_WebCall("setLabelText", {labelName(label), text});
}

// Only the reply "1" counts as enabled; any other reply means disabled.
bool zv_WebBenchControls::isGoEnabled() { return zv_WebCall("isEnabled", {"go"}) == "1"; }
void zv_WebBenchControls::setGoEnabled(bool enabled) { zv_WebCall("setEnabled", {"go", enabled ? "1" : ""}); }
bool zv_WebBenchControls::isRepeatEnabled() { return zv_WebCall("isEnabled", {"repeat"}) == "1"; }
void zv_WebBenchControls::setRepeatEnabled(bool enabled)
{
    zv_WebCall("setEnabled", {"repeat", enabled ? "1" : ""});
}
// Both focus calls send focusBox; a flag of "1" here and an empty flag in restoreFocus let the
// page tell the two apart.
void zv_WebBenchControls::makeFirstResponder(zv_Box box) { zv_WebCall("focusBox", {boxName(box), "1"}); }
void zv_WebBenchControls::restoreFocus(zv_Box box) { zv_WebCall("focusBox", {boxName(box), ""}); }

// ---- deferred calls, graph, animation ----

void zv_WebDeferredCalls::post(std::function<void()> call) { zv_WebPost(std::move(call)); }

// Merges repaints: once a frame is requested, further calls send nothing until paint clears the
// flag.
void zv_WebGraphSurface::setNeedsDisplay()
{
    if (needsDisplay_) return;
    needsDisplay_ = true;
    zv_WebCall("requestFrame", {});
}

void zv_WebGraphSurface::paint(double width, double height)
{
    // The flag is cleared before the early return, so a skipped paint (no controller, zero size)
    // still lets the next setNeedsDisplay request a frame.
    needsDisplay_ = false;
    if (!app || !app->ec || width <= 0 || height <= 0) return;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const zv_DisplayList& drawing = app->ec->graphLayer()->contents(w, h);
    // The trace layer changes at a run's start and end; the overlay at every frame.
    std::string base;
    // The base layer is serialized only when it differs from the last one drawn; otherwise an
    // empty string is sent in its place.
    if (!drawnOnce_ || !(drawing == drawn_)) {
        base = zv_DisplayListJson(drawing);
        drawn_ = drawing;
        drawnOnce_ = true;
    }
    // The graph is named by what it shows, the latest run, as the desktop's graph describes it.
    std::string name = zv_Layer::describe();
    // Uses the graph's own name when describe() has nothing to say.
    if (name.empty()) name = zv_Text(zv_Layer::graphName());
    zv_WebCall("drawGraph", {base, zv_DisplayListJson(app->ec->lineLayer().displayList(w, h)), name});
}

void zv_WebAnimationDriver::start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop)
{
    // The Animation is shared, so frame() and removeAll() can each keep it alive while its
    // callbacks run.
    auto a = std::make_shared<Animation>();
    a->seconds = seconds;
    a->onFrame = std::move(onFrame);
    a->onStop = std::move(onStop);
    animations_.push_back(a);
    // The first state is shown at once, without waiting for a frame. The start time is taken
    // later, from the first frame event that sees startedAt below zero.
    a->onFrame(0.0);
    zv_WebCall("requestFrame", {});
}

void zv_WebAnimationDriver::removeAll()
{
    // The list is swapped out before any onStop runs, so callbacks that start or remove animations
    // change a fresh list and not the one being walked.
    std::vector<std::shared_ptr<Animation>> ending;
    ending.swap(animations_);
    for (const auto& a : ending) a->onStop();
}

void zv_WebAnimationDriver::frame(double milliseconds)
{
    // Works on a copy, because onFrame and onStop may change animations_.
    std::vector<std::shared_ptr<Animation>> now = animations_;
    for (const auto& a : now) {
        if (a->startedAt < 0) a->startedAt = milliseconds;
        // A duration of zero or less finishes at once. A 0.5 s animation first seen at 1000 ms
        // gives 0.5 at 1250 ms; at 1600 ms it gives 1.2, which is clamped to 1.0.
        const double fraction = a->seconds > 0 ? (milliseconds - a->startedAt) / (a->seconds * 1000.0) : 1.0;
        a->onFrame(fraction >= 1.0 ? 1.0 : fraction);
        if (fraction >= 1.0) {
            // Ended, unless removeAll took it meanwhile (its onStop has run then).
            for (auto it = animations_.begin(); it != animations_.end(); ++it) {
                if (*it == a) {
                    animations_.erase(it);
                    a->onStop();
                    break;
                }
            }
        }
    }
    // Frames keep being requested for as long as any animation remains.
    if (!animations_.empty()) zv_WebCall("requestFrame", {});
}

zv_Size zv_WebFontMetrics::measure(const std::string& utf8)
{
    const std::string answer = zv_WebCall("measureText", {utf8});
    const size_t space = answer.find(' ');
    // The reply is "width height", e.g. "42.5 12" gives {42.5, 12}. With no space the height is 0,
    // and text that is not a number reads as 0.
    return {std::atof(answer.c_str()), space == std::string::npos ? 0.0 : std::atof(answer.c_str() + space + 1)};
}

uint32_t zv_WebUniformSource::next()
{
    // draw_ names the request to send. The reply is read as a decimal number; a reply that is not
    // a number gives 0.
    return static_cast<uint32_t>(std::strtoul(zv_WebCall(draw_, {}).c_str(), nullptr, 10));
}

void zv_WebAnnouncer::announce(const std::string& text) { zv_WebCall("announce", {text}); }

zv_Platform zv_WebPlatform::seams()
{
    // The pointers refer to members of this object and stay valid only while it lives. For
    // zv_Web's static instance, that is until the program ends.
    zv_Platform p;
    p.dialogs = &dialogs;
    p.bench = &bench;
    p.deferred = &deferred;
    p.graph = &graph;
    p.animation = &animation;
    p.fonts = &fonts;
    p.uniform = &uniform;
    p.announcer = &announcer;
    return p;
}

zv_WebPlatform& zv_Web()
{
    static zv_WebPlatform platform;
    return platform;
}

bool zv_WebHandleBackground(const zv_WebEvent& event)
{
    // Returns true only for frames. The arguments are the timestamp in milliseconds, then the
    // width and height. Animations advance before the paint, so the graph shows this frame's
    // state.
    if (event.kind != "frame") return false;
    zv_Web().animation.frame(std::atof(event.arg(0).c_str()));
    zv_Web().graph.paint(std::atof(event.arg(1).c_str()), std::atof(event.arg(2).c_str()));
    return true;
}

std::string zv_DisplayListJson(const zv_DisplayList& list)
{
    // Uses short keys: "w" and "h" for the size, and "items" for the list, each item tagged by
    // "t".
    std::string out = "{\"w\":" + number(list.width) + ",\"h\":" + number(list.height) + ",\"items\":[";
    bool first = true;
    for (const zv_DisplayItem& item : list.items) {
        out += first ? "" : ",";
        first = false;
        // Stroke: "c" is the colour, "w" the line width, "d" the dash lengths, and "p" the
        // subpaths.
        if (const auto* s = std::get_if<zv_StrokeItem>(&item)) {
            out += "{\"t\":\"s\",\"c\":" + colorJson(s->color) + ",\"w\":" + number(s->lineWidth) + ",\"d\":[";
            for (size_t k = 0; k < s->dash.size(); ++k) out += (k ? "," : "") + number(s->dash[k]);
            out += "],\"p\":[";
            // Each subpath is a flat array of coordinates; two points give [x0,y0,x1,y1].
            for (size_t k = 0; k < s->subpaths.size(); ++k) {
                out += k ? ",[" : "[";
                for (size_t j = 0; j < s->subpaths[k].size(); ++j)
                    out += (j ? "," : "") + number(s->subpaths[k][j].x) + "," + number(s->subpaths[k][j].y);
                out += "]";
            }
            out += "]}";
        } else if (const auto* t = std::get_if<zv_TextItem>(&item)) {
            // Text: "s" is the string, "x"/"y" the baseline point, "a" the angle, "z" the font
            // size and "c" the colour.
            out += "{\"t\":\"t\",\"s\":" + zv_JsonString(t->text) + ",\"x\":" + number(t->baseline.x) +
                   ",\"y\":" + number(t->baseline.y) + ",\"a\":" + number(t->angle) + ",\"z\":" +
                   number(t->fontSize) + ",\"c\":" + colorJson(t->color) + "}";
        } else if (const auto* f = std::get_if<zv_FillItem>(&item)) {
            // Fill: a rectangle from its x, y, width and height, plus its colour.
            out += "{\"t\":\"f\",\"x\":" + number(f->x) + ",\"y\":" + number(f->y) + ",\"w\":" + number(f->width) +
                   ",\"h\":" + number(f->height) + ",\"c\":" + colorJson(f->color) + "}";
        }
    }
    return out + "]}";
}
