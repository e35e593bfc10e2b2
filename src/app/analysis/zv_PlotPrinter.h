#pragma once
// Printing of the analysis plots with the program's shared print settings: the print dialog,
// then the plot's print copy scaled to fit the page.

#include "lab/zv_DisplayList.h"

class QPrinter;
class QWidget;

// The print settings every plot shares for the whole program run.
QPrinter& zv_SharedPrinter();

// Asks with the print dialog, then prints; false when the student cancels, and when the
// printing fails, which the student is told (in an alert). Printing on a printer
// already set up (a PDF file, for instance) is zv_PrintDisplayList in bench/zv_ExportDisplayList.h.
bool zv_PrintPlot(const zv_DisplayList& printCopy, QWidget* parent);
