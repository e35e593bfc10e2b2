// Exporting the analysis plots from their dialogs into real files, the print preview, the runs
// window's CSV file, and the plots' descriptions as a screen reader finds them.
#include "analysis/zv_KinResController.h"
#include "analysis/zv_PHPResController.h"
#include "analysis/zv_PlotDialogView.h"
#include "analysis/zv_PlotPrinter.h"
#include "analysis/zv_PlotWidget.h"
#include "bench/zv_QtFontMetrics.h"
#include "commands/zv_ListView.h"
#include "commands/zv_ResListController.h"
#include "commands/zv_RunsCsv.h"
#include "support/zv_TestSession.h"
#include "zv_NextModal.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The fixture holds a session with three selected runs on v = 3S/(0.8+S), with Km 0.8 ± 0.1 and
// Vmax 3 ± 0.2 at pH 7 and no outliers. Both the plot view and the list view are installed so each
// controller opens a real window.
class PlotExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.start();
        // Alerts are cleared after start, so each test counts only the alerts its own exports
        // raise.
        s.fakes.dialogs.alerts.clear();
        s.session->platform.fonts = &fonts;
        s.session->list.clear();
        s.session->EnzChar->ref = "P-17";
        s.session->Km = 0.8f;
        s.session->Vmax = 3.0f;
        s.session->cKm = 0.1f;
        s.session->cVmax = 0.2f;
        s.session->rpH = 7;
        s.session->nOutliers = 0;
        // The three points give, for example, 3·4/4.8 = 2.5 at S = 4. The description test expects
        // "Points (3)" and "S 4 mM" from these runs.
        for (float x : {0.2f, 1.0f, 4.0f}) {
            s.addRun(20, 7, x, 0, 3.0f * x / (0.8f + x));
            s.session->list.back()->sel = 1;
        }
        zv_PlotDialogView::install();
        zv_ListView::install();
    }
    // Opens the dialog and runs `whileOpen` on its window, then closes it with OK.
    void open(zv_PlotDialogController& dialog, const std::function<void(zv_PlotDialogView*)>& whileOpen)
    {
        bool opened = false;
        zv_WhenModal([&](QWidget* w) {
            auto* view = qobject_cast<zv_PlotDialogView*>(w);
            ASSERT_NE(view, nullptr);
            opened = true;
            whileOpen(view);
            // OK is clicked only if whileOpen left the view active. A failing ASSERT inside
            // whileOpen returns only from whileOpen, so the view is still closed here.
            if (QApplication::activeModalWidget() == view) view->okButton()->click();
        });
        dialog.showDialog();
        EXPECT_TRUE(opened);
    }
    QByteArray contents(const QString& name) const
    {
        QFile f(dir.filePath(name));
        // A missing file reads as an empty array, so the startsWith and contains checks fail
        // instead of crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    zv_QtFontMetrics fonts;
    QTemporaryDir dir;
    zv_TestSession s;
};

}  // namespace

