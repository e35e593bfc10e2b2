/*
 * Runs a real session object with each panel it can open replaced by a scripted view that answers
 * at once from the test's zv_PanelScript, so a modal panel returns without a user. The constructor
 * saves each controller's view factory, installs scripted ones bound to this object's panels, then
 * builds the session on the fake platform. The destructor drops the session and puts the saved
 * factories back. start() comes before any work on the session, and addRun stands in for recording
 * a run.
 */
#include "support/zv_TestSession.h"

#include "commands/zv_OpeningPanels.h"
#include "day/zv_NewDayController.h"
#include "session/zv_EnzInfoController.h"
#include "session/zv_EnzSelController.h"
#include "session/zv_Reslist.h"

namespace {

class ScriptedEnzSel : public zv_EnzSelController::View {
public:
    ScriptedEnzSel(zv_EnzSelController& c, zv_PanelScript& s) : c_(c), s_(s) {}
    void selectGroupRow(int row) override { s_.preselectedRow = row; }
    void setOKTitle(const std::string&) override {}
    // Clicks the scripted row, if one is set, before answering; with none, the row the dialog
    // opened on stands.
    void runModal() override
    {
        ++s_.groupDialogsShown;
        if (s_.groupRow) c_.enzymeGroupClicked(*s_.groupRow);
        if (s_.groupOK)
            c_.OKButtonClicked();
        else
            c_.cancelButtonClicked();
    }
    void stopModal() override {}

private:
    zv_EnzSelController& c_;
    zv_PanelScript& s_;
};

class ScriptedEnzInfo : public zv_EnzInfoController::View {
public:
    ScriptedEnzInfo(zv_EnzInfoController& c, zv_PanelScript& s) : c_(c), s_(s) {}
    void setTexts(const std::string& a, const std::string& b, const std::string& c, const std::string& d) override
    {
        s_.lastInfoTexts[0] = a;
        s_.lastInfoTexts[1] = b;
        s_.lastInfoTexts[2] = c;
        s_.lastInfoTexts[3] = d;
    }
    void setOKTitle(const std::string&) override {}
    void runModal() override
    {
        ++s_.infoPanelsShown;
        c_.OKButtonClicked();
    }
    void stopModal() override {}

private:
    zv_EnzInfoController& c_;
    zv_PanelScript& s_;
};

// Serves the intro and welcome panels alike: each showing is counted in the counter it was given,
// then the panel is closed by its window or by OK, as the script says.
template <class Controller>
class ScriptedOpening : public Controller::View {
public:
    ScriptedOpening(Controller& c, int& shown, bool close) : c_(c), shown_(shown), close_(close) {}
    void setOKTitle(const std::string&) override {}
    void runModal() override
    {
        ++shown_;
        if (close_)
            c_.windowShouldClose();
        else
            c_.OKButtonClicked();
    }
    void stopModal() override {}

private:
    Controller& c_;
    int& shown_;
    bool close_;
};

class ScriptedNewDay : public zv_NewDayController::View {
public:
    // Clears what the previous showing recorded, so lastNewDay only tells of the latest panel.
    ScriptedNewDay(zv_NewDayController& c, zv_PanelScript& s) : c_(c), s_(s) { s_.lastNewDay = {}; }
    void setDayText(const std::string& t) override { s_.lastNewDay.dayText = t; }
    void setSamplesText(const std::string& t) override { s_.lastNewDay.samplesText = t; }
    void setThawText(const std::string& t) override { s_.lastNewDay.thawText = t; }
    void setStepperRange(int64_t lo, int64_t hi, int64_t inc) override
    {
        s_.lastNewDay.stepperMin = lo;
        s_.lastNewDay.stepperMax = hi;
        s_.lastNewDay.stepperIncrement = inc;
    }
    void setStepperValue(int64_t v) override { s_.lastNewDay.stepperValue = v; }
    void setStepperEnabled(bool e) override { s_.lastNewDay.stepperEnabled = e; }
    void setOKEnabled(bool e) override { s_.lastNewDay.okEnabled = e; }
    void setOKTitle(const std::string& t) override { s_.lastNewDay.okTitle = t; }
    void makeStepperFirstResponder() override { s_.lastNewDay.stepperFirstResponder = true; }
    void runModal() override
    {
        ++s_.newDayShown;
        // The hook runs first, so it may inspect the filled panel or queue thaw counts for this
        // very showing.
        if (s_.onNewDay) s_.onNewDay();
        if (!s_.thawCounts.empty()) {
            int64_t v = s_.thawCounts.front();
            s_.thawCounts.pop_front();
            zv_NewDayPanelSeen& p = s_.lastNewDay;
            // A scripted count is used up even when the stepper is disabled, and is then dropped;
            // otherwise it is clamped like a real stepper: with a range of 1 to 4, a scripted 9 is
            // set and passed on as 4.
            if (p.stepperEnabled && p.stepperMax >= p.stepperMin) {
                if (v < p.stepperMin) v = p.stepperMin;
                if (v > p.stepperMax) v = p.stepperMax;
                p.stepperValue = v;
                c_.stepperDidChange(v);
            }
        }
        c_.OKButtonPressed();
    }
    void stopModal() override {}

private:
    zv_NewDayController& c_;
    zv_PanelScript& s_;
};

// Undoes one replacement of a view factory: the factory the program installed comes back.
template <class Factory>
std::function<void()> keep(Factory& factory)
{
    // The lambda copies the factory as it stands now and keeps a reference to its slot, so calling
    // it later undoes whatever was installed in between.
    return [&factory, saved = factory] { factory = saved; };
}

}  // namespace

