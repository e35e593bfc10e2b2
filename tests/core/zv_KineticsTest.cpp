// The kinetic analysis: the fit of the marked runs with its refusals, the command around it
// (selection, result and examination dialogs, the analysis record, the time it costs) and the
// examination of runs done above 50 Km.
#include "analysis/zv_PlotDialogController.h"
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Alert texts the tests compare word for word, spaces and line breaks included, so a change to a
// message in the program must be copied here. The fixture shows this one for each of the codes 0,
// -1, -10, -20 and -3 when it is put in place of a marked run's rate.
const char* const unsuccessful = "One (or more) of the experiments you selected was unsuccessful.\nIt is impossible to "
                                 "include such an experiment in the kinetic analysis!";
// When a run differs in both pH and volume, this message wins over differingVolume, as the first
// case of RefusalsComeInTheirOrder expects.
const char* const differingPH =
    "The experiments you selected were carried out at differing pHs!\nThis makes any kinetic analysis meaningless.";
// Inhibitor is also checked ahead of volume: a run at 60 µL with 1 mM inhibitor gets this text,
// not differingVolume.
const char* const differingInhibitor = "The experiments you selected were carried out at differing concentrations of "
                                       "inhibitor!\nThis makes any kinetic analysis meaningless.";
// The volume comparison is exact: a run at 50.5 µL among runs at 50 µL is already refused.
const char* const differingVolume = "The experiments you selected were carried out using differing volumes of enzyme "
                                    "solution!\nThis makes any kinetic analysis meaningless.";
const char* const oneSubstrate = "You cannot perform a kinetic analysis on experiments that were all carried out at "
                                 "the same substrate concentration!";
// The text for the Saturated failure, given here to five equal rates of 1.0.
const char* const saturated =
    "The selected data don't fit a Michaelis-Menten curve at all.\n\nThis is probably due to your enzyme being "
    "saturated.  \nTry using lower substrate concentrations.  \n\n(Nonlinear least squares fitting is impossible on "
    "this data.)";
// The text for the NoCurvature failure. It covers rates rising faster than the substrate, rates
// almost proportional to it, and concentrations of 1e30 and 2e30 that leave the reciprocal line no
// numeric start.
const char* const stillRising =
    "The selected data don't fit a Michaelis-Menten curve: the rates still rise almost in proportion to the substrate "
    "concentration.\n\nThis is probably because all your substrate concentrations are well below Km.\nTry using "
    "higher substrate concentrations, up to several times Km.\n\n(Nonlinear least squares fitting is impossible on "
    "this data.)";
// Shown under a WARNING title, while the other refusals use an Error title.
const char* const noMemory = "There isn't enough free memory to perform kinetic analysis!";
// This is the one refusal with Critical style. It comes when the engine's first elimination finds
// no pivot.
const char* const startFailed = "There is a serious internal problem with the nonlinear regression algorithm!";
// The command refuses with this before any fit is made, so it costs no time and records no
// analysis.
const char* const tooFew = "You have not selected enough experiments to perform a kinetic analysis.";
// The closing alert of a finished analysis. After a refusal, failedHalfHour takes its place under
// a different title, and both alerts are raised at 10:00, before the clock moves.
const char* const halfHour = "The kinetic analysis took you half an hour.";
const char* const failedHalfHour = "The (failed) kinetic analysis took you half an hour.";

// One run as passed to t.addRun. Brace lists read in field order, so {50, 7, 0.1f, 0, 0.34f} is 50
// µL, pH 7, S 0.1, no inhibitor, rate 0.34. The marked flag becomes the run's sel of 1 or 0.
struct Assay {
    float vol, pH, s, i, v;
    bool marked = true;
};

// Six runs near v = 2 S / (0.5 + S) at pH 7, no inhibitor, 50 µL.
std::vector<Assay> goodRuns()
{
    // Rounded values of 2 S / (0.5 + S). At S = 0.1 that gives 0.2 / 0.6 = 0.333, stored as 0.34.
    // At S = 1 it gives 1.333, stored as 1.34, and at S = 5 it gives 10 / 5.5 = 1.818, stored as
    // 1.82.
    return {{50, 7, 0.1f, 0, 0.34f}, {50, 7, 0.2f, 0, 0.57f}, {50, 7, 0.5f, 0, 0.99f},
            {50, 7, 1.0f, 0, 1.34f}, {50, 7, 2.0f, 0, 1.6f},  {50, 7, 5.0f, 0, 1.82f}};
}

