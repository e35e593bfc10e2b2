/*
 * Shows the kinetics plot in the result dialog. Every call to drawPlot builds a new zv_KinView for
 * the size asked and passes the printing flag on. The description is zv_KinView's, shared with the
 * examination dialog.
 */
#include "analysis/zv_KinResController.h"

#include "analysis/zv_KinView.h"

zv_KinResController::zv_KinResController() : zv_PlotDialogController("zv_KinResController", "kin_res", true) {}

zv_DisplayList zv_KinResController::drawPlot(float width, float height, bool printing) const
{
    zv_KinView view(width, height);
    view.printing = printing;
    return view.drawRect();
}

std::string zv_KinResController::plotDescription() const { return zv_KinView::description(); }
