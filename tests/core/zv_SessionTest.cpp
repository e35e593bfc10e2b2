/*
 * Tests the session's life cycle on the scripted platform: the start through the group dialog, a
 * cancelled dialog, restart and reselection, the information panel, the opening panels at launch,
 * and the list keeper. zv_TestSession scripts the panels through fields such as groupRow and
 * groupOK, which must be set before the call that shows the dialog. Its fake dialogs record each
 * alert, the menu bar's visibility history and termination. Alert answers are queued before the
 * dispatch that asks the question, and assertions compare the recorded alert texts and the
 * session's records afterwards.
 */
#include "support/zv_TestSession.h"

#include "bench/zv_EnzController.h"
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "session/zv_EnzInfoController.h"
#include "session/zv_EnzSelController.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

#include <gtest/gtest.h>

namespace {

// Must match the restart alert text exactly, since the test compares it with EXPECT_EQ.
const char* kRestartQuestion =
    "All the data you have collected will be lost! (Unless you have saved it to disk.) Are you sure?";
// The reselect text has a line break before the question, unlike the restart text.
const char* kReselectQuestion = "This will restart the program, losing all the data you have collected! [Unless "
                                "you have saved it to disk.]\nAre you sure?";

}  // namespace

// Row 2 leads to enzyme 343, named hydratase. The next run number is 1 while both lists are empty.
TEST(Session, StartWithOKGeneratesTheEnzymeAndShowsItsInformation)
{
    zv_TestSession t;
    t.panels.groupRow = 2;
    t.start();
    auto& s = *t.session;
    EXPECT_EQ(s.Events->bEnzSel, 1);
    EXPECT_EQ(s.Events->nResults, 1);
    EXPECT_EQ(s.EnzChar->ID, 343);
    EXPECT_EQ(s.EnzChar->name, "hydratase");
    EXPECT_TRUE(s.list.empty());
    EXPECT_TRUE(s.anlist.empty());
    EXPECT_EQ(t.panels.infoPanelsShown, 1);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Run], "Run no. 1");
    EXPECT_TRUE(t.fakes.dialogs.menuBarVisible);
}

TEST(Session, CancelInTheGroupDialogLeavesNoEnzymeAndTheMenuBarShown)
{
    zv_TestSession t;
    t.panels.groupRow = 1;
    t.panels.groupOK = false;
    t.start();
    auto& s = *t.session;
    // Cancel leaves 340, with an empty reference, no name and no enzyme selected.
    EXPECT_EQ(s.EnzChar->ID, 340);
    EXPECT_EQ(s.EnzChar->ref, "");
    EXPECT_FALSE(s.EnzChar->name.has_value());
    EXPECT_EQ(s.Events->bEnzSel, 0);
    EXPECT_EQ(t.panels.infoPanelsShown, 0);
    EXPECT_EQ(t.fakes.uniform.draws, 0) << "nothing is drawn on Cancel";
    EXPECT_TRUE(t.fakes.dialogs.menuBarVisible);
    EXPECT_FALSE(t.fakes.bench.goEnabled);
    EXPECT_FALSE(t.fakes.bench.repeatEnabled);
    // With no enzyme selected, the menu offers "Select...".
    EXPECT_EQ(t.session->menuNeedsUpdate().selectTitle, "Select...");
}

TEST(Session, GroupDialogPreselectsTheCurrentGroup)
{
    zv_TestSession t;
    t.start();   // OK without touching the choice: protease
    EXPECT_EQ(t.panels.preselectedRow, 0);
    EXPECT_EQ(t.session->EnzChar->ID, 341);

    // A cancelled dialog after a session has its group keeps the enzyme's group preselected.
    t.session->EnzChar->ID = 343;
    t.panels.groupOK = false;
    t.panels.groupRow = 1;
    // A dialog shown directly, outside any menu command, so its result and side effects can be
    // checked alone.
    zv_EnzSelController dialog;
    dialog.showDialog();
    EXPECT_EQ(t.panels.preselectedRow, 2);
    EXPECT_EQ(dialog.getResult(), 0);
    EXPECT_EQ(t.session->EnzChar->ID, 343) << "Cancel does not touch the group";
    // The clicked row's group, 342 for row 1, stays in the global nChoice even though Cancel was
    // pressed.
    EXPECT_EQ(nChoice, 342) << "the click is remembered until the next dialog";
}

