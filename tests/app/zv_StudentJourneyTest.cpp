// What a student meets at the real windows, driven by the keyboard as a student drives them:
// Return at the bench, numbers typed with a decimal comma, the question before the program
// ends with unsaved work, where Save starts, and the guide to the next step.
#include "commands/zv_MenuBar.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_FileDialog.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_MessageBox.h"
#include "session/zv_QtDialogServices.h"
#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"
#include "zv_BenchHarness.h"
#include "zv_ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class StudentJourney : public ::testing::Test {
protected:
    StudentJourney() : program(std::make_unique<zv_FakeUniform>())
    {
        program.dialogs().setExitHandler([this] { ++exits; });
    }
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        zv_MessageBox::clearNextAnswers();
        zv_FileDialog::clearNextAnswers();
        zv_NewDayController::viewFactory() = zv_MakeNewDayView;
        zv_MessageBox::setNextAnswer(0);   // the two messages about planning the day
        zv_MessageBox::setNextAnswer(0);
        zv_ModalDriver driver;
        for (int panel = 0; panel < 5; ++panel)
            driver.then([](QWidget* modal) { zv_ModalDriver::click(modal, QStringLiteral("OKButton")); });
        ASSERT_TRUE(program.start());
        ASSERT_FALSE(driver.guardFired());
        QApplication::setActiveWindow(&bench());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bench()));
    }
    void TearDown() override
    {
        zv_MessageBox::clearNextAnswers();
        zv_FileDialog::clearNextAnswers();
        zv_RestoreRandState(saved_);
    }

    zv_BenchWindow& bench() { return program.window(); }
    zv_AppDelegate& session() { return program.session(); }
    QLineEdit* box(zv_Box which) { return bench().box(which); }
    int minutes() { return static_cast<int>(session().clock->clkHour * 60 + session().clock->clkMin); }

    // Types the conditions into the four boxes, as a student does.
    void type(const char* vol, const char* pH, const char* s, const char* i)
    {
        const std::pair<zv_Box, const char*> entries[] = {
            {zv_Box::Vol, vol}, {zv_Box::pH, pH}, {zv_Box::Substrate, s}, {zv_Box::Inhibitor, i}};
        for (const auto& [which, text] : entries) {
            box(which)->setFocus();
            box(which)->selectAll();
            QTest::keyClicks(box(which), QString::fromUtf8(text));
        }
    }
    // Return in a box; true when a run was recorded, which is then left to settle (its trace
    // drawn and its half hour charged).
    bool pressReturn(zv_Box in = zv_Box::Inhibitor)
    {
        const size_t runs = session().list.size();
        const int before = minutes();
        QTest::keyClick(box(in), Qt::Key_Return);
        if (session().list.size() == runs) return false;
        if (session().list.back()->v > 0) {
            EXPECT_TRUE(zv_PumpUntil([&] { return minutes() > before; }, 10000));
        }
        return true;
    }
    // Ctrl+Q in an entry box of the bench, the window active as after any alert it showed.
    void pressCtrlQ()
    {
        QApplication::setActiveWindow(&bench());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&bench()));
        box(zv_Box::Vol)->setFocus();
        QTest::keySequence(box(zv_Box::Vol), program.menus().action(zv_MenuItem::itemQuit)->shortcut());
    }

    zv_Application program;
    int exits = 0;
    zv_RandState saved_;
};

}  // namespace

