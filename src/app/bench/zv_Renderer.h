#pragma once
// Paints a display list with QPainter: on screen, on paper and into image files.

#include "bench/zv_DisplayList.h"

class QPainter;

void zv_PaintDisplayList(QPainter& painter, const zv_DisplayList& list);
