// The keyboard journeys of tests/journeys/journeys.json, made through the desktop program's real
// windows: the same rows the page's tests make in Chromium (tests/web/journeys.test.mjs). Each
// step's keys go where the student's would (an open menu, the focused control of the window on
// top), one after another from the event loop, so that a key may open a window that the next
// key answers.
#include "bench/zv_EnzController.h"
#include "bench/zv_GraphView.h"
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_FileDialog.h"
#include "session/zv_MessageBox.h"
#include "session/zv_QtDialogServices.h"
#include "support/zv_FakePlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Reads the table from the path compiled in as ZV_JOURNEYS_PATH. An unreadable file or malformed
// JSON gives an empty object, so rowsOfTheTable finds no rows.
QJsonObject journeyTable()
{
    QFile file(QStringLiteral(ZV_JOURNEYS_PATH));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Turns a menu or button label into the name a step compares. Every '&' is removed and everything
// from a tab onward is cut, so '&Open\tCtrl+O' gives 'Open'.
QString withoutMnemonic(QString text)
{
    text.remove(QLatin1Char('&'));
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

// An object as compact JSON, its keys in order: what a step compares.
std::string text(const QJsonObject& object)
{
    // QJsonObject keeps its keys sorted, so objects with equal members print equal text whatever
    // order the table wrote them in.
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// One row of a journey: the keys pressed in order, then the part of the snapshot that must match
// afterwards.
struct Step {
    QStringList keys;
    QJsonObject expect;
};

// Makes one journey through a running program; finished() once every step is compared.
class JourneyRunner : public QObject {
public:
    JourneyRunner(zv_Application& program, std::vector<Step> steps, std::string name)
        : program_(program), steps_(std::move(steps)), name_(std::move(name))
    {
    }

    // Invoked from a zero-delay timer after finish(), so the caller's loop is quit outside the
    // tick that ended the journey.
    std::function<void()> finished;
    bool done() const { return done_; }

    // Only queues the first tick. The test calls this before program.start(), so the first keys
    // are pressed once an event loop runs, which may be inside the windows start() opens.
    void begin() { schedule(0); }

private:
    zv_BenchWindow& bench() { return program_.window(); }

    void schedule(int ms)
    {
        // The timer is parented to the runner, so pending ticks are dropped if the runner is
        // destroyed.
        QTimer::singleShot(ms, this, [this] { tick(); });
    }

    // The journey's next move: the outcome of the last step, once the program is idle, then the
    // next step's keys. A key may open a modal window and not return until it closes, so the
    // next tick is always asked for before a key is pressed.
    void tick()
    {
        if (done_) return;
        if (!keys_.empty()) return;   // the keys of the step are still being pressed
        if (pressed_) {
            const QJsonObject now = snapshot();
            const bool matches = idle() && text(compared(now)) == text(steps_[index_].expect);
            // A step passes only on two idle, matching snapshots in a row taken 300 ms apart, so a
            // state the program merely passes through is not taken as the outcome. A mismatch is
            // retried every 30 ms. Once 10 s have passed since the last key, the current snapshot
            // is compared anyway.
            if (!(matches && matchedOnce_) && since_.elapsed() < 10000) {
                matchedOnce_ = matches;
                schedule(matches ? 300 : 30);
                return;
            }
            EXPECT_EQ(text(compared(now)), text(steps_[index_].expect))
                << name_ << ": step " << index_ + 1 << " (" << steps_[index_].keys.join(' ').toStdString() << ")";
            // Each step is compared once, pass or fail, and the journey then moves on instead of
            // stopping.
            pressed_ = false;
            matchedOnce_ = false;
            ++index_;
        }
        // An empty step list finishes on the very first tick.
        if (index_ == steps_.size()) {
            finish();
            return;
        }
        pressed_ = true;
        since_.restart();
        // All of a step's keys are queued before the first is pressed, so a tick that fires inside
        // a modal key's loop sees the queue is not empty and waits.
        keys_.assign(steps_[index_].keys.begin(), steps_[index_].keys.end());
        schedule(30);
        pressNextKey();
    }

    void pressNextKey()
    {
        if (keys_.empty() || done_) return;
        const QString key = keys_.front();
        keys_.pop_front();
        // The follow-up is set before press(). A key that opens a modal window does not return
        // until that window closes, yet this timer still fires in the modal's loop and presses the
        // next key 60 ms later. After the last key, since_ restarts, so the 10 s wait counts from
        // there.
        QTimer::singleShot(60, this, [this] {
            if (keys_.empty()) {
                since_.restart();
                schedule(30);
            } else {
                pressNextKey();
            }
        });
        press(key);
    }

    // Where a key goes: an open menu, else the focused control of the modal window on top, else
    // the bench's focused control.
    QWidget* keyTarget()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QWidget* focus = modal->focusWidget();
            return focus ? focus : modal;
        }
        // The bench is made active before its focus widget is used, so keys land in the active
        // window as a student's would.
        if (QApplication::activeWindow() != &bench()) {
            QApplication::setActiveWindow(&bench());
        }
        if (QWidget* focus = bench().focusWidget()) return focus;
        return &bench();
    }

    void press(const QString& key)
    {
        // 'type:' sends the rest as typed text; 'type:7.5' types three characters into the target.
        if (key.startsWith(QLatin1String("type:"))) {
            QTest::keyClicks(keyTarget(), key.mid(5));
            return;
        }
        // Go is clicked on the bench's button directly, whichever window or control has focus.
        if (key == QLatin1String("click:Go")) {
            QTest::mouseClick(bench().goButton(), Qt::LeftButton);
            return;
        }
        if (key == QLatin1String("dblclick:Go")) {
            // A double click as a window system delivers it: a click, then the second press as a
            // double click, and its release.
            QPushButton* go = bench().goButton();
            QTest::mouseClick(go, Qt::LeftButton);
            QTest::mouseDClick(go, Qt::LeftButton);
            return;
        }
        static const QHash<QString, int> named = {
            {QStringLiteral("Enter"), Qt::Key_Return},   {QStringLiteral("Escape"), Qt::Key_Escape},
            {QStringLiteral("Tab"), Qt::Key_Tab},        {QStringLiteral("ArrowUp"), Qt::Key_Up},
            {QStringLiteral("ArrowDown"), Qt::Key_Down}, {QStringLiteral("ArrowLeft"), Qt::Key_Left},
            {QStringLiteral("ArrowRight"), Qt::Key_Right}, {QStringLiteral("Home"), Qt::Key_Home},
            {QStringLiteral("End"), Qt::Key_End},        {QStringLiteral("Space"), Qt::Key_Space},
        };
        Qt::KeyboardModifiers modifiers;
        QString rest = key;
        // Modifier prefixes are peeled off in any order. 'Control+Shift+Tab' sets Control and
        // Shift and leaves 'Tab'.
        for (;;) {
            if (rest.startsWith(QLatin1String("Control+"))) {
                modifiers |= Qt::ControlModifier;
                rest = rest.mid(8);
            } else if (rest.startsWith(QLatin1String("Shift+"))) {
                modifiers |= Qt::ShiftModifier;
                rest = rest.mid(6);
            } else if (rest.startsWith(QLatin1String("Alt+"))) {
                modifiers |= Qt::AltModifier;
                rest = rest.mid(4);
            } else {
                break;
            }
        }
        int code = 0;
        if (named.contains(rest))
            code = named.value(rest);
        else if (rest.size() == 1 && rest.at(0).isLetter())
            code = Qt::Key_A + (rest.at(0).toLower().unicode() - 'a');
        // The ASSERT returns from press() only; the test is marked failed and the journey carries
        // on to its comparison.
        ASSERT_NE(code, 0) << "no key " << key.toStdString();
        // Shift+Tab is sent as Backtab, the key Qt uses to move the focus backwards.
        if (code == Qt::Key_Tab && modifiers == Qt::ShiftModifier) code = Qt::Key_Backtab;
        QTest::keyClick(keyTarget(), static_cast<Qt::Key>(code), modifiers);
    }

    bool idle()
    {
        // A terminating program counts as idle, so a journey's last step after quitting is
        // compared without waiting for any animation.
        if (program_.dialogs().isTerminating()) return true;
        const zv_AppDelegate& s = program_.session();
        // A session with no controller yet also counts as idle.
        return !(s.ec && (s.ec->isAnimating() || s.ec->traceUnderway()));
    }

    QString focusName()
    {
        // An open menu is named by its highlighted item, or by 'menu:' alone when none is
        // highlighted.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return QStringLiteral("menu:") + (menu->activeAction() ? withoutMnemonic(menu->activeAction()->text()) : QString());
        QWidget* focus = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->focusWidget()
                                                           : bench().focusWidget();
        if (!focus) return QStringLiteral("none");
        for (zv_Box b : {zv_Box::Vol, zv_Box::pH, zv_Box::Substrate, zv_Box::Inhibitor})
            if (focus == bench().box(b)) {
                // The names are indexed by the box's value as an int, in the same order the loop
                // lists the boxes.
                static const char* names[] = {"Vol", "pH", "Substrate", "Inhibitor"};
                return QStringLiteral("box:") + QLatin1String(names[static_cast<int>(b)]);
            }
        if (focus == bench().graphView()) return QStringLiteral("graph");
        if (auto* bar = qobject_cast<QMenuBar*>(focus))
            return QStringLiteral("menubar:") + (bar->activeAction() ? withoutMnemonic(bar->activeAction()->text()) : QString());
        if (auto* button = qobject_cast<QAbstractButton*>(focus)) return QStringLiteral("button:") + withoutMnemonic(button->text());
        // Any other control is named by its Qt class name, for example 'QLineEdit'.
        return QString::fromLatin1(focus->metaObject()->className());
    }

    QJsonObject snapshot()
    {
        QJsonObject now;
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window, 'dialog' is JSON null, which a step can expect in order to require
        // that nothing is open.
        now[QStringLiteral("dialog")] = modal ? QJsonValue(modal->windowTitle()) : QJsonValue();
        now[QStringLiteral("focus")] = focusName();
        const zv_AppDelegate& s = program_.session();
        now[QStringLiteral("runs")] = static_cast<int>(s.list.size());
        now[QStringLiteral("enzyme")] = static_cast<qint64>(s.nulEnzyme);
        // 'clock' is present only once the session has a clock. Hours and minutes are padded to
        // two digits, so day 2 at 9:05 reads '2 09:05'.
        if (s.clock)
            now[QStringLiteral("clock")] = QStringLiteral("%1 %2:%3")
                                               .arg(s.clock->clkDay)
                                               .arg(s.clock->clkHour, 2, 10, QLatin1Char('0'))
                                               .arg(s.clock->clkMin, 2, 10, QLatin1Char('0'));
        QJsonArray boxes;
        for (zv_Box b : {zv_Box::Vol, zv_Box::pH, zv_Box::Substrate, zv_Box::Inhibitor}) boxes.append(bench().box(b)->text());
        now[QStringLiteral("boxes")] = boxes;
        now[QStringLiteral("ended")] = program_.dialogs().isTerminating();
        return now;
    }

    QJsonObject compared(const QJsonObject& now) const
    {
        QJsonObject out;
        // Only the keys the step names are copied. A key missing from the snapshot yields an
        // undefined value, which QJsonObject drops, so the texts differ and the step fails.
        for (const QString& key : steps_[index_].expect.keys()) out[key] = now.value(key);
        return out;
    }

    void finish()
    {
        done_ = true;
        // What the journey leaves open is closed, innermost first, so that the program unwinds.
        while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // done(Rejected) lets each nested modal loop return. If the same dialog is still the
            // active modal widget afterwards, the loop stops rather than spin.
            dialog->done(QDialog::Rejected);
            if (QApplication::activeModalWidget() == dialog) break;
        }
        if (finished) QTimer::singleShot(0, this, finished);
    }

    zv_Application& program_;
    std::vector<Step> steps_;
    std::string name_;
    size_t index_ = 0;
    // Set while a step's keys have been sent and its outcome is still awaited.
    bool pressed_ = false;
    // Whether the previous look at the snapshot matched; a second match in a row passes the step.
    bool matchedOnce_ = false;
    bool done_ = false;
    std::deque<QString> keys_;
    // Restarted when a step begins and after its last key; bounds the wait for a step to 10 s.
    QElapsedTimer since_;
};

