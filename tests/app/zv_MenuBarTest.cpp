#include "commands/zv_MenuBar.h"
#include "commands/zv_Commands.h"
#include "zv_FakeSession.h"
#include "zv_ModalDriver.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

class MenuBar : public ::testing::Test {
protected:
    MenuBar() : menus(window.menuBar(), [this] { ++quits; }) { window.show(); }

    // Opens every menu as the student would, which brings its items up to date.
    void openEveryMenu()
    {
        for (QAction* top : window.menuBar()->actions())
            if (QMenu* menu = top->menu()) emit menu->aboutToShow();
    }
    bool enabled(zv_MenuItem item) { return menus.action(item)->isEnabled(); }

    zv_FakeSession s;
    QMainWindow window;
    zv_MenuBar menus;
    int quits = 0;
};

// The items the enabling rules speak of, and whether each rule holds.
struct Expectation {
    zv_MenuItem item;
    bool rule;
};

} // namespace

TEST_F(MenuBar, HoldsEveryCommandOfTheProgram)
{
    for (int i = 0; i < zv_MenuItemCount; ++i) {
        const auto item = static_cast<zv_MenuItem>(i);
        ASSERT_NE(menus.action(item), nullptr) << i;
        if (item != zv_MenuItem::itemExperiment) {
            EXPECT_NE(menus.menuOf(item), nullptr) << i;
        }
    }
    EXPECT_EQ(menus.action(zv_MenuItem::itemExperiment)->menu(), menus.menuOf(zv_MenuItem::itemGoHome));
}

TEST_F(MenuBar, AFreshSessionEnablesTheEnzymeCommandsAndNotTheResultsOrAnalyses)
{
    s.session->Events->bEnzSel = 1;
    s.session->Events->nResults = 1;
    openEveryMenu();
    const Expectation table[] = {
        {zv_MenuItem::itemSave, true},         {zv_MenuItem::itemRestart, true},
        {zv_MenuItem::itemInformation, true},  {zv_MenuItem::itemGoHome, true},
        {zv_MenuItem::itemLoad, true},         {zv_MenuItem::itemListExperimental, false},
        {zv_MenuItem::itemListKinetic, false}, {zv_MenuItem::itemCopy, false},
        {zv_MenuItem::itemPrecision, false},   {zv_MenuItem::itemKinetics, false},
        {zv_MenuItem::itemPHProfile, false},   {zv_MenuItem::itemContents, true},
        {zv_MenuItem::itemWhatNext, true},     {zv_MenuItem::itemMoreFrom, true},
    };
    for (const Expectation& e : table)
        EXPECT_EQ(enabled(e.item), e.rule && zv_Commands::isAvailable(e.item)) << static_cast<int>(e.item);
    EXPECT_TRUE(enabled(zv_MenuItem::itemSelect));
    EXPECT_TRUE(enabled(zv_MenuItem::itemQuit));
    EXPECT_EQ(menus.action(zv_MenuItem::itemSelect)->text(), QStringLiteral("Reselect..."));
}

TEST_F(MenuBar, BeforeAnEnzymeIsChosenSelectReadsSelectAndTheEnzymeCommandsAreDisabled)
{
    s.session->Events->bEnzSel = 0;
    openEveryMenu();
    EXPECT_EQ(menus.action(zv_MenuItem::itemSelect)->text(), QStringLiteral("Select..."));
    EXPECT_TRUE(enabled(zv_MenuItem::itemSelect));
    for (zv_MenuItem item :
         {zv_MenuItem::itemSave, zv_MenuItem::itemRestart, zv_MenuItem::itemInformation, zv_MenuItem::itemGoHome})
        EXPECT_FALSE(enabled(item)) << static_cast<int>(item);
}

TEST_F(MenuBar, RunsAndAnalysesEnableTheirCommandsAsTheSessionGoesOn)
{
    s.session->Events->bEnzSel = 1;
    struct Step {
        int64_t nResults;
        int64_t nKinetics;
        bool lists;
        bool kineticList;
        bool analyses;
    };
    for (const Step& step : {Step{2, 0, true, false, false}, Step{5, 0, true, false, false},
                             Step{6, 0, true, false, true}, Step{9, 1, true, true, true}}) {
        s.session->Events->nResults = step.nResults;
        s.session->Events->nKinetics = step.nKinetics;
        openEveryMenu();
        const Expectation table[] = {
            {zv_MenuItem::itemListExperimental, step.lists},  {zv_MenuItem::itemCopy, step.lists},
            {zv_MenuItem::itemListKinetic, step.kineticList}, {zv_MenuItem::itemPrecision, step.analyses},
            {zv_MenuItem::itemKinetics, step.analyses},       {zv_MenuItem::itemPHProfile, step.analyses},
        };
        for (const Expectation& e : table)
            EXPECT_EQ(enabled(e.item), e.rule && zv_Commands::isAvailable(e.item))
                << "nResults " << step.nResults << " item " << static_cast<int>(e.item);
    }
}

TEST_F(MenuBar, ItemsRouteThroughTheDispatcherAndQuitEndsTheProgram)
{
    s.session->Events->bEnzSel = 1;
    menus.action(zv_MenuItem::itemHowWorks)->trigger();
    menus.action(zv_MenuItem::itemContents)->trigger();
    EXPECT_EQ(s.fakes.dialogs.helpAnchors, (std::vector<std::string>{"how_it_works", "index"}));
    menus.action(zv_MenuItem::itemWhatNext)->trigger();
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "what_next2");
    // Quit too goes through the dispatcher (and so through the question about unsaved work,
    // which a session with nothing unsaved does not ask): the program ends.
    menus.action(zv_MenuItem::itemQuit)->trigger();
    EXPECT_TRUE(s.fakes.dialogs.terminated);
    EXPECT_TRUE(s.session->terminating);
    EXPECT_TRUE(s.fakes.dialogs.alerts.empty());
    EXPECT_EQ(quits, 0) << "the callback is for before the session is up";
}

// Before the session is up there is nothing to lose, and no dispatcher: Quit ends at once.
TEST_F(MenuBar, QuitBeforeTheSessionIsUpEndsAtOnce)
{
    s.session->Events.reset();
    menus.action(zv_MenuItem::itemQuit)->trigger();
    EXPECT_EQ(quits, 1);
}

TEST_F(MenuBar, AKeyboardEquivalentOfADisabledCommandDoesNothing)
{
    // Information before an enzyme is chosen, even if the menu was never opened to disable it.
    s.session->Events->bEnzSel = 0;
    QMenu* enzyme = menus.menuOf(zv_MenuItem::itemInformation);
    emit enzyme->aboutToShow();
    EXPECT_FALSE(enabled(zv_MenuItem::itemInformation));
    emit enzyme->aboutToHide(); // closed again: the keyboard equivalent is armed
    EXPECT_TRUE(enabled(zv_MenuItem::itemInformation));
    zv_ModalDriver driver(5000);
    menus.trigger(zv_MenuItem::itemInformation);
    EXPECT_TRUE(driver.seen.isEmpty());
    // While the menu bar is hidden (a session is being set up) nothing is routed at all.
    s.session->Events->bEnzSel = 1;
    window.menuBar()->setVisible(false);
    menus.trigger(zv_MenuItem::itemAbout);
    EXPECT_TRUE(s.fakes.dialogs.helpAnchors.empty());
}
