// Every dialog without a mouse: the Tab key reaches each control in reading order and back, each
// control has a name a screen reader can say, Return and Escape do only what the student asks, and
// nothing is cut off when the system's font is 125 % or 150 % of its usual size.
#include "analysis/zv_KinResController.h"
#include "analysis/zv_PHPResController.h"
#include "analysis/zv_PlotDialogView.h"
#include "analysis/zv_PrecResView.h"
#include "commands/zv_AnListController.h"
#include "commands/zv_ListView.h"
#include "commands/zv_OpeningPanels.h"
#include "commands/zv_ResListController.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "selection/zv_SelController.h"
#include "selection/zv_SelView.h"
#include "session/zv_EnzInfoController.h"
#include "session/zv_EnzSelController.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_Reslist.h"
#include "zv_FakeSession.h"
#include "zv_ModalDriver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using WhileOpen = std::function<void(QWidget* dialog)>;

// The widget a focus lands on, as the student sees it: a spin box rather than its field.
QWidget* control(QWidget* w)
{
    while (w && w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) w = w->parentWidget();
    return w;
}

// What the keyboard must reach: every shown, enabled control that takes the focus from Tab. Of a
// group of radio buttons only the chosen one is a stop; the arrow keys move between them.
QList<QWidget*> controlsToReach(QWidget* dialog)
{
    QList<QWidget*> out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (w->window() != dialog || control(w) != w) continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) continue;
        out << w;
    }
    return out;
}

// The stops the Tab key (or Shift+Tab) makes from the current focus until it comes round again.
QList<QWidget*> tabCycle(QWidget* dialog, bool backwards = false)
{
    QList<QWidget*> cycle;
    for (int k = 0; k < 40; ++k) {
        QWidget* focus = control(dialog->focusWidget());
        if (!focus || cycle.contains(focus)) break;
        cycle << focus;
        QTest::keyClick(dialog->focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return cycle;
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

std::string describe(QWidget* w)
{
    return std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\"";
}

// Every text shown in full: each label, button and field at least as large as it asks to be.
void expectNothingCutOff(QWidget* dialog)
{
    dialog->layout()->activate();
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog) || w->window() != dialog) continue;
        const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                          qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        if (!text) continue;
        // A stepper that shows only its arrows (its number is in a label beside it) has no text to cut.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            auto* field = spin->findChild<QLineEdit*>();
            if (field && !field->isVisibleTo(dialog)) continue;
        }
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
            EXPECT_GE(w->height(), label->heightForWidth(w->width()))
                << describe(w) << " " << label->text().toStdString();
            continue;
        }
        const QSize wanted = w->minimumSizeHint().expandedTo(qobject_cast<QLabel*>(w) ? w->sizeHint() : QSize());
        EXPECT_GE(w->width(), wanted.width()) << describe(w);
        EXPECT_GE(w->height(), wanted.height()) << describe(w);
    }
}

// Closes a dialog the check left open, with the answer that changes nothing where there is one.
void closeIfOpen(QWidget* dialog)
{
    if (QApplication::activeModalWidget() != dialog) return;
    for (const char* name : {"cancelButton", "OKButton"}) {
        auto* b = dialog->findChild<QPushButton*>(QLatin1String(name));
        if (b && b->isEnabled()) {
            b->click();
            return;
        }
    }
}

struct Dialog {
    const char* name;
    std::function<void()> open;
};

// The panels that open as the program starts, in their order.
const std::vector<Dialog>& openingPanels()
{
    static const std::vector<Dialog> panels = {
        {"introduction", [] { zv_IntroController().showDialog(); }},
        {"welcome", [] { zv_WelcomeController().showDialog(); }},
        {"enzyme", [] { zv_EnzSelController().showDialog(); }},
        {"enzyme stock", [] { zv_EnzInfoController().showDialog(); }},
        {"new day", [] { zv_NewDayController().showDialog(); }},
    };
    return panels;
}

// The windows that show a result and close with OK, Return or Escape.
const std::vector<Dialog>& resultWindows()
{
    static const std::vector<Dialog> windows = {
        {"precision result", [] { zv_PrecResController().showDialog(); }},
        {"kinetic result", [] { zv_KinResController().showDialog(); }},
        {"pH profile", [] { zv_PHPResController().showDialog(); }},
        {"runs", [] { zv_ResListController().showDialog(); }},
        {"analyses", [] { zv_AnListController().showDialog(); }},
    };
    return windows;
}

std::vector<Dialog> dialogs()
{
    std::vector<Dialog> all = openingPanels();
    all.push_back({"kinetic selection", [] { zv_KinSelController().showDialog(); }});
    all.insert(all.end(), resultWindows().begin(), resultWindows().end());
    return all;
}

