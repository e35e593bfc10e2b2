#pragma once
// The print preview of an analysis plot: the page as it will print with the program's shared
// print settings, and printing from the preview's own Print button.

#include "lab/zv_DisplayList.h"

class QWidget;

// Shows the preview until the student closes it; false when printing from it failed.
bool zv_PreviewPlot(const zv_DisplayList& printCopy, QWidget* parent);
