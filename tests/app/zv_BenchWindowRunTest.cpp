// Runs on the real bench window: the student types the conditions, presses Go and Repeat,
// and the graph area shows the traces. With ZV_SCREENSHOT_DIR set, the window is also saved
// there as bench.png (settled) and bench-animating.png (the red trace growing).
#include "bench/zv_EnzController.h"
#include "bench/zv_GraphView.h"
#include "bench/zv_Layer.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayController.h"
#include "records/zv_EnzChar.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "support/zv_DisplayListQuery.h"
#include "zv_BenchHarness.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Presses the default button of every modal window that comes up, while it lives.
class zv_AcceptEveryModal {
public:
    // Polls every 10 ms for the active modal widget and presses its default button. Polling stops
    // when this object is destroyed with its timer. The timer fires only while an event loop runs,
    // such as the one a modal dialog runs while it is open.
    zv_AcceptEveryModal()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A modal that is absent or not yet shown is left alone, and the next tick tries
            // again, so the press always lands on a visible window.
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            QPushButton* button = nullptr;
            // A message box's own default button is asked for first. Otherwise the loop keeps
            // overwriting, so the last enabled default push button found among the children is the
            // one pressed.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) button = box->defaultButton();
            if (!button) {
                for (QPushButton* b : modal->findChildren<QPushButton*>())
                    if (b->isDefault() && b->isEnabled()) button = b;
            }
            // When no button qualifies, nothing is pressed and the modal waits for a later tick.
            if (button) {
                ++answered;
                button->click();
            }
        });
        timer_.start();
    }
    // Counts each press made, one per tick that found a button.
    int answered = 0;

private:
    QTimer timer_;
};

// The new-day panel answered with OK as it stands, for builds without its window.
class zv_OKNewDay : public zv_NewDayController::View {
public:
    // Keeps a reference to the controller, which must outlive this view.
    explicit zv_OKNewDay(zv_NewDayController& c) : c_(c) {}
    void setDayText(const std::string&) override {}
    void setSamplesText(const std::string&) override {}
    void setThawText(const std::string&) override {}
    void setStepperRange(int64_t, int64_t, int64_t) override {}
    void setStepperValue(int64_t) override {}
    void setStepperEnabled(bool) override {}
    void setOKEnabled(bool) override {}
    void setOKTitle(const std::string&) override {}
    void makeStepperFirstResponder() override {}
    // Presses OK at once, with whatever values the controller holds. Every setter above discards
    // its input, so nothing is shown.
    void runModal() override { c_.OKButtonPressed(); }
    void stopModal() override {}

private:
    zv_NewDayController& c_;
};

// Clearing first makes the typed text replace the old text rather than add to it. keyClicks sends
// real key events, so the window reacts as it does to typing.
void typeInto(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

// The program started as the student starts it, every panel answered with its default.
class BenchWindowRun : public ::testing::Test {
protected:
    // Installs the OK-only new-day view only when no factory is registered, and remembers that it
    // did so. TearDown then clears only a factory that it installed itself. The modal answerer is
    // created before the program starts, so panels that open during start are answered too.
    void SetUp() override
    {
        ownNewDay_ = !zv_NewDayController::viewFactory();
        if (ownNewDay_)
            zv_NewDayController::viewFactory() = [](zv_NewDayController& c) {
                return std::make_unique<zv_OKNewDay>(c);
            };
        auto uniform = std::make_unique<zv_FakeUniform>();
        uniform->fallback = 7; // never an accident
        answers_ = std::make_unique<zv_AcceptEveryModal>();
        program_ = std::make_unique<zv_Application>(std::move(uniform));
        // The runs below need start to succeed, the enzyme chosen (bEnzSel of 1), and nulEnzyme
        // above 100.
        ASSERT_TRUE(program_->start());
        ASSERT_EQ(session().Events->bEnzSel, 1);
        ASSERT_GT(session().nulEnzyme, 100u);
    }
    // Destroys the program before the modal answerer, so any modal still open during shutdown is
    // still answered.
    void TearDown() override
    {
        program_.reset();
        answers_.reset();
        if (ownNewDay_) zv_NewDayController::viewFactory() = nullptr;
    }
    zv_BenchWindow& window() { return program_->window(); }
    zv_AppDelegate& session() { return program_->session(); }
    // Simulation clock as minutes into the day; for example, 9:30 gives 9 * 60 + 30 = 570.
    uint64_t minutes() { return session().clock->clkHour * 60 + session().clock->clkMin; }
    QString rateLabel() { return window().label(zv_Label::Rate)->text(); }

    // Types conditions for a rate of about 1.5 µmol/min on this enzyme: substrate at
    // `saturation` times its Michaelis constant, pH between its two groups.
    void typeGoodConditions(double saturation = 4.0)
    {
        // The pH is the midpoint of Ka and Kb, kept within 4 to 10. The volume is 1.5 / (mod *
        // 0.25 * 0.8), kept within 5 to 60 and typed as a whole number; for example, mod 0.5 gives
        // 1.5 / 0.1 = 15. The substrate is saturation * Kn to three significant digits, so Kn 0.25
        // at saturation 4 types "1".
        const zv_EnzChar& e = *session().EnzChar;
        const double pH = std::clamp((e.Ka + e.Kb) / 2.0, 4.0, 10.0);
        const double vol = std::clamp(1.5 / (e.mod * 0.25 * 0.8), 5.0, 60.0);
        typeInto(window().box(zv_Box::Vol), QString::number(vol, 'f', 0));
        typeInto(window().box(zv_Box::pH), QString::number(pH, 'f', 1));
        typeInto(window().box(zv_Box::Substrate), QString::number(saturation * e.Kn, 'g', 3));
        typeInto(window().box(zv_Box::Inhibitor), QStringLiteral("0"));
    }

private:
    bool ownNewDay_ = false;
    std::unique_ptr<zv_AcceptEveryModal> answers_;
    std::unique_ptr<zv_Application> program_;
};

} // namespace

