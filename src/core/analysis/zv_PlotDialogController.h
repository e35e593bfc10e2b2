#pragma once
// A modal dialog that shows one analysis plot: the kinetic result and examination dialogs and
// the pH-profile dialog. The view paints the plot that the controller draws for its frame,
// titles its vertical axis with a turned label, and prints the print copy on request.

#include "bench/zv_DisplayList.h"
#include "session/zv_PanelView.h"

#include <memory>
#include <string>

class zv_PlotDialogController {
public:
    class View : public zv_PanelView {
    public:
        virtual void setOKTitle(const std::string& title) = 0;
        // The plot is drawn afresh at the next repaint.
        virtual void setNeedsDisplay() = 0;
        // Prints this drawing with the program's shared print settings.
        virtual void printPlot(const zv_DisplayList& printCopy) = 0;
    };
    static zv_ViewFactory<zv_PlotDialogController, View>& viewFactory();

    virtual ~zv_PlotDialogController() = default;
    zv_PlotDialogController(const zv_PlotDialogController&) = delete;
    zv_PlotDialogController& operator=(const zv_PlotDialogController&) = delete;

    // Opens the dialog and returns when the student presses OK.
    void showDialog();
    void OKButtonPressed();
    void helpButtonPressed();
    // Only the dialogs that can print offer it.
    void printButtonPressed();

    // The plot for a frame of this size, from the session's current values.
    virtual zv_DisplayList drawPlot(float width, float height, bool printing) const = 0;
    // The copy for paper: 400 by 600 points, with the vertical axis title drawn in.
    zv_DisplayList printCopy() const { return drawPlot(400, 600, true); }

    bool canPrint() const { return canPrint_; }
    const std::string& interfaceName() const { return interfaceName_; }
    const std::string& helpAnchor() const { return helpAnchor_; }
    // The text of the turned label beside the plot on screen.
    static std::string yAxisTitle();

protected:
    zv_PlotDialogController(std::string interfaceName, std::string helpAnchor, bool canPrint);

private:
    std::string interfaceName_;
    std::string helpAnchor_;
    bool canPrint_;
    std::unique_ptr<View> view_;
};
