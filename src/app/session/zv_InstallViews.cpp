/*
 * Connects every Qt panel of the program to its core controller; each install call, or the new-day
 * factory assignment, makes the core build that Qt view.
 */
#include "session/zv_InstallViews.h"

#include "analysis/zv_PlotDialogView.h"
#include "analysis/zv_PrecResView.h"
#include "commands/zv_ListView.h"
#include "commands/zv_OpeningView.h"
#include "day/zv_NewDayView.h"
#include "selection/zv_SelView.h"
#include "session/zv_EnzInfoView.h"
#include "session/zv_EnzSelView.h"

void zv_InstallViews()
{
    zv_InstallOpeningViews();
    zv_EnzSelView::install();
    zv_EnzInfoView::install();
    // The new-day view is installed by assigning the making function to the controller's factory.
    zv_NewDayController::viewFactory() = zv_MakeNewDayView;
    zv_SelView::install();
    zv_PrecResView::install();
    zv_PlotDialogView::install();
    zv_ListView::install();
}
