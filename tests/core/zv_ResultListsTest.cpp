// The runs and analyses windows: their cells, their reports and the commands that open them.
#include "commands/zv_AnListController.h"
#include "commands/zv_ResListController.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Reslist.h"
#include "support/zv_DecimalCommaLocale.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Row = std::array<std::string, 6>;
using Outcome = zv_ListController::PrintOutcome;

// Each case gives the conditions and the rate passed to t.addRun, in that order, and the six texts
// the runs window must show for that run. The rate may be an outcome marker such as zv_TooFast
// instead of a number.
struct RunCase {
    float vol, pH, s, i, v;
    Row cells;   // the run's number is its position in the list
};

// Conditions and rates that reach every format rule and every outcome label.
const RunCase runCases[] = {
    {50, 7, 0.125f, 0, 2.5f, {"1", "50", "7.0", "0.125", "0", "2.50"}},
    {20, 6.5f, 12.5f, 1.5f, zv_TooFast, {"2", "20", "6.5", "12.5", "1.5", "[TOO FAST]"}},
    {7.25f, 4, 100, 0.0333f, zv_TooSlow, {"3", "7.25", "4.0", "100", "0.0333", "[TOO SLOW]"}},
    {5, 10, 0.5f, 0, zv_Accident, {"4", "5", "10.0", "0.5", "0", "[SPLAT!]"}},
    {480, 7.25f, 33.33f, 2, zv_NotApplicable, {"5", "480", "7.2", "33.3", "2", "[N/A]"}},
    {20, 7, 1, 0, -3, {"6", "20", "7.0", "1", "0", "[ ? ]"}},
    {20, 7, 1, 0, -0.5f, {"7", "20", "7.0", "1", "0", "[ ? ]"}},
    {20, 7, 1, 0, 9.999f, {"8", "20", "7.0", "1", "0", "10.00"}},
    {20, 7, 1, 0, 0.2f, {"9", "20", "7.0", "1", "0", "0.20"}},
};

// The fields follow the argument order of AddToAnList. Km and Vmax are cut to three significant
// figures: 0.08123 reads "0.0812" and 12.345 reads "12.3". Their error parts are appended after ±
// as given. The report texts write ± as a character reference.
struct AnalysisCase {
    float Km, cKm, Vmax, cVmax, pH, i;
    int64_t nResults;
    Row cells;
    std::string reportKm, reportVmax;
};

const AnalysisCase analysisCases[] = {
    {1.5f, 0.25f, 3, 0.125f, 7, 0, 8, {"1", "8", "7.0", "0", "1.5±0.25", "3±0.125"}, "1.5&#xb1;0.25", "3&#xb1;0.125"},
    {0.08123f, 0.0045f, 12.345f, 1.05f, 6.5f, 2.5f, 12,
     {"2", "12", "6.5", "2.5", "0.0812±0.0045", "12.3±1.05"}, "0.0812&#xb1;0.0045", "12.3&#xb1;1.05"},
};

// The tests compare whole reports as doctype + head + header row + data rows + tail. Any change to
// the controllers' markup must be made here as well.
const std::string doctype = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">";
const std::string head = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                         "<title>Untitled Document</title></head><body>"
                         "<font face=\"Arial, Helvetica, sans-serif\" size=\"2\"><table width=\"450\" border=\"0\">";
const std::string tail = "</table></font></body></html>";

// The text is inserted as given, so callers pass it already escaped, with &nbsp; for spaces.
std::string th(const std::string& text) { return "<th width=\"15%\" scope=\"col\">" + text + "</th>"; }

// Each cell is centred in a div, and its text goes in unescaped.
std::string tr(const Row& cells)
{
    std::string row = "<tr>";
    for (const std::string& c : cells) row += "<td><div align=\"center\">" + c + "</div></td>";
    return row + "</tr>";
}

// Every space in a heading is written as &nbsp;, matching what the controllers emit.
const std::string runsHeader = "<tr>" + th("Run&nbsp;No") + th("Vol&nbsp;(µL)") + th("pH") + th("S&nbsp;(mM)") +
                               th("I&nbsp;(mM)") + th("V&#x2092;&nbsp;(µmol/min)") + "</tr>";
const std::string analysesHeader = "<tr>" + th("No") + th("Pts") + th("pH") + th("I&nbsp;(mM)") +
                                   th("Km&nbsp;(mM)") + th("Vmax&nbsp;(µmol/min)") + "</tr>";