TEST_F(BenchWindowRun, GoAndRepeatOnTheRealWindow)
{
    // Checks the full cycle on the window: Go, then two Repeats.
    zv_BenchWindow& window = this->window();
    zv_EnzController& ec = *session().ec;
    typeGoodConditions();
    EXPECT_TRUE(window.goButton()->isEnabled());
    EXPECT_FALSE(window.repeatButton()->isEnabled());
    const uint64_t start = minutes();

    // The run is recorded during the click itself, so the list already holds it before any events
    // are pumped.
    window.goButton()->click();
    ASSERT_EQ(session().list.size(), 1u);
    ASSERT_GT(session().list.back()->v, 0.0f) << "the run should have a measured rate";
    // Repeat is armed only after the animation ends. Go then stays off, because the conditions are
    // unchanged.
    ASSERT_TRUE(zv_PumpUntil([&] { return window.repeatButton()->isEnabled(); }));
    EXPECT_FALSE(window.goButton()->isEnabled());
    EXPECT_TRUE(rateLabel().startsWith(QStringLiteral("V")));
    // Each charged run moves the clock 30 minutes, so three runs reach start + 90.
    EXPECT_EQ(minutes(), start + 30);

    for (int repeat = 0; repeat < 2; ++repeat) {
        window.repeatButton()->click();
        // The run label changes at the click, before any animation, to run 2 and then run 3.
        EXPECT_EQ(window.label(zv_Label::Run)->text(), QStringLiteral("Run no. %1").arg(repeat + 2));
        if (repeat == 1) {
            // On the third run, the window is grabbed once the red trace is past 60% of its
            // length.
            ASSERT_TRUE(zv_PumpUntil([&] { return ec.isAnimating() && ec.lineLayer().strokeEnd > 0.6; }));
            const QImage animating = window.grab().toImage();
            EXPECT_GT(zv_CountPixels(animating, zv_IsRed), 20);
            if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR"))
                animating.save(QDir(dir).filePath("bench-animating.png"));
        }
        // The next Repeat must wait for the animation to end, the graph delay to return to zero
        // and Repeat to be re-armed. Otherwise the next click lands on a disabled button.
        ASSERT_TRUE(zv_PumpUntil(
            [&] { return !ec.isAnimating() && ec.graphLayer()->delay == 0.0f && window.repeatButton()->isEnabled(); }));
    }
    // Gives the settled redraw time to paint before the clock and drawing are checked.
    zv_PumpFor(200);
    EXPECT_EQ(minutes(), start + 90);
    zv_Layer& layer = *ec.graphLayer();
    // The display list is built for the graph view's current size, so the texts searched for are
    // the ones the view paints.
    const zv_DisplayList& drawing =
        layer.contents(float(window.graphView()->width()), float(window.graphView()->height()));
    EXPECT_TRUE(zv_FindText(drawing, "Latest Experimental Plots"));
    EXPECT_TRUE(zv_FindText(drawing, "Absorbance"));
    EXPECT_TRUE(zv_FindText(drawing, "2 min"));

    const QImage settled = window.grab().toImage();
    EXPECT_EQ(zv_CountPixels(settled, zv_IsRed), 0);
    // The latest trace ends in black at the right end of the time axis.
    const QPoint graph = window.graphView()->mapTo(&window, QPoint(0, 0));
    const zv_Point end = layer.path.back();
    // Looks in a 4×6 box just left of the end point for ink.
    EXPECT_GT(zv_CountPixels(settled, zv_IsInk, QRect(graph.x() + int(end.x) - 4, graph.y() + int(end.y) - 3, 4, 6)),
              0);
    if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR")) settled.save(QDir(dir).filePath("bench.png"));
}

