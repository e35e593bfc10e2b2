/*
 * Draws the pH-profile dialog's plot by building a fresh pH view for each requested frame, marking
 * the print copy, and passes the view's description through.
 */
#include "analysis/zv_PHPResController.h"

#include "analysis/zv_PHPView.h"

zv_PHPResController::zv_PHPResController() : zv_PlotDialogController("zv_PHPResController", "php_res", true) {}

zv_DisplayList zv_PHPResController::drawPlot(float width, float height, bool printing) const
{
    zv_PHPView view(width, height);
    view.printing = printing;
    return view.drawRect();
}

std::string zv_PHPResController::plotDescription() const { return zv_PHPView::description(); }