// The fixture builds a session, records the order of dialogs and alerts in log, and holds the
// fit's four outputs for the direct tests.
class KineticAnalysis : public ::testing::Test {
protected:
    KineticAnalysis()
    {
        // A session with its records and workers, without the start-up panels.
        t.session->createWorkers();
        // Fresh event flags and result lists replace the session's own, so each test starts with
        // no runs and no analyses, and the command tests can expect nKinetics of 0 and an empty
        // anlist.
        app->Events = std::make_shared<zv_SFlags>();
        app->Events->nResults = 1;
        app->lists = std::make_shared<zv_Reslist>();
        // Tests that loop over cases call this again before each case, so runs from an earlier
        // case take no part in the next fit.
        app->lists->InitResList();
        app->lists->InitAnList();

        // The selection dialog holds the conditions of the latest run and marks the successful
        // runs that share them; the plot dialogs are closed with OK.
        t.panels.selection.actions = [this](zv_SelController& c, zv_SelViewState&) {
            // The dialog appears in log under this name, in the order the command opens it. Tests
            // compare log as a whole sequence.
            log.push_back("selection");
            // OK is pressed here only when a test sets pressOKAnyway. Otherwise the selection
            // panel decides, and CancellingTheSelectionDoesNothing turns it down by setting ok to
            // false.
            if (pressOKAnyway) c.OKButtonPressed();
        };
        // The result dialog must see nOutliers at 0. The examination dialog copies the count it
        // was shown into outliersSeen, which stays -1 if that dialog never opens.
        t.panels.plots.actions = [this](zv_PlotDialogController& c) {
            log.push_back(c.interfaceName());
            if (c.interfaceName() == "zv_KinResController")
                EXPECT_EQ(app->nOutliers, 0) << "the result dialog shows the figures";
            else
                outliersSeen = app->nOutliers;
        };
        // Keeping the clock at each alert lets the tests show that the half hour is charged after
        // its message, not before.
        t.fakes.dialogs.onAlert = [this](const zv_RecordedAlert& a) {
            log.push_back("alert: " + a.text);
            clockAtAlerts.push_back(clock());
        };
        // Day 1, ten o'clock: an analysis's half hour passes no daily event.
        app->clock->ClockSetDay(1, 10, 0);
    }
    // Each run is marked straight after it is added, because app->list.back() is that new run only
    // at this point.
    void add(const std::vector<Assay>& runs)
    {
        for (const Assay& r : runs) {
            t.addRun(r.vol, r.pH, r.s, r.i, r.v);
            app->list.back()->sel = r.marked ? 1 : 0;
        }
    }
    // The sum of sel over every run, used as the count of marked runs that MMKinetics is given.
    int64_t marked() const
    {
        int64_t n = 0;
        for (const auto& run : app->list) n += run->sel;
        return n;
    }
    // Calls the fit directly, with no selection dialog and no clock change. Results go into the
    // fixture's Km, Vmax, cKm and cVmax.
    bool fit()
    {
        return app->expt->MMKinetics(marked(), app->list, &Km, &Vmax, &cKm, &cVmax);
    }
    // The laboratory clock as hh:mm.
    std::string clock() const
    {
        // Only minutes below 10 get a leading zero, so ten o'clock reads "10:00" and half past
        // reads "10:30".
        return std::to_string(app->clock->clkHour) + ":" + (app->clock->clkMin < 10 ? "0" : "") +
               std::to_string(app->clock->clkMin);
    }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : t.fakes.dialogs.alerts) texts.push_back(a.text);
        return texts;
    }

    zv_TestSession t;
    // OK even where the dialog keeps its OK button disabled (fewer than five runs).
    bool pressOKAnyway = false;
    std::vector<std::string> log;
    std::vector<std::string> clockAtAlerts;
    // Stays at -1 while the examination dialog has never opened.
    int64_t outliersSeen = -1;
    float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The fit of the marked runs.