// After a run, Go is off and the conditions still stand: Return is Repeat. An edit makes it Go
// again. A key held down makes one run, not one per repeat.
TEST_F(StudentJourney, ReturnPressesTheHighlightedButtonOncePerKeyPress)
{
    type("20", "7", "0.5", "0");
    EXPECT_EQ(bench().returnButton(), bench().goButton());
    ASSERT_TRUE(pressReturn());
    ASSERT_EQ(session().list.size(), 1u);
    EXPECT_FALSE(bench().goButton()->isEnabled());
    EXPECT_EQ(bench().returnButton(), bench().repeatButton());

    ASSERT_TRUE(pressReturn(zv_Box::Vol)) << "Return after a run repeats it";
    ASSERT_EQ(session().list.size(), 2u);
    EXPECT_EQ(session().list[1]->s, session().list[0]->s);

    // The repeats of a held-down key start nothing.
    for (int k = 0; k < 5; ++k) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(box(zv_Box::pH), &held);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(session().list.size(), 2u);

    // New conditions: Go again.
    box(zv_Box::Substrate)->setFocus();
    box(zv_Box::Substrate)->selectAll();
    QTest::keyClicks(box(zv_Box::Substrate), QStringLiteral("2"));
    EXPECT_EQ(bench().returnButton(), bench().goButton());
    ASSERT_TRUE(pressReturn(zv_Box::Substrate));
    EXPECT_EQ(session().list.size(), 3u);
    EXPECT_EQ(session().list[2]->s, 2.0f);
}

// A decimal comma is the decimal point; text that is no number is refused with the box's name,
// and costs nothing.
TEST_F(StudentJourney, ADecimalCommaIsReadAndOtherTextIsRefusedByItsBox)
{
    type("12,5", "7,5", "0,5", "0");
    ASSERT_TRUE(pressReturn());
    const zv_ExptRun& run = *session().list.back();
    EXPECT_EQ(run.vol, 12.5f);
    EXPECT_EQ(run.pH, 7.5f);
    EXPECT_EQ(run.s, 0.5f);

    const uint64_t solution = session().nulEnzyme;
    zv_MessageBox::shown().clear();
    zv_MessageBox::setNextAnswer(0);
    type("abc", "7", "1", "0");
    EXPECT_FALSE(pressReturn());
    ASSERT_EQ(zv_MessageBox::shown().size(), 1u);
    EXPECT_EQ(zv_MessageBox::shown().back().text.toStdString(),
              "The Enzyme solution box holds “abc”, which is not a number. Type the volume in µL as a number, such "
              "as 20 or 12.5.");
    zv_MessageBox::setNextAnswer(0);
    type("20", "7,5.1", "1", "0");
    EXPECT_FALSE(pressReturn());
    EXPECT_EQ(zv_MessageBox::shown().back().text.toStdString(),
              "The pH box holds “7,5.1”, which is not a number. Type the pH as a number, such as 7 or 7.5.");
    EXPECT_EQ(session().list.size(), 1u);
    EXPECT_EQ(session().nulEnzyme, solution);
    EXPECT_EQ(box(zv_Box::pH)->text(), QStringLiteral("7,5.1")) << "the text stays to be corrected";
}

// Nothing to lose: Ctrl+Q ends the program at once.
TEST_F(StudentJourney, QuitWithNothingUnsavedAsksNothing)
{
    zv_ModalDriver driver(3000);
    pressCtrlQ();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(driver.seen.isEmpty());
}

