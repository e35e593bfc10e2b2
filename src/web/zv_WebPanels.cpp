// Each view describes its panel to the page once (title, parts, buttons: all texts from the
// string table), forwards every setter of its controller's view interface to the page, and
// while it runs modally turns the page's events into its controller's handlers. The page
// (web/panels.js) only draws the description and reports what the student did.
#include "zv_WebPanels.h"

#include "zv_WebHost.h"
#include "zv_WebPlatform.h"

#include "analysis/zv_PlotDialogController.h"
#include "analysis/zv_PrecResController.h"
#include "commands/zv_ListController.h"
#include "commands/zv_OpeningPanels.h"
#include "day/zv_NewDayController.h"
#include "records/zv_EnzChar.h"
#include "selection/zv_RunTableText.h"
#include "selection/zv_SelController.h"
#include "session/zv_Dialogs.h"
#include "session/zv_EnzInfoController.h"
#include "session/zv_EnzSelController.h"

#include <cstdlib>
#include <functional>
#include <map>

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

namespace {

// json quotes a text that is already what the page shows; tr first looks the English text up in
// the string table, then quotes it.
std::string json(const std::string& text) { return zv_JsonString(text); }
std::string tr(const char* key) { return zv_JsonString(zv_Text(key)); }

// One button of a description. button("ok", "OK", true) gives {"key":"ok","label":<the table's
// text for OK>,"default":true}. The key is written as given and is what act() later receives for
// that button.
std::string button(const char* key, const char* label, bool isDefault = false)
{
    return std::string("{\"key\":\"") + key + "\",\"label\":" + tr(label) + (isDefault ? ",\"default\":true" : "") +
           "}";
}

// The common part of every panel: its page id, its modal run and its events.
class WebPanel {
public:
    // Every panel takes the next number from one counter shared by all panels, starting at 1, so
    // two panels alive at once never share an id on the page.
    WebPanel() : id_(std::to_string(++lastId())) {}
    // The page is told to drop the panel when its view is destroyed, whether or not it was ever
    // shown.
    virtual ~WebPanel() { zv_WebCall("panelDestroy", {id_}); }

protected:
    // name: the controller's interface name; parts and buttons: JSON arrays.
    void describe(const std::string& name, const std::string& title, const std::string& helpAnchor,
                  const std::string& parts, const std::string& buttons)
    {
        // Sends the whole description in one call. Parts and buttons are spliced in as they are,
        // so they must already be JSON arrays; name, title and help anchor are quoted here.
        zv_WebCall("panelCreate", {id_, "{\"name\":" + json(name) + ",\"title\":" + json(title) + ",\"help\":" +
                                            json(helpAnchor) + ",\"parts\":" + parts + ",\"buttons\":" + buttons +
                                            "}"});
    }
    // The value goes to the page as JSON text: a quoted string, a bare number, true/false or an
    // array, depending on the key.
    void set(const std::string& key, const std::string& valueJson) { zv_WebCall("panelSet", {id_, key, valueJson}); }
    // Reads a part's current text back from the page at the moment of the call.
    std::string get(const std::string& key) { return zv_WebCall("panelGet", {id_, key}); }

    // Loops on the page's events until a handler calls stop(). An event for this panel's id goes
    // to act, with argument 1 as the key and argument 2 as the value. Every other event, including
    // one for another panel, goes to zv_WebHandleBackground. That way the screen refresh goes on
    // while the panel is modal. A panel opened from act runs its own loop nested inside this one.
    void run()
    {
        // Cleared on each run, so a panel stopped before can be shown modally again.
        stopped_ = false;
        zv_WebCall("panelShow", {id_});
        while (!stopped_) {
            const zv_WebEvent event = zv_WebNextEvent();
            if (event.kind == "panel" && event.arg(0) == id_)
                act(event.arg(1), event.arg(2));
            else
                zv_WebHandleBackground(event);
        }
        zv_WebCall("panelHide", {id_});
    }
    // Only raises the flag: the loop ends once the current act returns, and the panel is then
    // hidden.
    void stop() { stopped_ = true; }

    // What the student did: a button's key, or a part's key and its new value.
    virtual void act(const std::string& what, const std::string& value) = 0;

