// A working day through the real windows: the session starts, samples are thawed in the
// new-day panel, a run is made at the bench, and going home from the menu leads to day 2.
#include "bench/zv_QtAnimationDriver.h"
#include "commands/zv_MenuBar.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_MessageBox.h"
#include "support/zv_FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Answers the panels as they come up, one scripted step each, in order. A panel counts as
// new once the one answered before it has gone; a guard fails the test rather than hang.
class PanelScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    explicit PanelScript(std::deque<Step> steps) : steps_(std::move(steps))
    {
        connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
        poll_.start(5);
        clock_.start();
    }
    bool done() const { return steps_.empty(); }
    QStringList seen;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        const bool fresh = modal && modal->isVisible() && (answered_.isNull() || modal != answered_.data());
        if (fresh && !steps_.empty()) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            answered_ = modal;
            seen << modal->objectName();
            clock_.restart();
            step(modal);
            return;
        }
        if (clock_.elapsed() > 15000 && modal) {
            ADD_FAILURE() << "a modal window was left unanswered: " << modal->objectName().toStdString();
            modal->close();
            clock_.restart();
        }
    }
    std::deque<Step> steps_;
    QPointer<QWidget> answered_;
    QTimer poll_;
    QElapsedTimer clock_;
};

struct zv_NewDayPanelTexts {
    QString day, samples, thaw;
};

void clickOK(QWidget* panel)
{
    auto* ok = panel->findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr) << panel->objectName().toStdString();
    ok->click();
}

QString text(zv_Application& program, const char* label)
{
    return program.window().findChild<QLabel*>(label)->text();
}

// The label as the core wrote it, with its spaces and line breaks.
std::string coreText(zv_Application& program, zv_Label label) { return program.window().labelText(label); }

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

class WorkingDayJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        zv_MessageBox::clearNextAnswers();
        zv_MessageBox::shown().clear();
        zv_NewDayController::viewFactory() = zv_MakeNewDayView;
    }
    void TearDown() override
    {
        zv_MessageBox::clearNextAnswers();
        zv_RestoreRandState(saved_);
    }
    zv_RandState saved_;
};

}  // namespace

TEST_F(WorkingDayJourney, ThawRunAndGoHomeToTheNextDay)
{
    // Every uniform draw is 1: the enzyme is PR/00-000-000 and no run is an accident.
    zv_Application program(std::make_unique<zv_FakeUniform>());
    zv_NewDayPanelTexts day1;
    PanelScript panels({
        clickOK,   // opening panel
        clickOK,   // welcome
        clickOK,   // enzyme group: protease
        clickOK,   // enzyme information
        [&](QWidget* p) {
            day1.day = p->findChild<QLabel*>("day")->text();
            day1.samples = p->findChild<QLabel*>("noSamples")->text();
            p->findChild<QSpinBox*>("stepper")->stepUp();
            day1.thaw = p->findChild<QLabel*>("thawSamples")->text();
            clickOK(p);
        },
    });
    zv_MessageBox::setNextAnswer(0);   // the two planning messages
    zv_MessageBox::setNextAnswer(0);
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(panels.done());
    EXPECT_EQ(panels.seen, (QStringList{"zv_IntroController", "zv_WelcomeController", "zv_EnzSelController",
                                        "zv_EnzInfoController", "zv_NewDayController"}));
    EXPECT_EQ(day1.day, "It's day 1.");
    EXPECT_EQ(day1.samples, "(You have 6.)");
    EXPECT_EQ(day1.thaw, "2");
    ASSERT_EQ(zv_MessageBox::shown().size(), 2u);
    EXPECT_EQ(zv_MessageBox::shown()[1].text, "The planning has taken you an hour.");
    EXPECT_EQ(program.session().EnzChar->ref, "PR/00-000-000");
    EXPECT_EQ(coreText(program, zv_Label::Clock), "  Simulation time:  \r\n 10:00  \r\n  Monday (day 1)  ");
    EXPECT_EQ(text(program, "Clock_Label"), "Simulation time:\n10:00\nMonday (day 1)");
    EXPECT_EQ(coreText(program, zv_Label::VolRemaining), "Enzyme \r\nSolution Remaining: \r\n 1000 µL");

    // A run at the bench: 40 µL, pH 7, 1.5 mM substrate, no inhibitor.
    for (auto [box, typed] : {std::pair{"Vol_box", "40"}, {"pH_box", "7"}, {"Substrate_box", "1.5"},
                              {"Inhibitor_box", "0"}}) {
        auto* edit = program.window().findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box;
        QTest::keyClicks(edit, typed);
    }
    auto* go = program.window().findChild<QPushButton*>("Go_button");
    ASSERT_TRUE(go->isEnabled());
    go->click();
    ASSERT_TRUE(pumpUntil([&] { return !text(program, "Rate_label").isEmpty(); }, 10000));
    ASSERT_EQ(program.session().list.size(), 1u);
    EXPECT_EQ(program.session().list[0]->v, 3.8593f);   // worked out by hand for the first deviate
    EXPECT_EQ(text(program, "Rate_label"), "Vₒ = 3.86 µmol/min");
    EXPECT_EQ(coreText(program, zv_Label::Clock), "  Simulation time:  \r\n 10:30  \r\n  Monday (day 1)  ");
    EXPECT_EQ(coreText(program, zv_Label::VolRemaining), "Enzyme \r\nSolution Remaining: \r\n 960 µL");

    // Go home from the menu, go in again, thaw one sample.
    PanelScript morning({clickOK});
    zv_MessageBox::shown().clear();
    for (int answer : {1, 1, 0, 0}) zv_MessageBox::setNextAnswer(answer);
    QAction* goHome = program.menus().action(zv_MenuItem::itemGoHome);
    program.menus().updateMenu(program.menus().menuOf(zv_MenuItem::itemGoHome));
    ASSERT_TRUE(goHome->isEnabled());
    goHome->trigger();
    EXPECT_TRUE(morning.done());
    ASSERT_GE(zv_MessageBox::shown().size(), 2u);
    EXPECT_EQ(zv_MessageBox::shown()[0].text,
              "Are you sure you want to go home now? (The remaining thawed enzyme solution will be wasted.)");
    EXPECT_EQ(program.session().clock->clkDay, 2u);
    EXPECT_EQ(coreText(program, zv_Label::Clock), "  Simulation time:  \r\n 10:00  \r\n  Tuesday (day 2)  ");
    EXPECT_EQ(coreText(program, zv_Label::VolRemaining), "Enzyme \r\nSolution Remaining: \r\n 500 µL");
    EXPECT_EQ(program.session().nSamples, 3);
}
