#pragma once
// The fields of CSV lines, as the teacher's files use them: the class's key.csv and the
// gradebook that the check writes.

#include "records/zv_VisibleText.h"

#include <string>
#include <string_view>
#include <vector>

// One CSV field: quoted when it holds a comma, a quote, a line break or blanks at its ends.
std::string zv_CsvField(std::string_view text);

// A text of a file or of a user as a CSV field of a report meant for a spreadsheet: shown as
// zv_VisibleText shows it, and, where it starts with "=", "+", "-", "@", a tab or a carriage
// return, after a "'", so that no spreadsheet takes it for a formula. Numbers are written
// with zv_CsvNumber and never pass here. A text longer than `maxBytes` is cut short with "…"
// (the program's own texts, which hold texts of files already shown, pass a larger bound).
std::string zv_CsvCell(std::string_view text, size_t maxBytes = zv_VisibleTextLimit);

// A line of CSV split into its fields (quotes removed, doubled quotes made single). False
// when a quoted field is not closed.
bool zv_CsvSplit(std::string_view line, std::vector<std::string>& fields);
