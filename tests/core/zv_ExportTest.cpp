// Exported copies: the runs as a CSV file from the runs window, the plots from their dialogs
// (the view writes the file; the dialog asks for it, picks the kind and reports failures), the
// print preview, and the plots' descriptions in words.
#include "analysis/zv_KinExamController.h"
#include "analysis/zv_KinResController.h"
#include "analysis/zv_PHPResController.h"
#include "commands/zv_AnListController.h"
#include "commands/zv_ClipboardText.h"
#include "commands/zv_ResListController.h"
#include "commands/zv_RunsCsv.h"
#include "commands/zv_FileWriter.h"
#include "support/zv_DecimalCommaLocale.h"
#include "support/zv_DisplayListQuery.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Format = zv_PlotDialogController::ExportFormat;

// The same drawing: same size, same number of items, same texts in the same places.
void expectSameDrawing(const zv_DisplayList& a, const zv_DisplayList& b)
{
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.items.size(), b.items.size());
    // zv_Texts takes the text items with their baselines. Comparing them in order also checks that
    // the texts appear in the same sequence.
    const auto ta = zv_Texts(a), tb = zv_Texts(b);
    // Stops here if the counts differ, so the loop below never indexes past the shorter list.
    ASSERT_EQ(ta.size(), tb.size());
    for (size_t k = 0; k < ta.size(); ++k) {
        EXPECT_EQ(ta[k].text, tb[k].text);
        EXPECT_EQ(ta[k].baseline.x, tb[k].baseline.x);
        EXPECT_EQ(ta[k].baseline.y, tb[k].baseline.y);
    }
}