TEST(Session, RestartAfterRunsKeepsTheWorkersAndEmptiesTheLists)
{
    zv_TestSession t;
    t.start();
    auto& s = *t.session;
    // Twenty runs and one analysis give the restart something to clear.
    for (int k = 0; k < 20; ++k) t.addRun(10, 7, 1, 0, 1.5f);
    s.Events->nKinetics = 1;
    s.lists->AddToAnList(1, 0.1f, 2, 0.2f, 7, 0, 5);
    s.nSamples = 2;
    s.nulEnzyme = 640;
    s.Km = 0.75f;
    // The workers' addresses are kept to show that a restart reuses the same objects.
    auto* ec = s.ec.get();
    auto* commands = s.commands.get();
    auto* expt = s.expt.get();
    auto* clock = s.clock.get();
    // A copy of the Events pointer, compared later to show that the restart makes a new Events
    // object.
    auto oldEvents = s.Events;

    t.fakes.dialogs.alerts.clear();   // the first morning's planning messages
    s.markWorkSaved();   // the runs are in a file: the restart's own question, not the one about saving
    t.fakes.dialogs.answerYes();
    t.panels.groupRow = 4;
    s.dispatch(zv_MenuItem::itemRestart);

    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 3u);   // the question, then the new day's two planning messages
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, kRestartQuestion);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_TRUE(s.list.empty());
    EXPECT_TRUE(s.anlist.empty());
    EXPECT_EQ(s.Events->nResults, 1);
    EXPECT_EQ(s.Events->nKinetics, 0);
    // A new Events object holds fresh counters.
    EXPECT_NE(s.Events, oldEvents);
    // The group row set before the restart, 4, gives enzyme 345.
    EXPECT_EQ(s.EnzChar->ID, 345);
    EXPECT_EQ(s.ec.get(), ec);
    EXPECT_EQ(s.commands.get(), commands);
    EXPECT_EQ(s.expt.get(), expt);
    EXPECT_EQ(s.clock.get(), clock);
    EXPECT_EQ(s.Km, 0.75f) << "the latest fit is kept across a restart";
    // The menu bar was hidden while the new session was set up, and shown after.
    const auto& history = t.fakes.dialogs.menuBarHistory;
    ASSERT_GE(history.size(), 2u);
    // The second-to-last visibility is hidden and the last is shown.
    EXPECT_FALSE(history[history.size() - 2]);
    EXPECT_TRUE(history.back());
}

TEST(Session, RestartAnsweredNoChangesNothing)
{
    zv_TestSession t;
    t.start();
    t.addRun(10, 7, 1, 0, 1.5f);
    auto events = t.session->Events;
    auto enzyme = t.session->EnzChar;
    t.fakes.dialogs.answerNo();
    t.session->dispatch(zv_MenuItem::itemRestart);
    EXPECT_EQ(t.session->list.size(), 1u);
    EXPECT_EQ(t.session->Events, events);
    EXPECT_EQ(t.session->EnzChar, enzyme);
    // Only the start's group dialog was shown, because No stops the restart before any dialog.
    EXPECT_EQ(t.panels.groupDialogsShown, 1);
}

TEST(Session, ReselectionAsksOnlyOnceAnEnzymeExists)
{
    zv_TestSession t;
    t.panels.groupOK = false;
    t.start();
    t.addRun(10, 7, 1, 0, 0);   // runs left from a cancelled start are kept
    t.panels.groupOK = true;
    t.panels.groupRow = 3;
    t.session->dispatch(zv_MenuItem::itemSelect);
    EXPECT_EQ(t.fakes.dialogs.alerts.size(), 2u) << "no question before an enzyme was chosen, only the day's planning";
    EXPECT_EQ(t.session->EnzChar->ID, 344);
    EXPECT_EQ(t.session->Events->bEnzSel, 1);
    EXPECT_EQ(t.session->list.size(), 1u);

    // Now an enzyme exists: the reselect question, and No changes nothing.
    t.session->nulEnzyme = 480;
    t.session->clock->clkDay = 2;
    auto enzyme = t.session->EnzChar;
    t.fakes.dialogs.alerts.clear();
    t.fakes.dialogs.answerNo();
    t.session->dispatch(zv_MenuItem::itemSelect);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera: Reselect Enzyme");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, kReselectQuestion);
    EXPECT_EQ(t.session->EnzChar, enzyme);
    EXPECT_EQ(t.session->list.size(), 1u);
    EXPECT_EQ(t.session->nulEnzyme, 480u);
    EXPECT_EQ(t.session->clock->clkDay, 2u);
    // The first reselection's dialog makes two. Answering No shows no further dialog.
    EXPECT_EQ(t.panels.groupDialogsShown, 2);

    // Yes starts a new session with a new choice; the menu bar stays visible throughout.
    t.fakes.dialogs.answerYes();
    t.fakes.dialogs.menuBarHistory.clear();
    // Row 0 gives enzyme 341.
    t.panels.groupRow = 0;
    t.session->dispatch(zv_MenuItem::itemSelect);
    EXPECT_EQ(t.session->EnzChar->ID, 341);
    EXPECT_TRUE(t.session->list.empty());
    EXPECT_EQ(t.session->nSamples, 5);   // a full stock, less the sample thawed on the new day 1
    // Unlike a restart, a reselection never hides the menu bar.
    for (bool visible : t.fakes.dialogs.menuBarHistory) EXPECT_TRUE(visible);
}

