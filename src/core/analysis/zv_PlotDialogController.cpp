#include "analysis/zv_PlotDialogController.h"

#include "session/zv_Dialogs.h"

zv_ViewFactory<zv_PlotDialogController, zv_PlotDialogController::View>& zv_PlotDialogController::viewFactory()
{
    static zv_ViewFactory<zv_PlotDialogController, View> factory;
    return factory;
}

zv_PlotDialogController::zv_PlotDialogController(std::string interfaceName, std::string helpAnchor, bool canPrint)
    : interfaceName_(std::move(interfaceName)), helpAnchor_(std::move(helpAnchor)), canPrint_(canPrint)
{
}

std::string zv_PlotDialogController::yAxisTitle() { return "Vo  (µmol/min)"; }

void zv_PlotDialogController::showDialog()
{
    if (!viewFactory()) return;
    view_ = viewFactory()(*this);
    view_->setOKTitle(zv_Text("OK"));
    view_->setNeedsDisplay();
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_PlotDialogController::OKButtonPressed()
{
    if (view_) view_->stopModal();
}

void zv_PlotDialogController::helpButtonPressed() { zv_OpenHelp(helpAnchor_); }

void zv_PlotDialogController::printButtonPressed()
{
    if (canPrint_ && view_) view_->printPlot(printCopy());
}
