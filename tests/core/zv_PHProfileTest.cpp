/*
 * Drives the pH-profile menu command through a test session with faked dialogs and panels,
 * checking when it refuses, which alerts it raises, how far the session clock moves and what the
 * plot dialog prints. SetUp makes the selection panel press OK unless a test replaces that action.
 * profile reports success only when the session's pH-profile counter rises by exactly one.
 */
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"

#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

namespace {

class PHProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.start();
        s.session->list.clear();
        s.fakes.dialogs.alerts.clear();
        s.panels.selection.actions = [](zv_SelController& c, zv_SelViewState&) { c.OKButtonPressed(); };
    }
    void runsAtPH(int count)
    {
        // Run k is at pH 4 + k with rate 1 + 0.1 k, so every run has a pH of its own.
        for (int k = 0; k < count; ++k) s.addRun(20, 4.0f + static_cast<float>(k), 1, 0, 1.0f + 0.1f * k);
    }
    bool profile()
    {
        const int64_t before = s.session->Events->nPHProfiles;
        s.session->dispatch(zv_MenuItem::itemPHProfile);
        return s.session->Events->nPHProfiles == before + 1;
    }
    // Sets ten o'clock on the current day, so minutes() starts at 600.
    void setMorning() { s.session->clock->ClockSetDay(s.session->clock->clkDay, 10, 0); }
    uint64_t minutes() const { return s.session->clock->clkHour * 60 + s.session->clock->clkMin; }
    zv_TestSession s;
};

TEST_F(PHProfileTest, FourRunsAreRefusedAndFiveArePlotted)
{
    runsAtPH(4);
    setMorning();
    EXPECT_FALSE(profile());
    // A refused profile costs no time.
    EXPECT_EQ(minutes(), 600u);
    ASSERT_EQ(s.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(s.fakes.dialogs.alerts[0].title, "Zymvera: Error");
    EXPECT_EQ(s.fakes.dialogs.alerts[0].text, "You have not selected enough experiments to draw a pH profile.");
    EXPECT_EQ(s.fakes.dialogs.alerts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(s.panels.plots.shown.empty());

    s.fakes.dialogs.alerts.clear();
    s.session->list.clear();
    runsAtPH(5);
    // The half-hour message waits until the plot is closed.
    size_t alertsWhilePlotOpen = 99;
    s.panels.plots.actions = [&](zv_PlotDialogController&) { alertsWhilePlotOpen = s.fakes.dialogs.alerts.size(); };
    setMorning();
    EXPECT_TRUE(profile());
    // Plotting moves the clock on by thirty minutes, from 600 to 630.
    EXPECT_EQ(minutes(), 630u);
    EXPECT_EQ(s.panels.plots.shown, std::vector<std::string>{"zv_PHPResController"});
    EXPECT_EQ(alertsWhilePlotOpen, 0u);
    ASSERT_EQ(s.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(s.fakes.dialogs.alerts[0].title, "Zymvera");
    EXPECT_EQ(s.fakes.dialogs.alerts[0].text, "Plotting the pH profile took you half an hour.");
    // All five selected runs are counted in nPHPSel.
    EXPECT_EQ(s.session->nPHPSel, 5);
}

TEST_F(PHProfileTest, CancelIsSilent)
{
    runsAtPH(6);
    s.panels.selection.actions = [](zv_SelController& c, zv_SelViewState&) { c.cancelButtonPressed(); };
    setMorning();
    EXPECT_FALSE(profile());
    // Cancelling leaves the clock at ten o'clock and shows neither an alert nor a plot.
    EXPECT_EQ(minutes(), 600u);
    EXPECT_TRUE(s.fakes.dialogs.alerts.empty());
    EXPECT_TRUE(s.panels.plots.shown.empty());
}

TEST_F(PHProfileTest, TheDialogPrintsAFourHundredBySixHundredCopyAndOpensItsHelp)
{
    runsAtPH(5);
    s.panels.plots.actions = [](zv_PlotDialogController& c) {
        EXPECT_TRUE(c.canPrint());
        c.printButtonPressed();
        c.helpButtonPressed();
    };
    ASSERT_TRUE(profile());
    ASSERT_EQ(s.panels.plots.printed.size(), 1u);
    const zv_DisplayList& copy = s.panels.plots.printed[0];
    EXPECT_EQ(copy.width, 400);
    EXPECT_EQ(copy.height, 600);
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "php_res");
    EXPECT_EQ(s.panels.plots.okTitle, "OK");
    EXPECT_GE(s.panels.plots.redrawRequests, 1);
}

}  // namespace
