#pragma once
// A modal dialog that shows one analysis plot: the kinetic result and examination dialogs and
// the pH-profile dialog. The view paints the plot that the controller draws for its frame,
// titles its vertical axis with a turned label, and prints the print copy on request.

#include "lab/zv_DisplayList.h"
#include "records/zv_Laboratory.h"
#include "records/zv_PanelView.h"

#include <memory>
#include <optional>
#include <string>

class zv_PlotDialogController {
public:
    // The kinds of file a plot is exported to: a PDF page, an SVG drawing, a PNG image at two
    // pixels a point (sharp on high-resolution screens).
    enum class ExportFormat { PDF, SVG, PNG };

    class View : public zv_PanelView {
    public:
        virtual void setOKTitle(const std::string& title) = 0;
        // The plot is drawn afresh at the next repaint.
        virtual void setNeedsDisplay() = 0;
        // Prints this drawing with the program's shared print settings.
        virtual void printPlot(const zv_DisplayList& printCopy) = 0;
        // Shows the drawing as it will print, and prints it from there on request; false when
        // printing from the preview failed.
        virtual bool previewPlot(const zv_DisplayList& printCopy) = 0;
        // Writes the drawing into a file of this kind, replacing the file whole; false when it
        // could not be written.
        virtual bool exportPlot(const zv_DisplayList& copy, const std::string& path, ExportFormat format) = 0;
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
    void previewButtonPressed();
    // Asks for a file and writes the print copy into it, its kind taken from the name's ending.
    void exportButtonPressed();
    // The kind of file a name asks for (.pdf, .svg or .png, in any case); nothing for another ending.
    static std::optional<ExportFormat> exportFormatOf(const std::string& path);

    // What the plot shows, in words, for a screen reader: the axes, the points and any fitted values.
    virtual std::string plotDescription() const = 0;

    // The plot for a frame of this size, from the session's current values.
    virtual zv_DisplayList drawPlot(float width, float height, bool printing) const = 0;
    // The copy for paper, in the paper frame, with the vertical axis title drawn in.
    zv_DisplayList printCopy() const { return drawPlot(zv_PlotPaperWidth, zv_PlotPaperHeight, true); }

    bool canPrint() const { return canPrint_; }
    const std::string& interfaceName() const { return interfaceName_; }
    const std::string& helpAnchor() const { return helpAnchor_; }
    // The window's title, as an English key of the string table.
    const char* title() const;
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
