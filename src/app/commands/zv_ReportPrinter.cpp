/*
 * Lays an HTML report out over the pages of a paint device and prints it. zv_ReportPages turns the
 * 20 mm margin into device pixels, cuts the area inside it into a one-line header, the body and a
 * one-line footer, and paginates the document to the body's size; paintPage draws the marks and
 * then that page's slice of the body. zv_PrintReport opens a painter on the printer, builds the
 * pages from the printer's sheet and printable rectangles, and paints them in turn, starting a new
 * sheet before every page after the first.
 */
#include "commands/zv_ReportPrinter.h"

#include "session/zv_AppDelegate.h"
#include "session/zv_QtText.h"
#include "session/zv_Translations.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

namespace {
constexpr double kMarginMm = 20;        // from the edge of the sheet to the report
constexpr double kBodyPointSize = 12;   // the report's "size 2" text then prints at about 10 points
constexpr double kMarkPointSize = 9;    // header and footer

// Logical dots per inch over 25.4 mm per inch: at 300 dpi, 20 mm comes to 20 × 300 / 25.4 ≈ 236
// pixels.
double pixelsPerMm(const QPaintDevice* device) { return device->logicalDpiY() / 25.4; }

QFont markFont(QPaintDevice* device)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(kMarkPointSize);
    // Rebuilt for the device so that its metrics, and the line height taken from them, match what
    // the painter draws there.
    return QFont(font, device);
}
}  // namespace

zv_ReportPages::zv_ReportPages(const std::string& html, QPaintDevice* device, const QRectF& paper,
                               const QRectF& printable, const QString& reference, const QDate& date)
    : document_(std::make_unique<QTextDocument>()), device_(device), reference_(reference), date_(date)
{
    // The sheet less its margins, in painter coordinates (which start at the printable corner).
    const double margin = kMarginMm * pixelsPerMm(device);
    // Intersecting with the printable part keeps the marks and body off any edge the device cannot
    // print, even where that edge is wider than 20 mm; the shift then moves the area into painter
    // coordinates.
    QRectF area = paper.adjusted(margin, margin, -margin, -margin).intersected(printable);
    area.translate(-printable.topLeft());
    const double line = QFontMetricsF(markFont(device), device).height();
    header_ = QRectF(area.left(), area.top(), area.width(), line);
    footer_ = QRectF(area.left(), area.bottom() - line, area.width(), line);
    // The body starts one blank line below the header and ends one line above the footer; with the
    // area 1000 tall and a line of 40, the header is 0–40, the footer 960–1000, and the body runs
    // from 80 with height 960 − 40 − 80 = 840. The max keeps it at least one line tall on a tiny
    // sheet.
    body_ = QRectF(area.left(), header_.bottom() + line, area.width(),
                   std::max(line, footer_.top() - line - (header_.bottom() + line)));

    // Laid out for the device itself, so that the report's sizes in pixels and points are taken
    // at its resolution.
    document_->documentLayout()->setPaintDevice(device);
    QFont body(QStringLiteral("Helvetica"));
    body.setPointSizeF(kBodyPointSize);
    document_->setDefaultFont(body);
    document_->setHtml(zv_QStr(html));
    // Set after the font and HTML, since pageCount() comes from the document laid out at this
    // size.
    document_->setPageSize(body_.size());
}

zv_ReportPages::~zv_ReportPages() = default;

int zv_ReportPages::pageCount() const { return document_->pageCount(); }

QString zv_ReportPages::headerLeft() const { return zv_Tr("Zymvera: enzyme %1").arg(reference_); }

QString zv_ReportPages::headerRight() const
{
    return QLocale(zv_CurrentLanguage()).toString(date_, QLocale::LongFormat);
}

QString zv_ReportPages::footer(int page) const
{
    // Pages are counted from 0 inside, so page 0 of three reads "Page 1 of 3".
    return zv_Tr("Page %1 of %2").arg(page + 1).arg(pageCount());
}

void zv_ReportPages::paintPage(QPainter& painter, int page) const
{
    // Saved and restored so the mark font and pen do not carry over into the body.
    painter.save();
    painter.setFont(markFont(device_));
    painter.setPen(Qt::black);
    painter.drawText(header_, Qt::AlignLeft | Qt::AlignVCenter, headerLeft());
    painter.drawText(header_, Qt::AlignRight | Qt::AlignVCenter, headerRight());
    painter.drawLine(QPointF(header_.left(), header_.bottom()), QPointF(header_.right(), header_.bottom()));
    painter.drawText(footer_, Qt::AlignHCenter | Qt::AlignVCenter, footer(page));
    painter.restore();

    const double height = body_.height();
    painter.save();
    // The document is one tall strip of pages; for page 2 with a body 840 tall, shifting up by
    // 1680 puts the strip's y = 1680 at the body's top, and drawContents paints only that slice.
    painter.translate(body_.left(), body_.top() - page * height);
    document_->drawContents(&painter, QRectF(0, page * height, body_.width(), height));
    painter.restore();
}

bool zv_PrintReport(const std::string& html, QPrinter& printer)
{
    QPainter painter;
    // An unwritable file or an unreachable printer shows here, before anything is laid out.
    if (!painter.begin(&printer)) return false;

    const double resolution = printer.resolution();
    // Both rectangles are taken in pixels at the printer's resolution, the units the painter draws
    // in.
    const zv_ReportPages pages(html, &printer, printer.pageLayout().fullRectPixels(static_cast<int>(resolution)),
                               printer.pageLayout().paintRectPixels(static_cast<int>(resolution)),
                               zv_QStr(app && app->EnzChar ? app->EnzChar->ref : std::string()),
                               QDate::currentDate());
    bool ok = true;
    for (int p = 0; p < pages.pageCount() && ok; ++p) {
        // A failed new sheet stops the loop before anything more is painted.
        if (p > 0) ok = printer.newPage();
        if (!ok) break;
        pages.paintPage(painter, p);
    }
    // The painter is always ended, even after a failed page, and both outcomes count; the
    // printer's state then catches an error that only shows once the job is finished.
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}
