#pragma once
// The session object: every piece of session state and the four long-lived workers.
// Exactly one exists; every other object reaches it through the global `app`.

#include "commands/zv_MenuItem.h"
#include "records/zv_AnList.h"
#include "records/zv_EnzChar.h"
#include "records/zv_ExptRun.h"
#include "records/zv_Platform.h"
#include "records/zv_SFlags.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class zv_EnzController;
class zv_Commands;
class zv_Expt;
class zv_Clock;
class zv_Reslist;

class zv_AppDelegate {
public:
    explicit zv_AppDelegate(const zv_Platform& platform);
    ~zv_AppDelegate();
    zv_AppDelegate(const zv_AppDelegate&) = delete;
    zv_AppDelegate& operator=(const zv_AppDelegate&) = delete;

    // Start-up: hidden menu bar, opening panels, workers, then the first session, which is the
    // one saved in sessionFile when a file was named and loads.
    // keptByPlatform: the file is the session the platform kept from the student's last visit
    // (the page keeps one in the browser), not a file the student saved; carried on with, its
    // runs and analyses still count as not saved. `loadedNote`, when given, is the note shown
    // once it has loaded, in place of the one naming the file.
    void applicationDidFinishLaunching(const std::string& sessionFile = {}, bool keptByPlatform = false,
                                       const std::string& loadedNote = {});
    // Starts a session: new flags, empty lists, a fresh enzyme, the group dialog, day 1. Given a
    // session file, the session is loaded from it exactly as Load does, in place of the group
    // dialog and day 1; a file that does not load has been reported by then, and the group
    // dialog follows as if no file had been named.
    void InitZymvera(const std::string& sessionFile = {}, bool keptByPlatform = false,
                     const std::string& loadedNote = {});
    // Whether the program may end now. When runs or analyses were made since the session was
    // last saved or loaded (or began), the student is asked first: Save, Don't Save or Cancel.
    // False when the student cancels, or chose Save and the session was not saved.
    bool applicationShouldTerminate();
    // The same question before the session is replaced (Load, a file dropped, Restart, starting
    // afresh): asked exactly when Quit would ask it; true when the session may go.
    bool mayReplaceSession();
    // Whether runs or analyses were made since the session was last saved or loaded, or began.
    bool hasUnsavedWork() const;
    // The session as it stands now is in a file (saved or just loaded), or is new.
    void markWorkSaved();
    // Menu routing and menu state.
    void dispatch(zv_MenuItem item);
    zv_MenuState menuNeedsUpdate() const;

    // Host services.
    zv_Platform platform;

    // Session state.
    std::shared_ptr<zv_SFlags> Events;
    std::shared_ptr<zv_EnzChar> EnzChar;
    zv_RunList list;
    zv_AnalysisList anlist;
    std::shared_ptr<zv_Reslist> lists;
    int64_t nSamples = 0;
    uint64_t nulEnzyme = 0;
    int64_t nPrecSel = 0;
    int64_t nKinSel = 0;
    int64_t nPHPSel = 0;
    float Km = 0.0f;
    float Vmax = 0.0f;
    float cKm = 0.0f;
    float cVmax = 0.0f;
    float rpH = 0.0f;
    int64_t nOutliers = 0;

    // Workers, created once at start-up and kept until the program ends.
    std::unique_ptr<zv_EnzController> ec;
    std::unique_ptr<zv_Commands> commands;
    std::unique_ptr<zv_Expt> expt;
    std::unique_ptr<zv_Clock> clock;

    // Set once the student has chosen to end the program; start-up and nested
    // commands stop going on when they see it.
    bool terminating = false;

    // The counts of runs and analyses (next run number, kinetic analyses, precision analyses,
    // pH profiles) when the session was last saved, loaded or begun.
    std::array<int64_t, 4> savedWork{1, 0, 0, 0};
    // The file the session was last saved to or loaded from; empty for a new session. Save
    // starts there.
    std::string savedFile;

    // The entry box that has the bench's focus: where the program last put it, or the box the
    // student last worked in. When the last alert or panel closes, the focus goes back there,
    // wherever the platform would have left it (a menu, the page's body).
    zv_Box benchFocus = zv_Box::Vol;
    // Puts the focus in a box, its text selected, and keeps it as the bench's focus.
    void focusBox(zv_Box box);

    // Alerts and panels open now, and the work that waits until none is (zv_Dialogs.h).
    int modalDepth = 0;
    std::vector<std::function<void()>> heldWork;

    // Creates the workers without showing the opening panels (start-up step 3 onwards,
    // without InitZymvera). Used by start-up and by hosts that drive the core directly.
    void createWorkers();
};

// The one session object.
extern zv_AppDelegate* app;
