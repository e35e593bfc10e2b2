#pragma once
// zymvera-tool replot ph|inhibitor FILE [--json] [--analyses N,N,...]: the replot of a session
// file's kinetic analyses, against pH or against the inhibitor concentration, made by the
// program's own replot: every point with its 95 % limits, the fit and what it finds. Without
// --analyses the tool takes the analyses that share the condition the replot holds fixed (one
// inhibitor concentration, or one pH), choosing the set with the most different values of the
// other; a replot the program refuses is refused with its message.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// args: the words after "replot". Returns the exit status: 0 printed, 1 a file that cannot be
// loaded or a replot refused (the message on err), 2 wrong usage.
int zv_ToolReplot(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of "zymvera-tool replot --help".
std::string zv_ToolReplotHelp();
