// A session file that the command-line companion assigned to a student, loaded through the
// real window's File > Load, and the first run made at once.
#include "commands/zv_MenuBar.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_FileDialog.h"
#include "session/zv_MessageBox.h"
#include "support/zv_FakePlatform.h"
#include "zv_ModalDriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#ifdef ZV_TOOL_PATH

namespace {

// Runs the event loop in slices of up to 20 ms until done holds; returns false once limitMs has
// passed without it, so callers can assert on the timeout.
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

// Runs the companion; its exit status.
int tool(const std::string& arguments)
{
    // The companion's output is discarded; the callers wrap paths in single quotes so names with
    // spaces pass as one argument.
    const std::string command = std::string(ZV_TOOL_PATH) + " " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // Gives -1 when the companion did not exit normally, so any such end fails the ASSERT_EQ
    // against 0 just as a nonzero status does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AssignedFileJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random state is saved and reset so the draws start from the same point in every run,
        // and TearDown puts the saved state back for other tests.
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        zv_MessageBox::clearNextAnswers();
        zv_MessageBox::shown().clear();
        zv_FileDialog::clearNextAnswers();
        zv_NewDayController::viewFactory() = zv_MakeNewDayView;
    }
    void TearDown() override
    {
        zv_MessageBox::clearNextAnswers();
        zv_FileDialog::clearNextAnswers();
        zv_RestoreRandState(saved_);
    }

    zv_RandState saved_;
    QTemporaryDir dir;
    // Every uniform draw is 1: the student's own first enzyme is PR/00-000-000.
    zv_Application program{std::make_unique<zv_FakeUniform>()};
};

} // namespace

TEST_F(AssignedFileJourney, LoadedThroughFileLoadTheStudentRunsAtOnce)
{
    const QString students = dir.filePath(QStringLiteral("students.txt"));
    {
        QFile f(students);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ada Lovelace\n");
    }
    const QString cls = dir.filePath(QStringLiteral("class"));
    // A fixed seed makes the assignment, and so the reference read from key.csv, the same on every
    // run.
    ASSERT_EQ(tool("assign --group hydratase --students '" + students.toStdString() + "' --out '" + cls.toStdString() +
                   "' --seed 12"),
              0);
    QFile key(cls + QStringLiteral("/key.csv"));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = key.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    // The test reads the first line after the header, with the student's file name in field 1 and
    // the assigned reference in field 2.
    const QList<QByteArray> fields = lines[1].split(',');
    // The space in the student's name becomes an underscore in the file name.
    ASSERT_EQ(fields[1], QByteArray("Ada_Lovelace.zvb_mac"));
    const std::string ref = fields[2].toStdString();

    // The program as a student starts it: the opening panels, the group, day 1.
    zv_ModalDriver panels;
    for (int k = 0; k < 5; ++k)
        panels.then([](QWidget* m) { zv_ModalDriver::click(m, QStringLiteral("OKButton")); });
    // Two queued answers of 0 dismiss the two planning messages that come after the opening
    // panels.
    zv_MessageBox::setNextAnswer(0);
    zv_MessageBox::setNextAnswer(0);
    ASSERT_TRUE(program.start());
    zv_AppDelegate& session = program.session();
    // Before loading, the session holds the student's own first enzyme, so the check after the
    // load shows the file really replaced it.
    ASSERT_EQ(session.EnzChar->ref, "PR/00-000-000");

    // File > Load with the assigned file.
    zv_FileDialog::setNextAnswer(cls + QStringLiteral("/Ada_Lovelace.zvb_mac"));
    zv_MessageBox::setNextAnswer(0);
    program.menus().trigger(zv_MenuItem::itemLoad);
    ASSERT_FALSE(zv_MessageBox::shown().empty());
    EXPECT_EQ(zv_MessageBox::shown().back().text.toStdString(),
              "Current data successfully loaded from file Ada_Lovelace.zvb_mac");
    EXPECT_EQ(session.EnzChar->ref, ref);
    EXPECT_EQ(session.EnzChar->name, std::optional<std::string>("hydratase"));
    EXPECT_EQ(session.clock->clkDay, 1);
    EXPECT_EQ(session.clock->clkHour, 10);
    EXPECT_EQ(session.nulEnzyme, 500u);
    EXPECT_EQ(session.nSamples, 5);

    // The first run, typed into the bench and started with Return.
    for (auto [box, typed] :
         {std::pair{"Vol_box", "20"}, {"pH_box", "7"}, {"Substrate_box", "1"}, {"Inhibitor_box", "0"}}) {
        auto* edit = program.window().findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box;
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
    }
    auto* go = program.window().findChild<QPushButton*>(QStringLiteral("Go_button"));
    ASSERT_TRUE(go->isEnabled());
    go->click();
    ASSERT_TRUE(pumpUntil([&] { return session.list.size() == 1; }, 5000));
    EXPECT_GT(session.list[0]->v, 0.0f);
    // The enzyme stock falls from 500 to 480, the same 20 as was typed into Vol_box.
    EXPECT_EQ(session.nulEnzyme, 480u);
    // Day 1 starts at 10:00 after the load, so the half hour charged for a successful run brings
    // the minutes to 30.
    EXPECT_TRUE(pumpUntil([&] { return session.clock->clkMin == 30; }, 15000));
}

#endif
