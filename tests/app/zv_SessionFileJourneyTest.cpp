// Save and Load through the real window: the keyboard equivalents from an entry box, the
// panels answered, the alerts, and the bench after a load.
#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "commands/zv_MenuBar.h"
#include "commands/zv_SessionFile.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_FileDialog.h"
#include "session/zv_MessageBox.h"
#include "support/zv_DisplayListQuery.h"
#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"
#include "zv_BenchHarness.h"
#include "zv_ModalDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class SessionFileJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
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

    // From the opening panels to the bench on day 1, one sample thawed.
    void startDay()
    {
        zv_ModalDriver panels;
        for (int k = 0; k < 5; ++k) panels.then([](QWidget* m) { zv_ModalDriver::click(m, QLatin1String("OKButton")); });
        zv_MessageBox::setNextAnswer(0);   // the two planning messages
        zv_MessageBox::setNextAnswer(0);
        ASSERT_TRUE(program.start());
        QApplication::setActiveWindow(&program.window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window()));
    }

    // Types a run's conditions and presses Go; returns once its trace is being animated.
    void startRun()
    {
        zv_BenchWindow& bench = program.window();
        for (auto [box, typed] : {std::pair{zv_Box::Vol, "20"}, {zv_Box::pH, "7"}, {zv_Box::Substrate, "1"},
                                  {zv_Box::Inhibitor, "0"}}) {
            bench.box(box)->clear();
            QTest::keyClicks(bench.box(box), QString::fromLatin1(typed));
        }
        bench.goButton()->click();
        ASSERT_TRUE(zv_PumpUntil([&] { return program.session().ec->isAnimating(); }));
    }

    QString lastMessage() const
    {
        return zv_MessageBox::shown().empty() ? QString() : zv_MessageBox::shown().back().text;
    }

    zv_RandState saved_;
    zv_TempFolder folder;
    // Every uniform draw is 1: the enzyme is PR/00-000-000 and no run is an accident.
    zv_Application program{std::make_unique<zv_FakeUniform>()};
};

}  // namespace

TEST_F(SessionFileJourney, CtrlSFromAnEntryBoxSavesAndCtrlOLoadsItBack)
{
    startDay();
    zv_AppDelegate& session = program.session();
    zv_BenchWindow& bench = program.window();
    const std::string path = folder.file("journey");   // the panel's answer, without the extension
    const zv_SessionContent before = zv_CurrentSessionContent();

    zv_FileDialog::setNextAnswer(QString::fromStdString(path));
    zv_MessageBox::setNextAnswer(0);
    bench.box(zv_Box::Vol)->setFocus();
    QTest::keyClick(bench.box(zv_Box::Vol), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(lastMessage(), QStringLiteral("All current data successfully saved to file journey.zvb_mac"));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"journey.zvb_mac"});

    // A run after the save, its trace left to end: the load takes the session back before it.
    startRun();
    ASSERT_TRUE(zv_PumpUntil([&] { return !session.ec->isAnimating(); }, 15000));
    ASSERT_EQ(session.list.size(), 1u);
    zv_FileDialog::setNextAnswer(QString::fromStdString(path + ".zvb_mac"));
    zv_MessageBox::setNextAnswer(1);   // the run is not saved: Don't Save
    zv_MessageBox::setNextAnswer(0);
    QTest::keyClick(bench.box(zv_Box::pH), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(lastMessage(), QStringLiteral("Current data successfully loaded from file journey.zvb_mac"));
    EXPECT_EQ(zv_CurrentSessionContent(), before);
}

TEST_F(SessionFileJourney, ALoadDuringATraceEmptiesTheFieldsAndShowsTheLoadedLatestRunAtOnce)
{
    startDay();
    zv_AppDelegate& session = program.session();
    zv_BenchWindow& bench = program.window();
    const zv_SessionContent rich = zv_RichSessionContent();
    const std::string path = folder.file("rich.zvb_mac");
    zv_WriteBytes(path, zv_EncodeSession(rich));

    startRun();
    bench.label(zv_Label::Rate)->setText(QStringLiteral("left over"));

    zv_FileDialog::setNextAnswer(QString::fromStdString(path));
    zv_MessageBox::setNextAnswer(1);   // the run is not saved: Don't Save
    zv_MessageBox::setNextAnswer(0);
    bench.box(zv_Box::Substrate)->setFocus();
    QTest::keyClick(bench.box(zv_Box::Substrate), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(lastMessage(), QStringLiteral("Current data successfully loaded from file rich.zvb_mac"));
    EXPECT_FALSE(session.ec->isAnimating());

    // Let the queued drawings and any animation end run.
    zv_PumpFor(300);
    EXPECT_EQ(zv_CurrentSessionContent(), rich);
    for (zv_Box box : {zv_Box::Vol, zv_Box::pH, zv_Box::Substrate, zv_Box::Inhibitor})
        EXPECT_TRUE(bench.box(box)->text().isEmpty());
    EXPECT_TRUE(bench.label(zv_Label::Rate)->text().isEmpty());
    EXPECT_EQ(bench.label(zv_Label::Run)->text(), QStringLiteral("Run no. 9"));
    EXPECT_TRUE(bench.label(zv_Label::Clock)->text().contains(QStringLiteral("14:30")));
    EXPECT_TRUE(bench.label(zv_Label::VolRemaining)->text().contains(QStringLiteral("350")));
    EXPECT_FALSE(session.ec->isAnimating());
    EXPECT_TRUE(session.ec->lineLayer().hidden);
    zv_Layer& layer = *session.ec->graphLayer();
    EXPECT_EQ(layer.delay, 0.0f);
    const zv_DisplayList& drawn =
        layer.contents(static_cast<float>(bench.graphView()->width()), static_cast<float>(bench.graphView()->height()));
    EXPECT_EQ(layer.listtail, session.list.back());
    EXPECT_TRUE(zv_FindText(drawn, "Latest Experimental Plot"));
}
