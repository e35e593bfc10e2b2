/*
 * Runs the morning panel in which the student chooses how many frozen enzyme samples to thaw.
 * showDialog builds the view through the shared factory, fills its texts and stepper, and runs it
 * modally. The view's controls call stepperDidChange, which keeps nToThaw and the shown number in
 * step. They also call OKButtonPressed, which spends the samples, sets the thawed volume and stops
 * the panel. The view is dropped once the panel returns.
 */
#include "day/zv_NewDayController.h"

#include "day/zv_Clock.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

const char* zv_NewDayController::prompt() { return ZV_TEXT_NOOP("How many frozen samples of enzyme do you want to thaw today?"); }
const char* zv_NewDayController::thawLabel() { return ZV_TEXT_NOOP("Samples to thaw:"); }

zv_ViewFactory<zv_NewDayController, zv_NewDayController::View>& zv_NewDayController::viewFactory()
{
    // One factory for the whole program, built on first use.
    static zv_ViewFactory<zv_NewDayController, View> factory;
    return factory;
}

void zv_NewDayController::showDialog()
{
    view_ = viewFactory()(*this);
    view_->setDayText(zv_Format(zv_Text("It's day %ld."), {app->clock->clkDay}));
    view_->setSamplesText(zv_Format(zv_Text("(You have %ld.)"), {app->nSamples}));
    view_->makeStepperFirstResponder();
    // With no samples left, the stepper is disabled and OK thaws nothing. Otherwise the stepper
    // runs from 1 to all the samples, starting at 1.
    if (app->nSamples <= 0) {
        view_->setSamplesText(zv_Text("(You have none left!)"));
        view_->setThawText(zv_Format("%ld", {0}));
        view_->setStepperEnabled(false);
        view_->setOKEnabled(true);
        nToThaw = 0;
    } else {
        view_->setStepperRange(1, app->nSamples, 1);
        view_->setStepperValue(1);
        view_->setThawText(zv_Format("%ld", {1}));
        nToThaw = 1;
    }
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    // Because the view is dropped here, the handlers check view_ before using it.
    view_.reset();
}

void zv_NewDayController::stepperDidChange(int64_t value)
{
    nToThaw = value;
    if (view_) view_->setThawText(zv_Format("%ld", {nToThaw}));
}

void zv_NewDayController::OKButtonPressed()
{
    // For example, 5 samples with the stepper at 3 leave 2, and 3 × zv_MicrolitresPerSample
    // microlitres are thawed.
    app->nSamples -= nToThaw;
    // Thawed solution lasts one day: the morning's thawing replaces whatever was left.
    app->nulEnzyme = static_cast<uint64_t>(nToThaw > 0 ? nToThaw : 0) * zv_MicrolitresPerSample;
    app->expt->UpdateEnzSoln();
    if (view_) view_->stopModal();
}

void zv_NewDayController::helpButtonPressed() { zv_OpenHelp("newday"); }