TEST_F(PlotExport, TheKineticsPlotGoesToPdfSvgAndPngFromItsExportButton)
{
    zv_KinResController dialog;
    open(dialog, [&](zv_PlotDialogView* view) {
        ASSERT_NE(view->exportButton(), nullptr);
        for (const char* name : {"kinetics.pdf", "kinetics.svg", "kinetics.png"}) {
            // nextExportFile is the name the fake dialogs hand to the next export. The checks
            // below expect each file's format to follow its extension.
            s.fakes.dialogs.nextExportFile = dir.filePath(QLatin1String(name)).toStdString();
            view->exportButton()->click();
        }
        // The dialog stays open, and Return still means OK.
        EXPECT_EQ(QApplication::activeModalWidget(), view);
    });
    EXPECT_TRUE(contents("kinetics.pdf").startsWith("%PDF"));
    const QByteArray svg = contents("kinetics.svg");
    EXPECT_TRUE(svg.contains("<svg"));
    // The SVG is drawn on 400 by 600 units, and the PNG below is twice that size.
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 400 600\""));
    // The print copy's texts are in the drawing, the vertical axis title among them.
    EXPECT_TRUE(svg.contains("Initial Rate Against Substrate Concentration"));
    EXPECT_TRUE(svg.contains("mol/min)"));
    // The PNG at two pixels a point, sharp on a high-resolution screen.
    const QImage png(dir.filePath("kinetics.png"));
    EXPECT_EQ(png.size(), QSize(800, 1200));
    EXPECT_TRUE(s.fakes.dialogs.alerts.empty());
    // Nothing but the three files was left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(PlotExport, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind)
{
    zv_PHPResController dialog;
    open(dialog, [&](zv_PlotDialogView* view) {
        // The "missing" subfolder is never created, so all three exports fail.
        for (const char* name : {"missing/profile.pdf", "missing/profile.svg", "missing/profile.png"}) {
            s.fakes.dialogs.nextExportFile = dir.filePath(QLatin1String(name)).toStdString();
            view->exportButton()->click();
        }
        EXPECT_EQ(QApplication::activeModalWidget(), view);
    });
    // One alert for each failed file. Each name is searched among the alerts with find_if, so
    // their order is not fixed.
    ASSERT_EQ(s.fakes.dialogs.alerts.size(), 3u);
    for (const char* name : {"profile.pdf", "profile.svg", "profile.png"})
        EXPECT_NE(std::find_if(s.fakes.dialogs.alerts.begin(), s.fakes.dialogs.alerts.end(),
                               [name](const zv_RecordedAlert& a) {
                                   // The curly quotation marks around the file name are part of
                                   // the expected text.
                                   return a.text == std::string("The plot could not be saved as “") + name +
                                                        "”. Check that the folder chosen can be written to and that "
                                                        "the disk is not full, and try again.";
                               }),
                  s.fakes.dialogs.alerts.end())
            << name;
    // With AllEntries, this also proves that no partial file and no "missing" folder was created.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PlotExport, ThePreviewComesBeforePrintingAndEscapeLeavesIt)
{
    zv_KinResController dialog;
    bool previewSeen = false;
    open(dialog, [&](zv_PlotDialogView* view) {
        ASSERT_NE(view->previewButton(), nullptr);
        // The answer is set up before the key press, because Space on the focused button opens the
        // preview's modal loop and returns only after Escape.
        zv_WhenModal(
            [&](QWidget* p) {
                previewSeen = qobject_cast<QPrintPreviewDialog*>(p) != nullptr;
                QTest::keyClick(p, Qt::Key_Escape);
            },
            view);
        // The button needs focus so that the Space key press is taken as a click.
        view->previewButton()->setFocus();
        QTest::keyClick(view->previewButton(), Qt::Key_Space);
        // Escape closed only the preview; the plot dialog is still the active modal window.
        EXPECT_EQ(QApplication::activeModalWidget(), view);
    });
    EXPECT_TRUE(previewSeen);
    EXPECT_TRUE(s.fakes.dialogs.alerts.empty());
}

TEST_F(PlotExport, ThePlotIsNamedAndDescribedForAScreenReader)
{
    zv_KinResController dialog;
    open(dialog, [&](zv_PlotDialogView* view) {
        // The accessible interface is the one a screen reader gets for the plot widget itself.
        QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(view->plotView());
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->text(QAccessible::Name), QStringLiteral("Zymvera: Kinetic Analysis"));
        const QString description = plot->text(QAccessible::Description);
        // The description must equal the controller's plotDescription exactly. The parts checked
        // come from the fixture: three points, largest S of 4, Km 0.8 ± 0.1 and Vmax 3 ± 0.2.
        EXPECT_EQ(description.toStdString(), dialog.plotDescription());
        for (const char* part : {"substrate concentration S (mM, horizontal axis)", "Points (3)", "S 4 mM",
                                 "Km = 0.8 ± 0.1 mM", "Vmax = 3 ± 0.2"})
            EXPECT_TRUE(description.contains(QString::fromUtf8(part))) << part;
    });
}

TEST_F(PlotExport, TheRunsWindowWritesItsCsvFileFromTheKeyboard)
{
    zv_ResListController runs;
    bool opened = false;
    // The runs window is a zv_ListView, not a plot dialog, so it is answered directly rather than
    // through open().
    zv_WhenModal([&](QWidget* w) {
        auto* view = qobject_cast<zv_ListView*>(w);
        ASSERT_NE(view, nullptr);
        opened = true;
        ASSERT_NE(view->exportButton(), nullptr);
        s.fakes.dialogs.nextExportFile = dir.filePath("runs.csv").toStdString();
        view->exportButton()->setFocus();
        // Space on the focused export button writes the file while the list window stays modal.
        QTest::keyClick(view->exportButton(), Qt::Key_Space);
        EXPECT_EQ(QApplication::activeModalWidget(), view);
        view->okButton()->click();
    });
    runs.showDialog();
    EXPECT_TRUE(opened);
    // The file must match zv_RunsCsv() exactly, beginning with the header No.,Vol,pH,S,I,V.
    EXPECT_EQ(contents("runs.csv").toStdString(), zv_RunsCsv());
    EXPECT_TRUE(contents("runs.csv").startsWith("No.,Vol,pH,S,I,V"));
}
