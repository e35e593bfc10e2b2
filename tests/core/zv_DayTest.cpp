/*
 * Checks the start of each day and the ways home. Each new day shows the thaw panel and discards
 * the enzyme solution left from before. It then sets the solution to 500 µL for each sample
 * thawed, takes those samples from the stock of six, and spends an hour planning. Going home asks
 * first, warning of waste above 20 µL, and then asks whether to go in again. No leads to an exit
 * question, and Yes to that ends the program without a new day.
 */
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayController.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kPlan =
    "You should now plan your experimental tactics for today. You need to decide what experimental runs to carry "
    "out, what analyses to perform, and so on.";
const char* const kPlanned = "The planning has taken you an hour.";
const char* const kGoHomeWasting =
    "Are you sure you want to go home now? (The remaining thawed enzyme solution will be wasted.)";
const char* const kGoHome = "Are you sure you want to go home now?";
const char* const kGoIn =
    "You go home.\nDo you want to go in to work again? (Saying \"No\" will end the program; saying \"Yes\" will "
    "start the next day.)";
const char* const kExit = "Are you sure you want to exit Zymvera?";

// Reduces alerts to their texts so that a whole sequence compares at once.
std::vector<std::string> texts(const std::vector<zv_RecordedAlert>& alerts)
{
    std::vector<std::string> out;
    for (const auto& a : alerts) out.push_back(a.text);
    return out;
}

}  // namespace

TEST(NewDay, FirstMorningOfASession)
{
    zv_TestSession t;
    t.panels.thawCounts = {2};
    // Sentinel defaults, so every check fails if the panel callback never ran.
    struct {
        uint64_t nulEnzyme = 99;
        std::string remaining;
        std::string clock;
        int64_t tod = -1;
        size_t alerts = 99;
    } duringPanel;
    // Records the session as the panel opens: the 700 µL from before is already gone, and the
    // clock reads 9:00 with todNow 1.
    t.panels.onNewDay = [&] {
        duringPanel.nulEnzyme = t.session->nulEnzyme;
        duringPanel.remaining = t.fakes.bench.labels[zv_Label::VolRemaining];
        duringPanel.clock = t.fakes.bench.labels[zv_Label::Clock];
        duringPanel.tod = t.session->Events->todNow;
        duringPanel.alerts = t.fakes.dialogs.alerts.size();
    };
    t.session->createWorkers();
    t.session->nulEnzyme = 700;   // whatever was thawed before is lost
    t.session->InitZymvera();

    const zv_NewDayPanelSeen& p = t.panels.lastNewDay;
    EXPECT_EQ(t.panels.newDayShown, 1);
    EXPECT_EQ(p.dayText, "It's day 1.");
    EXPECT_EQ(p.samplesText, "(You have 6.)");
    EXPECT_EQ(p.stepperMin, 1);
    EXPECT_EQ(p.stepperMax, 6);
    EXPECT_EQ(p.stepperIncrement, 1);
    EXPECT_EQ(p.stepperValue, 2);
    EXPECT_TRUE(p.stepperEnabled);
    EXPECT_TRUE(p.stepperFirstResponder);
    EXPECT_EQ(p.thawText, "2");
    EXPECT_EQ(p.okTitle, "OK");

    EXPECT_EQ(duringPanel.nulEnzyme, 0u);
    EXPECT_EQ(duringPanel.remaining, "Enzyme \r\nSolution Remaining: \r\n [none]");
    EXPECT_EQ(duringPanel.clock, "  Simulation time:  \r\n  9:00  \r\n  Monday (day 1)  ");
    EXPECT_EQ(duringPanel.tod, 1);

    // Two of six samples were thawed, leaving 4, and 2 × 500 gives 1000 µL.
    EXPECT_EQ(t.session->nSamples, 4);
    EXPECT_EQ(t.session->nulEnzyme, 1000u);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n 1000 µL");
    // Only the alerts raised after the panel's callback: the planning message and the hour it
    // takes, which moves the clock to 10:00.
    const auto after = std::vector<zv_RecordedAlert>(t.fakes.dialogs.alerts.begin() +
                                                         static_cast<std::ptrdiff_t>(duringPanel.alerts),
                                                     t.fakes.dialogs.alerts.end());
    EXPECT_EQ(texts(after), (std::vector<std::string>{kPlan, kPlanned}));
    for (const auto& a : after) {
        EXPECT_EQ(a.title, "Zymvera");
        EXPECT_EQ(a.buttons, std::vector<std::string>{"OK"});
    }
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Clock], "  Simulation time:  \r\n 10:00  \r\n  Monday (day 1)  ");
    EXPECT_EQ(t.session->Events->todNow, 1);
    EXPECT_EQ(t.session->Events->nResults, 1);
}

