/*
 * Drives the precision analysis command through a test session. Runs are added to the session's
 * list, the menu item is dispatched, and the fake selection dialog answers. The test then reads
 * the recorded alerts, the result panel's texts and the laboratory clock. An analysis counts as
 * done only when the session's precision counter rises by one. The cases cover the five-run
 * minimum and its messages, cancelling, the mean and sample standard deviation, failed runs left
 * out even when marked, and the result dialog's help and table cells.
 */
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"

#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const kOneRun =
    "You only selected one successful experimental run - you need at least 5 for a meaningful precision analysis!";

class PrecisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing the list and the alerts means each test sees only its own runs and messages.
        // Tests that cancel or mark runs replace the selection answer set here.
        s.start();
        s.session->list.clear();
        s.session->Events->nResults = 1;
        s.fakes.dialogs.alerts.clear();
        // The student presses OK in the selection dialog whatever it matched.
        s.panels.selection.actions = [](zv_SelController& c, zv_SelViewState&) { c.OKButtonPressed(); };
    }
    // Each rate becomes one run at the same fixed conditions, so the rates are the only thing that
    // differs between runs.
    void addRates(std::initializer_list<float> rates)
    {
        for (float v : rates) s.addRun(20, 7, 1, 0, v);
    }
    // True only when the dispatch raised the count by exactly one. The tests expect this on
    // completion, not on refusal or cancel.
    bool precision()
    {
        const int64_t before = s.session->Events->nPrecisions;
        s.session->dispatch(zv_MenuItem::itemPrecision);
        return s.session->Events->nPrecisions == before + 1;
    }
    const std::vector<zv_RecordedAlert>& alerts() { return s.fakes.dialogs.alerts; }
    // Minutes on the laboratory clock, from a quiet mid-morning hour.
    void setMorning() { s.session->clock->ClockSetDay(s.session->clock->clkDay, 10, 0); }
    // At 10:00 this gives 600 minutes; a completed analysis moves it to 630.
    uint64_t minutes() const { return s.session->clock->clkHour * 60 + s.session->clock->clkMin; }

    zv_TestSession s;
};

