/*
 * Exercises the Qt dialog services against real widgets. A modal driver answers each message box
 * or file panel as it opens, while static answer queues let some calls return without any window.
 * Alerts return 1000 for their first button and 1001 for the second. Termination, help placement
 * during a modal panel, desktop links, the clipboard and the menu bar are checked as well.
 */
#include "session/zv_QtDialogServices.h"
#include "session/zv_FileDialog.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_MessageBox.h"
#include "zv_ModalDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class DialogServices : public ::testing::Test {
protected:
    // The message box and file dialog queues are static, so they are emptied here; an answer left
    // by one test would otherwise answer the next test's first box unseen.
    void SetUp() override
    {
        zv_MessageBox::clearNextAnswers();
        zv_MessageBox::shown().clear();
        zv_FileDialog::clearNextAnswers();
        services.setMainWindow(&window);
        services.setMenuBar(window.menuBar());
        services.setExitHandler([this] { ++exits; });
    }
    void TearDown() override { zv_MessageBox::clearNextAnswers(); }

    QMainWindow window;
    zv_QtDialogServices services;
    int exits = 0;
};

// What the alert looked like when it was answered.
struct SeenAlert {
    QString title;
    QString text;
    // Button texts ordered by x position, the order the student sees.
    QStringList buttonsLeftToRight;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Builds a driver action that records the box's title, text, icon, buttons and default button. It
// then clicks the button whose text is press, or sends Escape when press is empty. seen is
// captured by reference and must outlive the modal run.
zv_ModalDriver::Action answer(SeenAlert& seen, const QString& press)
{
    return [&seen, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        QList<QAbstractButton*> buttons = box->buttons();
        // buttons() lists buttons as they were added, not as laid out, so sorting by x gives the
        // left-to-right order the tests check.
        std::sort(buttons.begin(), buttons.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (QAbstractButton* b : buttons)
            seen.buttonsLeftToRight << b->text();
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        if (press.isEmpty()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &escape);
        } else {
            zv_ModalDriver::click(box, press);
        }
    };
}

} // namespace

TEST_F(DialogServices, AQuestionShowsNoBeforeYesWithNoAsDefaultAndAnswers1000Or1001)
{
    struct Case {
        QString press;
        int expected;
    };
    // Pressing the first listed button returns 1000 and the second returns 1001.
    for (const Case& c : {Case{"No", 1000}, Case{"Yes", 1001}}) {
        SeenAlert seen;
        zv_ModalDriver driver;
        driver.then(answer(seen, c.press));
        window.show();
        const int result =
            services.runAlert("Zymvera", "Are you sure?\r\nReally?", {"No", "Yes"}, zv_AlertStyle::Informational, zv_NoEscape);
        EXPECT_EQ(result, c.expected) << "pressing '" << c.press.toStdString() << "'";
        EXPECT_EQ(seen.title, QStringLiteral("Zymvera"));
        EXPECT_EQ(seen.text, QStringLiteral("Are you sure?\nReally?"));
        EXPECT_EQ(seen.buttonsLeftToRight, (QStringList{"No", "Yes"}));
        EXPECT_EQ(seen.defaultButton, QStringLiteral("No"));
    }
}

// A question is answered only by its buttons: Escape and the close control must not answer
// "No" (to "Do you want to work late?" that sends the student home). A message of one button
// is dismissed by either.
TEST_F(DialogServices, EscapeAndTheCloseControlAnswerAMessageButNeverAQuestion)
{
    window.show();
    bool stillOpen = false;
    zv_ModalDriver driver;
    driver.then([&stillOpen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QTest::keyClick(box->defaultButton(), Qt::Key_Escape);
        // After Escape on the box, a close request and Escape on its default button, the box must
        // still be shown and still be the active modal widget. Only then is Yes clicked to end it.
        stillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
        zv_ModalDriver::click(box, "Yes");
    });
    EXPECT_EQ(services.runAlert("Zymvera", "Everybody else is going home.\nDo you want to work late?", {"No", "Yes"},
                                zv_AlertStyle::Informational, zv_NoEscape),
              1001);
    EXPECT_TRUE(stillOpen);

    // A one-button message with no flags: Escape and closing the window both return 1000, and the
    // driver's guard never fires.
    for (const bool byEscape : {true, false}) {
        zv_ModalDriver message;
        message.then([byEscape](QWidget* modal) {
            if (byEscape)
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
        });
        EXPECT_EQ(services.runAlert("Zymvera", "Time for lunch.\nBreak for an hour.", {"OK"},
                                    zv_AlertStyle::Informational, 0),
                  1000);
        EXPECT_FALSE(message.guardFired());
    }
}

