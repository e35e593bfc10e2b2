#pragma once
// zymvera-tool export FILE (--runs-csv | --runs-html | --analyses-html | --clipboard): a
// session file's runs and analyses in the program's own texts, so that a teacher sees what
// the student saw without opening the program.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// args: the words after "export". Returns the exit status: 0 done, 1 the file cannot be read
// (with the program's message), 2 wrong usage.
int zv_ToolExport(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of "zymvera-tool export --help".
std::string zv_ToolExportHelp();
