/*
 * Draws a zv_DisplayList, whose size is in points, onto paged devices, SVG files and images.
 * zv_PaintDisplayListFitted scales the drawing uniformly into a target rectangle, and
 * zv_PrintDisplayList applies it to the printable area of a printer or PDF writer. Each file
 * exporter writes through QSaveFile, cancels the write on any failure after open, and commits only
 * at the end.
 */
#include "bench/zv_ExportDisplayList.h"

#include "bench/zv_Renderer.h"

#include <QSaveFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

void zv_PaintDisplayListFitted(QPainter& painter, const zv_DisplayList& list, const QRectF& target,
                               zv_FitPlacement placement)
{
    // A list with no area, or an empty target, draws nothing rather than dividing by zero.
    if (list.width <= 0 || list.height <= 0 || target.isEmpty()) return;
    // A single scale for both axes keeps the aspect ratio: a 400 by 300 list in an 800 by 900
    // target gets min(2, 3) = 2 and becomes 800 by 600.
    const double scale = std::min(target.width() / list.width, target.height() / list.height);
    painter.save();
    painter.translate(target.topLeft());
    if (placement == zv_FitPlacement::Centred)
        painter.translate((target.width() - list.width * scale) / 2, (target.height() - list.height * scale) / 2);
    painter.scale(scale, scale);
    // The clip is set after scaling, in list units, so nothing drawn outside the list's bounds
    // reaches the page.
    painter.setClipRect(QRectF(0, 0, list.width, list.height));
    zv_PaintDisplayList(painter, list);
    painter.restore();
}

bool zv_PrintDisplayList(const zv_DisplayList& list, QPagedPaintDevice& device, zv_FitPlacement placement)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The printable area in device pixels; only its size is used, with the drawing starting at the
    // painter's origin.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    zv_PaintDisplayListFitted(painter, list, QRectF(0, 0, page.width(), page.height()), placement);
    // The result of end is returned, so a device that fails to finish the job makes this false.
    return painter.end();
}

bool zv_ExportDisplayListPdf(const zv_DisplayList& list, const QString& path)
{
    // Each file is written under a fresh name beside the target and takes the target's name only
    // when complete, so a failure never leaves half a file or spoils an earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        // The page is exactly the list's size in points with no margins, so the drawing fills the
        // page.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(list.width, list.height), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QStringLiteral("Zymvera"));
        writer.setCreator(QStringLiteral("Zymvera"));
        if (!zv_PrintDisplayList(list, writer)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

bool zv_ExportDisplayListSvg(const zv_DisplayList& list, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(qRound(list.width), qRound(list.height)));
    svg.setViewBox(QRectF(0, 0, list.width, list.height));
    // At 72 dpi one SVG unit is one point, matching the list's size and view box.
    svg.setResolution(72);
    svg.setTitle(QStringLiteral("Zymvera"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        file.cancelWriting();
        return false;
    }
    // The background is filled white explicitly, as it is for PNG.
    painter.fillRect(QRectF(0, 0, list.width, list.height), Qt::white);
    zv_PaintDisplayList(painter, list);
    if (!painter.end()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QImage zv_RenderDisplayList(const zv_DisplayList& list, double pixelsPerPoint)
{
    // Each side is at least 1 pixel, so a list of zero size still gives a valid image; for
    // example, 300.4 points at 2.0 gives 601 pixels.
    const QSize size(std::max(1, qRound(list.width * pixelsPerPoint)),
                     std::max(1, qRound(list.height * pixelsPerPoint)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    zv_PaintDisplayList(painter, list);
    // The painter is ended before the image is returned, so the drawing is complete.
    painter.end();
    return image;
}

bool zv_ExportDisplayListPng(const zv_DisplayList& list, const QString& path, double pixelsPerPoint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!zv_RenderDisplayList(list, pixelsPerPoint).save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