TEST_F(DialogServices, AMessageHasOneOKButtonAndTheCriticalStyleShowsTheCriticalIcon)
{
    SeenAlert seen;
    zv_ModalDriver driver;
    driver.then(answer(seen, "OK"));
    EXPECT_EQ(services.runAlert("Zymvera: INTERNAL ERROR", "Don't know what time of day it is!", {"OK"},
                                zv_AlertStyle::Critical, 0),
              1000);
    EXPECT_EQ(seen.buttonsLeftToRight, QStringList{"OK"});
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, QStringLiteral("Zymvera: INTERNAL ERROR"));
}

TEST_F(DialogServices, AQueuedAnswerIsGivenWithoutShowingTheBoxAndTheBoxIsRecorded)
{
    // Queued answers are button indices, taken in the order queued: 1 answers the first alert with
    // 1001, and 0 answers the second with 1000.
    zv_MessageBox::setNextAnswer(1);
    zv_MessageBox::setNextAnswer(0);
    zv_ModalDriver driver(3000);
    EXPECT_EQ(services.runAlert("Zymvera", "First?", {"No", "Yes"}, zv_AlertStyle::Informational, zv_NoEscape), 1001);
    EXPECT_EQ(services.runAlert("Zymvera", "Second?", {"No", "Yes"}, zv_AlertStyle::Informational, zv_NoEscape), 1000);
    // No modal widget reached the driver, yet both boxes were recorded with their texts and
    // buttons.
    EXPECT_TRUE(driver.seen.isEmpty());
    ASSERT_EQ(zv_MessageBox::shown().size(), 2u);
    EXPECT_EQ(zv_MessageBox::shown()[0].text, QStringLiteral("First?"));
    EXPECT_EQ(zv_MessageBox::shown()[1].buttons, (QStringList{"No", "Yes"}));
}

TEST_F(DialogServices, LookupGivesTheEnglishKeyAndTheStringTableSettings)
{
    // Format strings come back unchanged as their own English key, while more_from is mapped
    // through the string table.
    EXPECT_EQ(services.lookup("Run no. %ld"), "Run no. %ld");
    EXPECT_EQ(services.lookup("%.1f µmol product per min per mg enzyme"), "%.1f µmol product per min per mg enzyme");
    EXPECT_EQ(services.lookup("more_from"), "further_reading");
}

namespace {
// QDesktopServices calls the handler by slot name, so open must be a slot, and the class needs
// Q_OBJECT and the moc include at the end of the file.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};
} // namespace

TEST_F(DialogServices, AnAddressIsHandedToTheDesktopAndTheClipboardGetsTheText)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    services.openURL("https://en.wikipedia.org/wiki/Enzyme_kinetics");
    // The https handler is removed again so that later links do not reach this catcher after it is
    // destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://en.wikipedia.org/wiki/Enzyme_kinetics")));

    services.setClipboardText("1\t20\t7\r\n");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1\t20\t7\r\n"));
}

TEST_F(DialogServices, FilePanelsGiveTheQueuedChoiceOrNothingWhenCancelled)
{
    zv_FileDialog::setNextAnswer(QStringLiteral("/tmp/day one.zvb_mac"));
    // nullopt stands for a cancelled panel. Answers are taken in the order queued, first by the
    // save panel and then by the open panel.
    zv_FileDialog::setNextAnswer(std::nullopt);
    EXPECT_EQ(services.chooseSaveFile({}), std::optional<std::string>("/tmp/day one.zvb_mac"));
    EXPECT_EQ(services.chooseOpenFile(), std::nullopt);
}

TEST_F(DialogServices, TheExportPanelOffersTheKindsAskedForAndEscapeCancelsIt)
{
    zv_FileDialog::setNextAnswer(QStringLiteral("/tmp/plot.svg"));
    EXPECT_EQ(services.chooseExportFile("Export the Plot", {"pdf", "svg", "png"}),
              std::optional<std::string>("/tmp/plot.svg"));

    window.show();
    QStringList filters;
    QString title, suffix;
    zv_ModalDriver driver;
    driver.then([&](QWidget* modal) {
        auto* panel = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(panel, nullptr);
        title = panel->windowTitle();
        filters = panel->nameFilters();
        suffix = panel->defaultSuffix();
        // The export panel is a save panel. Its filters follow the kinds in the order given, and
        // its default suffix starts as the first kind, pdf.
        EXPECT_EQ(panel->acceptMode(), QFileDialog::AcceptSave);
        // A name without an ending takes the kind chosen.
        panel->selectNameFilter(filters.value(2));
        // The signal is emitted as well as the filter being selected, and the suffix is then
        // expected to follow the choice to png.
        emit panel->filterSelected(filters.value(2));
        EXPECT_EQ(panel->defaultSuffix(), QStringLiteral("png"));
        // Escape goes to whichever child has focus, or else to the panel, and cancelling makes
        // chooseExportFile return nullopt.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : panel, Qt::Key_Escape);
    });
    EXPECT_EQ(services.chooseExportFile("Export the Plot", {"pdf", "svg", "png"}), std::nullopt);
    EXPECT_FALSE(driver.guardFired());
    EXPECT_EQ(title, QStringLiteral("Export the Plot"));
    EXPECT_EQ(filters, (QStringList{"PDF documents (*.pdf)", "SVG drawings (*.svg)", "PNG images (*.png)"}));
    EXPECT_EQ(suffix, QStringLiteral("pdf"));
}