    // A table's rows, as JSON, from its cells.
    static std::string rows(int64_t count, int columns, const std::function<std::string(int, int64_t)>& cell)
    {
        // rows(2, 3, cell) gives
        // [[cell(0,0),cell(1,0),cell(2,0)],[cell(0,1),cell(1,1),cell(2,1)]], each cell quoted. A
        // count of 0 gives [].
        std::string out = "[";
        for (int64_t r = 0; r < count; ++r) {
            out += r ? ",[" : "[";
            for (int c = 0; c < columns; ++c) out += (c ? "," : "") + json(cell(c, r));
            out += "]";
        }
        return out + "]";
    }

private:
    // A function-local static, so the counter is set to 0 before the first panel is made.
    static int& lastId()
    {
        static int id = 0;
        return id;
    }
    std::string id_;
    bool stopped_ = false;
};

// The run table's column titles, looked up in the string table, as one JSON array; the selection
// and results panels both use it.
std::string runColumns()
{
    std::string columns = "[";
    for (int k = 0; k < zv_RunTableColumns; ++k) columns += (k ? "," : "") + tr(zv_RunColumnTitle(k));
    return columns + "]";
}

// ---- opening panels ----

template <class Controller>
class OpeningPanel final : public WebPanel, public Controller::View {
public:
    // With help set, the panel gets the help anchor "intro" and a Help button before OK. Without
    // it, the anchor is empty and OK is the only button.
    OpeningPanel(Controller& c, const char* name, bool help) : controller_(c)
    {
        describe(name, zv_Text("Zymvera"), help ? "intro" : "",
                 "[{\"type\":\"heading\",\"text\":" + tr(Controller::headline()) + "},{\"type\":\"html\",\"html\":" +
                     tr(Controller::message()) + "}]",
                 "[" + std::string(help ? button("help", ZV_TEXT_NOOP("Help")) + "," : "") + button("ok", ZV_TEXT_NOOP("OK"), true) + "]");
    }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    void runModal() override { run(); }
    void stopModal() override { stop(); }

private:
    // OK and an "escape" event both go to OKButtonClicked, and "close" goes to windowShouldClose.
    // Each key is tested on its own, so one event reaches at most one handler.
    void act(const std::string& what, const std::string&) override
    {
        if (what == "ok" || what == "escape") controller_.OKButtonClicked();
        if (what == "help") help();
        if (what == "close") controller_.windowShouldClose();
    }
    // Specialized for each controller below, since only one of the two controllers has a Help
    // handler.
    void help();
    Controller& controller_;
};

// The intro panel forwards Help to its controller.
template <>
void OpeningPanel<zv_IntroController>::help()
{
    controller_.HelpButtonClicked();
}
// The welcome panel shows no Help button, so it has nothing to forward.
template <>
void OpeningPanel<zv_WelcomeController>::help()
{
}

// ---- enzyme group and information ----

class EnzSelPanel final : public WebPanel, public zv_EnzSelController::View {
public:
    // The group titles are quoted as the controller gives them, with no table lookup. The prompt
    // and the buttons are looked up.
    explicit EnzSelPanel(zv_EnzSelController& c) : controller_(c)
    {
        std::string options = "[";
        for (int k = 0; k < zv_GroupCount; ++k) options += (k ? "," : "") + json(zv_EnzSelController::groupTitle(k));
        options += "]";
        describe("zv_EnzSelController", zv_Text(zv_EnzSelController::title()), "enz_sel",
                 "[{\"type\":\"radios\",\"key\":\"group\",\"label\":" +
                     tr(zv_EnzSelController::prompt()) +
                     ",\"options\":" + options + "}]",
                 "[" + button("help", ZV_TEXT_NOOP("Help")) + "," + button("cancel", ZV_TEXT_NOOP("Cancel")) + "," + button("ok", ZV_TEXT_NOOP("OK"), true) +
                     "]");
    }
    // The radio's index goes to the page as a bare number.
    void selectGroupRow(int row) override { set("group", std::to_string(row)); }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    void runModal() override { run(); }
    void stopModal() override { stop(); }

private:
    void act(const std::string& what, const std::string& value) override
    {
        // The page reports the chosen radio's index as text; atoi turns it back, and a value that
        // is not a number gives group 0.
        if (what == "group") controller_.enzymeGroupClicked(std::atoi(value.c_str()));
        if (what == "ok") controller_.OKButtonClicked();
        // Cancel, Escape and closing the panel all cancel.
        if (what == "cancel" || what == "escape" || what == "close") controller_.cancelButtonClicked();
        if (what == "help") controller_.helpButtonClicked();
    }
    zv_EnzSelController& controller_;
};

class EnzInfoPanel final : public WebPanel, public zv_EnzInfoController::View {
public:
    // Four keyed text parts (name, reference, stock concentration, activity) are filled later by
    // setTexts. The fifth part is a fixed note.
    explicit EnzInfoPanel(zv_EnzInfoController& c) : controller_(c)
    {
        describe("zv_EnzInfoController", zv_Text(zv_EnzInfoController::title()), "",
                 "[{\"type\":\"text\",\"key\":\"name\"},{\"type\":\"text\",\"key\":\"ref\"},"
                 "{\"type\":\"text\",\"key\":\"conc\",\"label\":" +
                     tr(zv_EnzInfoController::stockLabel()) + "},{\"type\":\"text\",\"key\":\"act\",\"label\":" +
                     tr(zv_EnzInfoController::activityLabel()) + "},{\"type\":\"text\",\"text\":" +
                     tr(zv_EnzInfoController::samplesNote()) +
                     "}]",
                 "[" + button("ok", ZV_TEXT_NOOP("OK"), true) + "]");
    }
    void setTexts(const std::string& name, const std::string& ref, const std::string& conc,
                  const std::string& act) override
    {
        set("name", json(name));
        set("ref", json(ref));
        set("conc", json(conc));
        set("act", json(act));
    }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    void runModal() override { run(); }
    void stopModal() override { stop(); }

private:
    void act(const std::string& what, const std::string&) override
    {
        // Every way of dismissing the panel counts as OK, since OK is its only button.
        if (what == "ok" || what == "escape" || what == "close") controller_.OKButtonClicked();
    }
    zv_EnzInfoController& controller_;
};

// ---- new day ----

class NewDayPanel final : public WebPanel, public zv_NewDayController::View {
public:
    // The day heading, the samples text and the thaw text have keys only, and the controller's
    // setters fill them. The prompt and the thaw label are fixed at creation.
    explicit NewDayPanel(zv_NewDayController& c) : controller_(c)
    {
        describe("zv_NewDayController", zv_Text("Zymvera"), "newday",
                 "[{\"type\":\"heading\",\"key\":\"day\"},{\"type\":\"text\",\"key\":\"samples\"},"
                 "{\"type\":\"text\",\"text\":" +
                     tr(zv_NewDayController::prompt()) +
                     "},{\"type\":\"number\",\"key\":\"thaw\",\"label\":" + tr(zv_NewDayController::thawLabel()) +
                     "},{\"type\":\"text\",\"key\":\"thawText\"}]",
                 "[" + button("help", ZV_TEXT_NOOP("Help")) + "," + button("ok", ZV_TEXT_NOOP("OK"), true) + "]");
    }
    void setDayText(const std::string& text) override { set("day", json(text)); }
    void setSamplesText(const std::string& text) override { set("samples", json(text)); }
    void setThawText(const std::string& text) override { set("thawText", json(text)); }
    // Sent as [minimum,maximum,increment]; for example 0, 10 and 1 give [0,10,1].
    void setStepperRange(int64_t minimum, int64_t maximum, int64_t increment) override
    {
        set("thaw.range", "[" + std::to_string(minimum) + "," + std::to_string(maximum) + "," +
                              std::to_string(increment) + "]");
    }
    void setStepperValue(int64_t value) override { set("thaw", std::to_string(value)); }
    void setStepperEnabled(bool enabled) override { set("thaw.enabled", enabled ? "true" : "false"); }
    void setOKEnabled(bool enabled) override { set("button.ok.enabled", enabled ? "true" : "false"); }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    void makeStepperFirstResponder() override { set("focus", "\"thaw\""); }
    void runModal() override { run(); }
    void stopModal() override { stop(); }

private:
    // Only thaw, OK and Help are acted on. Any other key, escape and close among them, is ignored,
    // so the panel stays until the controller stops it.
    void act(const std::string& what, const std::string& value) override
    {
        // The stepper's new value comes as text. atoll turns it back, and text that is not a
        // number gives 0.
        if (what == "thaw") controller_.stepperDidChange(std::atoll(value.c_str()));
        if (what == "ok") controller_.OKButtonPressed();
        if (what == "help") controller_.helpButtonPressed();
    }
    zv_NewDayController& controller_;
};

// ---- run selection ----

const char* conditionKey(zv_SelCondition c)
{
    // These keys name the entry boxes' parts and are the same texts act compares against, so each
    // box's events find their way back.
    switch (c) {
    case zv_SelCondition::Vol: return "Vol";
    case zv_SelCondition::pH: return "pH";
    case zv_SelCondition::S: return "S";
    case zv_SelCondition::I: return "I";
    }
    // Reached only for a value outside the four listed.
    return "Vol";
}

class SelPanel final : public WebPanel, public zv_SelController::View {
public:
    explicit SelPanel(zv_SelController& c) : controller_(c)
    {
        // Unlike the results panel, this run table is selectable, and its clicks arrive as "runs"
        // events.
        std::string parts = "[{\"type\":\"table\",\"key\":\"runs\",\"selectable\":true,\"columns\":" + runColumns() + "}";
        for (int k = 0; k < zv_SelConditionCount; ++k) {
            const auto cond = static_cast<zv_SelCondition>(k);
            // Only the conditions this controller holds get an entry box, so its boxes vary with
            // the controller.
            if (!controller_.holds(cond)) continue;
            parts += std::string(",{\"type\":\"entry\",\"key\":\"") + conditionKey(cond) + "\",\"label\":" +
                     tr(zv_SelController::conditionTitle(cond)) + "}";
        }
        parts += ",{\"type\":\"text\",\"key\":\"matched\",\"label\":" + tr(zv_SelController::matchedLabel()) + "}]";
        describe(controller_.interfaceName(), zv_Text(controller_.title()), controller_.helpAnchor(),
                 parts,
                 "[" + button("help", ZV_TEXT_NOOP("Help")) + "," + button("cancel", ZV_TEXT_NOOP("Cancel")) + "," + button("ok", ZV_TEXT_NOOP("OK"), true) +
                     "]");
        // Fills the rows at creation, so the table has content before the panel is first shown.
        reloadTable();
    }
    // Read from the page each time, so the controller sees what is typed there at that moment.
    std::string boxText(zv_SelCondition box) override { return get(conditionKey(box)); }
    void setBoxText(zv_SelCondition box, const std::string& text) override { set(conditionKey(box), json(text)); }
    void setMatchedText(const std::string& text) override { set("matched", json(text)); }
    void setOKEnabled(bool enabled) override { set("button.ok.enabled", enabled ? "true" : "false"); }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    // Each range goes out as [first,last]. For example, rows 0 to 2 and row 5 give [[0,2],[5,5]].
    void selectRows(const std::vector<zv_RowRange>& ranges) override
    {
        std::string out = "[";
        for (size_t k = 0; k < ranges.size(); ++k)
            out += (k ? ",[" : "[") + std::to_string(ranges[k].first) + "," + std::to_string(ranges[k].last) + "]";
        set("runs.selection", out + "]");
    }
    void reloadTable() override
    {
        set("runs.rows", rows(controller_.numberOfRows(), zv_RunTableColumns,
                              [this](int c, int64_t r) { return controller_.cellText(c, r); }));
    }
    void makeTableFirstResponder() override { set("focus", "\"runs\""); }
    void runModal() override { run(); }
    void stopModal() override { stop(); }

private:
    void act(const std::string& what, const std::string& value) override
    {
        // The clicked row's number comes as text and is turned back with atoll.
        if (what == "runs") controller_.rowClicked(std::atoll(value.c_str()));
        else if (what == "Vol" || what == "pH" || what == "S" || what == "I") controller_.controlTextDidChange();
        else if (what == "ok") controller_.OKButtonPressed();
        else if (what == "cancel" || what == "escape" || what == "close") controller_.cancelButtonPressed();
        else if (what == "help") controller_.helpButtonPressed();
    }
    zv_SelController& controller_;
};

// ---- results ----

class PrecResPanel final : public WebPanel, public zv_PrecResController::View {
public:
    // The runs table here takes no selection; it only shows the selected runs with their mean and
    // standard deviation.
    explicit PrecResPanel(zv_PrecResController& c) : controller_(c)
    {
        describe("zv_PrecResController", zv_Text(zv_PrecResController::title()), "precision",
                 "[{\"type\":\"text\",\"key\":\"selection\"},{\"type\":\"table\",\"key\":\"runs\",\"columns\":" +
                     runColumns() + "},{\"type\":\"text\",\"key\":\"mean\",\"label\":" + tr(zv_PrecResController::meanLabel()) +
                     "},{\"type\":\"text\",\"key\":\"sd\",\"label\":" + tr(zv_PrecResController::stdDevLabel()) + "}]",
                 "[" + button("help", ZV_TEXT_NOOP("Help")) + "," + button("ok", ZV_TEXT_NOOP("OK"), true) + "]");
    }
    void setSelectionText(const std::string& text) override { set("selection", json(text)); }
    void setMeanText(const std::string& text) override { set("mean", json(text)); }
    void setStdDevText(const std::string& text) override { set("sd", json(text)); }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    void reloadTable() override
    {
        set("runs.rows", rows(controller_.numberOfRows(), zv_RunTableColumns,
                              [this](int c, int64_t r) { return controller_.cellText(c, r); }));
    }
    void runModal() override { run(); }
    void stopModal() override { stop(); }

private:
    void act(const std::string& what, const std::string&) override
    {
        if (what == "ok" || what == "escape" || what == "close") controller_.OKButtonPressed();
        if (what == "help") controller_.helpButtonPressed();
    }
    zv_PrecResController& controller_;
};

// The plot's frame on the page, in points; the page scales it to the canvas.
constexpr float kPlotWidth = 440;
constexpr float kPlotHeight = 400;

class PlotPanel final : public WebPanel, public zv_PlotDialogController::View {
public:
    // Export and Print are offered only when the controller can print. Help and OK are always
    // offered.
    explicit PlotPanel(zv_PlotDialogController& c) : controller_(c)
    {
        std::string buttons = "[" + button("help", ZV_TEXT_NOOP("Help"));
        if (controller_.canPrint())
            buttons += "," + button("export", ZV_TEXT_NOOP("Export...")) + "," + button("print", ZV_TEXT_NOOP("Print..."));
        buttons += "," + button("ok", ZV_TEXT_NOOP("OK"), true) + "]";
        describe(controller_.interfaceName(), zv_Text(controller_.title()),
                 controller_.helpAnchor(),
                 "[{\"type\":\"plot\",\"key\":\"plot\",\"label\":" + json(zv_PlotDialogController::yAxisTitle()) + "}]",
                 buttons);
    }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    // Only marks the plot. The new drawing is sent once the current event's handler returns, at
    // the end of act.
    void setNeedsDisplay() override { drawn_ = false; }
    void printPlot(const zv_DisplayList& copy) override { zv_WebCall("printPlot", {zv_DisplayListJson(copy)}); }
    // A preview in the browser is the same print call, and it reports success.
    bool previewPlot(const zv_DisplayList& copy) override
    {
        printPlot(copy);
        return true;
    }
    // For PNG or SVG, the name is the part of the path after its last '/'. "/tmp/a.png" gives
    // "a.png", and a path with no slash is kept whole, since npos + 1 wraps to 0.
    bool exportPlot(const zv_DisplayList& copy, const std::string& path,
                    zv_PlotDialogController::ExportFormat format) override
    {
        // A browser makes a PDF through its print ("Save as PDF"): a name ending in .pdf prints.
        if (format == zv_PlotDialogController::ExportFormat::PDF) {
            printPlot(copy);
            return true;
        }
        const std::string name = path.substr(path.rfind('/') + 1);
        zv_WebCall("exportPlot", {name, format == zv_PlotDialogController::ExportFormat::SVG ? "svg" : "png", zv_DisplayListJson(copy)});
        return true;
    }
    // The plot first, as on the desktop: a screen reader reads its description at once, and
    // Return still means OK.
    void runModal() override
    {
        // Drawing first means the plot and its description are on the page before it is shown.
        draw();
        set("focus", "\"plot\"");
        run();
    }
    void stopModal() override { stop(); }

private:
    // Sends the display list drawn in the fixed 440 by 400 frame, together with the plot's text
    // description for screen readers.
    void draw()
    {
        set("plot", zv_DisplayListJson(controller_.drawPlot(kPlotWidth, kPlotHeight, false)));
        set("plot.description", json(controller_.plotDescription()));
        drawn_ = true;
    }
    void act(const std::string& what, const std::string&) override
    {
        if (what == "ok" || what == "escape" || what == "close") controller_.OKButtonPressed();
        else if (what == "help") controller_.helpButtonPressed();
        else if (what == "print") controller_.printButtonPressed();
        else if (what == "export") controller_.exportButtonPressed();
        // Runs after any event, handled or not. A plot that a handler marked through
        // setNeedsDisplay is redrawn before the next event.
        if (!drawn_) draw();
    }
    zv_PlotDialogController& controller_;
    bool drawn_ = false;
};

// ---- lists ----

class ListPanel final : public WebPanel, public zv_ListController::View {
public:
    // The column titles are taken from the controller as they are, without a table lookup. Export
    // appears only when the controller allows it, while Print, Help and OK are always there.
    explicit ListPanel(zv_ListController& c) : controller_(c)
    {
        std::string columns = "[";
        for (int k = 0; k < zv_ListController::columnCount; ++k)
            columns += (k ? "," : "") + json(controller_.columnTitle(k));
        columns += "]";
        std::string buttons = "[" + button("help", ZV_TEXT_NOOP("Help"));
        if (controller_.canExport()) buttons += "," + button("export", ZV_TEXT_NOOP("Export CSV..."));
        buttons += "," + button("print", ZV_TEXT_NOOP("Print...")) + "," + button("ok", ZV_TEXT_NOOP("OK"), true) + "]";
        describe(controller_.interfaceName(), controller_.windowTitle(), "lists",
                 "[{\"type\":\"table\",\"key\":\"rows\",\"columns\":" + columns + "}]", buttons);
        reloadTable();
    }
    void setOKTitle(const std::string& title) override { set("button.ok", json(title)); }
    void reloadTable() override
    {
        set("rows.rows", rows(controller_.numberOfRows(), zv_ListController::columnCount,
                              [this](int c, int64_t r) { return controller_.cellText(c, r); }));
    }
    // The page is asked to print the HTML, and Printed is returned at once; no outcome comes back
    // from the page.
    zv_ListController::PrintOutcome printReport(const std::string& html) override
    {
        zv_WebCall("printReport", {html});
        return zv_ListController::PrintOutcome::Printed;
    }
    // A preview is the same print request.
    zv_ListController::PrintOutcome previewReport(const std::string& html) override { return printReport(html); }
    void runModal() override { run(); }
    void stopModal() override { stop(); }

private:
    void act(const std::string& what, const std::string&) override
    {
        if (what == "ok" || what == "escape" || what == "close") controller_.OKButtonPressed();
        else if (what == "help") controller_.helpButtonPressed();
        else if (what == "print") controller_.printButtonPressed();
        else if (what == "export") controller_.exportButtonPressed();
    }
    zv_ListController& controller_;
};

}  // namespace

