#pragma once
// The runs as a CSV file: the clipboard's columns and numbers, separated by commas, one line per
// run after the line of column names, every line ended by CR LF. Numbers always have a decimal
// point, whatever the user's locale, so the file reads the same on every machine.

#include <string>

// The file's text for the session's runs (the line of names alone when there are none).
std::string zv_RunsCsv();

// Tab-separated lines (ended by CR LF) as CSV: a field holding a comma, a double quote or a line
// break is put in double quotes, with its double quotes doubled.
std::string zv_CsvFromTabText(const std::string& tabText);