class Keyboard : public ::testing::Test {
protected:
    Keyboard()
    {
        s.session->clock->clkDay = 1;
        s.session->nSamples = 5;
        zv_NewDayController::viewFactory() = zv_MakeNewDayView;
        zv_SelView::install();
        zv_PlotDialogView::install();
        zv_ListView::install();
        zv_PrecResView::install();
        for (float x : {0.5f, 1.0f, 2.0f}) s.session->lists->AddToList(20, 7, x, 0, 3.0f * x / (0.8f + x));
        for (auto& run : s.session->list) run->sel = 1;
        s.session->lists->AddToAnList(0.8f, 0.1f, 3.0f, 0.2f, 7, 0, 3);
        s.session->Km = 0.8f;
        s.session->Vmax = 3.0f;
    }
    ~Keyboard() override { QApplication::setFont(savedFont); }

    // Opens each of the dialogs in turn and runs `check` on it while it is open.
    void forEachDialog(const WhileOpen& check)
    {
        for (const auto& [name, open] : dialogs()) {
            SCOPED_TRACE(name);
            bool opened = false;
            zv_ModalDriver driver;
            driver.then([&](QWidget* dialog) {
                opened = true;
                check(dialog);
                closeIfOpen(dialog);
            });
            open();
            EXPECT_TRUE(opened);
            EXPECT_FALSE(driver.guardFired());
        }
    }

    zv_FakeSession s;
    QFont savedFont = QApplication::font();
};

}  // namespace

TEST_F(Keyboard, TabReachesEveryControlOfEveryDialogAndEachHasAName)
{
    forEachDialog([](QWidget* dialog) {
        ASSERT_NE(dialog->focusWidget(), nullptr) << "the dialog opens with a control in focus";
        const QList<QWidget*> forward = tabCycle(dialog);
        for (QWidget* w : forward) EXPECT_FALSE(accessibleName(w).trimmed().isEmpty()) << describe(w) << " has no name";
        for (QWidget* w : controlsToReach(dialog)) EXPECT_TRUE(forward.contains(w)) << describe(w) << " not reached";
        // Shift+Tab goes the same way back.
        QList<QWidget*> backward = tabCycle(dialog, true);
        ASSERT_FALSE(backward.isEmpty());
        std::reverse(backward.begin() + 1, backward.end());
        EXPECT_EQ(backward, forward);
    });
}

TEST_F(Keyboard, NothingIsCutOffAtOneAndAQuarterAndOneAndAHalfTimesTheSystemFont)
{
    for (double factor : {1.0, 1.25, 1.5}) {
        SCOPED_TRACE(factor);
        QFont f = savedFont;
        f.setPointSizeF(savedFont.pointSizeF() * factor);
        QApplication::setFont(f);
        forEachDialog([](QWidget* dialog) { expectNothingCutOff(dialog); });
    }
}