TEST_F(DialogServices, TheMenuBarIsHiddenAndShown)
{
    window.show();
    services.setMenuBarVisible(false);
    EXPECT_TRUE(window.menuBar()->isHidden());
    services.setMenuBarVisible(true);
    EXPECT_FALSE(window.menuBar()->isHidden());
}

TEST_F(DialogServices, TerminatingEndsNestedModalRunsAndLaterAlertsAnswerAtOnce)
{
    // A panel, an alert inside it, and the program ending from within the alert.
    QDialog outer(&window);
    outer.setObjectName(QStringLiteral("outer"));
    int innerAnswer = -1;
    bool outerReturned = false;
    zv_ModalDriver driver;
    // The first action runs while outer is modal and opens an alert inside it. The second action
    // answers that alert by terminating.
    driver.then([&](QWidget*) {
        innerAnswer = services.runAlert("Zymvera", "Inner", {"No", "Yes"}, zv_AlertStyle::Informational, zv_NoEscape);
    });
    driver.then([&](QWidget*) { services.terminate(); });
    window.show();
    // Nothing accepts outer, so exec() returning shows that terminate ended the outer modal loop
    // as well as the alert's.
    outer.exec();
    outerReturned = true;

    EXPECT_TRUE(outerReturned);
    // The interrupted alert gives 1000, its first button's code, and the exit handler ran once.
    EXPECT_EQ(innerAnswer, 1000);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(services.isTerminating());
    EXPECT_TRUE(zv_QtDialogServices::quitting());
    EXPECT_FALSE(window.isVisible());

    // Whatever the unwinding code still asks is answered by default, without a window.
    const auto before = driver.seen.size();
    // After termination, alerts answer 1000 at once: the driver's seen list does not grow, so no
    // window was shown.
    EXPECT_EQ(services.runAlert("Zymvera", "After", {"No", "Yes"}, zv_AlertStyle::Informational, zv_NoEscape), 1000);
    EXPECT_EQ(driver.seen.size(), before);
    // A second terminate does not call the exit handler again.
    services.terminate();
    EXPECT_EQ(exits, 1);
}

TEST_F(DialogServices, HelpOpensAtItsAnchorAndStaysUsableWhileAPanelIsModal)
{
    window.show();
    services.openHelpAnchor("kin_res");
    zv_HelpWindow* help = services.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // kin_res is found in analyses.html, and the anchor becomes the URL's fragment.
    EXPECT_EQ(help->currentSource().fileName(), QStringLiteral("analyses.html"));
    EXPECT_EQ(help->currentSource().fragment(), QStringLiteral("kin_res"));

    QDialog panel(&window);
    panel.setObjectName(QStringLiteral("panel"));
    QWidget* helpParentDuringPanel = nullptr;
    bool helpVisibleDuringPanel = false;
    zv_ModalDriver driver;
    driver.then([&](QWidget* modal) {
        // Opening help while the panel is modal moves the help window under the panel, so it stays
        // visible and usable while the panel remains the active modal widget.
        services.openHelpAnchor("enz_sel");
        helpParentDuringPanel = services.helpWindow()->parentWidget();
        helpVisibleDuringPanel = services.helpWindow()->isVisible();
        EXPECT_EQ(QApplication::activeModalWidget(), modal); // the panel stays open and modal
        static_cast<QDialog*>(modal)->accept();
    });
    panel.exec();
    EXPECT_EQ(helpParentDuringPanel, &panel);
    EXPECT_TRUE(helpVisibleDuringPanel);
    ASSERT_NE(services.helpWindow(), nullptr);
    // Once the panel closes, the help window is back under the main window and keeps the anchor
    // opened last.
    EXPECT_EQ(services.helpWindow()->parentWidget(), &window); // home again, still open
    EXPECT_TRUE(services.helpWindow()->isVisible());
    EXPECT_EQ(services.helpWindow()->currentSource().fragment(), QStringLiteral("enz_sel"));
}

#include "zv_QtDialogServicesTest.moc"
