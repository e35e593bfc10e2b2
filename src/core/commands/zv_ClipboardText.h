#pragma once
// The runs as the clipboard receives them: tab-separated text for a spreadsheet, one line per
// run in recorded order after a line of column names, every line ended by CR LF.

#include <string>

// The text for the session's runs (the header line alone when there are none). Numbers are
// written with a decimal point whatever the user's locale.
std::string zv_ClipboardText();
