// zymvera-tool: the command-line companion of Zymvera. Each command lives in its own files;
// this dispatcher only names them.
#include <iostream>
#include <string>
#include <vector>

// Every command: its name, the one line that describes it, and an entry point
//   int zv_Tool_<name>(const std::vector<std::string>& args, std::istream& in,
//                      std::ostream& out, std::ostream& err)
// taking the words after the command's name and returning the exit status.
// A new command adds exactly one line here.
#define ZV_TOOL_COMMANDS(COMMAND)                                                                       \
    COMMAND(lab, "run the laboratory on a known enzyme from a script; print the runs as CSV")          \
    COMMAND(fit, "fit Km and Vmax with 95 % limits to \"S,v\" pairs, as the kinetic analysis does")   \
    /* end of the commands */

#define ZV_TOOL_DECLARE(name, summary) \
    int zv_Tool_##name(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream&);
ZV_TOOL_COMMANDS(ZV_TOOL_DECLARE)

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream&);
};

#define ZV_TOOL_ENTRY(name, summary) {#name, summary, &zv_Tool_##name},
const Command kCommands[] = {ZV_TOOL_COMMANDS(ZV_TOOL_ENTRY)};

void usage(std::ostream& out)
{
    out << "Usage: zymvera-tool <command> [options]\n\nCommands:\n";
    for (const Command& c : kCommands) out << "  " << c.name << std::string(8 - std::string(c.name).size(), ' ')
                                           << c.summary << "\n";
    out << "\n\"zymvera-tool <command> --help\" describes a command.\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        usage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        usage(std::cout);
        return 0;
    }
    for (const Command& c : kCommands)
        if (name == c.name) return c.run(std::vector<std::string>(argv + 2, argv + argc), std::cin, std::cout, std::cerr);
    std::cerr << "zymvera-tool: unknown command \"" << name << "\"\n";
    usage(std::cerr);
    return 2;
}