// Go and Repeat are off while the trace grows, so a second press (a double click, a second
// Return) makes no second run; conditions typed meanwhile arm Go once the run is charged.
TEST_F(BenchWindowRun, GoIsOffWhileTheTraceGrowsAndNewConditionsArmItAfterwards)
{
    zv_EnzController& ec = *session().ec;
    typeGoodConditions();
    const uint64_t start = minutes();
    window().goButton()->click();
    // The rate text is captured while the first trace grows. It should reach the label only when
    // the run is charged.
    ASSERT_TRUE(zv_PumpUntil([&] { return ec.isAnimating(); }));
    const QString first = QString::fromStdString(ec.velocityString());
    EXPECT_FALSE(window().goButton()->isEnabled());
    EXPECT_FALSE(window().repeatButton()->isEnabled());
    typeGoodConditions(6.0);
    EXPECT_FALSE(window().goButton()->isEnabled()) << "an edit must not arm Go under the trace";
    // Neither a second Go click nor Return in the volume box starts a run during the animation, so
    // the list still holds one run.
    window().goButton()->click();
    QTest::keyClick(window().box(zv_Box::Vol), Qt::Key_Return);
    EXPECT_EQ(session().list.size(), 1u);

    // Clock + 30 marks the first run charged. Go is armed then, because the conditions typed at
    // saturation 6 differ from the first run's.
    ASSERT_TRUE(zv_PumpUntil([&] { return minutes() == start + 30; }));
    EXPECT_EQ(rateLabel(), first);
    EXPECT_TRUE(window().goButton()->isEnabled()) << "the conditions typed meanwhile are new";
    EXPECT_FALSE(window().repeatButton()->isEnabled());
    window().goButton()->click();
    ASSERT_EQ(session().list.size(), 2u);
    const QString second = QString::fromStdString(ec.velocityString());
    // Two charged runs give start + 60. The extra pump lets the second rate reach the label.
    ASSERT_TRUE(zv_PumpUntil([&] { return minutes() == start + 60; }));
    zv_PumpFor(200);
    EXPECT_EQ(rateLabel(), second);
    EXPECT_TRUE(window().repeatButton()->isEnabled());
    EXPECT_FALSE(window().goButton()->isEnabled());
}

TEST_F(BenchWindowRun, AFailedRunShowsItsTextAndLeavesTheBenchAsItWas)
{
    typeGoodConditions();
    // A substrate of zero yields a recorded run with rate 0. Such a run starts no animation, does
    // not advance the clock and leaves the rate label empty.
    typeInto(window().box(zv_Box::Substrate), QStringLiteral("0"));
    const uint64_t start = minutes();
    window().goButton()->click();
    ASSERT_EQ(session().list.size(), 1u);
    ASSERT_EQ(session().list.back()->v, 0.0f);
    zv_PumpFor(300);
    EXPECT_FALSE(session().ec->isAnimating());
    EXPECT_EQ(minutes(), start);
    EXPECT_EQ(rateLabel(), QString());
    EXPECT_TRUE(window().goButton()->isEnabled());
    EXPECT_FALSE(window().repeatButton()->isEnabled());
    zv_GraphView* graph = window().graphView();
    EXPECT_TRUE(
        zv_FindText(session().ec->graphLayer()->contents(float(graph->width()), float(graph->height())), "TOO SLOW!"));
}