// A row missing "keys" or "expect" gets an empty list or object. An empty expect prints '{}' on
// both sides, so that step always passes.
std::vector<Step> stepsOf(const QJsonArray& list)
{
    std::vector<Step> out;
    for (const QJsonValue& v : list) {
        Step s;
        for (const QJsonValue& k : v.toObject().value(QStringLiteral("keys")).toArray()) s.keys << k.toString();
        s.expect = v.toObject().value(QStringLiteral("expect")).toObject();
        out.push_back(std::move(s));
    }
    return out;
}

class JourneyTable : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The random state is saved and reset so every row starts from the same draws, then
        // restored in TearDown for the tests after it.
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        // Leftover queued answers are dropped, so the journey's own keys answer every dialog and
        // file chooser.
        zv_MessageBox::clearNextAnswers();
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
};

}  // namespace

TEST_P(JourneyTable, TheDesktopMakesTheJourneyOfTheSharedTable)
{
    const QJsonObject table = journeyTable();
    const QJsonArray journeys = table.value(QStringLiteral("journeys")).toArray();
    ASSERT_LT(GetParam(), journeys.size()) << "the journeys of " << ZV_JOURNEYS_PATH;
    const QJsonObject journey = journeys.at(GetParam()).toObject();
    const std::string name = journey.value(QStringLiteral("name")).toString().toStdString();
    const QString only = journey.value(QStringLiteral("only")).toString();
    // A row meant for another platform is skipped, and its 'why' is printed.
    if (!only.isEmpty() && only != QLatin1String("desktop"))
        GTEST_SKIP() << name << ": " << journey.value(QStringLiteral("why")).toString().toStdString();

    std::vector<Step> steps;
    // A row's 'from' names a shared prelude whose steps run before the row's own steps.
    if (journey.contains(QStringLiteral("from")))
        steps = stepsOf(table.value(QStringLiteral("preludes")).toObject().value(journey.value(QStringLiteral("from")).toString()).toArray());
    for (Step& s : stepsOf(journey.value(QStringLiteral("steps")).toArray())) steps.push_back(std::move(s));

    zv_Application program(std::make_unique<zv_FakeUniform>());
    program.dialogs().setExitHandler([] {});
    JourneyRunner runner(program, std::move(steps), name);
    QEventLoop loop;
    bool finished = false;
    runner.finished = [&] {
        finished = true;
        loop.quit();
    };
    // A guard: a journey that hangs fails rather than holding up the tests.
    QTimer guard;
    guard.setSingleShot(true);
    // The guard closes open modal windows before quitting, since a nested modal loop would
    // otherwise keep this loop from returning.
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        ADD_FAILURE() << name << ": the journey did not finish";
        while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->done(QDialog::Rejected);
            if (QApplication::activeModalWidget() == dialog) break;
        }
        loop.quit();
    });
    // 120 s, well above the runner's 10 s limit for any one step.
    guard.start(120000);
    // begin() must come first: start() may not return until its opening windows are answered, and
    // the queued ticks are what answer them.
    runner.begin();
    program.start();
    // If the journey already finished inside start()'s windows, no loop is entered.
    if (!finished && !runner.done()) loop.exec();
    EXPECT_TRUE(finished) << name;
}

namespace {
std::vector<int> rowsOfTheTable()
{
    std::vector<int> rows;
    // One parameter per row, from 0 to one less than the number of journeys in the table.
    for (int k = 0; k < journeyTable().value(QStringLiteral("journeys")).toArray().size(); ++k) rows.push_back(k);
    return rows;
}
}  // namespace

// One test per row of the table.
INSTANTIATE_TEST_SUITE_P(Rows, JourneyTable, ::testing::ValuesIn(rowsOfTheTable()));