TEST_F(PrecisionTest, NeedsFiveSuccessfulRunsAndSaysHowManyWereChosen)
{
    struct Case {
        int runs;
        const char* refusal;   // none: the analysis is done
    };
    const Case cases[] = {
        {5, nullptr},
        {4, "You only selected 4 successful experimental runs - you need at least 5 for a meaningful precision "
            "analysis!"},
        {2, "You only selected 2 successful experimental runs - you need at least 5 for a meaningful precision "
            "analysis!"},
        {1, kOneRun},
        {0, "You didn't select any successful experimental runs!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        // Each case starts from an empty list, no alerts and an unshown result panel, so the
        // counts checked below belong to that case alone.
        s.session->list.clear();
        s.fakes.dialogs.alerts.clear();
        s.panels.precRes.shown = 0;
        // Rates of 1.0, 1.1, 1.2 and so on keep every run successful.
        for (int k = 0; k < c.runs; ++k) s.addRun(20, 7, 1, 0, 1.0f + 0.1f * static_cast<float>(k));
        setMorning();
        // With no replicates the list holds one failed run at the conditions.
        if (c.runs == 0) s.addRun(20, 7, 1, 0, zv_Accident);
        const bool counted = precision();
        // Only a completed analysis costs time: half an hour.
        EXPECT_EQ(minutes(), c.refusal ? 600u : 630u);
        ASSERT_EQ(alerts().size(), 1u);
        if (c.refusal) {
            EXPECT_FALSE(counted);
            EXPECT_EQ(alerts()[0].title, "Zymvera: Error");
            EXPECT_EQ(alerts()[0].text, c.refusal);
            EXPECT_EQ(s.panels.precRes.shown, 0);
        } else {
            EXPECT_TRUE(counted);
            EXPECT_EQ(alerts()[0].title, "Zymvera");
            EXPECT_EQ(alerts()[0].text, "The precision analysis took you half an hour.");
            EXPECT_EQ(s.panels.precRes.shown, 1);
            EXPECT_EQ(s.session->nPrecSel, 5);
        }
        EXPECT_EQ(alerts()[0].buttons, std::vector<std::string>{"OK"});
    }
}

TEST_F(PrecisionTest, CancelInTheSelectionDialogDoesNothing)
{
    addRates({1, 2, 3, 4, 5});
    s.panels.selection.actions = [](zv_SelController& d, zv_SelViewState&) { d.cancelButtonPressed(); };
    setMorning();
    // Cancelling leaves the clock at 600, raises no alert and shows no result.
    EXPECT_FALSE(precision());
    EXPECT_EQ(minutes(), 600u);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(s.panels.precRes.shown, 0);
}

TEST_F(PrecisionTest, RatesOneToFiveGiveMeanThreeAndTheSampleStandardDeviation)
{
    addRates({1, 2, 3, 4, 5});
    ASSERT_TRUE(precision());
    const auto& r = s.panels.precRes;
    EXPECT_EQ(r.mean, "3.000 µmol/min");
    // The deviations from 3 square to 4, 1, 0, 1 and 4. Their sum of 10 divided by n − 1 = 4 gives
    // the variance.
    EXPECT_EQ(r.stddev, "1.581 µmol/min");   // the root of 2.5
    EXPECT_EQ(r.selection, "(5 experiments selected)");
    EXPECT_EQ(r.okTitle, "OK");
}

TEST_F(PrecisionTest, IdenticalRatesHaveNoSpread)
{
    // Rates whose sums, rounded, leave a difference just below zero.
    for (float v : {1.0f, 0.0685f, 0.137f, 0.1781f, 2.2f}) {
        SCOPED_TRACE(v);
        s.session->list.clear();
        addRates({v, v, v, v, v});
        ASSERT_TRUE(precision());
        // Five copies of one rate must show a spread of exactly zero despite that rounding.
        EXPECT_EQ(s.panels.precRes.stddev, "0.000 µmol/min");
    }
}

TEST_F(PrecisionTest, MarkedRunsWithOutcomeCodesDoNotCount)
{
    // Three failed runs carry outcome codes. The selection marks all eight runs, yet only the five
    // positive rates enter the mean and the table.
    addRates({1, 2, 3, 4, 5});
    s.addRun(20, 7, 1, 0, zv_TooSlow);
    s.addRun(20, 7, 1, 0, zv_NotApplicable);
    s.addRun(20, 7, 1, 0, -5.0f);
    // Marks on the failed runs too, as a set-aside after marking would leave them.
    s.panels.selection.actions = [this](zv_SelController& d, zv_SelViewState&) {
        for (auto& run : s.session->list) run->sel = 1;
        d.OKButtonPressed();
    };
    ASSERT_TRUE(precision());
    EXPECT_EQ(s.session->nPrecSel, 5);
    EXPECT_EQ(s.panels.precRes.mean, "3.000 µmol/min");
    ASSERT_EQ(s.panels.precRes.rows.size(), 5u);
    // The fifth row is run 5 with rate 5.00; the failed runs added after it get no rows.
    EXPECT_EQ(s.panels.precRes.rows[4], (std::vector<std::string>{"5", "20", "7.0", "1", "0", "5.00"}));
    EXPECT_EQ(s.panels.precRes.selection, "(5 experiments selected)");
}

TEST_F(PrecisionTest, FourSuccessfulAmongMarkedFailuresIsRefused)
{
    // A rate of −1 is an outcome code, so five marked runs hold only four successes and the
    // refusal says four.
    addRates({1, 2, 3, 4, -1});
    s.panels.selection.actions = [this](zv_SelController& d, zv_SelViewState&) {
        for (auto& run : s.session->list) run->sel = 1;
        d.OKButtonPressed();
    };
    EXPECT_FALSE(precision());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, "You only selected 4 successful experimental runs - you need at least 5 for a "
                                "meaningful precision analysis!");
}

TEST_F(PrecisionTest, ResultDialogHelpAndTableTexts)
{
    addRates({1.25f, 2, 3, 4, 5});
    // The translated format is filled with the selected count, giving "(5 essais)".
    s.fakes.dialogs.translations["(%ld experiments selected)"] = "(%ld essais)";
    s.panels.precRes.actions = [](zv_PrecResController& c) {
        c.helpButtonPressed();
        // Column 5 of row 0 is the first run's rate. Row 5 and column 6 lie past the five runs and
        // six columns, so they give empty text.
        EXPECT_EQ(c.cellText(5, 0), "1.25");
        EXPECT_EQ(c.cellText(0, 5), "");
        EXPECT_EQ(c.cellText(6, 0), "");
    };
    ASSERT_TRUE(precision());
    EXPECT_EQ(s.panels.precRes.selection, "(5 essais)");
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "prec_res");
}

}  // namespace
