// The experiment engine's upkeep of the bench window's labels and fields.
#include "bench/zv_EnzController.h"
#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"

void zv_Expt::UpdateRunNo()
{
    app->platform.bench->setLabelText(zv_Label::Run, zv_Format(zv_Text("Run no. %ld"), {app->Events->nResults}));
}

void zv_Expt::UpdateEnzSoln()
{
    // The "\r\n" pairs break the label into three lines; an empty stock reads "[none]" instead of
    // "0 µL".
    std::string text = app->nulEnzyme != 0
                           ? zv_Format(zv_Text("Enzyme \r\nSolution Remaining: \r\n %ld µL"), {app->nulEnzyme})
                           : zv_Text("Enzyme \r\nSolution Remaining: \r\n [none]");
    app->platform.bench->setLabelText(zv_Label::VolRemaining, text);
}

void zv_Expt::EmptyEnzRunControls()
{
    zv_BenchControls& b = *app->platform.bench;
    b.setBoxText(zv_Box::Vol, "");
    b.setBoxText(zv_Box::pH, "");
    b.setBoxText(zv_Box::Substrate, "");
    b.setBoxText(zv_Box::Inhibitor, "");
    b.setLabelText(zv_Label::Rate, "");
    UpdateRunNo();
    // Go and Repeat are disabled only while no group has been chosen; otherwise they keep their
    // state.
    if (!app->Events->bEnzSel) {
        b.setRepeatEnabled(false);
        b.setGoEnabled(false);
    }
    app->focusBox(zv_Box::Vol);
}

// Passes 0 to PaintEnzGraph, where DoEnzRun passes 2, or -2 when Repeat is enabled.
void zv_Expt::ClearGraph() { app->ec->PaintEnzGraph(0.0f); }
