#pragma once
// The view of either opening panel (zv_IntroController, zv_WelcomeController): the panel's
// close control ends the program, OK goes on, and the panel says when to stop. Escape puts the
// panel away as OK does, like any message with nothing to choose; it never ends the program.

#include "commands/zv_OpeningDialog.h"
#include "commands/zv_OpeningPanels.h"

template <class Controller>
class zv_OpeningView final : public zv_OpeningDialog, public Controller::View {
public:
    zv_OpeningView(Controller& controller, const QString& name, const QString& headline, const QString& html,
                   std::function<void()> help, QWidget* parent)
        : zv_OpeningDialog(name, headline, html, std::move(help),
                           [&controller] { controller.OKButtonClicked(); }, parent),
          controller_(controller)
    {
    }

    void setOKTitle(const std::string& title) override { setOKButtonTitle(title); }
    void runModal() override { runPanel(); }
    void stopModal() override { stopPanel(); }

protected:
    void closeControlUsed() override { controller_.windowShouldClose(); }
    void escapePressed() override { controller_.OKButtonClicked(); }

private:
    Controller& controller_;
};

// Makes these the panels both opening controllers show.
void zv_InstallOpeningViews();
