#include "session/zv_AppDelegate.h"

#include "bench/zv_EnzController.h"
#include "commands/zv_Commands.h"
#include "commands/zv_OpeningPanels.h"
#include "day/zv_Clock.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

zv_AppDelegate* app = nullptr;

zv_AppDelegate::zv_AppDelegate(const zv_Platform& p) : platform(p) { app = this; }

zv_AppDelegate::~zv_AppDelegate()
{
    // Workers may reach the session while they go; drop them before the records.
    ec.reset();
    commands.reset();
    expt.reset();
    clock.reset();
    if (app == this) app = nullptr;
}

void zv_AppDelegate::applicationDidFinishLaunching(const std::string& sessionFile, bool keptByPlatform,
                                                   const std::string& loadedNote)
{
    platform.dialogs->setMenuBarVisible(false);
    {
        zv_IntroController intro;
        intro.showDialog();
    }
    if (terminating) return;
    {
        zv_WelcomeController welcome;
        welcome.showDialog();
    }
    if (terminating) return;
    createWorkers();
    focusBox(zv_Box::Vol);
    InitZymvera(sessionFile, keptByPlatform, loadedNote);
}

void zv_AppDelegate::createWorkers()
{
    ec = std::make_unique<zv_EnzController>();
    commands = std::make_unique<zv_Commands>();
    expt = std::make_unique<zv_Expt>();
    expt->InitExptVar();
    clock = std::make_unique<zv_Clock>();
    clock->InitClockVar();
}

void zv_AppDelegate::InitZymvera(const std::string& sessionFile, bool keptByPlatform, const std::string& loadedNote)
{
    Events = std::make_shared<zv_SFlags>();
    Events->bEnzSel = 0;
    Events->bHelp = 0;
    Events->nResults = 1;
    Events->nPrecisions = 0;
    Events->nKinetics = 0;
    Events->nPHProfiles = 0;
    Events->todNow = 0;

    markWorkSaved();   // a new session has nothing to lose yet
    savedFile.clear();

    lists = std::make_shared<zv_Reslist>();
    lists->InitResList();
    lists->InitAnList();

    expt->InitEnz();
    expt->EmptyEnzRunControls();
    // A student who opens a saved session means to go on with it, not to choose a new enzyme
    // first; the loaded session is already on its day, so no day begins here.
    const bool loaded = !sessionFile.empty() && commands->LoadFile(sessionFile, loadedNote);
    if (loaded && keptByPlatform) {
        // Kept, not saved: no file holds this work, and Save starts afresh at a name of its own.
        savedWork = {1, 0, 0, 0};
        savedFile.clear();
    }
    if (!loaded && expt->EnzSel()) {
        Events->bEnzSel = 1;
        expt->EmptyEnzRunControls();
        expt->NewDay();
    }
    if (!terminating) platform.dialogs->setMenuBarVisible(true);
}

void zv_AppDelegate::dispatch(zv_MenuItem item) { commands->dispatch(item); }

void zv_AppDelegate::focusBox(zv_Box box)
{
    benchFocus = box;
    platform.bench->makeFirstResponder(box);
}

zv_MenuState zv_AppDelegate::menuNeedsUpdate() const { return commands->menuState(); }

namespace {
std::array<int64_t, 4> workCounts(const zv_SFlags& f) { return {f.nResults, f.nKinetics, f.nPrecisions, f.nPHProfiles}; }
}  // namespace

bool zv_AppDelegate::hasUnsavedWork() const { return Events && workCounts(*Events) != savedWork; }

void zv_AppDelegate::markWorkSaved()
{
    if (Events) savedWork = workCounts(*Events);
}

namespace {
// "Save...", "Don't Save", "Cancel" (which Escape answers); true once the work is saved or the
// student chose to let it go.
bool askToSave(const std::string& text)
{
    const int answer = zv_Alert(zv_Text("Zymvera"), text, {zv_Text("Save..."), zv_Text("Don't Save"), zv_Text("Cancel")},
                                zv_AlertStyle::Informational, 2);
    if (answer == zv_AlertFirstButton) return app->commands->Save();
    return answer == zv_AlertSecondButton;
}
}  // namespace

bool zv_AppDelegate::applicationShouldTerminate()
{
    if (terminating || !hasUnsavedWork() || !commands) return true;
    return askToSave(zv_Text("You have made runs or analyses since you last saved your work. Do you want to "
                             "save them before you quit?\nIf you don't save, they will be lost."));
}

bool zv_AppDelegate::mayReplaceSession()
{
    if (terminating || !hasUnsavedWork() || !commands) return true;
    return askToSave(zv_Text("You have made runs or analyses since you last saved your work. Do you want to "
                             "save them before this session is replaced?\nIf you don't save, they will be lost."));
}
