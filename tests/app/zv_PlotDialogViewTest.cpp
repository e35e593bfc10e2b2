/*
 * Tests the plot dialog view as opened by the kinetic result, kinetic examination and pH profile
 * controllers. The fixture fills a session with five runs whose rates lie on a Michaelis–Menten
 * curve with Km 0.8 and Vmax 3, then installs the view. Each test answers the modal dialog with
 * zv_WhenModal and nests a second zv_WhenModal for a print dialog opened from inside it. Printing
 * goes through the shared printer, which is pointed at a PDF in a temporary folder so the output
 * can be checked as a file.
 */
#include "analysis/zv_PlotDialogView.h"

#include "analysis/zv_KinExamController.h"
#include "analysis/zv_KinResController.h"
#include "analysis/zv_PHPResController.h"
#include "analysis/zv_PlotPrinter.h"
#include "analysis/zv_PlotWidget.h"
#include "analysis/zv_VerticalLabel.h"
#include "bench/zv_ExportDisplayList.h"
#include "bench/zv_QtFontMetrics.h"
#include "support/zv_TestSession.h"
#include "zv_NextModal.h"

#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

class PlotDialogViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.start();
        // Layout and drawing are measured with real Qt font metrics rather than the fake
        // platform's.
        s.session->platform.fonts = &fonts;
        s.session->list.clear();
        s.session->EnzChar->ref = "P-17";
        s.session->Km = 0.8f;
        s.session->Vmax = 3.0f;
        s.session->cKm = 0.1f;
        s.session->cVmax = 0.2f;
        s.session->rpH = 7;
        const float S[] = {0.2f, 0.5f, 1, 2, 4};
        for (float x : S) {
            // Each rate is v = 3·S/(0.8+S), so the points lie exactly on the set curve; for
            // example S = 1 gives 3/1.8 ≈ 1.67.
            s.addRun(20, 7, x, 0, 3.0f * x / (0.8f + x));
            // sel is set to 1 on every run, including the last one added.
            s.session->list.back()->sel = 1;
        }
        zv_PlotDialogView::install();
    }
    // Sends the shared printer's output to a PDF file in the test's folder.
    QString printToPdf()
    {
        const QString path = dir.filePath("plot.pdf");
        // The printer is shared, so this output setting carries over to the print the dialog makes
        // when its button is clicked.
        QPrinter& printer = zv_SharedPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return path;
    }
    static bool isPdfWithContent(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = f.readAll();
        // A PDF header alone is not enough; the file must also be larger than 2000 bytes.
        return bytes.startsWith("%PDF") && bytes.size() > 2000;
    }

    zv_QtFontMetrics fonts;
    QTemporaryDir dir;
    zv_TestSession s;
};

TEST_F(PlotDialogViewTest, TheResultDialogShowsThePlotAndPrintsItToPdf)
{
    const QString pdf = printToPdf();
    zv_KinResController dialog;
    bool answered = false;
    zv_WhenModal([&](QWidget* w) {
        auto* view = qobject_cast<zv_PlotDialogView*>(w);
        ASSERT_NE(view, nullptr);
        answered = true;
        EXPECT_EQ(view->yAxisLabel()->text(), QString::fromUtf8("Vo  (µmol/min)"));
        // The rotated axis title is taller than it is wide.
        EXPECT_GT(view->yAxisLabel()->sizeHint().height(), view->yAxisLabel()->sizeHint().width());
        const QImage shot = view->plotView()->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        // Something black on the white ground: the axes and the crosses.
        bool ink = false;
        for (int y = 0; y < shot.height() && !ink; y += 2)
            for (int x = 0; x < shot.width() && !ink; x += 2) ink = qGray(shot.pixel(x, y)) < 64;
        EXPECT_TRUE(ink);
        ASSERT_NE(view->printButton(), nullptr);
        // The print dialog comes up over the plot; the student accepts it.
        bool printDialogSeen = false;
        // Passing view as outer keeps the plot window itself from being taken as the answer. The
        // answer is set up before the click because the click does not return until the print
        // dialog closes.
        zv_WhenModal(
            [&](QWidget* p) {
                printDialogSeen = qobject_cast<QPrintDialog*>(p) != nullptr;
                static_cast<QDialog*>(p)->accept();
            },
            view);
        view->printButton()->click();
        // This can be checked straight after the click, since the click returns only after the
        // print dialog has been answered.
        EXPECT_TRUE(printDialogSeen);
        view->helpButton()->click();
        view->okButton()->click();
    });
    // showDialog blocks until the view closes; every answer above runs inside its modal loop.
    dialog.showDialog();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(isPdfWithContent(pdf));
    // back() is the anchor from the help click, the last one recorded.
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "kin_res");
}

