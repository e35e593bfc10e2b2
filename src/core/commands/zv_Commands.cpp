/*
 * Routes menu commands to their handlers and decides which menu items are enabled, from the
 * session flags in app->Events. dispatch checks isAvailable first, then calls a method of this
 * class or of the experiment, or opens a help page. menuState combines that same isAvailable with
 * a rule per item drawn from the flags: whether an enzyme is chosen, and the counts of runs and
 * analyses. Restart, EnzSel and Quit reset or end the session after asking the student, and
 * WhatNext picks a help page from how far the student has come.
 */
#include "commands/zv_Commands.h"

#include "day/zv_Clock.h"
#include "records/zv_Laboratory.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"

void zv_Commands::dispatch(zv_MenuItem item)
{
    // A menu event for an item the program lacks does nothing here, even if the platform's menu
    // sends it while it is shown enabled.
    if (!isAvailable(item)) return;
    switch (item) {
    case zv_MenuItem::itemSelect: EnzSel(); break;
    case zv_MenuItem::itemInformation: app->expt->EnzInfo(); break;
    case zv_MenuItem::itemSave: Save(); break;
    case zv_MenuItem::itemLoad: Load(); break;
    case zv_MenuItem::itemRestart: Restart(); break;
    case zv_MenuItem::itemListExperimental: ResList(); break;
    case zv_MenuItem::itemListKinetic: AnList(); break;
    case zv_MenuItem::itemCopy: Clipboard(); break;
    case zv_MenuItem::itemPrecision:
        // Only a completed analysis is counted. WhatNext reads nPrecisions and nPHProfiles to
        // choose its page.
        if (Precision()) app->Events->nPrecisions += 1;
        break;
    case zv_MenuItem::itemKinetics: Kinetics(); break;
    case zv_MenuItem::itemPHProfile:
        if (PHProfile()) app->Events->nPHProfiles += 1;
        break;
    case zv_MenuItem::itemGoHome: GoHome(); break;
    case zv_MenuItem::itemContents: zv_OpenHelp("index"); break;
    case zv_MenuItem::itemHowWorks: zv_OpenHelp("how_it_works"); break;
    case zv_MenuItem::itemAbout: zv_OpenHelp("about"); break;
    case zv_MenuItem::itemWhatNext: WhatNext(); break;
    case zv_MenuItem::itemMoreFrom: MoreFrom(); break;
    case zv_MenuItem::itemQuit: Quit(); break;
    default: break;   // the Experiment menu's title is no command
    }
}

// Returns true for exactly the items that dispatch routes. itemExperiment, the menu title, falls
// to default and so can never be enabled.
bool zv_Commands::isAvailable(zv_MenuItem item)
{
    switch (item) {
    case zv_MenuItem::itemSelect:
    case zv_MenuItem::itemInformation:
    case zv_MenuItem::itemSave:
    case zv_MenuItem::itemLoad:
    case zv_MenuItem::itemRestart:
    case zv_MenuItem::itemContents:
    case zv_MenuItem::itemHowWorks:
    case zv_MenuItem::itemAbout:
    case zv_MenuItem::itemWhatNext:
    case zv_MenuItem::itemMoreFrom:
    case zv_MenuItem::itemQuit:
    case zv_MenuItem::itemGoHome:
    case zv_MenuItem::itemPrecision:
    case zv_MenuItem::itemPHProfile:
    case zv_MenuItem::itemKinetics:
    case zv_MenuItem::itemListExperimental:
    case zv_MenuItem::itemListKinetic:
    case zv_MenuItem::itemCopy:
        return true;
    default:
        // Items the dispatcher does not route.
        return false;
    }
}