// Points each controller's view factory at its page panel, so a controller that makes its view
// after this call gets a panel on the page. The intro panel gets Help, and the welcome panel does
// not.
void zv_WebInstallViews()
{
    zv_IntroController::viewFactory() = [](zv_IntroController& c) {
        return std::make_unique<OpeningPanel<zv_IntroController>>(c, "zv_IntroController", true);
    };
    zv_WelcomeController::viewFactory() = [](zv_WelcomeController& c) {
        return std::make_unique<OpeningPanel<zv_WelcomeController>>(c, "zv_WelcomeController", false);
    };
    zv_EnzSelController::viewFactory() = [](zv_EnzSelController& c) { return std::make_unique<EnzSelPanel>(c); };
    zv_EnzInfoController::viewFactory() = [](zv_EnzInfoController& c) { return std::make_unique<EnzInfoPanel>(c); };
    zv_NewDayController::viewFactory() = [](zv_NewDayController& c) { return std::make_unique<NewDayPanel>(c); };
    zv_SelController::viewFactory() = [](zv_SelController& c) { return std::make_unique<SelPanel>(c); };
    zv_PrecResController::viewFactory() = [](zv_PrecResController& c) { return std::make_unique<PrecResPanel>(c); };
    zv_PlotDialogController::viewFactory() = [](zv_PlotDialogController& c) {
        return std::make_unique<PlotPanel>(c);
    };
    zv_ListController::viewFactory() = [](zv_ListController& c) { return std::make_unique<ListPanel>(c); };
}
