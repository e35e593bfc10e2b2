#pragma once
// Small pieces shared by the teacher's commands: reading options and numbers from the command
// line; the fields of CSV lines are the core's (classcheck/zv_ClassCsv.h).

#include "classcheck/zv_ClassCsv.h"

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

// The shortest text that reads back as the same 32-bit float.
std::string zv_CsvNumber(float v);