class ResultLists : public ::testing::Test {
protected:
    // The alerts and both lists are cleared after start(), so every test begins with no runs, no
    // analyses and no alerts.
    ResultLists()
    {
        t.start();
        t.fakes.dialogs.alerts.clear();   // the start of day 1 has its own messages
        t.session->list.clear();
        t.session->anlist.clear();
    }
    void addRuns()
    {
        // Runs are added in array order, so run r+1 appears in row r.
        for (const RunCase& c : runCases) t.addRun(c.vol, c.pH, c.s, c.i, c.v);
    }
    void addAnalyses()
    {
        for (const AnalysisCase& c : analysisCases) {
            // nKinetics is raised by one before each analysis is added.
            t.session->Events->nKinetics += 1;
            t.session->lists->AddToAnList(c.Km, c.cKm, c.Vmax, c.cVmax, c.pH, c.i, c.nResults);
        }
    }
    static Row rowOf(const zv_ListController& list, int64_t row)
    {
        Row cells;
        // Columns 0 to 5 are read through cellText, the same call the window uses.
        for (int c = 0; c < 6; ++c) cells[static_cast<size_t>(c)] = list.cellText(c, row);
        return cells;
    }
    // Every cell of both windows and both reports, compared with the expected texts.
    void checkEveryText()
    {
        zv_ResListController runs;
        // The assertion stops the check before rowOf could read past the rows the controller has.
        ASSERT_EQ(runs.numberOfRows(), static_cast<int64_t>(std::size(runCases)));
        std::string runRows;
        for (size_t r = 0; r < std::size(runCases); ++r) {
            // None of the run texts needs escaping, so the report rows use the same texts as the
            // window cells.
            EXPECT_EQ(rowOf(runs, static_cast<int64_t>(r)), runCases[r].cells) << "run " << r + 1;
            runRows += tr(runCases[r].cells);
        }
        EXPECT_EQ(runs.HTMLContents(), doctype + head + runsHeader + runRows + tail);

        zv_AnListController analyses;
        ASSERT_EQ(analyses.numberOfRows(), static_cast<int64_t>(std::size(analysisCases)));
        std::string analysisRows;
        for (size_t r = 0; r < std::size(analysisCases); ++r) {
            const AnalysisCase& c = analysisCases[r];
            EXPECT_EQ(rowOf(analyses, static_cast<int64_t>(r)), c.cells) << "analysis " << r + 1;
            // The window shows ± as is, while the report writes it as &#xb1;. Only the Km and Vmax
            // cells of the report row are replaced.
            Row report = c.cells;
            report[4] = c.reportKm;
            report[5] = c.reportVmax;
            analysisRows += tr(report);
        }
        EXPECT_EQ(analyses.HTMLContents(), doctype + head + analysesHeader + analysisRows + tail);
    }

    zv_TestSession t;
};

}  // namespace

TEST_F(ResultLists, CellsAndReportsShowEveryFormatAndOutcomeLabel)
{
    addRuns();
    addAnalyses();
    // Between them, the nine runs and two analyses reach every format rule and every outcome
    // label.
    checkEveryText();
}

TEST_F(ResultLists, CellsAndReportsIgnoreALocaleWithADecimalComma)
{
    addRuns();
    addAnalyses();
    // The locale is switched only after the data is added and stays in effect until the test ends.
    // The unchanged expected texts then show that dots are kept as the decimal separator.
    zv_DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    checkEveryText();
}

TEST_F(ResultLists, EmptyListsGiveTheHeaderRowAlone)
{
    // With no rows, each report is the header row inside the page frame.
    EXPECT_EQ(zv_ResListController().HTMLContents(), doctype + head + runsHeader + tail);
    EXPECT_EQ(zv_AnListController().HTMLContents(), doctype + head + analysesHeader + tail);
    EXPECT_EQ(zv_ResListController().numberOfRows(), 0);
    // Row 0 of an empty list is outside the table, so it reads as empty.
    EXPECT_EQ(zv_AnListController().cellText(0, 0), "");
}

TEST_F(ResultLists, ACellOutsideTheTableIsEmptyAndNoCellCanBeEdited)
{
    addRuns();
    addAnalyses();
    zv_ResListController runs;
    zv_AnListController analyses;
    for (const zv_ListController* list : {static_cast<const zv_ListController*>(&runs),
                                          static_cast<const zv_ListController*>(&analyses)}) {
        // Columns 6 and -1, row -1 and the row just past the last one are all outside the table
        // and all read "". This holds for both controllers.
        EXPECT_EQ(list->cellText(6, 0), "");
        EXPECT_EQ(list->cellText(-1, 0), "");
        EXPECT_EQ(list->cellText(0, -1), "");
        EXPECT_EQ(list->cellText(0, list->numberOfRows()), "");
        EXPECT_FALSE(list->shouldEditCell(0, 0));
        EXPECT_EQ(list->columnTitle(6), "");
    }
}

TEST_F(ResultLists, TitlesAndLabelsComeFromTheStringTableAndAreMadeSafeForTheReport)
{
    // Translations replace titles and labels as they are looked up. The window shows the
    // translated text raw, while the report escapes it. For example, "pH <T & C>" becomes
    // "pH&nbsp;&lt;T&nbsp;&amp;&nbsp;C&gt;".
    auto& table = t.fakes.dialogs.translations;
    table["Run No"] = "Lauf Nr.";
    table["pH"] = "pH <T & C>";
    table["[SPLAT!]"] = "<Unfall>";
    table["V\xE2\x82\x92 (µmol/min)"] = "v\xE2\x82\x80 (µmol/min)";
    t.addRun(5, 10, 0.5f, 0, zv_Accident);
    zv_ResListController runs;
    EXPECT_EQ(runs.columnTitle(0), "Lauf Nr.");
    EXPECT_EQ(runs.cellText(5, 0), "<Unfall>");
    const std::string header = "<tr>" + th("Lauf&nbsp;Nr.") + th("Vol&nbsp;(µL)") +
                               th("pH&nbsp;&lt;T&nbsp;&amp;&nbsp;C&gt;") + th("S&nbsp;(mM)") + th("I&nbsp;(mM)") +
                               th("v&#x2080;&nbsp;(µmol/min)") + "</tr>";
    const std::string row = tr(Row{"1", "5", "10.0", "0.5", "0", "&lt;Unfall&gt;"});
    EXPECT_EQ(runs.HTMLContents(), doctype + head + header + row + tail);
}

