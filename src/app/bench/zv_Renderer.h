#pragma once
// Paints a display list with QPainter: on screen, on paper and into image files.

#include "lab/zv_DisplayList.h"

#include <QFont>
#include <QString>

class QPainter;

// Paints the list in the painter's current coordinates (one unit a point).
void zv_PaintDisplayList(QPainter& painter, const zv_DisplayList& list);

// The font of the plots' texts at a size in points of the display list.
QFont zv_PlotFont(const QString& family = QStringLiteral("Helvetica"), double size = 14);
