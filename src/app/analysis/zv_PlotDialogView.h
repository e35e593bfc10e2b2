#pragma once
// The analysis plot dialogs on screen: the kinetic result dialog (with Print), the kinetic
// examination dialog and the pH-profile dialog (with Print). The vertical axis title is a
// turned label beside the plot; the print copy draws its own.

#include "analysis/zv_PlotDialogController.h"

#include "session/zv_PanelDialog.h"

class QPushButton;
class zv_PlotWidget;
class zv_VerticalLabel;

class zv_PlotDialogView : public zv_PanelDialog, public zv_PlotDialogController::View {
    Q_OBJECT
public:
    explicit zv_PlotDialogView(zv_PlotDialogController& controller, QWidget* parent = nullptr);

    // Makes this view the one the plot dialogs use.
    static void install();

    void setOKTitle(const std::string& title) override;
    void setNeedsDisplay() override;
    void printPlot(const zv_DisplayList& printCopy) override;
    void runModal() override;
    void stopModal() override;

    zv_PlotWidget* plotView() const { return plot_; }
    zv_VerticalLabel* yAxisLabel() const { return yAxisLabel_; }
    QPushButton* okButton() const { return OKButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* helpButton() const { return helpButton_; }

protected:
    // Closing the window is OK: the plot dialogs have no other answer.
    void closeControlUsed() override;

private:
    zv_PlotDialogController& controller_;
    zv_PlotWidget* plot_;
    zv_VerticalLabel* yAxisLabel_;
    QPushButton* helpButton_;
    QPushButton* printButton_ = nullptr;
    QPushButton* OKButton_;
};
