#pragma once
// zymvera-tool key REF: what a reference number hides. Every constant of the enzyme, the
// kind of inhibition in words, and the noise-free apparent Km and Vmax that the assay's rate
// law gives at chosen conditions and over the whole pH range. For the teacher's eyes only.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// args: the words after "key". Returns the exit status: 0 done, 2 wrong usage or a malformed
// reference number.
int zv_ToolKey(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of "zymvera-tool key --help".
std::string zv_ToolKeyHelp();
