#pragma once
// Small pieces shared by the teacher's commands: reading options and numbers from the command
// line, and writing and reading the fields of CSV lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The option at args[k], given as "--name VALUE" or "--name=VALUE". False when args[k] is
// some other word; otherwise true, with k on the option's last word and `value` holding its
// value (empty when the value is missing).
bool zv_ToolTakeOption(const std::vector<std::string>& args, size_t& k, const std::string& name,
                       std::optional<std::string>& value);

// A decimal number that is the whole of `text`, finite, read the same in every locale.
std::optional<double> zv_ToolNumber(std::string_view text);

// A whole number from 0 up that is the whole of `text`.
std::optional<unsigned long long> zv_ToolWholeNumber(std::string_view text);

// One CSV field: quoted when it holds a comma, a quote, a line break or blanks at its ends.
std::string zv_CsvField(std::string_view text);

// A text of a file or of a user as a CSV field of a report meant for a spreadsheet: shown as
// zv_VisibleText shows it, and, where it starts with "=", "+", "-", "@", a tab or a carriage
// return, after a "'", so that no spreadsheet takes it for a formula. Numbers are written
// with zv_CsvNumber and never pass here.
std::string zv_CsvCell(std::string_view text);

// A line of CSV split into its fields (quotes removed, doubled quotes made single). False
// when a quoted field is not closed.
bool zv_CsvSplit(std::string_view line, std::vector<std::string>& fields);

// The shortest text that reads back as the same 32-bit float.
std::string zv_CsvNumber(float v);