TEST_F(KineticAnalysis, FitsTheMarkedRunsAndIgnoresTheOthers)
{
    // Unmarked runs go in at both ends, so the marked runs are neither first nor last. The first
    // of them has pH 5 and a rate of 0, which would cause a refusal if it were marked.
    std::vector<Assay> runs = goodRuns();
    // Unmarked runs at other conditions, or without a rate, take no part.
    runs.insert(runs.begin(), Assay{20, 5, 1.0f, 3, 0.0f, false});
    runs.push_back(Assay{80, 9, 7.0f, 1, 9.0f, false});
    add(runs);
    ASSERT_TRUE(fit());
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());
    EXPECT_NEAR(Km, 0.5f, 0.02f);
    EXPECT_NEAR(Vmax, 2.0f, 0.02f);
    EXPECT_GT(cKm, 0.0f);
    EXPECT_GT(cVmax, 0.0f);
}

TEST_F(KineticAnalysis, AnyRunWithoutARateIsRefusedWhereverItIs)
{
    // Five rate codes at three positions make fifteen cases. Positions 0, 3 and 5 are the first, a
    // middle and the last of the six good runs.
    for (float code : {0.0f, -1.0f, -10.0f, -20.0f, -3.0f}) {
        for (size_t at : {size_t{0}, size_t{3}, size_t{5}}) {
            SCOPED_TRACE(testing::Message() << "rate " << code << " in marked run " << at + 1);
            // The list and the recorded alerts are emptied each round, so the check for exactly
            // one alert sees only this case.
            app->lists->InitResList();
            t.fakes.dialogs.alerts.clear();
            std::vector<Assay> runs = goodRuns();
            runs[at].v = code;
            add(runs);
            EXPECT_FALSE(fit());
            ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
            EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera: Error");
            EXPECT_EQ(t.fakes.dialogs.alerts[0].text, unsuccessful);
            EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, std::vector<std::string>{"OK"});
            EXPECT_EQ(t.fakes.dialogs.alerts[0].style, zv_AlertStyle::Informational);
        }
    }
}

// The checks of each marked run are made in order, and the first refusal is the one shown.
TEST_F(KineticAnalysis, RefusalsComeInTheirOrder)
{
    struct Case {
        const char* what;
        std::vector<Assay> runs;
        std::string text;
    };
    // Within one run, a missing rate is checked before pH, as the pH 8 run with rate -20 shows.
    // Across runs, the earlier run decides. Several cases have fewer than five runs because fit()
    // calls MMKinetics without the command's minimum.
    const Case cases[] = {
        {"pH and volume differ",
         {{50, 7, 0.1f, 0, 0.3f}, {50, 7, 0.2f, 0, 0.5f}, {60, 8, 0.5f, 0, 1.0f}, {50, 7, 1, 0, 1.3f}},
         differingPH},
        {"inhibitor and volume differ",
         {{50, 7, 0.1f, 0, 0.3f}, {60, 7, 0.2f, 1, 0.5f}, {50, 7, 0.5f, 0, 1.0f}},
         differingInhibitor},
        {"volume differs", {{50, 7, 0.1f, 0, 0.3f}, {50, 7, 0.2f, 0, 0.5f}, {50.5f, 7, 0.5f, 0, 1.0f}},
         differingVolume},
        {"an unsuccessful run before the one at another pH",
         {{50, 7, 0.1f, 0, 0.3f}, {50, 7, 0.2f, 0, -1.0f}, {50, 8, 0.5f, 0, 1.0f}},
         unsuccessful},
        {"a run at another pH before an unsuccessful one",
         {{50, 7, 0.1f, 0, 0.3f}, {50, 8, 0.2f, 0, 0.5f}, {50, 7, 0.5f, 0, 0.0f}},
         differingPH},
        {"an unsuccessful run that is also at another pH",
         {{50, 7, 0.1f, 0, 0.3f}, {50, 8, 0.2f, 0, -20.0f}},
         unsuccessful},
        {"every run at one substrate concentration",
         {{50, 7, 2, 0, 1.5f}, {50, 7, 2, 0, 1.6f}, {50, 7, 2, 0, 1.4f}, {50, 7, 2, 0, 1.5f}, {50, 7, 2, 0, 1.55f}},
         oneSubstrate},
        {"rates rising faster than the substrate",
         {{50, 7, 0.1f, 0, 0.01f}, {50, 7, 0.2f, 0, 0.04f}, {50, 7, 0.5f, 0, 0.25f}, {50, 7, 1, 0, 1}, {50, 7, 2, 0, 4}},
         stillRising},
        {"rates that do not change with the substrate",
         {{50, 7, 0.1f, 0, 1}, {50, 7, 0.2f, 0, 1}, {50, 7, 0.5f, 0, 1}, {50, 7, 1, 0, 1}, {50, 7, 2, 0, 1}},
         saturated},
        {"rates almost proportional to the substrate, with no finite confidence limits",
         {{400, 4.5f, 0.289f, 1, 0.2467f}, {400, 4.5f, 0.3664f, 1, 0.3248f}, {400, 4.5f, 0.4647f, 1, 0.4049f},
          {400, 4.5f, 0.5893f, 1, 0.5156f}, {400, 4.5f, 0.7474f, 1, 0.6256f}},
         stillRising},
        {"concentrations too high for the reciprocal line",
         {{50, 7, 1e30f, 0, 1}, {50, 7, 2e30f, 0, 2}, {50, 7, 1e30f, 0, 1}, {50, 7, 2e30f, 0, 2}, {50, 7, 1e30f, 0, 1}},
         stillRising},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->lists->InitResList();
        t.fakes.dialogs.alerts.clear();
        add(c.runs);
        EXPECT_FALSE(fit());
        EXPECT_EQ(alertTexts(), std::vector<std::string>{c.text});
    }
}

