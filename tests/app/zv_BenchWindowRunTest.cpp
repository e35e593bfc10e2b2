// Runs on the real bench window: the student types the conditions, presses Go and Repeat,
// and the graph area shows the traces. With ZV_SCREENSHOT_DIR set, the window is also saved
// there as bench.png (settled) and bench-animating.png (the red trace growing).
#include "bench/zv_EnzController.h"
#include "bench/zv_GraphView.h"
#include "bench/zv_Layer.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayController.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_EnzChar.h"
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
    zv_AcceptEveryModal()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            QPushButton* button = nullptr;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) button = box->defaultButton();
            if (!button) {
                for (QPushButton* b : modal->findChildren<QPushButton*>())
                    if (b->isDefault() && b->isEnabled()) button = b;
            }
            if (button) {
                ++answered;
                button->click();
            }
        });
        timer_.start();
    }
    int answered = 0;

private:
    QTimer timer_;
};

// The new-day panel answered with OK as it stands, for builds without its window.
class zv_OKNewDay : public zv_NewDayController::View {
public:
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
    void runModal() override { c_.OKButtonPressed(); }
    void stopModal() override {}

private:
    zv_NewDayController& c_;
};

void typeInto(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace

TEST(BenchWindowRun, GoAndRepeatOnTheRealWindow)
{
    const bool ownNewDay = !zv_NewDayController::viewFactory();
    if (ownNewDay)
        zv_NewDayController::viewFactory() = [](zv_NewDayController& c) { return std::make_unique<zv_OKNewDay>(c); };
    {
        auto uniform = std::make_unique<zv_FakeUniform>();
        uniform->fallback = 7; // never an accident
        zv_AcceptEveryModal answers;
        zv_Application program(std::move(uniform));
        ASSERT_TRUE(program.start());
        zv_BenchWindow& window = program.window();
        zv_AppDelegate& session = program.session();
        ASSERT_EQ(session.Events->bEnzSel, 1);
        ASSERT_GT(session.nulEnzyme, 100u);

        // Conditions for a rate of about 1.5 µmol/min on this enzyme: substrate at four times
        // its Michaelis constant, pH between its two groups.
        const zv_EnzChar& e = *session.EnzChar;
        const double s = 4.0 * e.Kn;
        const double pH = std::clamp((e.Ka + e.Kb) / 2.0, 4.0, 10.0);
        const double vol = std::clamp(1.5 / (e.mod * 0.25 * 0.8), 5.0, 60.0);
        typeInto(window.box(zv_Box::Vol), QString::number(vol, 'f', 0));
        typeInto(window.box(zv_Box::pH), QString::number(pH, 'f', 1));
        typeInto(window.box(zv_Box::Substrate), QString::number(s, 'g', 3));
        typeInto(window.box(zv_Box::Inhibitor), QStringLiteral("0"));
        EXPECT_TRUE(window.goButton()->isEnabled());
        EXPECT_FALSE(window.repeatButton()->isEnabled());
        const uint64_t start = session.clock->clkHour * 60 + session.clock->clkMin;

        window.goButton()->click();
        ASSERT_EQ(session.list.size(), 1u);
        ASSERT_GT(session.list.back()->v, 0.0f) << "the run should have a measured rate";
        ASSERT_TRUE(zv_PumpUntil([&] { return window.repeatButton()->isEnabled(); }));
        EXPECT_FALSE(window.goButton()->isEnabled());
        EXPECT_TRUE(window.label(zv_Label::Rate)->text().startsWith(QStringLiteral("V")));
        EXPECT_EQ(session.clock->clkHour * 60 + session.clock->clkMin, start + 30);

        for (int repeat = 0; repeat < 2; ++repeat) {
            window.repeatButton()->click();
            EXPECT_EQ(window.label(zv_Label::Run)->text(), QStringLiteral("Run no. %1").arg(repeat + 2));
            if (repeat == 1) {
                ASSERT_TRUE(
                    zv_PumpUntil([&] { return session.ec->isAnimating() && session.ec->lineLayer().strokeEnd > 0.6; }));
                const QImage animating = window.grab().toImage();
                EXPECT_GT(zv_CountPixels(animating, zv_IsRed), 20);
                if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR"))
                    animating.save(QDir(dir).filePath("bench-animating.png"));
            }
            ASSERT_TRUE(zv_PumpUntil([&] {
                return !session.ec->isAnimating() && session.ec->graphLayer()->delay == 0.0f &&
                       window.repeatButton()->isEnabled();
            }));
        }
        zv_PumpFor(200);
        EXPECT_EQ(session.clock->clkHour * 60 + session.clock->clkMin, start + 90);
        zv_Layer& layer = *session.ec->graphLayer();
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
        EXPECT_GT(
            zv_CountPixels(settled, zv_IsInk, QRect(graph.x() + int(end.x) - 4, graph.y() + int(end.y) - 3, 4, 6)), 0);
        if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR")) settled.save(QDir(dir).filePath("bench.png"));
    }
    if (ownNewDay) zv_NewDayController::viewFactory() = nullptr;
}
