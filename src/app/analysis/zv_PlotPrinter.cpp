#include "analysis/zv_PlotPrinter.h"

#include "bench/zv_Renderer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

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
    zv_PrintDisplayList(printer, printCopy);
    return true;
}

void zv_PrintDisplayList(QPrinter& printer, const zv_DisplayList& printCopy)
{
    // The copy is in points, its texts sized in the same units: one scale takes the whole
    // drawing to the page at the printer's own resolution.
    QPainter painter;
    if (painter.begin(&printer)) {
        const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
        const double w = std::max(1.0, printCopy.width), h = std::max(1.0, printCopy.height);
        const double scale = std::min(page.width() / w, page.height() / h);
        painter.translate((page.width() - w * scale) / 2, (page.height() - h * scale) / 2);
        painter.scale(scale, scale);
        zv_PaintDisplayList(painter, printCopy);
        painter.end();
    }
}
