// The three analyses through the real windows: runs made at the bench, the analysis chosen
// from the menu, the runs chosen in the selection dialog, the result shown, the plot exported
// and printed to a PDF file through the print dialog. The exported plot is the one docs/ shows:
// set ZV_SCREENSHOT_DIR to docs to renew docs/plot-export.svg and docs/plot-export.png.
#include "analysis/zv_KinView.h"
#include "analysis/zv_PHPView.h"
#include "analysis/zv_PlotDialogView.h"
#include "analysis/zv_PlotPrinter.h"
#include "analysis/zv_PrecResView.h"
#include "commands/zv_MenuBar.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "records/zv_Format.h"
#include "records/zv_Rand.h"
#include "selection/zv_SelView.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_FileDialog.h"
#include "session/zv_MessageBox.h"
#include "support/zv_DisplayListQuery.h"
#include "support/zv_FakePlatform.h"
#include "zv_ModalDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool pumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool isPdfWithContent(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    return bytes.startsWith("%PDF") && bytes.size() > 2000;
}

bool hasTextStarting(const zv_DisplayList& list, const std::string& start)
{
    for (const auto& t : zv_Texts(list))
        if (t.text.rfind(start, 0) == 0) return true;
    return false;
}

void press(QWidget* modal, const char* button) { zv_ModalDriver::click(modal, QLatin1String(button)); }

// Keeps a copy of the file in the folder of the pictures of docs/, when one is named.
void keepForDocs(const QString& file)
{
    const char* folder = std::getenv("ZV_SCREENSHOT_DIR");
    if (!folder) return;
    const QString copy = QDir(QString::fromLocal8Bit(folder)).filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(file, copy)) << copy.toStdString();
}

class AnalysisJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        zv_MessageBox::clearNextAnswers();
        zv_MessageBox::shown().clear();
        zv_NewDayController::viewFactory() = zv_MakeNewDayView;
        zv_SelView::install();
        zv_PlotDialogView::install();
        zv_PrecResView::install();
        pdf = dir.filePath("plot.pdf");
        zv_SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        zv_SharedPrinter().setOutputFileName(pdf);
    }
    void TearDown() override
    {
        zv_MessageBox::clearNextAnswers();
        zv_RestoreRandState(saved_);
    }

    // From the opening panels to the bench on day 1, one sample thawed.
    void startDay()
    {
        zv_ModalDriver panels;
        for (int k = 0; k < 5; ++k) panels.then([](QWidget* m) { press(m, "OKButton"); });
        zv_MessageBox::setNextAnswer(0);   // the two planning messages
        zv_MessageBox::setNextAnswer(0);
        ASSERT_TRUE(program.start());
        ASSERT_EQ(panels.seen.size(), 5);
        EXPECT_EQ(panels.seen.last(), "zv_NewDayController");
    }

    // Types the conditions into the bench, presses Go and waits for the run: a successful one
    // is over once its half hour is charged at the end of its trace, a failed one costs none.
    // Returns whether the run succeeded.
    bool run(const std::string& vol, const std::string& pH, const std::string& S, const std::string& I)
    {
        zv_AppDelegate& session = program.session();
        const size_t runs = session.list.size();
        const uint64_t minutes = session.clock->clkHour * 60 + session.clock->clkMin;
        for (auto [box, typed] : {std::pair{"Vol_box", vol}, {"pH_box", pH}, {"Substrate_box", S},
                                  {"Inhibitor_box", I}}) {
            auto* edit = program.window().findChild<QLineEdit*>(box);
            if (!edit) {
                ADD_FAILURE() << "no box " << box;
                return false;
            }
            edit->clear();
            QTest::keyClicks(edit, QString::fromStdString(typed));
        }
        auto* go = program.window().findChild<QPushButton*>("Go_button");
        EXPECT_TRUE(go->isEnabled());
        go->click();
        EXPECT_TRUE(pumpUntil([&] { return session.list.size() == runs + 1; }, 5000));
        if (session.list.size() != runs + 1 || !(session.list.back()->v > 0)) return false;
        EXPECT_TRUE(pumpUntil([&] { return session.clock->clkHour * 60 + session.clock->clkMin != minutes; }, 15000));
        return true;
    }

    void trigger(zv_MenuItem item)
    {
        program.menus().trigger(item);
    }

    zv_RandState saved_;
    QTemporaryDir dir;
    QString pdf;
    // Every uniform draw is 1: the enzyme is PR/00-000-000 and no run is an accident.
    zv_Application program{std::make_unique<zv_FakeUniform>()};
};

