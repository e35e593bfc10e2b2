#pragma once
// zymvera-tool show FILE [--json]: a session file as readable text, or as JSON whose objects
// use the record keys of the file. Teachers open students' files with it. The file is read
// by the program's own decoder, so a file the program would refuse is refused here with the
// same message.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// args: the arguments after "show". Returns the exit status: 0 shown, 1 a file that cannot
// be loaded (the program's message on err), 2 wrong usage.
int zv_ToolShow(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// A text as a JSON string, quoted, with every control and hidden format character escaped so
// that the output prints as it stands; the commands that print JSON share it.
std::string zv_ToolJsonString(const std::string& text);

// The text of "zymvera-tool show --help".
std::string zv_ToolShowHelp();
