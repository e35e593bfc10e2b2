// zymvera-tool: the command-line companion of Zymvera. Each command lives in its own files;
// this dispatcher only names them.
#include <iostream>
#include <string>
#include <vector>

// Every command: its name, its entry point and the line that describes it. The entry point,
// defined in the command's own files, is
//   int entry(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
// taking the words after the command's name and returning the exit status.
// A new command adds exactly one line here.
#define ZV_TOOL_COMMANDS(COMMAND)                                                                                \
    COMMAND(lab, zv_ToolLab, "run the laboratory on a known enzyme from a script; print the runs as CSV")        \
    COMMAND(fit, zv_Tool_fit, "fit Km and Vmax with 95 % limits to \"S,v\" pairs, as the kinetic analysis does") \
    COMMAND(show, zv_ToolShow, "show a session file (.zvb_mac) as text, or as JSON with --json")                  \
    COMMAND(key, zv_ToolKey, "decode a reference number: every hidden constant, the true apparent Km and Vmax")   \
    COMMAND(assign, zv_ToolAssign, "give each student of a class an unknown enzyme: session files and a key")      \
    COMMAND(check, zv_ToolCheck, "check students' session files against the truth; --csv for a gradebook")        \
    COMMAND(export, zv_ToolExport, "a session file's runs and analyses in the program's own texts (CSV, HTML)")  \
    COMMAND(replot, zv_ToolReplot, "replot a session file's kinetic analyses against pH or inhibitor: pKa, Ki")   \
    /* end of the commands */

#define ZV_TOOL_DECLARE(name, entry, summary) \
    int entry(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream&);
ZV_TOOL_COMMANDS(ZV_TOOL_DECLARE)

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream&);
};

#define ZV_TOOL_ENTRY(name, entry, summary) {#name, summary, &entry},
const Command kCommands[] = {ZV_TOOL_COMMANDS(ZV_TOOL_ENTRY)};

void usage(std::ostream& out)
{
    out << "Usage: zymvera-tool <command> [options]\n\nCommands:\n";
    for (const Command& c : kCommands) {
        const std::string name = c.name;
        out << "  " << name << std::string(name.size() < 8 ? 8 - name.size() : 1, ' ') << c.summary << "\n";
    }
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
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : kCommands)
        if (name == c.name) return c.run(args, std::cin, std::cout, std::cerr);
    std::cerr << "zymvera-tool: unknown command \"" << name << "\"\n";
    usage(std::cerr);
    return 2;
}
