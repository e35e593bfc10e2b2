// Every window within the screen it shows on, at the system's font size and at 150 % of it, in
// English and in Spanish: the analysis plot dialogs with their texts wrapped within the plot,
// the runs window sized to its rows, the bench window on a small laptop screen. With
// ZV_SCREENSHOT_DIR set, pictures of the kinetics dialogs go there (docs/).
#include "analysis/zv_KinExamController.h"
#include "analysis/zv_KinResController.h"
#include "analysis/zv_PHPResController.h"
#include "analysis/zv_PlotDialogView.h"
#include "analysis/zv_PlotWidget.h"
#include "bench/zv_QtFontMetrics.h"
#include "bench/zv_Renderer.h"
#include "commands/zv_ListView.h"
#include "commands/zv_ResListController.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_QtDialogServices.h"
#include "session/zv_QtText.h"
#include "session/zv_ScreenFit.h"
#include "session/zv_Translations.h"
#include "support/zv_TestSession.h"
#include "zv_NextModal.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// The program's font at a share of the system's, for as long as it lives.
class FontScale {
public:
    explicit FontScale(double factor) : saved_(QApplication::font())
    {
        QFont f = saved_;
        f.setPointSizeF(saved_.pointSizeF() * factor);
        QApplication::setFont(f);
    }
    ~FontScale() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

// The window's frame lies within the screen's available area, and so does each of its buttons.
void expectOnTheScreen(QWidget* window)
{
    const QRect area = zv_AvailableArea(window);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << window->objectName().toStdString() << ": " << frame.width() << "x"
                                      << frame.height() << " at " << frame.x() << "," << frame.y() << " on "
                                      << area.width() << "x" << area.height();
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(global)) << button->objectName().toStdString();
        EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
            << button->objectName().toStdString();
    }
}

// Every text of a plot lies within its width, as the plot font draws it.
void expectTextsWithin(const zv_DisplayList& plot)
{
    for (const zv_DisplayItem& item : plot.items) {
        const auto* text = std::get_if<zv_TextItem>(&item);
        if (!text || text->angle != 0) continue;
        const QFontMetricsF metrics(zv_PlotFont(QString::fromStdString(text->font), text->fontSize));
        const double width = metrics.horizontalAdvance(QString::fromStdString(text->text));
        EXPECT_GE(text->baseline.x, -0.5) << text->text;
        EXPECT_LE(text->baseline.x + width, plot.width + 0.5) << text->text;
    }
}

void keep(QWidget* window, const QString& name)
{
    const char* folder = std::getenv("ZV_SCREENSHOT_DIR");
    if (!folder) return;
    EXPECT_TRUE(window->grab().toImage().save(QDir(QString::fromLocal8Bit(folder)).filePath(name))) << name.toStdString();
}

class ScreenFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.start();
        s.session->platform.fonts = &fonts;
        // The program's own string table, so that the plots speak the language installed.
        s.session->platform.dialogs = &services;
        s.session->list.clear();
        s.session->EnzChar->ref = "DH/37-141-102";
        s.session->Km = 0.02f;
        s.session->Vmax = 3.0f;
        s.session->cKm = 0.004f;
        s.session->cVmax = 0.2f;
        s.session->rpH = 7;
        for (float x : {0.2f, 0.5f, 1.0f, 2.0f, 4.0f}) {
            s.addRun(20, 7, x, 0, 3.0f * x / (0.02f + x));
            s.session->list.back()->sel = 1;
        }
        zv_PlotDialogView::install();
        zv_ListView::install();
    }
    void TearDown() override { zv_InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en")); }

    // Opens a plot dialog and checks it while it is open.
    void checkPlotDialog(zv_PlotDialogController& dialog, const QString& picture)
    {
        bool shown = false;
        zv_WhenModal([&](QWidget* w) {
            auto* view = qobject_cast<zv_PlotDialogView*>(w);
            ASSERT_NE(view, nullptr);
            shown = true;
            QCoreApplication::processEvents();
            expectOnTheScreen(view);
            const QSize plot = view->plotView()->size();
            expectTextsWithin(dialog.drawPlot(static_cast<float>(plot.width()), static_cast<float>(plot.height()), false));
            if (!picture.isEmpty()) keep(view, picture);
            view->okButton()->click();
        });
        dialog.showDialog();
        EXPECT_TRUE(shown);
    }

    zv_QtFontMetrics fonts;
    zv_QtDialogServices services;
    zv_TestSession s;
};

}  // namespace

