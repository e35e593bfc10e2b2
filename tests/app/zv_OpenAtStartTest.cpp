// Starting the program with a session file named on its command line (as the file manager
// does), through the real windows: the opening panels, then the session of the file in place
// of a new enzyme; a file that does not load is reported and the ordinary start-up follows.
#include "commands/zv_MenuBar.h"
#include "commands/zv_SessionFile.h"
#include "day/zv_Clock.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_QtDialogServices.h"
#include "support/zv_FakePlatform.h"
#include "support/zv_TestEnzyme.h"
#include "zv_ModalDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Day 2 at 14:30 with three samples and 350 µL left, two runs and one kinetic analysis.
zv_SessionContent savedSession()
{
    zv_SessionContent c;
    c.enzyme = zv_TestEnzyme("DH/37-141-102");
    c.flags.bEnzSel = 1;
    c.flags.nResults = 3;
    c.flags.nKinetics = 1;
    c.flags.todNow = 2;
    c.day = 2;
    c.hour = 14;
    c.minute = 30;
    c.nSamples = 3;
    c.nulEnzyme = 350;
    zv_ExptRun first;
    first.n = 1;
    first.vol = 20.0f;
    first.pH = 7.0f;
    first.s = 0.5f;
    first.v = 1.25f;
    zv_ExptRun second = first;
    second.n = 2;
    second.s = 1.0f;
    second.v = 2.5f;
    second.sel = 1;
    c.runs = {first, second};
    zv_AnList fit;
    fit.n = 1;
    fit.Km = 0.8f;
    fit.cKm = 0.1f;
    fit.Vmax = 4.0f;
    fit.cVmax = 0.3f;
    fit.pH = 7.0f;
    fit.nResults = 5;
    c.analyses = {fit};
    return c;
}

struct Alert {
    QString title, text;
};

// Answers an alert by the keyboard (Return presses its default, its only button) and keeps
// what it said.
zv_ModalDriver::Action answerAlert(Alert& seen)
{
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "expected an alert, not " << modal->metaObject()->className();
        seen.title = box->windowTitle();
        seen.text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    };
}

zv_ModalDriver::Action press(const char* button)
{
    return [button](QWidget* modal) { zv_ModalDriver::click(modal, QLatin1String(button)); };
}

// A folder for the files and a way to write one.
class OpenAtStart : public ::testing::Test {
protected:
    std::string path(const QString& name) const { return QFile::encodeName(folder.filePath(name)).toStdString(); }

    std::string write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QTemporaryDir folder;
};

// The program as the student starts it, counting the times it asked to end.
struct Program {
    Program()
    {
        app.dialogs().setExitHandler([this] { ++exits; });
    }
    zv_Application app{std::make_unique<zv_FakeUniform>()};
    int exits = 0;
};

} // namespace