zv_TestSession::zv_TestSession()
{
    // The front end's tests share the binary with the real views; they get them back after.
    restoreFactories_ = {keep(zv_EnzSelController::viewFactory()),   keep(zv_EnzInfoController::viewFactory()),
                         keep(zv_IntroController::viewFactory()),     keep(zv_WelcomeController::viewFactory()),
                         keep(zv_NewDayController::viewFactory()),    keep(zv_SelController::viewFactory()),
                         keep(zv_PlotDialogController::viewFactory()), keep(zv_PrecResController::viewFactory()),
                         keep(zv_ListController::viewFactory())};
    // The saved copies must be taken before these assignments, or the restore would put the
    // scripted factories back. Each lambda captures this, so no panel may be made through it once
    // this object is gone.
    zv_EnzSelController::viewFactory() = [this](zv_EnzSelController& c) {
        return std::make_unique<ScriptedEnzSel>(c, panels);
    };
    zv_EnzInfoController::viewFactory() = [this](zv_EnzInfoController& c) {
        return std::make_unique<ScriptedEnzInfo>(c, panels);
    };
    zv_IntroController::viewFactory() = [this](zv_IntroController& c) {
        return std::make_unique<ScriptedOpening<zv_IntroController>>(c, panels.introShown, panels.closeIntro);
    };
    zv_WelcomeController::viewFactory() = [this](zv_WelcomeController& c) {
        return std::make_unique<ScriptedOpening<zv_WelcomeController>>(c, panels.welcomeShown,
                                                                       panels.closeWelcome);
    };
    zv_NewDayController::viewFactory() = [this](zv_NewDayController& c) {
        return std::make_unique<ScriptedNewDay>(c, panels);
    };
    zv_SelController::viewFactory() = [this](zv_SelController& c) {
        return std::make_unique<zv_ScriptedSelView>(c, panels.selection);
    };
    zv_PlotDialogController::viewFactory() = [this](zv_PlotDialogController& c) {
        return std::make_unique<zv_ScriptedPlotView>(c, panels.plots);
    };
    zv_PrecResController::viewFactory() = [this](zv_PrecResController& c) {
        return std::make_unique<zv_ScriptedPrecResView>(c, panels.precRes);
    };
    zv_ListController::viewFactory() = [this](zv_ListController& c) {
        return std::make_unique<zv_ScriptedListView>(c, panels.lists);
    };
    // Built last, once every factory is scripted, so each panel the session opens gets a scripted
    // view.
    session = std::make_unique<zv_AppDelegate>(fakes.platform());
}

zv_TestSession::~zv_TestSession()
{
    // The session is destroyed while the scripted factories and panels it used are still in place;
    // only then do the program's factories come back.
    session.reset();
    for (auto& restore : restoreFactories_) restore();
}

void zv_TestSession::start()
{
    session->createWorkers();
    session->InitZymvera();
}

void zv_TestSession::addRun(float vol, float pH, float s, float i, float v)
{
    session->lists->AddToList(vol, pH, s, i, v);
    // The counter is raised here beside the list entry, so the two agree as after a recorded run.
    session->Events->nResults += 1;
}