TEST(NewDay, ThawingAllLeavesNoneForTomorrow)
{
    zv_TestSession t;
    // Thawing all six on day 1 leaves none. On day 2 the stepper is off, OK stays on, and the 3000
    // µL from day 1 is discarded.
    t.panels.thawCounts = {6};
    t.start();
    EXPECT_EQ(t.session->nSamples, 0);
    EXPECT_EQ(t.session->nulEnzyme, 3000u);
    t.session->expt->NewDay();
    const zv_NewDayPanelSeen& p = t.panels.lastNewDay;
    EXPECT_EQ(p.dayText, "It's day 2.");
    EXPECT_EQ(p.samplesText, "(You have none left!)");
    EXPECT_EQ(p.thawText, "0");
    EXPECT_FALSE(p.stepperEnabled);
    EXPECT_TRUE(p.okEnabled);
    EXPECT_EQ(p.stepperMin, -1);   // the range is left alone
    EXPECT_EQ(t.session->nSamples, 0);
    EXPECT_EQ(t.session->nulEnzyme, 0u);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n [none]");
}

TEST(NewDay, ThawingSetsTheSolutionRatherThanAddingToIt)
{
    zv_TestSession t;
    // Thawing 3 on day 1 gives 1500 µL. On day 2 the 700 µL set here is replaced by 500 for the
    // one sample thawed, not added to. 6 − 3 − 1 leaves 2, and the panel shows 3, the count before
    // thawing.
    t.panels.thawCounts = {3, 1};
    t.start();
    EXPECT_EQ(t.session->nulEnzyme, 1500u);
    t.session->nulEnzyme = 700;
    t.session->expt->NewDay();
    EXPECT_EQ(t.session->nulEnzyme, 500u);
    EXPECT_EQ(t.session->nSamples, 2);
    EXPECT_EQ(t.panels.lastNewDay.samplesText, "(You have 3.)");
    EXPECT_EQ(t.panels.lastNewDay.stepperMax, 3);
}

TEST(NewDay, StepperChangesShowTheNumberToThaw)
{
    // The panel is driven directly, without start, so the session is given a flags object and five
    // samples.
    zv_TestSession t;
    t.session->createWorkers();
    t.session->Events = std::make_shared<zv_SFlags>();
    t.session->nSamples = 5;
    std::vector<std::string> shown;
    zv_NewDayController* open = nullptr;
    zv_NewDayController panel;
    // Stands in for the student: reads the thaw text, moves the stepper to 4 and then 3, and reads
    // the text after each move. The first text shows the default of 1.
    t.panels.onNewDay = [&] {
        open = &panel;
        shown.push_back(t.panels.lastNewDay.thawText);
        panel.stepperDidChange(4);
        shown.push_back(t.panels.lastNewDay.thawText);
        panel.stepperDidChange(3);
        shown.push_back(t.panels.lastNewDay.thawText);
    };
    panel.showDialog();
    EXPECT_EQ(open, &panel);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "4", "3"}));
    // Closing with 3 takes them from 5, leaving 2, and thaws 3 × 500 = 1500 µL.
    EXPECT_EQ(panel.nToThaw, 3);
    EXPECT_EQ(t.session->nSamples, 2);
    EXPECT_EQ(t.session->nulEnzyme, 1500u);
    panel.helpButtonPressed();
    EXPECT_EQ(t.fakes.dialogs.helpAnchors, std::vector<std::string>{"newday"});
}

TEST(NewDay, PanelTextsAreLookedUp)
{
    zv_TestSession t;
    // The keys are the untranslated format strings. The translations keep %ld so the day and the
    // count still fill in.
    t.fakes.dialogs.translations = {{"It's day %ld.", "Jour %ld."}, {"(You have %ld.)", "(Il en reste %ld.)"},
                                    {"OK", "D'accord"}};
    t.start();
    EXPECT_EQ(t.panels.lastNewDay.dayText, "Jour 1.");
    EXPECT_EQ(t.panels.lastNewDay.samplesText, "(Il en reste 6.)");
    EXPECT_EQ(t.panels.lastNewDay.okTitle, "D'accord");
}

