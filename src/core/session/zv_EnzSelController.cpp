#include "session/zv_EnzSelController.h"

#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

int64_t nChoice = zv_FirstGroup;

zv_ViewFactory<zv_EnzSelController, zv_EnzSelController::View>& zv_EnzSelController::viewFactory()
{
    static zv_ViewFactory<zv_EnzSelController, View> factory;
    return factory;
}

zv_EnzSelController::zv_EnzSelController()
{
    nChoice = app->EnzChar->ID == zv_NoGroup ? zv_FirstGroup : app->EnzChar->ID;
    result = 0;
}

void zv_EnzSelController::showDialog()
{
    view_ = viewFactory()(*this);
    app->Events->bEnzSel = 0;
    int row = static_cast<int>(nChoice - zv_FirstGroup);
    if (row < 0 || row >= zv_GroupCount) row = 0;
    view_->selectGroupRow(row);
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_EnzSelController::enzymeGroupClicked(int row)
{
    if (row >= 0 && row < zv_GroupCount) nChoice = zv_FirstGroup + row;
}

void zv_EnzSelController::OKButtonClicked()
{
    result = 1;
    app->EnzChar->ID = nChoice;
    if (view_) view_->stopModal();
}

void zv_EnzSelController::cancelButtonClicked()
{
    result = 0;
    if (view_) view_->stopModal();
}

void zv_EnzSelController::helpButtonClicked() { zv_OpenHelp("enz_sel"); }
