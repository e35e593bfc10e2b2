// Journeys through the real windows, from the program's start.
#include "session/zv_Application.h"
#include "commands/zv_MenuBar.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_QtDialogServices.h"
#include "support/zv_FakePlatform.h"
#include "zv_ModalDriver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Draws that make the enzyme's activity figure the third of its table (Vn 0.438).
std::unique_ptr<zv_UniformSource> drawsForVn0438()
{
    auto uniform = std::make_unique<zv_FakeUniform>();
    uniform->values = {0u, 1073741824u};
    return uniform;
}

class Journey : public ::testing::Test {
protected:
    // The enzyme-information test expects an activity of 43.8 µmol per min per mg from these
    // draws, so changing the values changes what that panel must show.
    Journey() : program(drawsForVn0438())
    {
        // Each request to end the program bumps exits, which the journeys check: 0 while the bench
        // stays up, 1 after the opening panels are closed, Quit is chosen or the bench window is
        // closed.
        program.dialogs().setExitHandler([this] { ++exits; });
    }

    zv_Application program;
    int exits = 0;
};

// Builds an action for zv_ModalDriver::then that clicks the named button on whichever modal the
// driver hands it, so the script can be chained by button name alone.
zv_ModalDriver::Action press(const char* button)
{
    return [button](QWidget* modal) { zv_ModalDriver::click(modal, QLatin1String(button)); };
}

} // namespace

TEST_F(Journey, FromTheOpeningPanelsThroughTheEnzymeChoiceToTheBench)
{
    // Read inside the first panel's action because by the time start returns the menu bar is shown
    // again, as checked further down.
    bool menuHiddenAtStart = false;
    QString name, ref, conc, act;
    zv_ModalDriver driver;
    driver
        .then([&](QWidget* modal) {
            // Taken while the opening panel is still modal, which is the only moment the hidden
            // menu bar can be observed.
            menuHiddenAtStart = program.window().menuBar()->isHidden();
            zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
        })
        .then(press("OKButton"))
        .then(press("OKButton"))
        .then([&](QWidget* modal) {
            // The enzyme labels are copied out before OK is clicked, since the panel is gone once
            // it closes.
            name = modal->findChild<QLabel*>(QStringLiteral("enzName"))->text();
            ref = modal->findChild<QLabel*>(QStringLiteral("enzRef"))->text();
            conc = modal->findChild<QLabel*>(QStringLiteral("enzConc"))->text();
            act = modal->findChild<QLabel*>(QStringLiteral("enzAct"))->text();
            zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
        });

    ASSERT_TRUE(program.start());
    // At least four, since later panels may appear and only the first four names are compared.
    ASSERT_GE(driver.seen.size(), 4);
    EXPECT_EQ(driver.seen.mid(0, 4), (QStringList{"zv_IntroController", "zv_WelcomeController", "zv_EnzSelController",
                                                  "zv_EnzInfoController"}));
    EXPECT_TRUE(menuHiddenAtStart);

    zv_AppDelegate& session = program.session();
    EXPECT_GE(session.EnzChar->ID, 341);
    EXPECT_LE(session.EnzChar->ID, 345);
    // 341 is the low end of the 341–345 range and is what a plain OK with the group already
    // selected yields.
    EXPECT_EQ(session.EnzChar->ID, 341); // OK with the preselected group
    // The reference has the form PR/dd-ddd-ddd; the streamed value makes a failure show the actual
    // reference.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^PR/\\d\\d-\\d\\d\\d-\\d\\d\\d$"))
                    .match(QString::fromStdString(session.EnzChar->ref))
                    .hasMatch())
        << session.EnzChar->ref;
    EXPECT_EQ(session.Events->bEnzSel, 1);

    EXPECT_EQ(name, QStringLiteral("Your enzyme is a protease."));
    EXPECT_EQ(ref, QStringLiteral("Ref. no.  ") + QString::fromStdString(session.EnzChar->ref));
    EXPECT_EQ(conc, QStringLiteral("5.7 mg/mL"));
    EXPECT_EQ(act, QStringLiteral("43.8 µmol product per min per mg enzyme"));

    zv_BenchWindow& bench = program.window();
    EXPECT_TRUE(bench.isVisible());
    EXPECT_FALSE(bench.menuBar()->isHidden());
    EXPECT_EQ(bench.label(zv_Label::Run)->text(), QStringLiteral("Run no. 1"));
    EXPECT_EQ(program.menus().action(zv_MenuItem::itemSelect)->text(), QStringLiteral("Select..."));
    // Emitting aboutToShow by hand makes the menu relabel its items as it would on opening: with
    // an enzyme chosen Select becomes Reselect, while without one it stays Select.
    emit program.menus().menuOf(zv_MenuItem::itemSelect)->aboutToShow();
    EXPECT_EQ(program.menus().action(zv_MenuItem::itemSelect)->text(), QStringLiteral("Reselect..."));
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(driver.guardFired());

    // The bench's page of the help book is one key away.
    QApplication::setActiveWindow(&bench);
    // F1 reaches the bench only once its window is really active, so the test waits for that
    // before sending the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bench));
    // F1 in the volume box opens the help window at bench.html with fragment bench.
    QTest::keyClick(bench.box(zv_Box::Vol), Qt::Key_F1);
    ASSERT_NE(program.dialogs().helpWindow(), nullptr);
    EXPECT_TRUE(program.dialogs().helpWindow()->isVisible());
    EXPECT_EQ(program.dialogs().helpWindow()->currentSource().fileName(), QStringLiteral("bench.html"));
    EXPECT_EQ(program.dialogs().helpWindow()->currentSource().fragment(), QStringLiteral("bench"));
}

