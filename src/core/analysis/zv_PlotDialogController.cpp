/*
 * Runs a modal plot dialog. The installed view factory builds the panel, and the controller draws
 * the plot through the subclass's drawPlot. The print, preview and export buttons hand the view a
 * print copy drawn in the paper frame. The view exists only while the panel runs, so button
 * presses outside that time do nothing.
 */
#include "analysis/zv_PlotDialogController.h"

#include "records/zv_Format.h"
#include "session/zv_Dialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

const char* zv_PlotDialogController::title() const
{
    // The title is chosen by interface name, and any name but the two kinetic ones gets the
    // pH-profile title.
    if (interfaceName_ == "zv_KinResController") return ZV_TEXT_NOOP("Zymvera: Kinetic Analysis");
    if (interfaceName_ == "zv_KinExamController") return ZV_TEXT_NOOP("Zymvera: Kinetic Analysis - Points Above 50 Km");
    return ZV_TEXT_NOOP("Zymvera: pH Profile");
}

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
    // With no factory installed, the dialog is not shown and the call returns at once.
    if (!viewFactory()) return;
    view_ = viewFactory()(*this);
    view_->setOKTitle(zv_Text("OK"));
    view_->setNeedsDisplay();
    // This blocks until OKButtonPressed stops the modal run. The view is then dropped, so later
    // print, preview or export presses find no view and return.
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

void zv_PlotDialogController::previewButtonPressed()
{
    if (!canPrint_ || !view_) return;
    // A true result ends here, so only a failed print from the preview is reported.
    if (view_->previewPlot(printCopy())) return;
    // The same words as a failed print from the Print button.
    zv_Inform(zv_Text("Zymvera: Error"),
              zv_Text("The plot could not be printed. Check that the printer is ready, or that the folder chosen for "
                      "the file can be written to, and try again."));
}

std::optional<zv_PlotDialogController::ExportFormat> zv_PlotDialogController::exportFormatOf(const std::string& path)
{
    // Only the last ending counts, lowered byte by byte: plot.PDF gives PDF, data.tar.svg gives
    // SVG, and a name with no ending gives nothing.
    std::string ending = std::filesystem::path(path).extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ending == ".pdf") return ExportFormat::PDF;
    if (ending == ".svg") return ExportFormat::SVG;
    if (ending == ".png") return ExportFormat::PNG;
    return std::nullopt;
}

void zv_PlotDialogController::exportButtonPressed()
{
    if (!canPrint_ || !view_) return;
    // Cancelling the chooser ends the export without a message, even though it offers three
    // endings and the typed name may still carry another.
    const auto file = zv_ChooseExportFile(zv_Text("Export the Plot"), {"pdf", "svg", "png"});
    if (!file) return;
    // The messages below show only the file's own name, not its folder.
    const std::string name = std::filesystem::path(*file).filename().string();
    const auto format = exportFormatOf(*file);
    if (!format) {
        zv_Inform(zv_Text("Zymvera: Error"),
                  zv_Format(zv_Text("The name “%@” does not say which kind of file to make. End it with .pdf, "
                                    ".svg or .png and try again."),
                            {name}));
        return;
    }
    // The print copy is the one that carries its vertical axis title, as a file on its own must.
    if (view_->exportPlot(printCopy(), *file, *format)) return;
    zv_Inform(zv_Text("Zymvera: Error"),
              zv_Format(zv_Text("The plot could not be saved as “%@”. Check that the folder chosen can be written "
                                "to and that the disk is not full, and try again."),
                        {name}));
}