TEST_F(KineticAnalysis, WorkingArraysThatCannotBeHadComeBeforeEveryOtherRefusal)
{
    std::vector<Assay> runs = goodRuns();
    runs[0].v = -1.0f;
    add(runs);
    // INT64_MAX / 4 as the count of marked runs cannot be allocated. The memory warning appears
    // even though run 0 has no rate, so allocation comes before the checks of each run.
    EXPECT_FALSE(app->expt->MMKinetics(INT64_MAX / 4, app->list, &Km, &Vmax, &cKm, &cVmax));
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera: WARNING");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, noMemory);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].style, zv_AlertStyle::Informational);
}

TEST_F(KineticAnalysis, AFailingEngineIsAnInternalError)
{
    // Rates so small that the weight of each point, 1 / (3 % of the rate) squared, is beyond
    // single precision: the engine's first elimination finds no pivot.
    add({{50, 7, 0.1f, 0, 1e-30f}, {50, 7, 0.2f, 0, 2e-30f}, {50, 7, 0.5f, 0, 3e-30f}, {50, 7, 1, 0, 4e-30f},
         {50, 7, 2, 0, 5e-30f}});
    EXPECT_FALSE(fit());
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera: INTERNAL ERROR");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, startFailed);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].style, zv_AlertStyle::Critical);
}

TEST_F(KineticAnalysis, AlertsAreLookedUp)
{
    // The title and the text are each looked up on their own before the alert is shown.
    t.fakes.dialogs.translations["Zymvera: Error"] = "Zymvera : erreur";
    t.fakes.dialogs.translations[oneSubstrate] = "Toutes au même substrat";
    add({{50, 7, 2, 0, 1.5f}, {50, 7, 2, 0, 1.6f}, {50, 7, 2, 0, 1.4f}, {50, 7, 2, 0, 1.5f}, {50, 7, 2, 0, 1.55f}});
    EXPECT_FALSE(fit());
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera : erreur");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "Toutes au même substrat");
}

// ---------------------------------------------------------------------------------------------
// The command.

TEST_F(KineticAnalysis, CancellingTheSelectionDoesNothing)
{
    add(goodRuns());
    // When the selection is cancelled, only the selection dialog appears, and the clock stays at
    // 10:00.
    t.panels.selection.ok = false;
    app->dispatch(zv_MenuItem::itemKinetics);
    EXPECT_EQ(log, std::vector<std::string>{"selection"});
    EXPECT_EQ(app->Events->nKinetics, 0);
    EXPECT_TRUE(app->anlist.empty());
    EXPECT_EQ(clock(), "10:00");
}

