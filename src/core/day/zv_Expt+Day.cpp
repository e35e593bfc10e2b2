// The start of each working day.
#include "day/zv_Clock.h"
#include "day/zv_NewDayController.h"
#include "records/zv_Laboratory.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"

void zv_Expt::NewDay()
{
    zv_Clock& clock = *app->clock;
    // The next day starts at 9:00. ClockSetDay also resets the time-of-day code and repaints the
    // label.
    clock.ClockSetDay(clock.clkDay + 1, 9, 0);
    // Yesterday's thawed solution is lost.
    app->nulEnzyme = 0;
    // Runs after the zeroing, so the solution is empty until the panel thaws more.
    UpdateEnzSoln();
    {
        // The panel lives only in this block, so it is gone before the planning messages appear.
        zv_NewDayController panel;
        panel.showDialog();
    }
    // When the program is closing, the planning and its cost are skipped.
    if (app->terminating) return;
    zv_Inform(zv_Text("Zymvera"), zv_Text("You should now plan your experimental tactics for today. You need to "
                                          "decide what experimental runs to carry out, what analyses to perform, "
                                          "and so on."));
    zv_Inform(zv_Text("Zymvera"), zv_Text("The planning has taken you an hour."));
    // From 9:00 either step size ends before 12:30, so no event fires and the result can be
    // ignored.
    clock.ClockFwd(zv_PlanningCost);
}
