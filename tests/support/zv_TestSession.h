#pragma once
// A session object on fake platform services, with scripted panels. Each test builds one;
// the panels answer as the test sets beforehand.

#include "support/zv_FakePlatform.h"

#include "session/zv_AppDelegate.h"

#include <functional>
#include <memory>

class zv_EnzSelController;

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
};
