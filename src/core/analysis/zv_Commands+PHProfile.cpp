// The pH profile command: rate against pH for runs under otherwise equal conditions.
#include "commands/zv_Commands.h"

#include "analysis/zv_PHPResController.h"
#include "day/zv_Clock.h"
#include "records/zv_Laboratory.h"
#include "selection/zv_SelController.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

bool zv_Commands::PHProfile()
{
    zv_PHPSelController sel;
    sel.showDialog();
    // A declined selection returns false at once.
    if (!sel.result) return false;
    // Too few runs gives a message and charges no time.
    if (app->nPHPSel < zv_FewestRunsForPHProfile) {
        zv_Inform(zv_Text("Zymvera: Error"), zv_Text("You have not selected enough experiments to draw a pH profile."));
        return false;
    }
    PHPRes();
    zv_Inform(zv_Text("Zymvera"), zv_Text("Plotting the pH profile took you half an hour."));
    // The clock moves forward only after a profile is shown.
    app->clock->ClockFwd(zv_AnalysisCost);
    return true;
}

void zv_Commands::PHPRes()
{
    zv_PHPResController res;
    res.showDialog();
}
