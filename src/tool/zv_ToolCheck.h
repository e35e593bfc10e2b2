#pragma once
// zymvera-tool check FILE... [--key key.csv] [--csv]: checks students' session files against
// the truth. For each file: whether the enzyme is still the one assigned, each kinetic
// analysis beside the true apparent Km and Vmax under its conditions, and a summary of the
// work. --csv gives one line per analysis for a gradebook.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// args: the words after "check". Returns the exit status: 0 every file checked, 1 a file or
// the key could not be read (the other files are still checked), 2 wrong usage.
int zv_ToolCheck(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of "zymvera-tool check --help".
std::string zv_ToolCheckHelp();
