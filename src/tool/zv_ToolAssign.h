#pragma once
// zymvera-tool assign: a class's unknowns. One session file per student, each holding a fresh
// enzyme of the group, ready for work, and the class's answer key.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

class zv_UniformSource;

// args: the words after "assign". `uniform` draws the enzymes unless --seed is given.
// Returns the exit status: 0 done, 1 a file that cannot be read or written (nothing is left
// half done: no file of the class is written until all can be), 2 wrong usage.
int zv_ToolAssign(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                  zv_UniformSource& uniform);

// The same with the program's own never-reproducible source; the dispatcher's entry.
int zv_ToolAssign(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of "zymvera-tool assign --help".
std::string zv_ToolAssignHelp();
