#pragma once
// zymvera-tool fit [FILE]: fits the Michaelis-Menten equation to "S,v" pairs (substrate in mM,
// initial rate in µmol/min, one pair a line) by the program's own kinetic method and prints
// Km and Vmax with their 95 % confidence limits. Reads standard input when no file is named.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// args: the arguments after "fit" ("--help" prints the command's description). Returns the exit status: 0 fitted, 1 refused (bad input or
// a failed fit, with the reason on err), 2 wrong usage.
int zv_ToolFit(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The dispatcher's entry.
int zv_Tool_fit(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of "zymvera-tool fit --help".
std::string zv_ToolFitHelp();

// Reads the pairs. Blank lines and lines starting with '#' are skipped. On a bad line returns
// false with a message naming the line.
bool zv_ReadFitPoints(std::istream& in, std::vector<float>& S, std::vector<float>& v, std::string& error);