zv_MenuState zv_Commands::menuState() const
{
    const zv_SFlags& f = *app->Events;
    const bool chosen = f.bEnzSel != 0;
    zv_MenuState s;
    // Each item's state is its rule from the flags and also isAvailable, so an item the program
    // lacks stays disabled whatever the flags say.
    auto set = [&](zv_MenuItem item, bool rule) { s.enabled[static_cast<int>(item)] = rule && isAvailable(item); };
    set(zv_MenuItem::itemSave, chosen);
    set(zv_MenuItem::itemLoad, true);
    set(zv_MenuItem::itemRestart, chosen);
    set(zv_MenuItem::itemQuit, true);
    set(zv_MenuItem::itemInformation, chosen);
    set(zv_MenuItem::itemSelect, true);
    set(zv_MenuItem::itemExperiment, false);
    set(zv_MenuItem::itemListExperimental, f.nResults > 1);
    set(zv_MenuItem::itemListKinetic, f.nKinetics > 0);
    set(zv_MenuItem::itemCopy, f.nResults > 1);
    // nResults is the number the next run will get: the runs made are one fewer.
    const bool enoughRuns = f.nResults - 1 >= zv_FewestRunsForAnalysis;
    set(zv_MenuItem::itemPrecision, enoughRuns);
    set(zv_MenuItem::itemKinetics, enoughRuns);
    set(zv_MenuItem::itemPHProfile, enoughRuns);
    set(zv_MenuItem::itemGoHome, chosen);
    set(zv_MenuItem::itemContents, true);
    set(zv_MenuItem::itemHowWorks, true);
    set(zv_MenuItem::itemAbout, true);
    set(zv_MenuItem::itemWhatNext, true);
    set(zv_MenuItem::itemMoreFrom, true);
    // The title tells the student which path EnzSel will take. Reselect... leads to the
    // confirm-and-reset branch.
    s.selectTitle = zv_Text(chosen ? "Reselect..." : "Select...");
    return s;
}

// The unsaved-work path leaves the question to mayReplaceSession. Otherwise a plain yes or no is
// asked, and "no" leaves everything untouched.
void zv_Commands::Restart()
{
    // Work not saved is answered for as Quit would ask; saved work gets the usual warning.
    if (app->hasUnsavedWork()) {
        if (!app->mayReplaceSession()) return;
    } else if (!zv_AskYes(zv_Text("Zymvera"), zv_Text("All the data you have collected will be lost! (Unless you "
                                                      "have saved it to disk.) Are you sure?"))) {
        return;
    }
    // Quit sets app->terminating. If it is set once the questions are answered, the program is
    // ending, so the reset below is skipped.
    if (app->terminating) return;
    // Hides the menu bar and clears the graph. Then experiment state and clock state are reset
    // before InitZymvera starts the program over.
    app->platform.dialogs->setMenuBarVisible(false);
    app->expt->ClearGraph();
    app->expt->InitExptVar();
    app->clock->InitClockVar();
    app->InitZymvera();
}

void zv_Commands::Quit()
{
    // applicationShouldTerminate can refuse, for example when the student cancels over unsaved
    // work. Nothing then changes.
    if (!app->applicationShouldTerminate()) return;
    // Set before the platform is told to terminate, so code that runs later, such as Restart's
    // check, sees that the program is ending.
    app->terminating = true;
    app->platform.dialogs->terminate();
}

void zv_Commands::EnzSel()
{
    // With an enzyme already chosen, a confirmed reselect resets experiment, clock and program as
    // Restart does. It neither hides the menu bar nor clears the graph, and bEnzSel is not set
    // here.
    if (app->Events->bEnzSel) {
        if (!zv_AskYes(zv_Text("Zymvera: Reselect Enzyme"),
                       zv_Text("This will restart the program, losing all the data you have collected! [Unless you "
                               "have saved it to disk.]\nAre you sure?")))
            return;
        app->expt->InitExptVar();
        app->clock->InitClockVar();
        app->InitZymvera();
        return;
    }
    // bEnzSel is set only when the experiment's selection succeeds. Run controls are then emptied
    // and a new working day begins.
    if (app->expt->EnzSel()) {
        app->Events->bEnzSel = 1;
        app->expt->EmptyEnzRunControls();
        app->expt->NewDay();
    }
}

// Opens the page for the first step not yet done. Example: with an enzyme chosen, enough runs,
// nKinetics 1 and nPrecisions 0, the page is what_next4. When every step is done it is what_next6.
void zv_Commands::WhatNext()
{
    const zv_SFlags& f = *app->Events;
    const char* anchor = "what_next6";
    if (!f.bEnzSel)
        anchor = "what_next1";
    else if (f.nResults - 1 < zv_FewestRunsForAnalysis)
        anchor = "what_next2";
    else if (f.nKinetics <= 0)
        anchor = "what_next3";
    else if (f.nPrecisions <= 0)
        anchor = "what_next4";
    else if (f.nPHProfiles <= 0)
        anchor = "what_next5";
    zv_OpenHelp(anchor);
}

void zv_Commands::MoreFrom()
{
    // The string table's entry names either a web address or, as the program ships, an anchor
    // of the help book: a page of further reading that is there without a network.
    const std::string target = zv_Text("more_from");
    // A value containing the scheme separator "://" is treated as a web address. Any other value
    // is a help anchor.
    if (target.find("://") != std::string::npos)
        app->platform.dialogs->openURL(target);
    else
        zv_OpenHelp(target);
}