TEST_F(AnalysisJourney, KineticsFromFiveRunsPlotsTheFitAndPrintsIt)
{
    startDay();
    zv_AppDelegate& session = program.session();
    // Around the enzyme's limiting Km, well below 50 Km.
    const float Kn = session.EnzChar->Kn;
    zv_MessageBox::setNextAnswer(0);   // lunch, after the fifth run
    for (float f : {0.5f, 1.0f, 2.0f, 4.0f, 8.0f}) ASSERT_TRUE(run("20", "7", zv_Format("%.3g", {Kn * f}), "0"));
    ASSERT_EQ(session.list.size(), 5u);

    bool selectionShown = false, plotShown = false, printed = false;
    zv_ModalDriver dialogs(60000);
    dialogs
        .then([&](QWidget* m) {
            auto* sel = qobject_cast<zv_SelView*>(m);
            ASSERT_NE(sel, nullptr);
            selectionShown = true;
            EXPECT_EQ(sel->matchedLabel()->text(), "5");
            EXPECT_EQ(sel->tableView()->selectionModel()->selectedRows().size(), 5);
            press(m, "OKButton");
        })
        .then([&](QWidget* m) {
            auto* plot = qobject_cast<zv_PlotDialogView*>(m);
            ASSERT_NE(plot, nullptr);
            plotShown = true;
            EXPECT_EQ(plot->objectName(), "zv_KinResController");
            // The plot shows the fitted curve and the figures.
            const zv_DisplayList drawn = zv_KinView(500, 600).drawRect();
            EXPECT_TRUE(hasTextStarting(drawn, "Km = "));
            EXPECT_EQ(zv_Crosses(drawn).size(), 5u);
            // Exported through the file dialog as a drawing and as a picture at twice the size.
            for (const char* name : {"plot-export.svg", "plot-export.png"}) {
                zv_FileDialog::setNextAnswer(dir.filePath(QLatin1String(name)));
                press(m, "exportButton");
            }
            press(m, "printButton");
        })
        .then([&](QWidget* m) {
            printed = qobject_cast<QPrintDialog*>(m) != nullptr;
            static_cast<QDialog*>(m)->accept();
        })
        .then([](QWidget* m) { press(m, "OKButton"); });
    zv_MessageBox::setNextAnswer(0);   // the half hour of the analysis
    trigger(zv_MenuItem::itemKinetics);
    EXPECT_TRUE(selectionShown);
    EXPECT_TRUE(plotShown);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(isPdfWithContent(pdf));
    QFile svg(dir.filePath("plot-export.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    EXPECT_TRUE(drawing.contains("<svg") && drawing.contains("Km = ")) << drawing.left(200).toStdString();
    const QImage picture(dir.filePath("plot-export.png"));
    EXPECT_EQ(picture.size(), QSize(800, 1200));
    keepForDocs(dir.filePath("plot-export.svg"));
    keepForDocs(dir.filePath("plot-export.png"));
    EXPECT_EQ(session.Events->nKinetics, 1);
    EXPECT_EQ(session.nKinSel, 5);
    EXPECT_GT(session.Km, 0.0f);
    EXPECT_EQ(zv_MessageBox::shown().back().text, "The kinetic analysis took you half an hour.");
}

TEST_F(AnalysisJourney, PrecisionOfFiveReplicates)
{
    startDay();
    zv_AppDelegate& session = program.session();
    zv_MessageBox::setNextAnswer(0);   // lunch
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(run("20", "7", "1.5", "0"));

    bool resultShown = false;
    zv_ModalDriver dialogs(60000);
    dialogs.then([](QWidget* m) { press(m, "OKButton"); })
        .then([&](QWidget* m) {
            auto* res = qobject_cast<zv_PrecResView*>(m);
            ASSERT_NE(res, nullptr);
            resultShown = true;
            EXPECT_EQ(res->selectionLabel()->text(), "(5 experiments selected)");
            EXPECT_TRUE(res->meanLabel()->text().endsWith(QString::fromUtf8(" µmol/min")));
            EXPECT_EQ(res->tableView()->model()->rowCount(), 5);
            press(m, "OKButton");
        });
    zv_MessageBox::setNextAnswer(0);
    trigger(zv_MenuItem::itemPrecision);
    EXPECT_TRUE(resultShown);
    EXPECT_EQ(session.Events->nPrecisions, 1);
    EXPECT_EQ(zv_MessageBox::shown().back().text, "The precision analysis took you half an hour.");
}

TEST_F(AnalysisJourney, PHProfileOverPHFourToTenPrintsItsPlot)
{
    startDay();
    zv_AppDelegate& session = program.session();
    zv_MessageBox::setNextAnswer(0);   // lunch
    // Across the bench's range; the enzyme may be too slow to measure at the ends.
    int measured = 0;
    for (const char* pH : {"4", "5", "6", "7", "8", "9", "10"}) measured += run("40", pH, "2", "0") ? 1 : 0;
    ASSERT_GE(measured, 5);

    bool plotShown = false, printed = false;
    zv_ModalDriver dialogs(60000);
    dialogs
        .then([measured](QWidget* m) {
            auto* sel = qobject_cast<zv_SelView*>(m);
            ASSERT_NE(sel, nullptr);
            EXPECT_EQ(sel->matchedLabel()->text(), QString::number(measured));
            press(m, "OKButton");
        })
        .then([&, measured](QWidget* m) {
            auto* plot = qobject_cast<zv_PlotDialogView*>(m);
            ASSERT_NE(plot, nullptr);
            plotShown = true;
            EXPECT_EQ(plot->objectName(), "zv_PHPResController");
            EXPECT_EQ(zv_Crosses(zv_PHPView(400, 600).drawRect()).size(), static_cast<size_t>(measured));
            press(m, "printButton");
        })
        .then([&](QWidget* m) {
            printed = qobject_cast<QPrintDialog*>(m) != nullptr;
            static_cast<QDialog*>(m)->accept();
        })
        .then([](QWidget* m) { press(m, "OKButton"); });
    zv_MessageBox::setNextAnswer(0);
    trigger(zv_MenuItem::itemPHProfile);
    EXPECT_TRUE(plotShown);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(isPdfWithContent(pdf));
    EXPECT_EQ(session.Events->nPHProfiles, 1);
    EXPECT_EQ(zv_MessageBox::shown().back().text, "Plotting the pH profile took you half an hour.");
}

}  // namespace