TEST_F(ScreenFit, ThePlotDialogsFitTheScreenAndWrapTheirTexts)
{
    for (const char* language : {"en", "es"}) {
        zv_InstallTranslations(*QCoreApplication::instance(), QLatin1String(language));
        for (const int percent : {100, 150}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(percent) + " %");
            FontScale scale(percent / 100.0);
            const QString suffix = QStringLiteral("-%1-%2.png").arg(QLatin1String(language)).arg(percent);
            s.session->nOutliers = 0;
            {
                zv_KinResController result;
                checkPlotDialog(result, QStringLiteral("kinetics-result") + suffix);
            }
            s.session->nOutliers = 3;
            {
                zv_KinExamController exam;
                checkPlotDialog(exam, QStringLiteral("kinetics-points-above-50km") + suffix);
            }
            s.session->nOutliers = 0;
            {
                zv_PHPResController profile;
                checkPlotDialog(profile, QString());
            }
        }
    }
}

// The runs window shows every row when the screen has room for them, and stays within the
// screen when it has not.
TEST_F(ScreenFit, TheRunsWindowIsSizedToItsRowsWithinTheScreen)
{
    for (const auto& [language, runs] : {std::pair{"en", 12}, std::pair{"es", 12}, std::pair{"en", 80}}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(runs));
        zv_InstallTranslations(*QCoreApplication::instance(), QLatin1String(language));
        s.session->list.clear();
        for (int k = 0; k < runs; ++k) s.addRun(20, 7, 0.1f * static_cast<float>(k + 1), 0, k == 3 ? zv_TooSlow : 1.0f);
        zv_ResListController list;
        bool shown = false;
        zv_WhenModal([&](QWidget* w) {
            auto* view = qobject_cast<zv_ListView*>(w);
            ASSERT_NE(view, nullptr);
            shown = true;
            QCoreApplication::processEvents();
            expectOnTheScreen(view);
            auto* table = view->findChild<QTableView*>(QStringLiteral("tableView"));
            ASSERT_NE(table, nullptr);
            const int rowsShown = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
            const int room = (zv_WindowRoom(view, zv_AvailableArea(view)).height() - (view->height() - table->height())) /
                             table->verticalHeader()->defaultSectionSize();
            EXPECT_GE(rowsShown, std::min(runs, room - 2)) << "rows in view";
            // An outcome label stays on one line, whole.
            const int rate = 5;
            EXPECT_GE(table->columnWidth(rate), table->fontMetrics().horizontalAdvance(zv_Tr("[TOO SLOW]")));
            EXPECT_EQ(table->model()->index(3, rate).data().toString(), zv_Tr("[TOO SLOW]"));
            EXPECT_FALSE(table->wordWrap());
            view->okButton()->click();
        });
        list.showDialog();
        EXPECT_TRUE(shown);
    }
}

// The bench window fits the screens of small laptops at 150 % (1280 x 720 and 1366 x 768 pixels
// are 853 x 480 and 910 x 512 points then, less a desktop panel), and the offscreen screen at a
// font of 150 %.
TEST_F(ScreenFit, TheBenchWindowFitsSmallScreens)
{
    for (const QRect area : {QRect(0, 0, 853, 480 - 32), QRect(0, 0, 910, 512 - 32)}) {
        SCOPED_TRACE(std::to_string(area.width()) + "x" + std::to_string(area.height()));
        zv_BenchWindow window;
        zv_FitToScreen(&window, window.size(), area);
        const QSize room = zv_WindowRoom(&window, area);
        EXPECT_LE(window.width(), room.width());
        EXPECT_LE(window.height(), room.height());
        // Nothing needed is cut off: the layout's own smallest size fits as well.
        EXPECT_LE(window.minimumSizeHint().width(), room.width());
        EXPECT_LE(window.minimumSizeHint().height(), room.height());
        EXPECT_LE(window.minimumWidth(), room.width());
        EXPECT_LE(window.minimumHeight(), room.height());
    }
    for (const int percent : {100, 150}) {
        SCOPED_TRACE(percent);
        FontScale scale(percent / 100.0);
        zv_BenchWindow window;
        zv_FitToScreen(&window, window.size());
        window.show();
        QCoreApplication::processEvents();
        expectOnTheScreen(&window);
        window.hide();
    }
}