TEST_F(KineticAnalysis, FourRunsAreTooFewAndCostNoTime)
{
    std::vector<Assay> runs = goodRuns();
    runs.resize(4);
    add(runs);
    // The command itself refuses four runs, even though OK was pressed.
    pressOKAnyway = true;
    app->commands->Kinetics();
    EXPECT_EQ(log, (std::vector<std::string>{"selection", std::string("alert: ") + tooFew}));
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera: Error");
    EXPECT_EQ(app->Events->nKinetics, 0);
    EXPECT_TRUE(app->anlist.empty());
    EXPECT_EQ(clock(), "10:00");
}

TEST_F(KineticAnalysis, FiveRunsAreEnough)
{
    std::vector<Assay> runs = goodRuns();
    runs.resize(5);
    add(runs);
    app->commands->Kinetics();
    EXPECT_EQ(log, (std::vector<std::string>{"selection", "zv_KinResController", std::string("alert: ") + halfHour}));
    ASSERT_EQ(app->anlist.size(), 1u);
    // The record counts the five runs that were fitted.
    EXPECT_EQ(app->anlist[0]->nResults, 5);
    // The half hour is charged after its message.
    EXPECT_EQ(clockAtAlerts, std::vector<std::string>{"10:00"});
    EXPECT_EQ(clock(), "10:30");
}

TEST_F(KineticAnalysis, AFailedFitCostsHalfAnHourAndRecordsNothing)
{
    add({{50, 7, 2, 0, 1.5f}, {50, 7, 2, 0, 1.6f}, {50, 7, 2, 0, 1.4f}, {50, 7, 2, 0, 1.5f}, {50, 7, 2, 0, 1.55f}});
    // These values differ from anything the one-substrate data could give, so any overwrite by the
    // failed fit would show up.
    app->Km = 7.0f;
    app->Vmax = 8.0f;
    app->cKm = 0.7f;
    app->cVmax = 0.8f;
    app->rpH = 4.5f;
    app->commands->Kinetics();
    EXPECT_EQ(log, (std::vector<std::string>{"selection", std::string("alert: ") + oneSubstrate,
                                             std::string("alert: ") + failedHalfHour}));
    EXPECT_EQ(t.fakes.dialogs.alerts[1].title, "Zymvera");
    EXPECT_EQ(clockAtAlerts, (std::vector<std::string>{"10:00", "10:00"}));
    EXPECT_EQ(clock(), "10:30");
    EXPECT_EQ(app->Events->nKinetics, 0);
    EXPECT_TRUE(app->anlist.empty());
    EXPECT_EQ(app->Km, 7.0f);
    EXPECT_EQ(app->Vmax, 8.0f);
    EXPECT_EQ(app->cKm, 0.7f);
    EXPECT_EQ(app->cVmax, 0.8f);
    EXPECT_EQ(app->rpH, 4.5f);
    EXPECT_EQ(app->nKinSel, 5) << "the selection stays as the dialog left it";
}

