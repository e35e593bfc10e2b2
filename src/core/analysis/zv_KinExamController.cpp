/*
 * Shows the kinetics plot in the examination dialog. Every call to drawPlot builds a new
 * zv_KinView for the size asked and passes the printing flag on. The description is the same one
 * the result dialog gives.
 */
#include "analysis/zv_KinExamController.h"

#include "analysis/zv_KinView.h"

zv_KinExamController::zv_KinExamController() : zv_PlotDialogController("zv_KinExamController", "kin_exam", false) {}

zv_DisplayList zv_KinExamController::drawPlot(float width, float height, bool printing) const
{
    zv_KinView view(width, height);
    view.printing = printing;
    return view.drawRect();
}

std::string zv_KinExamController::plotDescription() const { return zv_KinView::description(); }
