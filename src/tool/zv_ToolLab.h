#pragma once
// zymvera-tool lab: the laboratory without a window. The session core runs as in the
// program (the same checks, noise and accidents); a script thaws samples and makes runs, and
// every recorded run becomes one line of CSV.

#include <iosfwd>
#include <string>
#include <vector>

class zv_UniformSource;

// Runs the lab command. `args` are the words after "lab". The script comes from --script FILE
// or else from `in`; CSV lines go to `out`, refusals and errors to `err`. `uniform` feeds the
// accident draws. Unless --noise-seed or --seed says where the noise starts, one draw of
// `noiseSource` seeds it as a start of the program does; without that source the noise goes on
// from where it stands. Returns the exit status: 0 done, 1 a bad script line or file, 2 bad usage.
int zv_ToolLab(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               zv_UniformSource& uniform, zv_UniformSource* noiseSource = nullptr);

// The same, with the program's own never-reproducible random source; the dispatcher's entry.
int zv_ToolLab(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of "zymvera-tool lab --help".
std::string zv_ToolLabHelp();
