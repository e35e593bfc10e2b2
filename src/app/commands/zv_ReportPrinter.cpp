#include "commands/zv_ReportPrinter.h"

#include "session/zv_QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

bool zv_PrintReport(const std::string& html, QPrinter& printer)
{
    QPainter painter;
    // An unwritable file or an unreachable printer shows here, before anything is laid out.
    if (!painter.begin(&printer)) return false;

    QTextDocument document;
    // Laid out for the printer itself, so that the report's sizes in pixels and points are
    // taken at the printer's resolution and the page looks as it does on screen.
    document.documentLayout()->setPaintDevice(&printer);
    document.setHtml(zv_QStr(html));
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    document.setPageSize(page);

    const int pages = document.pageCount();
    bool ok = true;
    for (int p = 0; p < pages && ok; ++p) {
        if (p > 0) ok = printer.newPage();
        if (!ok) break;
        painter.save();
        painter.translate(0, -p * page.height());
        document.drawContents(&painter, QRectF(0, p * page.height(), page.width(), page.height()));
        painter.restore();
    }
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}
