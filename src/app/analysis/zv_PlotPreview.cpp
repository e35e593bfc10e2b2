#include "analysis/zv_PlotPreview.h"

#include "analysis/zv_PlotPrinter.h"
#include "bench/zv_ExportDisplayList.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

bool zv_PreviewPlot(const zv_DisplayList& printCopy, QWidget* parent)
{
    QPrintPreviewDialog preview(&zv_SharedPrinter(), parent);
    preview.setObjectName(QStringLiteral("plotPreview"));
    // The preview's pages and its own printing go through the routine the Print button uses, so
    // what is seen is what prints; a failure on the way to the printer is kept to be reported.
    bool failed = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
        if (!zv_PrintDisplayList(printCopy, *printer, zv_FitPlacement::Centred) ||
            printer->printerState() == QPrinter::Error)
            failed = true;
    });
    const bool accepted = preview.exec() == QDialog::Accepted;
    return !(accepted && failed);
}