// The analyses' number heading has an entry of its own in the string table, apart from the
// answer "No"; in English both read "No", and the report is as it always was.
TEST_F(ResultLists, TheNumberHeadingIsAnEntryOfItsOwn)
{
    zv_AnListController analyses;
    EXPECT_EQ(analyses.columnTitle(0), "No");
    EXPECT_NE(analyses.HTMLContents().find(th("No")), std::string::npos);
    // The heading is looked up under its prefixed key, so a translation of the plain answer "No"
    // leaves the heading unchanged.
    t.fakes.dialogs.translations["{column heading: analysis number}No"] = "N.º";
    t.fakes.dialogs.translations["No"] = "No";
    EXPECT_EQ(analyses.columnTitle(0), "N.º");
    EXPECT_EQ(zv_Text("No"), "No");
}

TEST_F(ResultLists, TheWindowsReadTheSessionsListsAsTheyStandNow)
{
    t.addRun(20, 7, 1, 0, 2.5f);
    // The controller is made before the changes below, yet it shows them, so it reads the
    // session's lists on each call rather than keeping a copy.
    zv_ResListController runs;
    EXPECT_EQ(runs.numberOfRows(), 1);
    // A run set aside by a later kinetic examination, and a run recorded since.
    t.session->list[0]->v = zv_NotApplicable;
    t.addRun(30, 7, 2, 0, 3.0f);
    EXPECT_EQ(runs.numberOfRows(), 2);
    EXPECT_EQ(runs.cellText(5, 0), "[N/A]");
    EXPECT_EQ(runs.cellText(1, 1), "30");
}

TEST_F(ResultLists, TheResultsMenuOpensEachWindowWithItsHelpAndPrint)
{
    addRuns();
    addAnalyses();
    // The script runs these presses on each window that is shown.
    t.panels.lists.actions = [](zv_ListController& c) {
        c.helpButtonPressed();
        c.printButtonPressed();
        c.previewButtonPressed();
    };
    t.session->dispatch(zv_MenuItem::itemListExperimental);
    t.session->dispatch(zv_MenuItem::itemListKinetic);
    const zv_ListScript& seen = t.panels.lists;
    // The two menu items open the runs window and then the analyses window, in dispatch order.
    // Each opens its own help anchor.
    EXPECT_EQ(seen.shown, (std::vector<std::string>{"zv_ResListController", "zv_AnListController"}));
    EXPECT_EQ(seen.okTitle, "OK");
    EXPECT_EQ(t.fakes.dialogs.helpAnchors, (std::vector<std::string>{"reslist", "anlist"}));
    ASSERT_EQ(seen.printed.size(), 2u);
    // Print and preview both receive exactly what a fresh controller returns from HTMLContents.
    EXPECT_EQ(seen.printed[0], zv_ResListController().HTMLContents());
    EXPECT_EQ(seen.printed[1], zv_AnListController().HTMLContents());
    EXPECT_EQ(seen.previewed, seen.printed);
    ASSERT_EQ(seen.rows.size(), std::size(analysisCases));
    // The rows are recorded with ± as the window shows it, not as the report writes it.
    EXPECT_EQ(seen.rows[1][4], "0.0812±0.0045");
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());
}

TEST_F(ResultLists, AFailedPrintIsReportedAndACancelledOneIsNot)
{
    t.addRun(20, 7, 1, 0, 2.5f);
    t.panels.lists.actions = [](zv_ListController& c) { c.printButtonPressed(); };
    // A cancelled print brings no alert.
    t.panels.lists.printOutcome = Outcome::Cancelled;
    t.session->dispatch(zv_MenuItem::itemListExperimental);
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());

    // Print and preview each go through the same failure path, and each gives exactly one alert
    // with this title, text and single OK button.
    for (auto press : {&zv_ListController::printButtonPressed, &zv_ListController::previewButtonPressed}) {
        t.fakes.dialogs.alerts.clear();
        t.panels.lists.actions = [press](zv_ListController& c) { (c.*press)(); };
        t.panels.lists.printOutcome = Outcome::Failed;
        t.session->dispatch(zv_MenuItem::itemListExperimental);
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera: Error");
        EXPECT_EQ(t.fakes.dialogs.alerts[0].text,
                  "The report could not be printed. Check that the printer is ready, or that the folder chosen for "
                  "the file can be written to, and try again.");
        EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, std::vector<std::string>{"OK"});
    }
    // The window stayed open through the failure and closed with OK.
    EXPECT_EQ(t.panels.lists.shown.size(), 3u);
}
