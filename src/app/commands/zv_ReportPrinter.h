#pragma once
// Puts an HTML report on a printer that is already set up (a printer chosen in the print
// dialog, a PDF file, a preview), page after page. The report's HTML is printed as it is; the
// page around it is the printer's: body text of a readable size, margins of at least 20 mm, and
// on every page a header naming the enzyme and the date and a footer "Page N of M".

#include <QDate>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>

class QPainter;
class QPaintDevice;
class QPrinter;
class QTextDocument;

class zv_ReportPages {
public:
    // The report laid out for a page of the device: `paper` is the whole sheet and `printable`
    // the part the device can print on, both in the device's pixels, as the painter sees them
    // (origin at the printable part's corner).
    zv_ReportPages(const std::string& html, QPaintDevice* device, const QRectF& paper, const QRectF& printable,
                   const QString& reference, const QDate& date);
    ~zv_ReportPages();

    int pageCount() const;
    // Draws one page, counted from 0: its header, its part of the report, its footer.
    void paintPage(QPainter& painter, int page) const;

    // The texts at the top of every page (left, right) and at the foot of one page.
    QString headerLeft() const;
    QString headerRight() const;
    QString footer(int page) const;
    // Where the report's body goes on each page, in painter coordinates.
    QRectF body() const { return body_; }
    const QTextDocument& document() const { return *document_; }

private:
    std::unique_ptr<QTextDocument> document_;
    QPaintDevice* device_;
    QRectF body_;
    QRectF header_;
    QRectF footer_;
    QString reference_;
    QDate date_;
};

// False when the printer or file could not take the report. The header names the enzyme of
// the session open now.
bool zv_PrintReport(const std::string& html, QPrinter& printer);