TEST_F(PlotDialogViewTest, APrintThatFailsIsReported)
{
    s.fakes.dialogs.alerts.clear();
    // The shared printer prints to a file in a folder that does not exist.
    zv_SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    // The folder is never created, so writing the PDF fails and the error alert is raised.
    zv_SharedPrinter().setOutputFileName(dir.filePath("no-such-folder/plot.pdf"));
    zv_KinResController dialog;
    zv_WhenModal([&](QWidget* w) {
        auto* view = qobject_cast<zv_PlotDialogView*>(w);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->printButton(), nullptr);
        // The print dialog is left with the printer as it stands.
        zv_WhenModal([](QWidget* p) { static_cast<QDialog*>(p)->done(QDialog::Accepted); }, view);
        view->printButton()->click();
        view->okButton()->click();
    });
    dialog.showDialog();
    // Exactly one alert: the failed print, since the fixture cleared the earlier ones.
    ASSERT_EQ(s.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(s.fakes.dialogs.alerts[0].title, "Zymvera: Error");
    EXPECT_EQ(s.fakes.dialogs.alerts[0].text, "The plot could not be printed. Check that the printer is ready, or that "
                                              "the folder chosen for the file can be written to, and try again.");
}

TEST_F(PlotDialogViewTest, TheExaminationDialogCannotPrint)
{
    s.session->nOutliers = 1;
    zv_KinExamController dialog;
    zv_WhenModal([](QWidget* w) {
        auto* view = qobject_cast<zv_PlotDialogView*>(w);
        ASSERT_NE(view, nullptr);
        // The examination dialog is built without a print button, so printButton() returns null.
        EXPECT_EQ(view->printButton(), nullptr);
        view->close();   // closing the window is OK
    });
    dialog.showDialog();
}

TEST_F(PlotDialogViewTest, ThePHProfilePrintCopyGoesToPdf)
{
    s.session->list.clear();
    for (float pH : {4.0f, 5.5f, 7.0f, 8.5f, 10.0f}) {
        s.addRun(20, pH, 1, 0, 1.0f + pH / 10);
        s.session->list.back()->sel = 1;
    }
    zv_PHPResController dialog;
    const QString path = dir.filePath("php.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_TRUE(zv_PrintDisplayList(dialog.printCopy(), printer, zv_FitPlacement::Centred));
    EXPECT_TRUE(isPdfWithContent(path));
}

}  // namespace

TEST_F(PlotDialogViewTest, EachPlotDialogOpensOnThePlotAndReturnIsStillOK)
{
    // A screen reader reads the focused plot's description at once; the axis title turned on
    // its side is named by its text.
    const std::function<void()> open[] = {
        [] { zv_KinResController().showDialog(); },
        [] { zv_KinExamController().showDialog(); },
        [] { zv_PHPResController().showDialog(); },
    };
    // Each controller is a temporary that is shown and destroyed inside its lambda, and answered
    // is reset for each one.
    for (const auto& show : open) {
        bool answered = false;
        zv_WhenModal([&](QWidget* w) {
            auto* view = qobject_cast<zv_PlotDialogView*>(w);
            ASSERT_NE(view, nullptr);
            answered = true;
            EXPECT_EQ(view->focusWidget(), view->plotView());
            EXPECT_EQ(view->yAxisLabel()->accessibleName(), view->yAxisLabel()->text());
            // Return on the focused plot reaches the dialog's default OK. The null active modal
            // widget afterwards shows that it closed.
            QTest::keyClick(view->plotView(), Qt::Key_Return);
        });
        show();
        EXPECT_TRUE(answered);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Return closed the dialog";
    }
}