TEST_F(OpenAtStart, AValidFileBecomesTheSessionAfterTheOpeningPanels)
{
    const zv_SessionContent saved = savedSession();
    const std::string file = path(QStringLiteral("Week 2.zvb_mac"));
    std::string reason;
    ASSERT_TRUE(zv_WriteSessionFile(file, saved, reason)) << reason;
    Program program;

    bool menuHiddenWhileLoading = false;
    Alert loaded;
    zv_ModalDriver driver;
    driver.then(press("OKButton")).then(press("OKButton")).then([&](QWidget* modal) {
        menuHiddenWhileLoading = program.app.window().menuBar()->isHidden();
        answerAlert(loaded)(modal);
    });
    ASSERT_TRUE(program.app.start(file));

    // No enzyme to choose and no new day: the student is back where the file left off.
    EXPECT_EQ(driver.seen, (QStringList{"zv_IntroController", "zv_WelcomeController", "QMessageBox"}));
    EXPECT_EQ(loaded.title, QStringLiteral("Zymvera"));
    EXPECT_EQ(loaded.text, QStringLiteral("Current data successfully loaded from file Week 2.zvb_mac"));
    EXPECT_TRUE(menuHiddenWhileLoading);
    EXPECT_EQ(zv_CurrentSessionContent(), saved);

    zv_BenchWindow& bench = program.app.window();
    EXPECT_TRUE(bench.isVisible());
    EXPECT_FALSE(bench.menuBar()->isHidden());
    EXPECT_EQ(bench.label(zv_Label::Run)->text(), QStringLiteral("Run no. 3"));
    EXPECT_TRUE(bench.label(zv_Label::Clock)->text().contains(QStringLiteral("14:30")));
    EXPECT_TRUE(bench.label(zv_Label::Clock)->text().contains(QStringLiteral("(day 2)")));
    EXPECT_TRUE(bench.label(zv_Label::VolRemaining)->text().contains(QStringLiteral("350 µL")));
    emit program.app.menus().menuOf(zv_MenuItem::itemSelect)->aboutToShow();
    EXPECT_EQ(program.app.menus().action(zv_MenuItem::itemSelect)->text(), QStringLiteral("Reselect..."));
    EXPECT_EQ(program.exits, 0);
    EXPECT_FALSE(driver.guardFired());
}

TEST_F(OpenAtStart, AFileThatDoesNotLoadIsReportedAndTheOrdinaryStartUpFollows)
{
    struct Broken {
        const char* name;
        QByteArray bytes; // null: no such file
    };
    const Broken broken[] = {
        {"notes.zvb_mac", QByteArray("These are my notes, not a session.\n")},
        {"half.zvb_mac", QByteArray("bplist00\xd4\x01\x02", 11)},
        {"empty.zvb_mac", QByteArray("")},
        {"missing.zvb_mac", QByteArray()},
    };
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.name);
        const std::string file = b.bytes.isNull() ? path(QLatin1String(b.name)) : write(QLatin1String(b.name), b.bytes);
        Program program;

        Alert refused;
        zv_ModalDriver driver;
        // The remaining panels of the start-up (the enzyme's information, the first morning)
        // get their default buttons.
        driver.then(press("OKButton")).then(press("OKButton")).then(answerAlert(refused)).then(press("OKButton"));
        ASSERT_TRUE(program.app.start(file));

        ASSERT_GE(driver.seen.size(), 4);
        EXPECT_EQ(driver.seen.mid(0, 4),
                  (QStringList{"zv_IntroController", "zv_WelcomeController", "QMessageBox", "zv_EnzSelController"}));
        EXPECT_TRUE(refused.text.contains(QLatin1String(b.name))) << refused.text.toStdString();
        EXPECT_FALSE(refused.text.contains(QStringLiteral("successfully"))) << refused.text.toStdString();

        // A new enzyme and day 1, as if no file had been named.
        zv_AppDelegate& session = program.app.session();
        EXPECT_EQ(session.Events->bEnzSel, 1);
        EXPECT_EQ(session.EnzChar->ID, 341);
        EXPECT_EQ(session.Events->nResults, 1);
        EXPECT_TRUE(session.list.empty());
        EXPECT_EQ(session.clock->clkDay, 1u);
        EXPECT_FALSE(program.app.window().menuBar()->isHidden());
        EXPECT_EQ(program.exits, 0);
        EXPECT_FALSE(driver.guardFired());
    }
}

TEST_F(OpenAtStart, ClosingTheOpeningPanelEndsTheProgramBeforeTheFileIsRead)
{
    const std::string file = write(QStringLiteral("notes.zvb_mac"), QByteArray("not a session"));
    Program program;
    zv_ModalDriver driver;
    driver.then([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(program.app.start(file));
    EXPECT_EQ(driver.seen, QStringList{"zv_IntroController"});
    EXPECT_EQ(program.exits, 1);
    EXPECT_EQ(program.app.session().Events, nullptr);
}
