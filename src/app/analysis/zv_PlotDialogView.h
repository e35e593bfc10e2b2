#pragma once
// The analysis plot dialogs on screen: the kinetic result dialog and the pH-profile dialog (with
// Export, Print Preview and Print) and the kinetic examination dialog. The vertical axis title is
// a turned label beside the plot; the print copy, which is also what is exported, draws its own.
// The plot can take the focus, so that a screen reader reads out its description.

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
    bool previewPlot(const zv_DisplayList& printCopy) override;
    bool exportPlot(const zv_DisplayList& copy, const std::string& path,
                    zv_PlotDialogController::ExportFormat format) override;
    void runModal() override;
    void stopModal() override;

    zv_PlotWidget* plotView() const { return plot_; }
    zv_VerticalLabel* yAxisLabel() const { return yAxisLabel_; }
    QPushButton* okButton() const { return OKButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* previewButton() const { return previewButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* helpButton() const { return helpButton_; }

protected:
    // Closing the window is OK: the plot dialogs have no other answer.
    void closeControlUsed() override;
    // Escape closes the dialog as OK does: it is the only answer.
    void escapePressed() override;

private:
    zv_PlotDialogController& controller_;
    zv_PlotWidget* plot_;
    zv_VerticalLabel* yAxisLabel_;
    QPushButton* helpButton_;
    QPushButton* exportButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* OKButton_;
};
