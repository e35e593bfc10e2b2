#pragma once
// Putting a plot's display list on paper and into files. The list's own size (in points)
// is the plot's size; on a page the plot is scaled to fit the printable area, keeping its
// proportions, and placed at its top left (or centred on the page, as the analysis plots are printed).
//
//   zv_PrintDisplayList(list, printer)       onto a printer set up by the caller (QPrintDialog)
//   zv_ExportDisplayListPdf(list, path)      a one-page PDF exactly the plot's size
//   zv_ExportDisplayListSvg(list, path)      an SVG of the plot's size
//   zv_ExportDisplayListPng(list, path, 2)   a PNG, two pixels a point by default
//   zv_RenderDisplayList(list, 2)            the same image in memory
//
// The file functions return false when the file cannot be written; they write the whole file or
// leave whatever was there before.

#include "lab/zv_DisplayList.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Where a fitted plot sits in the room left over on the side that does not fill.
enum class zv_FitPlacement { TopLeft, Centred };

// Paints the list scaled to fit the rectangle (in the painter's units), keeping its proportions.
void zv_PaintDisplayListFitted(QPainter& painter, const zv_DisplayList& list, const QRectF& target,
                               zv_FitPlacement placement = zv_FitPlacement::TopLeft);

// Paints the list on the current page of a printer or PDF writer, fitted to its printable area.
bool zv_PrintDisplayList(const zv_DisplayList& list, QPagedPaintDevice& device,
                         zv_FitPlacement placement = zv_FitPlacement::TopLeft);

bool zv_ExportDisplayListPdf(const zv_DisplayList& list, const QString& path);
bool zv_ExportDisplayListSvg(const zv_DisplayList& list, const QString& path);
bool zv_ExportDisplayListPng(const zv_DisplayList& list, const QString& path, double pixelsPerPoint = 2.0);
QImage zv_RenderDisplayList(const zv_DisplayList& list, double pixelsPerPoint = 2.0);