namespace {
class GoingHome : public ::testing::Test {
protected:
    // Day 1 with the clock set to 15:30; the No cases check that the hour stays 15.
    void SetUp() override
    {
        t.start();
        t.fakes.dialogs.alerts.clear();
        t.session->clock->clkHour = 15;
        t.session->clock->clkMin = 30;
    }
    zv_Commands& commands() { return *t.session->commands; }
    zv_TestSession t;
};
}  // namespace

TEST_F(GoingHome, QuestionWarnsOfWasteAboveTheDeadVolume)
{
    const struct {
        uint64_t nulEnzyme;
        const char* question;
    } cases[] = {{21, kGoHomeWasting}, {500, kGoHomeWasting}, {20, kGoHome}, {0, kGoHome}};
    for (const auto& c : cases) {
        t.session->nulEnzyme = c.nulEnzyme;
        t.fakes.dialogs.alerts.clear();
        t.fakes.dialogs.answerNo();
        commands().GoHome();
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera");
        EXPECT_EQ(t.fakes.dialogs.alerts[0].text, c.question);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, (std::vector<std::string>{"No", "Yes"}));
        // No: nothing changes.
        EXPECT_EQ(t.session->nulEnzyme, c.nulEnzyme);
        EXPECT_EQ(t.session->clock->clkDay, 1u);
        EXPECT_EQ(t.session->clock->clkHour, 15u);
    }
}

TEST_F(GoingHome, FromTheMenuToTheNextMorning)
{
    EXPECT_TRUE(t.session->menuNeedsUpdate().enabled[static_cast<int>(zv_MenuItem::itemGoHome)]);
    t.session->nulEnzyme = 300;
    // The 300 µL left over is discarded: two samples thawed give 1000 µL. start thawed one sample,
    // so 6 − 1 − 2 leaves 3.
    t.fakes.dialogs.answers = {1001, 1001};   // yes, go home; yes, go in again
    t.panels.thawCounts = {2};
    t.session->dispatch(zv_MenuItem::itemGoHome);
    EXPECT_EQ(texts(t.fakes.dialogs.alerts), (std::vector<std::string>{kGoHomeWasting, kGoIn, kPlan, kPlanned}));
    EXPECT_EQ(t.session->clock->clkDay, 2u);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Clock], "  Simulation time:  \r\n 10:00  \r\n  Tuesday (day 2)  ");
    EXPECT_EQ(t.session->nulEnzyme, 1000u);
    EXPECT_EQ(t.session->nSamples, 3);
    EXPECT_EQ(t.session->Events->todNow, 1);
    EXPECT_FALSE(t.session->terminating);
}

TEST_F(GoingHome, NoThenNoToExitingStartsTheNextDay)
{
    // GoHomeNow skips the going-home question. No to going in again brings the exit question, and
    // No to that still starts day 2 with its planning messages.
    t.fakes.dialogs.answers = {1000, 1000};
    commands().GoHomeNow();
    EXPECT_EQ(texts(t.fakes.dialogs.alerts), (std::vector<std::string>{kGoIn, kExit, kPlan, kPlanned}));
    EXPECT_EQ(t.fakes.dialogs.alerts[1].buttons, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(t.session->clock->clkDay, 2u);
    EXPECT_FALSE(t.fakes.dialogs.terminated);
}

TEST_F(GoingHome, NoThenYesEndsTheProgramWithoutANewDay)
{
    // Yes to exiting ends the program straight away: no panel for day 2, and the day stays 1.
    t.fakes.dialogs.answers = {1000, 1001};
    commands().GoHomeNow();
    EXPECT_EQ(texts(t.fakes.dialogs.alerts), (std::vector<std::string>{kGoIn, kExit}));
    EXPECT_TRUE(t.fakes.dialogs.terminated);
    EXPECT_TRUE(t.session->terminating);
    EXPECT_EQ(t.session->clock->clkDay, 1u);
    EXPECT_EQ(t.panels.newDayShown, 1);
}

TEST_F(GoingHome, MidnightThenExitEndsTheAdvance)
{
    t.session->clock->clkHour = 23;
    t.session->clock->clkMin = 30;
    // The midnight step can end the program the same way. ClockFwd returns false and the day never
    // changes.
    t.fakes.dialogs.answers = {1000, 1000, 1001};   // OK to too tired, no to going in, yes to exit
    EXPECT_FALSE(t.session->clock->ClockFwd(1));
    EXPECT_TRUE(t.fakes.dialogs.terminated);
    EXPECT_EQ(t.session->clock->clkDay, 1u);
    EXPECT_EQ(t.panels.newDayShown, 1);
}