std::string readFile(const fs::path& path)
{
    // Binary mode keeps \r\n row endings byte for byte, so CSV output can be compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each test gets a started session with no alerts and no runs, plus a temporary folder of its own
// that is removed when the fixture is destroyed.
class Export : public ::testing::Test {
protected:
    Export()
    {
        t.start();
        t.fakes.dialogs.alerts.clear();   // the start of day 1 has its own messages
        // Clearing the runs leaves each test's own runs as the only ones in the lists and plots.
        t.session->list.clear();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder of its own, whatever else runs at the same time.
        folder = fs::temp_directory_path() /
                 (std::string("zv_export_") + test->name() + "_" + std::to_string(std::random_device()()));
        // A folder left behind under the same name is removed first, so every test begins with an
        // empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~Export() override { fs::remove_all(folder); }

    // Two marked runs that lie exactly on the Km 0.8, Vmax 3 curve. At S 0.5 the rate is 3·0.5/1.3
    // ≈ 1.154, and at S 2 it is 6/2.8 ≈ 2.143. Both values appear in the description test below.
    void addKineticRuns()
    {
        t.session->EnzChar->ref = "P-17";
        t.session->Km = 0.8f;
        t.session->Vmax = 3.0f;
        t.session->cKm = 0.1f;
        t.session->cVmax = 0.2f;
        t.session->rpH = 7;
        t.session->nOutliers = 0;
        for (float s : {0.5f, 2.0f}) {
            t.addRun(20, 7, s, 0, 3.0f * s / (0.8f + s));
            t.session->list.back()->sel = 1;
        }
    }
    // Opens the dialog, presses a button of it, and closes it with OK.
    void press(zv_PlotDialogController& dialog, void (zv_PlotDialogController::*button)())
    {
        // The fake plot panel runs this action while the dialog is shown, calling the given member
        // through its pointer on the live controller.
        t.panels.plots.actions = [button](zv_PlotDialogController& c) { (c.*button)(); };
        dialog.showDialog();
    }
    const std::vector<zv_RecordedAlert>& alerts() const { return t.fakes.dialogs.alerts; }

    zv_TestSession t;
    fs::path folder;
};

}  // namespace

// Tabs become commas. A field holding a comma, a quote or a lone \n is wrapped in quotes, with its
// own quotes doubled. The \r\n row endings stay outside any quotes.
TEST(RunsCsv, FieldsWithACommaAQuoteOrALineBreakAreQuoted)
{
    struct Case {
        const char* tabText;
        const char* csv;
    };
    const Case cases[] = {
        {"a\tb\r\n", "a,b\r\n"},
        {"1.5\t\t-1\r\n", "1.5,,-1\r\n"},
        {"x,y\tz\r\n", "\"x,y\",z\r\n"},
        {"say \"hi\"\t2\r\n", "\"say \"\"hi\"\"\",2\r\n"},
        {"two\nlines\t3\r\n", "\"two\nlines\",3\r\n"},
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(zv_CsvFromTabText(c.tabText), c.csv) << c.tabText;
}

TEST_F(Export, TheRunsCsvHasTheClipboardsColumnsWithCommasWhateverTheLocale)
{
    // With no runs, only the header row is written.
    EXPECT_EQ(zv_RunsCsv(), "No.,Vol,pH,S,I,V\xE2\x82\x92\r\n");
    t.addRun(20, 7, 0.5f, 0, 1.25f);
    t.addRun(7.25f, 6.4f, 0.0333f, 1e-5f, zv_TooFast);
    const std::string expected =
        "No.,Vol,pH,S,I,V\xE2\x82\x92\r\n1,20,7.000,0.5,0,1.2500\r\n2,7.25,6.400,0.0333,1e-05,-1\r\n";
    EXPECT_EQ(zv_RunsCsv(), expected);
    // The decimal-comma locale stays in force while this object lives, so both calls below run
    // under it.
    zv_DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(zv_RunsCsv(), expected);
    // The runs window's CSV is the same text as zv_RunsCsv.
    EXPECT_EQ(zv_ResListController().CSVContents(), expected);
}

TEST_F(Export, TheRunsWindowWritesTheChosenFileAndReportsOneItCannotWrite)
{
    t.addRun(20, 7, 0.5f, 0, 1.25f);
    t.panels.lists.actions = [](zv_ListController& c) { c.exportButtonPressed(); };
    zv_ResListController runs;

    // Cancelled: nothing written, nothing said.
    runs.showDialog();
    ASSERT_EQ(t.fakes.dialogs.exportPanels.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.exportPanels[0].first, "Export the Runs");
    EXPECT_EQ(t.fakes.dialogs.exportPanels[0].second, std::vector<std::string>{"csv"});
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(alerts().empty());

    // A file that exists already is replaced whole.
    const fs::path file = folder / "runs.csv";
    // The old file is longer than the new contents, so an exact match below shows that nothing is
    // left over at its end.
    std::ofstream(file) << "an older, longer file that must not show through at its end\n";
    t.fakes.dialogs.nextExportFile = file.string();
    runs.showDialog();
    EXPECT_EQ(readFile(file), zv_RunsCsv());
    EXPECT_TRUE(alerts().empty());
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // Two targets that cannot be written: a path inside a folder that does not exist, and the test
    // folder itself, which is a directory. The alert names only the last part of each path.
    for (const fs::path& bad : {folder / "no such folder" / "runs.csv", folder}) {
        t.fakes.dialogs.alerts.clear();
        t.fakes.dialogs.nextExportFile = bad.string();
        runs.showDialog();
        ASSERT_EQ(alerts().size(), 1u) << bad;
        EXPECT_EQ(alerts()[0].title, "Zymvera: Error");
        EXPECT_EQ(alerts()[0].text, "The list could not be saved as “" + bad.filename().string() +
                                        "”. Check that the folder chosen can be written to and that the disk is "
                                        "not full, and try again.");
    }
    // The failed attempts left the earlier good file as it was.
    EXPECT_EQ(readFile(file), zv_RunsCsv());
}

TEST_F(Export, TheAnalysesWindowOffersNoFile)
{
    zv_AnListController analyses;
    // Because this window cannot export, pressing its export button opens no panel and writes
    // nothing.
    EXPECT_FALSE(analyses.canExport());
    t.fakes.dialogs.nextExportFile = (folder / "analyses.csv").string();
    t.panels.lists.actions = [](zv_ListController& c) { c.exportButtonPressed(); };
    analyses.showDialog();
    EXPECT_TRUE(t.fakes.dialogs.exportPanels.empty());
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Export, AFileIsWrittenWholeOrNotAtAll)
{
    const fs::path file = folder / "a.txt";
    EXPECT_TRUE(zv_WriteFileAtomically(file.string(), "first"));
    // The second write replaces the first, even though it is shorter.
    EXPECT_TRUE(zv_WriteFileAtomically(file.string(), "2nd"));
    EXPECT_EQ(readFile(file), "2nd");
    EXPECT_FALSE(zv_WriteFileAtomically((folder / "missing" / "b.txt").string(), "x"));
    // Writing onto a directory fails, as do a missing parent folder and an empty path.
    EXPECT_FALSE(zv_WriteFileAtomically(folder.string(), "x"));
    EXPECT_FALSE(zv_WriteFileAtomically("", "x"));
    // After all five attempts, only a.txt is in the folder, so the failures left no partial or
    // temporary files.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(Export, APlotGoesToTheKindOfFileItsNameEndsWith)
{
    addKineticRuns();
    struct Case {
        const char* name;
        std::optional<Format> format;
    };
    // The kind comes from the last extension only, in any letter case, so "plot.pdf.png" is a PNG.
    // A bare "pdf" has no dot, so it names no kind.
    const Case cases[] = {{"plot.pdf", Format::PDF}, {"plot.SVG", Format::SVG}, {"Plot.Png", Format::PNG},
                          {"plot.pdf.png", Format::PNG}, {"plot.txt", std::nullopt}, {"plot", std::nullopt},
                          {"pdf", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zv_PlotDialogController::exportFormatOf(c.name), c.format);
        t.fakes.dialogs.alerts.clear();
        t.panels.plots.exported.clear();
        t.fakes.dialogs.nextExportFile = (folder / c.name).string();
        // A new dialog for each case, so exported copies and alerts from one case cannot carry
        // over into the next.
        zv_KinResController dialog;
        press(dialog, &zv_PlotDialogController::exportButtonPressed);
        if (c.format) {
            ASSERT_EQ(t.panels.plots.exported.size(), 1u);
            EXPECT_EQ(t.panels.plots.exported[0].path, (folder / c.name).string());
            EXPECT_EQ(t.panels.plots.exported[0].format, *c.format);
            // The print copy, with its own vertical axis title.
            expectSameDrawing(t.panels.plots.exported[0].copy, dialog.printCopy());
            EXPECT_TRUE(alerts().empty());
        } else {
            EXPECT_TRUE(t.panels.plots.exported.empty());
            ASSERT_EQ(alerts().size(), 1u);
            EXPECT_EQ(alerts()[0].text, std::string("The name “") + c.name +
                                            "” does not say which kind of file to make. End it with .pdf, .svg or "
                                            ".png and try again.");
        }
    }
    // The panel offers the same three extensions that exportFormatOf accepts.
    ASSERT_FALSE(t.fakes.dialogs.exportPanels.empty());
    EXPECT_EQ(t.fakes.dialogs.exportPanels[0].first, "Export the Plot");
    EXPECT_EQ(t.fakes.dialogs.exportPanels[0].second, (std::vector<std::string>{"pdf", "svg", "png"}));
}

TEST_F(Export, APlotThatCannotBeWrittenOrPrintedIsReportedAndACancelIsNot)
{
    addKineticRuns();
    zv_PHPResController dialog;
    // With no file queued, the panel is cancelled, and a cancel gives neither an export nor an
    // alert.
    press(dialog, &zv_PlotDialogController::exportButtonPressed);
    EXPECT_TRUE(t.panels.plots.exported.empty());
    EXPECT_TRUE(alerts().empty());

    t.fakes.dialogs.nextExportFile = (folder / "profile.png").string();
    t.panels.plots.exportFails = true;
    press(dialog, &zv_PlotDialogController::exportButtonPressed);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "Zymvera: Error");
    EXPECT_EQ(alerts()[0].text, "The plot could not be saved as “profile.png”. Check that the folder chosen can be "
                                "written to and that the disk is not full, and try again.");

    t.fakes.dialogs.alerts.clear();
    press(dialog, &zv_PlotDialogController::previewButtonPressed);
    ASSERT_EQ(t.panels.plots.previewed.size(), 1u);
    expectSameDrawing(t.panels.plots.previewed[0], dialog.printCopy());
    EXPECT_TRUE(alerts().empty());
    // A preview that fails is reported with its own printing message, not the saving message.
    t.panels.plots.previewFails = true;
    press(dialog, &zv_PlotDialogController::previewButtonPressed);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, "The plot could not be printed. Check that the printer is ready, or that the folder "
                                "chosen for the file can be written to, and try again.");
}

TEST_F(Export, TheExaminationDialogOffersNeitherExportNorPreview)
{
    addKineticRuns();
    t.fakes.dialogs.nextExportFile = (folder / "plot.pdf").string();
    zv_KinExamController dialog;
    // In the examination dialog both buttons are pressed, yet no panel, export or preview results.
    press(dialog, &zv_PlotDialogController::exportButtonPressed);
    press(dialog, &zv_PlotDialogController::previewButtonPressed);
    EXPECT_TRUE(t.fakes.dialogs.exportPanels.empty());
    EXPECT_TRUE(t.panels.plots.exported.empty());
    EXPECT_TRUE(t.panels.plots.previewed.empty());
}

TEST_F(Export, APlotsDescriptionNamesItsAxesPointsAndFittedValues)
{
    addKineticRuns();
    // This run is not marked, so the description still counts only the two points.
    t.addRun(20, 7, 9, 0, 1);   // not marked: not in the plot
    EXPECT_EQ(zv_KinResController().plotDescription(),
              "A plot of the initial rate Vo (µmol/min, vertical axis) against the substrate concentration S (mM, "
              "horizontal axis) for enzyme P-17. Points (2): S 0.5 mM, Vo 1.154; S 2 mM, Vo 2.143. The curve fitted "
              "by nonlinear least squares: Km = 0.8 ± 0.1 mM, Vmax = 3 ± 0.2 µmol/min (95% confidence limits) at "
              "pH 7.");
    // With an outlier count set, the examination describes the points taken above 50Km and gives
    // no fitted Km.
    t.session->nOutliers = 1;
    const std::string exam = zv_KinExamController().plotDescription();
    EXPECT_NE(exam.find("Points (2)"), std::string::npos);
    EXPECT_NE(exam.find("1 of the points were obtained at more than 50Km"), std::string::npos) << exam;
    EXPECT_EQ(exam.find("Km = "), std::string::npos);

    t.session->list.clear();
    t.addRun(20, 5.5f, 1, 0, 0.75f);
    t.session->list.back()->sel = 1;
    EXPECT_EQ(zv_PHPResController().plotDescription(),
              "A plot of the initial rate Vo (µmol/min, vertical axis) against pH (horizontal axis, from 4 to 10) "
              "for enzyme P-17. Points (1): pH 5.5, Vo 0.75.");
    t.session->list.clear();
    // With no runs, the point list reads "none".
    EXPECT_NE(zv_PHPResController().plotDescription().find("Points (0): none."), std::string::npos);
}