TEST_F(Journey, ClosingTheOpeningPanelEndsTheProgramWithoutTheWelcomePanel)
{
    zv_ModalDriver driver;
    // Closing the panel instead of pressing a button ends start-up at once, so only the opening
    // panel is ever seen.
    driver.then([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(program.start());
    EXPECT_EQ(driver.seen, QStringList{"zv_IntroController"});
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(program.session().terminating);
    // A null ec shows the bench controller was never made.
    EXPECT_EQ(program.session().ec, nullptr); // start-up went no further
    EXPECT_FALSE(program.window().isVisible());
}

TEST_F(Journey, ClosingTheWelcomePanelEndsTheProgramBeforeTheSessionStarts)
{
    // Only the opening panel offers Help.
    bool introHasHelp = false, welcomeHasHelp = true;
    zv_ModalDriver driver;
    driver
        .then([&](QWidget* modal) {
            introHasHelp = modal->findChild<QPushButton*>(QStringLiteral("HelpButton")) != nullptr;
            zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
        })
        .then([&](QWidget* modal) {
            welcomeHasHelp = modal->findChild<QPushButton*>(QStringLiteral("HelpButton")) != nullptr;
            modal->close();
        });
    EXPECT_FALSE(program.start());
    EXPECT_EQ(driver.seen, (QStringList{"zv_IntroController", "zv_WelcomeController"}));
    EXPECT_TRUE(introHasHelp);
    EXPECT_FALSE(welcomeHasHelp);
    EXPECT_EQ(exits, 1);
    // A null Events shows the session was never started.
    EXPECT_EQ(program.session().Events, nullptr);
}

TEST_F(Journey, HelpOnTheOpeningPanelOpensItsPageAndTheStudentGoesOn)
{
    bool panelStillModal = false;
    QWidget* helpParent = nullptr;
    zv_ModalDriver driver;
    driver.then([&](QWidget* modal) {
        zv_ModalDriver::click(modal, QStringLiteral("HelpButton"));
        // Help is opened while the panel stays the active modal widget, so the student can read it
        // and still press OK.
        panelStillModal = QApplication::activeModalWidget() == modal;
        helpParent = program.dialogs().helpWindow() ? program.dialogs().helpWindow()->parentWidget() : nullptr;
        zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(panelStillModal);
    ASSERT_NE(program.dialogs().helpWindow(), nullptr);
    EXPECT_EQ(program.dialogs().helpWindow()->currentSource().fragment(), QStringLiteral("intro"));
    EXPECT_NE(helpParent, nullptr);
    // value(1) gives an empty string when fewer than two panels were seen, so the check fails
    // instead of reading past the list.
    EXPECT_EQ(driver.seen.value(1), QStringLiteral("zv_WelcomeController"));
}

TEST_F(Journey, CancellingTheEnzymeChoiceLeavesAnIdleBenchWithTheMenusShown)
{
    zv_ModalDriver driver;
    // The third panel is the enzyme choice; cancelling it still leaves start returning true with
    // the bench shown.
    driver.then(press("OKButton")).then(press("OKButton")).then(press("cancelButton"));
    ASSERT_TRUE(program.start());
    zv_BenchWindow& bench = program.window();
    EXPECT_FALSE(bench.menuBar()->isHidden());
    // 340 with bEnzSel 0 is the state before any enzyme is chosen, and it keeps Go and Repeat
    // disabled.
    EXPECT_EQ(program.session().EnzChar->ID, 340);
    EXPECT_EQ(program.session().Events->bEnzSel, 0);
    EXPECT_FALSE(bench.goButton()->isEnabled());
    EXPECT_FALSE(bench.repeatButton()->isEnabled());

    // Typing before an enzyme is chosen arms nothing.
    bench.activateWindow();
    // The box takes the typed text, but without a chosen enzyme Go stays disabled.
    QTest::keyClicks(bench.box(zv_Box::Vol), QStringLiteral("20"));
    EXPECT_EQ(bench.box(zv_Box::Vol)->text(), QStringLiteral("20"));
    EXPECT_FALSE(bench.goButton()->isEnabled());

    emit program.menus().menuOf(zv_MenuItem::itemSelect)->aboutToShow();
    EXPECT_EQ(program.menus().action(zv_MenuItem::itemSelect)->text(), QStringLiteral("Select..."));
    // Enzyme information is disabled too while no enzyme is chosen.
    EXPECT_FALSE(program.menus().action(zv_MenuItem::itemInformation)->isEnabled());
}

TEST_F(Journey, QuitFromTheMenuAndClosingTheBenchWindowEndTheProgram)
{
    zv_ModalDriver driver;
    driver.then(press("OKButton")).then(press("OKButton")).then(press("cancelButton"));
    ASSERT_TRUE(program.start());
    program.menus().action(zv_MenuItem::itemQuit)->trigger();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(program.window().isVisible());
}

TEST_F(Journey, ClosingTheBenchWindowEndsTheProgram)
{
    zv_ModalDriver driver;
    driver.then(press("OKButton")).then(press("OKButton")).then(press("cancelButton"));
    ASSERT_TRUE(program.start());
    program.window().close();
    EXPECT_EQ(exits, 1);
    // Closing the bench window goes through the same exit path as Quit and leaves the dialogs
    // marked as terminating.
    EXPECT_TRUE(program.dialogs().isTerminating());
}