TEST(Session, InformationPanelShowsTheEnzymesFigures)
{
    zv_TestSession t;
    t.start();
    t.session->EnzChar->name = "hydratase";
    t.session->EnzChar->ref = "HY/22-123-201";
    t.session->EnzChar->Vn = 0.438f;
    t.session->dispatch(zv_MenuItem::itemInformation);
    EXPECT_EQ(t.panels.lastInfoTexts[0], "Your enzyme is a hydratase.");
    EXPECT_EQ(t.panels.lastInfoTexts[1], "Ref. no.  HY/22-123-201");
    // The expected activity text is Vn times 100 with one decimal, so 0.438 gives 43.8.
    EXPECT_EQ(t.panels.lastInfoTexts[2], "5.7 mg/mL");
    EXPECT_EQ(t.panels.lastInfoTexts[3], "43.8 µmol product per min per mg enzyme");

    t.session->EnzChar->Vn = 0.826f;
    // A fresh controller reads the session's current enzyme, so the changed Vn shows up in both
    // figures.
    zv_EnzInfoController info;
    EXPECT_EQ(info.enzConc(), "3.0 mg/mL");
    EXPECT_EQ(info.enzAct(), "82.6 µmol product per min per mg enzyme");
}

TEST(Session, StartUpShowsBothOpeningPanelsThenTheSession)
{
    zv_TestSession t;
    t.session->applicationDidFinishLaunching();
    EXPECT_EQ(t.panels.introShown, 1);
    EXPECT_EQ(t.panels.welcomeShown, 1);
    EXPECT_EQ(t.panels.groupDialogsShown, 1);
    // The first recorded visibility is hidden, during set-up, and by the end the menu bar is
    // shown.
    EXPECT_FALSE(t.fakes.dialogs.menuBarHistory.front()) << "the menu bar is hidden during set-up";
    EXPECT_TRUE(t.fakes.dialogs.menuBarVisible);
}

// Closing the intro panel terminates the program before the welcome or the group dialog.
TEST(Session, ClosingTheOpeningPanelEndsTheProgramBeforeTheWelcome)
{
    zv_TestSession t;
    t.panels.closeIntro = true;
    t.session->applicationDidFinishLaunching();
    EXPECT_TRUE(t.fakes.dialogs.terminated);
    EXPECT_EQ(t.panels.welcomeShown, 0);
    EXPECT_EQ(t.panels.groupDialogsShown, 0);
}

TEST(Session, ListKeeperNumbersRecordsFromTheCountersWithoutRaisingThem)
{
    zv_TestSession t;
    t.start();
    auto& s = *t.session;
    s.lists->AddToList(12.5f, 7, 2, 0, 1.25f);
    ASSERT_EQ(s.list.size(), 1u);
    EXPECT_EQ(s.list[0]->n, 1);
    // A new record starts unselected.
    EXPECT_EQ(s.list[0]->sel, 0);
    EXPECT_EQ(s.list[0]->s, 2.0f);
    EXPECT_EQ(s.list[0]->i, 0.0f);
    EXPECT_EQ(s.Events->nResults, 1) << "the caller raises the counter";
    // The analysis counter is set first, because AddToAnList takes the record's number from it.
    s.Events->nKinetics = 1;
    s.lists->AddToAnList(0.5f, 0.05f, 2.5f, 0.1f, 7.0f, 0.25f, 6);
    EXPECT_EQ(s.anlist[0]->n, 1);
    EXPECT_EQ(s.anlist[0]->Vmax, 2.5f);
    // The last argument is stored as the analysis's run count.
    EXPECT_EQ(s.anlist[0]->nResults, 6);
}

// A restart or a reselection ends the session and its thawed solution with it; the bench
// says so at once, even when no new day begins because the group dialog was cancelled.
TEST(Session, ANewSessionWithoutADayShowsNoSolutionRemaining)
{
    // Restart and reselection must behave the same here, so both are tried in fresh sessions.
    for (const zv_MenuItem item : {zv_MenuItem::itemRestart, zv_MenuItem::itemSelect}) {
        zv_TestSession t;
        t.start();
        ASSERT_GT(t.session->nulEnzyme, 0u);
        ASSERT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n 500 µL");
        t.fakes.dialogs.answerYes();
        // Yes answers the question, and the group dialog is then cancelled, so no new day begins.
        t.panels.groupOK = false;
        t.session->dispatch(item);
        EXPECT_EQ(t.session->Events->bEnzSel, 0);
        EXPECT_EQ(t.session->nulEnzyme, 0u);
        // The label shows "[none]" at once rather than the last session's volume.
        EXPECT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n [none]");
    }
}
