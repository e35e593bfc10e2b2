/*
 * Qt view of the intro controller: its modal run and stop go to zv_PanelDialog, and closing the
 * window goes back to the controller.
 */
#pragma once
// The opening panel: the program's picture, a greeting, Help and OK.

#include "commands/zv_OpeningPanels.h"
#include "session/zv_PanelDialog.h"

class QPushButton;

class zv_IntroView : public zv_PanelDialog, public zv_IntroController::View {
    Q_OBJECT
public:
    zv_IntroView(zv_IntroController& controller, QWidget* parent = nullptr);

    void setOKTitle(const std::string& title) override;
    void runModal() override { runPanel(); }
    void stopModal() override { stopPanel(); }

protected:
    void closeControlUsed() override { controller_.windowShouldClose(); }

private:
    zv_IntroController& controller_;
    // Set in the constructor; setOKTitle relies on it.
    QPushButton* ok_;
};
