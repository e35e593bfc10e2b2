#pragma once
// Puts an HTML report on a printer that is already set up (a printer chosen in the print
// dialog, a PDF file, a preview), page after page.

#include <string>

class QPrinter;

// False when the printer or file could not take the report.
bool zv_PrintReport(const std::string& html, QPrinter& printer);
