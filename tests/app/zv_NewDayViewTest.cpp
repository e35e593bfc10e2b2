/*
 * Tests the new-day panel through its real view. Each test sets the session's sample count and
 * day, then opens the panel through zv_NewDayController with the factory set to build
 * zv_MakeNewDayView. It drives the open panel from a zero-delay timer that fires inside the
 * panel's modal loop. Afterwards it checks the session and what the fake platform recorded: help
 * anchors, bench labels and translations.
 */
#include "day/zv_NewDayView.h"

#include "support/zv_FakePlatform.h"

#include "day/zv_Clock.h"
#include "session/zv_AppDelegate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A session with its workers on the fake platform, about to begin day `day`.
class NewDayPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = std::make_unique<zv_AppDelegate>(fakes.platform());
        session->createWorkers();
        session->Events = std::make_shared<zv_SFlags>();
        session->clock->clkDay = 1;
        // The factory is shared by every zv_NewDayController, so setting it here makes each panel
        // in these tests a real Qt view.
        zv_NewDayController::viewFactory() = zv_MakeNewDayView;
    }
    void TearDown() override { session.reset(); }

    // Shows the panel; `whileOpen` runs once it is open and must end it. A guard closes a
    // panel left open so that the test fails instead of hanging.
    void show(const std::function<void(zv_NewDayView&)>& whileOpen)
    {
        bool guardFired = false;
        QTimer guard;
        guard.setSingleShot(true);
        // done(0) ends the panel's modal loop, so showDialog returns. The flag then turns the hang
        // into a failed expectation.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            guardFired = true;
            if (auto* v = qobject_cast<zv_NewDayView*>(QApplication::activeModalWidget())) v->done(0);
        });
        guard.start(10000);
        // The zero timer is queued before showDialog, so it fires only once the panel's modal loop
        // is processing events and the panel is the active modal widget. A failing ASSERT_NE
        // leaves only this lambda, and the guard then closes the panel.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<zv_NewDayView*>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            whileOpen(*v);
        });
        zv_NewDayController panel;
        panel.showDialog();
        EXPECT_FALSE(guardFired) << "the panel was left open";
    }

    // Labels are looked up by object name, so "day", "noSamples" and "thawSamples" must match the
    // names the view gives them.
    static QString label(zv_NewDayView& v, const char* name) { return v.findChild<QLabel*>(name)->text(); }

    zv_FakePlatform fakes;
    std::unique_ptr<zv_AppDelegate> session;
};

}  // namespace

TEST_F(NewDayPanel, StepperFromOneToTheSamplesLeftAndOKThaws)
{
    session->nSamples = 6;
    show([&](zv_NewDayView& v) {
        EXPECT_EQ(label(v, "day"), "It's day 1.");
        EXPECT_EQ(label(v, "noSamples"), "(You have 6.)");
        EXPECT_EQ(label(v, "thawSamples"), "1");
        EXPECT_EQ(v.stepper()->minimum(), 1);
        EXPECT_EQ(v.stepper()->maximum(), 6);
        EXPECT_EQ(v.stepper()->singleStep(), 1);
        EXPECT_EQ(v.stepper()->value(), 1);
        EXPECT_TRUE(v.stepper()->isEnabled());
        EXPECT_EQ(v.focusWidget(), v.stepper());
        EXPECT_EQ(v.okButton()->text(), "OK");
        EXPECT_TRUE(v.okButton()->isEnabled());
        // The label follows the stepper's value at each step: stepping up from 1 shows 2, and
        // after the clamp to 6, two steps down show 4.
        v.stepper()->stepUp();
        EXPECT_EQ(label(v, "thawSamples"), "2");
        v.stepper()->setValue(9);   // a stepper stays within its range
        EXPECT_EQ(label(v, "thawSamples"), "6");
        v.stepper()->stepDown();
        v.stepper()->stepDown();
        EXPECT_EQ(label(v, "thawSamples"), "4");
        v.helpButton()->click();
        EXPECT_TRUE(v.isVisible()) << "help leaves the panel open";
        v.okButton()->click();
    });
    EXPECT_EQ(fakes.dialogs.helpAnchors, std::vector<std::string>{"newday"});
    // Thawing 4 of 6 samples leaves 2 and gives 4 × 500 = 2000 µL. This matches the 500 µL for one
    // sample in the escape test.
    EXPECT_EQ(session->nSamples, 2);
    EXPECT_EQ(session->nulEnzyme, 2000u);
    // The bench label keeps its "\r\n" line breaks inside the text.
    EXPECT_EQ(fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n 2000 µL");
}

TEST_F(NewDayPanel, NoneLeftDisablesTheStepper)
{
    session->nSamples = 0;
    session->clock->clkDay = 4;
    show([&](zv_NewDayView& v) {
        EXPECT_EQ(label(v, "day"), "It's day 4.");
        EXPECT_EQ(label(v, "noSamples"), "(You have none left!)");
        EXPECT_EQ(label(v, "thawSamples"), "0");
        // With no samples left, the stepper is disabled at 0, yet OK still confirms the day and
        // thaws nothing.
        EXPECT_FALSE(v.stepper()->isEnabled());
        EXPECT_TRUE(v.okButton()->isEnabled());
        v.okButton()->click();
    });
    EXPECT_EQ(session->nSamples, 0);
    EXPECT_EQ(session->nulEnzyme, 0u);
}

TEST_F(NewDayPanel, ClosingAndEscapeDoNotSkipTheThawing)
{
    session->nSamples = 3;
    show([&](zv_NewDayView& v) {
        // Neither closing the window nor Escape ends the panel: nothing is thawed until OK is
        // clicked.
        v.close();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&v, &escape);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(session->nSamples, 3);
        v.okButton()->click();
    });
    EXPECT_EQ(session->nSamples, 2);
    // The stepper's starting value of 1 is thawed: 3 − 1 = 2 samples left and 1 × 500 = 500 µL.
    EXPECT_EQ(session->nulEnzyme, 500u);
}

TEST_F(NewDayPanel, TextsAreLookedUp)
{
    // Translations are keyed by the untranslated text with its format placeholder still in it. The
    // day number is filled in after the lookup: "Jour %ld." becomes "Jour 1.".
    fakes.dialogs.translations = {{"It's day %ld.", "Jour %ld."}, {"OK", "Valider"}};
    session->nSamples = 2;
    show([&](zv_NewDayView& v) {
        EXPECT_EQ(label(v, "day"), "Jour 1.");
        EXPECT_EQ(v.okButton()->text(), "Valider");
        v.okButton()->click();
    });
}
