#pragma once
// A session object on fake platform services, with scripted panels. Each test builds one;
// the panels answer as the test sets beforehand.

#include "support/zv_FakePlatform.h"
#include "support/zv_ScriptedAnalysisViews.h"
#include "support/zv_ScriptedListView.h"
#include "support/zv_ScriptedSelView.h"

#include "session/zv_AppDelegate.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class zv_EnzSelController;

// What the new-day panel showed the last time it was filled.
struct zv_NewDayPanelSeen {
    std::string dayText;
    std::string samplesText;
    std::string thawText;     // as it stood when OK was pressed
    std::string okTitle;
    int64_t stepperMin = -1;  // -1: never set
    int64_t stepperMax = -1;
    int64_t stepperIncrement = -1;
    int64_t stepperValue = -1;
    bool stepperEnabled = true;
    bool okEnabled = true;
    bool stepperFirstResponder = false;
};

struct zv_PanelScript {
    // Enzyme-group dialog: the row to click (none: keep the preselection), then OK or Cancel.
    std::optional<int> groupRow;
    bool groupOK = true;
    int groupDialogsShown = 0;
    int preselectedRow = -1;   // the row the group dialog opened with
    int infoPanelsShown = 0;
    std::string lastInfoTexts[4];
    int introShown = 0;
    int welcomeShown = 0;
    bool closeIntro = false;
    bool closeWelcome = false;
    // New-day panel: where to set the stepper before OK, one entry per showing (none left:
    // OK at once, as it stands). The stepper keeps a value within its range, as a real one does.
    std::deque<int64_t> thawCounts;
    int newDayShown = 0;
    zv_NewDayPanelSeen lastNewDay;
    // Runs while the panel is open, before it is answered.
    std::function<void()> onNewDay;
    // The three run-selection dialogs (precision, kinetic, pH profile).
    zv_SelScript selection;
    // The plot dialogs (kinetic result and examination, pH profile) and the precision result.
    zv_PlotScript plots;
    zv_PrecResScript precRes;
    // The list windows of runs and of kinetic analyses.
    zv_ListScript lists;
};

class zv_TestSession {
public:
    zv_TestSession();
    ~zv_TestSession();

    // Creates the workers, then starts a session as the program does at start-up
    // (without the opening panels).
    void start();
    // Adds a run record directly, as a recorded run would, raising the run counter.
    void addRun(float vol, float pH, float s, float i, float v);

    zv_FakePlatform fakes;
    zv_PanelScript panels;
    std::unique_ptr<zv_AppDelegate> session;

private:
    // Puts back the view factories that were installed before this session replaced them.
    std::vector<std::function<void()>> restoreFactories_;
};