TEST_F(KineticAnalysis, ASuccessfulFitWithOutliersShowsResultThenExaminationAndRecordsEveryRun)
{
    // Km comes out near 0.1 mM: the run at 6 mM is above 50 Km. An earlier unmarked run at
    // another pH does not count as the first marked run.
    add({{50, 4.5f, 1, 0, 0.5f, false}});
    // On 2 S / (0.1 + S), the run at S = 0.05 gives 0.1 / 0.15 = 0.667, stored as 0.67, so Km
    // comes out near 0.1. Then 50 Km is 5 mM and only the run at 6 mM lies beyond it.
    add({{50, 6.5f, 0.05f, 0.2f, 0.67f}, {50, 6.5f, 0.1f, 0.2f, 1.0f}, {50, 6.5f, 0.2f, 0.2f, 1.33f},
         {50, 6.5f, 0.5f, 0.2f, 1.67f}, {50, 6.5f, 1, 0.2f, 1.82f}, {50, 6.5f, 6, 0.2f, 1.97f}});
    app->dispatch(zv_MenuItem::itemKinetics);

    EXPECT_EQ(log,
              (std::vector<std::string>{"selection", "zv_KinResController", "zv_KinExamController", std::string("alert: ") + halfHour}));
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera");
    EXPECT_EQ(outliersSeen, 1);
    EXPECT_EQ(app->nOutliers, 0);
    EXPECT_NEAR(app->Km, 0.1f, 0.005f);
    EXPECT_NEAR(app->Vmax, 2.0f, 0.02f);
    EXPECT_EQ(app->Km, app->commands->Km);
    EXPECT_EQ(app->cVmax, app->commands->cVmax);
    EXPECT_EQ(app->rpH, 6.5f);

    // This run is at index 6 because index 0 holds the unmarked pH 4.5 run. Its rate is replaced
    // by zv_NotApplicable.
    EXPECT_EQ(app->list[6]->v, zv_NotApplicable);
    EXPECT_EQ(app->list[6]->sel, 1) << "it keeps its mark";
    EXPECT_EQ(app->list[5]->v, 1.82f);
    EXPECT_EQ(app->list[0]->v, 0.5f);

    EXPECT_EQ(app->Events->nKinetics, 1);
    ASSERT_EQ(app->anlist.size(), 1u);
    const zv_AnList& a = *app->anlist[0];
    EXPECT_EQ(a.n, 1);
    EXPECT_EQ(a.Km, app->Km);
    EXPECT_EQ(a.cKm, app->cKm);
    EXPECT_EQ(a.Vmax, app->Vmax);
    EXPECT_EQ(a.cVmax, app->cVmax);
    EXPECT_EQ(a.pH, 6.5f);
    EXPECT_EQ(a.i, 0.2f);
    // The run set aside by the examination still counts toward this record's nResults of 6.
    EXPECT_EQ(a.nResults, 6) << "the outlier counts";

    // The set-aside run can no longer be chosen: the repeated analysis leaves it out.
    log.clear();
    // On the second pass the set-aside run loses its mark. Five runs are fitted, nothing lies
    // beyond 50 Km, and so no examination dialog opens.
    app->dispatch(zv_MenuItem::itemKinetics);
    EXPECT_EQ(log, (std::vector<std::string>{"selection", "zv_KinResController", std::string("alert: ") + halfHour}));
    EXPECT_EQ(app->list[6]->sel, 0);
    ASSERT_EQ(app->anlist.size(), 2u);
    EXPECT_EQ(app->anlist[1]->n, 2);
    EXPECT_EQ(app->anlist[1]->nResults, 5);
}

TEST_F(KineticAnalysis, AnalysesAreNumberedFromOne)
{
    add(goodRuns());
    app->commands->Kinetics();
    app->commands->Kinetics();
    ASSERT_EQ(app->anlist.size(), 2u);
    EXPECT_EQ(app->anlist[0]->n, 1);
    EXPECT_EQ(app->anlist[1]->n, 2);
    EXPECT_EQ(app->Events->nKinetics, 2);
    // Two analyses at half an hour each move the clock from 10:00 to 11:00.
    EXPECT_EQ(clock(), "11:00");
}

// ---------------------------------------------------------------------------------------------
// The examination.

TEST_F(KineticAnalysis, ARunAtExactly50KmIsNoOutlierAndOneJustAboveIs)
{
    // With Km at 0.5, the limit is 50 × 0.5 = 25. A run at 25.0 is not above it, while 25.00001f
    // is, being a distinct float just above 25.
    add({{50, 7, 25.0f, 0, 1.9f}, {50, 7, 25.00001f, 0, 1.91f}, {50, 7, 100.0f, 0, 1.95f, false},
         {50, 7, 0.5f, 0, 1.0f}});
    app->Km = 0.5f;
    // KinExam works from app->Km as set here, with no fit beforehand.
    app->commands->KinExam();
    EXPECT_EQ(log, std::vector<std::string>{"zv_KinExamController"});
    EXPECT_EQ(outliersSeen, 1);
    EXPECT_EQ(app->nOutliers, 0);
    EXPECT_EQ(app->list[0]->v, 1.9f);
    EXPECT_EQ(app->list[1]->v, zv_NotApplicable);
    EXPECT_EQ(app->list[2]->v, 1.95f) << "unmarked runs are not examined";
    EXPECT_EQ(app->list[3]->v, 1.0f);
}

TEST_F(KineticAnalysis, WithoutOutliersThereIsNoExamination)
{
    add({{50, 7, 25.0f, 0, 1.9f}, {50, 7, 0.5f, 0, 1.0f}});
    app->Km = 0.5f;
    app->commands->KinExam();
    // With no run above 50 Km, no dialog opens and the rates are left untouched.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app->list[0]->v, 1.9f);
}
