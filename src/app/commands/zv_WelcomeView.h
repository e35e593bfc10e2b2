#pragma once
// The welcome panel: the program's picture, the plan of the work, OK.

#include "commands/zv_OpeningPanels.h"
#include "session/zv_PanelDialog.h"

class QPushButton;

class zv_WelcomeView : public zv_PanelDialog, public zv_WelcomeController::View {
    Q_OBJECT
public:
    zv_WelcomeView(zv_WelcomeController& controller, QWidget* parent = nullptr);

    void setOKTitle(const std::string& title) override;
    void runModal() override { runPanel(); }
    void stopModal() override { stopPanel(); }

protected:
    void closeControlUsed() override { controller_.windowShouldClose(); }

private:
    zv_WelcomeController& controller_;
    QPushButton* ok_;
};
