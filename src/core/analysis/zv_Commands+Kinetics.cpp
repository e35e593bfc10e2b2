// The kinetic analysis command.
#include "analysis/zv_KinExamController.h"
#include "analysis/zv_KinResController.h"
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "records/zv_Laboratory.h"
#include "selection/zv_SelController.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

namespace {

bool selectRuns()
{
    // The dialog's result decides whether the analysis goes on at all.
    zv_KinSelController dialog;
    dialog.showDialog();
    return dialog.result;
}

const zv_ExptRun* firstMarkedRun()
{
    for (const auto& run : app->list)
        if (run->sel) return run.get();
    return nullptr;
}

// Runs above 50 Km carry little information about the enzyme.
bool isOutlier(const zv_ExptRun& run) { return run.sel && run.s / app->Km > 50.0f; }

}  // namespace

void zv_Commands::Kinetics()
{
    if (!selectRuns()) return;
    // Too few runs ends the command with a message and no time charged.
    if (app->nKinSel < zv_FewestRunsForKinetics) {
        zv_Inform(zv_Text("Zymvera: Error"),
                  zv_Text("You have not selected enough experiments to perform a kinetic analysis."));
        return;
    }
    // A failed fit still costs half an hour on the clock.
    if (!app->expt->MMKinetics(app->nKinSel, app->list, &Km, &Vmax, &cKm, &cVmax)) {
        zv_Inform(zv_Text("Zymvera"), zv_Text("The (failed) kinetic analysis took you half an hour."));
        app->clock->ClockFwd(zv_AnalysisCost);
        return;
    }

    // A fit succeeds only on marked runs, so there is a first one.
    const zv_ExptRun* first = firstMarkedRun();
    const float inhibitor = first ? first->i : 0.0f;
    // The pH and inhibitor of the first marked run stand for all of them, since the fit refuses
    // runs that differ in either.
    app->rpH = first ? first->pH : 0.0f;
    app->Km = Km;
    app->Vmax = Vmax;
    app->cKm = cKm;
    app->cVmax = cVmax;
    // KinRes shows the results before KinExam counts outliers, which it does against the Km just
    // stored in app.
    KinRes();
    KinExam();

    app->Events->nKinetics += 1;
    app->lists->AddToAnList(app->Km, app->cKm, app->Vmax, app->cVmax, app->rpH, inhibitor, app->nKinSel);
    zv_Inform(zv_Text("Zymvera"), zv_Text("The kinetic analysis took you half an hour."));
    app->clock->ClockFwd(zv_AnalysisCost);
}

void zv_Commands::KinRes()
{
    zv_KinResController dialog;
    dialog.showDialog();
}

void zv_Commands::KinExam()
{
    // Outliers are runs marked and done above 50 times the new Km.
    app->nOutliers = 0;
    for (const auto& run : app->list)
        if (isOutlier(*run)) app->nOutliers += 1;
    if (app->nOutliers == 0) return;

    zv_KinExamController dialog;
    dialog.showDialog();
    for (const auto& run : app->list)
        if (isOutlier(*run)) run->v = zv_NotApplicable;
    app->nOutliers = 0;
}
