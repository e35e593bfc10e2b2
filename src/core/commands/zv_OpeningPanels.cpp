#include "commands/zv_OpeningPanels.h"

#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

zv_ViewFactory<zv_IntroController, zv_IntroController::View>& zv_IntroController::viewFactory()
{
    static zv_ViewFactory<zv_IntroController, View> factory;
    return factory;
}

void zv_IntroController::showDialog()
{
    view_ = viewFactory()(*this);
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_IntroController::OKButtonClicked()
{
    if (view_) view_->stopModal();
}

void zv_IntroController::HelpButtonClicked() { zv_OpenHelp("intro"); }

void zv_IntroController::windowShouldClose()
{
    app->terminating = true;
    app->platform.dialogs->terminate();
    if (view_) view_->stopModal();
}

zv_ViewFactory<zv_WelcomeController, zv_WelcomeController::View>& zv_WelcomeController::viewFactory()
{
    static zv_ViewFactory<zv_WelcomeController, View> factory;
    return factory;
}

void zv_WelcomeController::showDialog()
{
    view_ = viewFactory()(*this);
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_WelcomeController::OKButtonClicked()
{
    if (view_) view_->stopModal();
}

void zv_WelcomeController::windowShouldClose()
{
    app->terminating = true;
    app->platform.dialogs->terminate();
    if (view_) view_->stopModal();
}