TEST_F(Keyboard, TheEnzymeDialogChoosesWithTheArrowsAndReturnAndEscapeKeepsTheEnzyme)
{
    zv_ModalDriver driver;
    driver.then([](QWidget* dialog) {
        auto* chosen = qobject_cast<QRadioButton*>(control(dialog->focusWidget()));
        ASSERT_NE(chosen, nullptr) << "the dialog opens on its choices";
        QTest::keyClick(chosen, Qt::Key_Down);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    driver.then([](QWidget* dialog) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    zv_EnzSelController first;
    first.showDialog();
    EXPECT_EQ(first.getResult(), 1);
    const int64_t chosen = s.session->EnzChar->ID;
    EXPECT_EQ(chosen, 342);
    zv_EnzSelController second;
    second.showDialog();
    EXPECT_EQ(second.getResult(), 0);
    EXPECT_EQ(s.session->EnzChar->ID, chosen);
    EXPECT_FALSE(driver.guardFired());
}

TEST_F(Keyboard, TheEnzymeDialogsHelpIsReachedByTabAndReturnThereStillChoosesAndEscapeCancels)
{
    // Tab from the chosen group reaches Help, Cancel and OK in the order they stand; with the
    // focus on Help, Return still chooses (no help unasked) and Escape still cancels.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        zv_ModalDriver driver;
        driver.then([key](QWidget* dialog) {
            QStringList stops;
            for (int k = 0; k < 4; ++k) {
                stops << dialog->focusWidget()->objectName();
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            }
            EXPECT_TRUE(qobject_cast<QRadioButton*>(dialog->findChild<QWidget*>(stops[0])));
            EXPECT_EQ(stops.mid(1), (QStringList{"helpButton", "cancelButton", "OKButton"}));
            EXPECT_EQ(dialog->focusWidget()->objectName(), stops[0]) << "round again";
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(dialog->focusWidget()->objectName(), QStringLiteral("helpButton"));
            QTest::keyClick(dialog->focusWidget(), static_cast<Qt::Key>(key));
        });
        zv_EnzSelController dialog;
        dialog.showDialog();
        EXPECT_EQ(dialog.getResult(), key == Qt::Key_Return ? 1 : 0);
        EXPECT_EQ(driver.seen.size(), 1);
        EXPECT_FALSE(driver.guardFired());
    }
    EXPECT_TRUE(s.fakes.dialogs.helpAnchors.empty());
}

TEST_F(Keyboard, ReturnInAResultWindowIsOKWhicheverControlHasTheFocus)
{
    // Tab onto each other control of each result window: Return closes the window without
    // printing, previewing, exporting or opening help.
    for (const auto& [window, open] : resultWindows()) {
        SCOPED_TRACE(window);
        for (const char* name : {"tableView", "plotView", "mean", "stddev", "helpButton", "exportButton",
                                 "previewButton", "printButton"}) {
            SCOPED_TRACE(name);
            bool present = false;
            zv_ModalDriver driver;
            driver.then([name, &present](QWidget* dialog) {
                auto* target = dialog->findChild<QWidget*>(QLatin1String(name));
                present = target != nullptr;
                if (!present) return zv_ModalDriver::click(dialog, QStringLiteral("OKButton"));
                for (int k = 0; k < 10 && dialog->focusWidget() != target; ++k)
                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                ASSERT_EQ(dialog->focusWidget(), target);
                QTest::keyClick(target, Qt::Key_Return);
            });
            open();
            EXPECT_EQ(driver.seen.size(), 1) << "nothing opened over the window";
            EXPECT_FALSE(driver.guardFired());
        }
    }
    EXPECT_TRUE(s.fakes.dialogs.helpAnchors.empty());
    EXPECT_TRUE(s.fakes.dialogs.exportPanels.empty());
}

TEST_F(Keyboard, EscapeClosesAResultWindowAsOKDoes)
{
    for (const auto& [window, open] : resultWindows()) {
        SCOPED_TRACE(window);
        zv_ModalDriver driver;
        driver.then([](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape); });
        open();
        EXPECT_EQ(driver.seen.size(), 1);
        EXPECT_FALSE(driver.guardFired());
    }
}

TEST_F(Keyboard, TheOpeningPanelsGoOnWithReturnOrEscapeAndNeverEndTheProgram)
{
    // The first two panels of a start: each goes on with Return, even from its Help button,
    // and with Escape, as a message with nothing to choose does; Space on Help opens the book.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        for (const Dialog& panel : {openingPanels()[0], openingPanels()[1]}) {
            SCOPED_TRACE(panel.name);
            zv_ModalDriver driver;
            driver.then([key](QWidget* dialog) {
                auto* help = dialog->findChild<QPushButton*>(QStringLiteral("HelpButton"));
                if (help) {
                    for (int k = 0; k < 4 && dialog->focusWidget() != help; ++k)
                        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                    ASSERT_EQ(dialog->focusWidget(), help);
                    QTest::keyClick(help, Qt::Key_Space);
                    EXPECT_EQ(dialog->focusWidget(), help) << "the focus stays where it was";
                }
                QTest::keyClick(dialog->focusWidget(), static_cast<Qt::Key>(key));
            });
            panel.open();
            EXPECT_EQ(driver.seen.size(), 1);
            EXPECT_FALSE(driver.guardFired());
        }
    }
    EXPECT_EQ(s.fakes.dialogs.helpAnchors, (std::vector<std::string>{"intro", "intro"}));
    EXPECT_FALSE(s.session->terminating);
    EXPECT_FALSE(s.fakes.dialogs.terminated);
}

TEST_F(Keyboard, TheHelpWindowByKeyboardAlone)
{
    zv_HelpWindow help;
    help.showAnchor(QStringLiteral("reslist"));
    help.showAnchor(QStringLiteral("kin_res"));
    auto* browser = help.browser();
    browser->setFocus();
    // Tab goes from the page's links on to every button and back to the page; the focus is
    // always on a shown, enabled control of the window.
    QSet<QWidget*> reached;
    for (int k = 0; k < 60; ++k) {
        QWidget* focus = help.focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(focus->isVisible() && focus->isEnabled()) << describe(focus);
        reached << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget* w : controlsToReach(&help)) EXPECT_TRUE(reached.contains(w)) << describe(w) << " not reached";
    auto button = [&](const char* text) {
        for (auto* b : help.findChildren<QPushButton*>())
            if (b->text() == QLatin1String(text)) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    // Return presses the button in focus: Back returns to the runs' page and, the first page
    // reached, gives the focus to a control still usable.
    button("Back")->setFocus();
    QTest::keyClick(button("Back"), Qt::Key_Return);
    EXPECT_EQ(help.currentSource().fileName(), QStringLiteral("lists.html"));
    EXPECT_FALSE(button("Back")->isEnabled());
    ASSERT_NE(help.focusWidget(), nullptr);
    EXPECT_TRUE(help.focusWidget()->isEnabled()) << describe(help.focusWidget());
    button("Contents")->setFocus();
    QTest::keyClick(button("Contents"), Qt::Key_Return);
    EXPECT_EQ(help.currentSource().fileName(), QStringLiteral("index.html"));
    // On the page, Tab moves to a link and Return follows it.
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    ASSERT_EQ(help.focusWidget(), browser);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_NE(help.currentSource().fileName(), QStringLiteral("index.html"));
    // Escape puts the window away.
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}