// Ctrl+Q after a run asks first: Escape is Cancel and the program goes on; Don't Save ends it.
TEST_F(StudentJourney, QuitAfterARunAsksAndEscapeCancels)
{
    type("20", "7", "0.5", "0");
    ASSERT_TRUE(pressReturn());
    QStringList buttons;
    QString text;
    zv_ModalDriver driver;
    driver.then([&](QWidget* modal) {
        auto* question = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(question, nullptr);
        text = question->text();
        for (QAbstractButton* b : question->buttons()) buttons << b->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    pressCtrlQ();
    zv_PumpUntil([&] { return !driver.seen.isEmpty() && !QApplication::activeModalWidget(); });
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(bench().isVisible());
    EXPECT_TRUE(text.startsWith(QStringLiteral("You have made runs or analyses since you last saved")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Save...")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Don't Save")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel")));

    driver.then([](QWidget* modal) { zv_ModalDriver::click(modal, QStringLiteral("Don't Save")); });
    pressCtrlQ();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(driver.guardFired());
}

// The window's close control asks too: a save that fails keeps the program open with the work
// in it; one that succeeds ends it.
TEST_F(StudentJourney, ClosingTheWindowSavesFirstAndAFailedSaveKeepsTheProgramOpen)
{
    type("20", "7", "0.5", "0");
    ASSERT_TRUE(pressReturn());
    zv_TempFolder folder;
    zv_FileDialog::setNextAnswer(QString::fromStdString(folder.file("missing/day.zvb_mac")));
    {
        zv_ModalDriver driver;
        driver.then([](QWidget* modal) { zv_ModalDriver::click(modal, QStringLiteral("Save...")); });
        bench().close();
        zv_PumpUntil([&] { return driver.seen.size() >= 2 && !QApplication::activeModalWidget(); });
        EXPECT_EQ(driver.seen.size(), 2) << "the question, then the failure";
    }
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(bench().isVisible());
    EXPECT_TRUE(session().hasUnsavedWork());

    const std::string file = folder.file("day.zvb_mac");
    zv_FileDialog::setNextAnswer(QString::fromStdString(file));
    zv_ModalDriver driver;
    driver.then([](QWidget* modal) { zv_ModalDriver::click(modal, QStringLiteral("Save...")); });
    bench().close();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
    EXPECT_FALSE(driver.guardFired());
}

// Save starts in the folder of the file the session was saved to, with its name.
TEST_F(StudentJourney, SaveStartsAtTheFileLastSaved)
{
    zv_TempFolder folder;
    const QString file = QString::fromStdString(folder.file("week 1.zvb_mac"));
    zv_FileDialog::setNextAnswer(file);
    zv_MessageBox::setNextAnswer(0);
    program.menus().trigger(zv_MenuItem::itemSave);
    ASSERT_TRUE(QFileInfo::exists(file));

    QString folderShown, nameShown;
    zv_ModalDriver driver;
    driver.then([&](QWidget* modal) {
        auto* panel = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(panel, nullptr);
        folderShown = panel->directory().absolutePath();
        if (auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameShown = name->text();
        panel->reject();
    });
    QTest::keySequence(box(zv_Box::Vol), program.menus().action(zv_MenuItem::itemSave)->shortcut());
    zv_PumpUntil([&] { return !driver.seen.isEmpty() && !QApplication::activeModalWidget(); });
    EXPECT_EQ(folderShown, QFileInfo(file).absolutePath());
    EXPECT_EQ(nameShown, QStringLiteral("week 1.zvb_mac"));
}

// What next shows the step the program chooses, and only that step.
TEST_F(StudentJourney, WhatNextShowsOnlyTheChosenStep)
{
    struct Step {
        int runs, kinetics, precisions, profiles;
        const char* heading;
    };
    const Step steps[] = {{0, 0, 0, 0, "Collect at least five runs"}, {5, 0, 0, 0, "Do a kinetic analysis"},
                          {5, 1, 0, 0, "Check your precision"},      {5, 1, 1, 0, "Make a pH profile"},
                          {5, 1, 1, 1, "Go further"}};
    const char* const headings[] = {"Choose an enzyme", "Collect at least five runs", "Do a kinetic analysis",
                                    "Check your precision", "Make a pH profile", "Go further"};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.heading);
        session().Events->nResults = 1 + step.runs;
        session().Events->nKinetics = step.kinetics;
        session().Events->nPrecisions = step.precisions;
        session().Events->nPHProfiles = step.profiles;
        program.menus().trigger(zv_MenuItem::itemWhatNext);
        zv_HelpWindow* help = program.dialogs().helpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(help->isVisible());
        const QString page = help->browser()->toPlainText();
        for (const char* heading : headings)
            EXPECT_EQ(page.contains(QLatin1String(heading)), std::string(heading) == step.heading) << heading;
    }
}
