#pragma once
// The program's command line: `zymvera [OPTION]... [FILE]`. FILE is a saved session, opened
// once the opening panels have been answered. The arguments are read before the toolkit
// starts, so that --help and --version answer without a display; Qt's own options (such as
// -platform or -style, with their values) are let through for the toolkit to take.

#include <QString>

#include <string>
#include <vector>

class zv_CommandLine {
public:
    enum class Action {
        Run,     // start the program (with sessionFile, if one was given)
        Help,    // print the usage and end
        Version, // print the version and end
        Refuse,  // print why the command line cannot be followed and end with status 2
    };
    enum class Refusal { None, UnknownOption, MissingValue, SecondFile };

    // argv as the system passed it; argv[0] names the program.
    static zv_CommandLine parse(int argc, const char* const* argv);
    static zv_CommandLine parse(const std::vector<std::string>& arguments);

    Action action = Action::Run;
    // The session file as given (bytes of the system's file name), empty when none.
    std::string sessionFile;
    Refusal refusal = Refusal::None;
    // The argument that was refused.
    std::string refused;
    // The program's name as the student typed it, for the usage and the messages.
    std::string program = "zymvera";

    // For every action but Run: the text to print and where it goes (standard output for help
    // and version, standard error for a refusal) and the exit status. Texts are looked up in
    // the string table, so an application object with the translations must exist.
    QString output() const;
    bool toStandardError() const { return action == Action::Refuse; }
    int exitStatus() const { return action == Action::Refuse ? 2 : 0; }
    // Prints output() where it belongs and returns exitStatus().
    int report() const;

    static QString versionText();
    static QString helpText(const std::string& program);
};
