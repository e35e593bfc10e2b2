#include "analysis/zv_PlotPrinter.h"

#include "bench/zv_ExportDisplayList.h"
#include "session/zv_Dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

QPrinter& zv_SharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool zv_PrintPlot(const zv_DisplayList& printCopy, QWidget* parent)
{
    QPrinter& printer = zv_SharedPrinter();
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The copy is in points, its texts sized in the same units: one scale takes the whole
    // drawing to the page at the printer's own resolution, in the middle of the page.
    if (zv_PrintDisplayList(printCopy, printer, zv_FitPlacement::Centred)) return true;
    // No printer took the job, or the file chosen to print to cannot be written: the student
    // must not think the plot is on paper.
    zv_Inform(zv_Text("Zymvera: Error"), zv_Text("The plot could not be printed. Check that the printer is ready, or "
                                                 "that the folder chosen for the file can be written to, and try "
                                                 "again."));
    return false;
}
