/*
 * Turns the program's arguments into one action before the toolkit starts: run, with at most one
 * session file, print help, print the version, or refuse one argument. parse reads left to right
 * and stops at the first help, version or refusal. Language options and the toolkit's own options
 * are stepped over, together with any value they take. The caller then uses output,
 * toStandardError and exitStatus, or report, which prints the text and returns the status.
 */
#include "session/zv_CommandLine.h"

#include "records/zv_Format.h"
#include "session/zv_QtText.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <string_view>

#ifndef ZV_VERSION
#error "ZV_VERSION names the program's version"
#endif

namespace {

// The toolkit's own options, which it removes from the arguments when it starts. The toolkit
// accepts them with one dash or two.
constexpr std::string_view qtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
// Options that take no value, so none of them takes the next argument with it.
constexpr std::string_view qtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

// Shared by both tables; it compares each entry with the name only, and the dashes are already
// stripped.
bool contains(const auto& table, std::string_view name)
{
    return std::find(std::begin(table), std::end(table), name) != std::end(table);
}

// Keeps only what follows the last slash, so "/usr/bin/zymvera" gives "zymvera"; a path ending in
// a slash, or an empty one, falls back to "zymvera".
std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string("zymvera") : name;
}

// Looks up the English text in the string table and then puts args into its "%@" places in order.
QString filled(const char* english, std::initializer_list<zv_FormatArg> args)
{
    return zv_QStr(zv_Format(zv_StdStr(zv_Tr(english)), args));
}

} // namespace

// Null entries in argv become empty strings, which the main parse passes over.
zv_CommandLine zv_CommandLine::parse(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    return parse(arguments);
}

zv_CommandLine zv_CommandLine::parse(const std::vector<std::string>& arguments)
{
    zv_CommandLine line;
    // Without argv[0], program keeps its default name.
    if (!arguments.empty()) line.program = baseName(arguments[0]);
    // Returns a copy of line, so each refusal ends the parse with the argument it names.
    auto refuse = [&line](Refusal why, const std::string& argument) {
        line.action = Action::Refuse;
        line.refusal = why;
        line.refused = argument;
        return line;
    };

    bool optionsEnded = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-", anything after "--", and any argument not starting with a dash count as a
        // file name.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (argument.empty()) continue;
            // A second file is refused rather than replacing the first.
            if (!line.sessionFile.empty()) return refuse(Refusal::SecondFile, argument);
            line.sessionFile = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            // The first of help and version wins; either ends the program before anything
            // else on the line is looked at.
            line.action = Action::Help;
            // Help and version never carry a file, even one given before them on the line.
            line.sessionFile.clear();
            return line;
        }
        if (argument == "--version") {
            line.action = Action::Version;
            line.sessionFile.clear();
            return line;
        }
        // The language is chosen where the string table is installed, from the same arguments.
        if (argument.starts_with("--lang=")) continue;
        if (argument == "--lang") {
            // Refused when nothing follows; otherwise the next argument is the language code and
            // is skipped.
            if (i + 1 >= arguments.size()) return refuse(Refusal::MissingValue, argument);
            ++i;
            continue;
        }
        std::string_view name(argument);
        // One or two dashes are removed, so "---style" leaves "-style", which matches no table and
        // is refused.
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const size_t equals = name.find('=');
        // The "name=value" form carries its value, so nothing further is taken; "-style=fusion" is
        // passed over here.
        if (equals != std::string_view::npos && contains(qtOptionsWithValue, name.substr(0, equals))) continue;
        if (contains(qtFlags, name)) continue;
        // A value option in separate form takes the next argument too: for "-style fusion
        // lab.zvb_mac", "fusion" is skipped and "lab.zvb_mac" becomes the session file.
        if (contains(qtOptionsWithValue, name)) {
            if (i + 1 >= arguments.size()) return refuse(Refusal::MissingValue, argument);
            ++i;
            continue;
        }
        return refuse(Refusal::UnknownOption, argument);
    }
    return line;
}

QString zv_CommandLine::versionText()
{
    return QStringLiteral("Zymvera " ZV_VERSION "\n");
}

QString zv_CommandLine::helpText(const std::string& program)
{
    QStringList lines;
    lines << filled(ZV_TEXT_NOOP("Usage: %@ [OPTION]... [FILE]"), {program});
    lines << zv_Tr("Starts Zymvera, a simulated laboratory for teaching enzyme kinetics.\n"
                   "FILE, a session saved by Zymvera (.zvb_mac), is opened once the opening\n"
                   "panels have been answered, in place of choosing a new enzyme.");
    lines << QString();
    lines << zv_Tr("Options:");
    lines << zv_Tr("  -h, --help         show this help and end");
    lines << zv_Tr("      --version      show the version of Zymvera and end");
    lines << zv_Tr("      --lang CODE    show the texts in this language (en, es)\n"
                   "                     rather than in the system's");
    lines << QString();
    lines << zv_Tr("Qt's own options, such as -platform offscreen or -style fusion,\n"
                   "are accepted too.");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString zv_CommandLine::output() const
{
    // Run prints nothing, so the caller starts the program instead of calling report.
    switch (action) {
    case Action::Run:
        return QString();
    case Action::Help:
        return helpText(program);
    case Action::Version:
        return versionText();
    case Action::Refuse:
        break;
    }
    QString why;
    switch (refusal) {
    case Refusal::UnknownOption:
        why = filled(ZV_TEXT_NOOP("%@: unknown option '%@'"), {program, refused});
        break;
    case Refusal::MissingValue:
        why = filled(ZV_TEXT_NOOP("%@: the option '%@' needs a value"), {program, refused});
        break;
    case Refusal::SecondFile:
        why = filled(ZV_TEXT_NOOP("%@: only one session file can be opened at a time ('%@' is a second one)"),
                     {program, refused});
        break;
    case Refusal::None:
        break;
    }
    // Each refusal ends with a hint line that names the program as it was typed.
    return why + QLatin1Char('\n') + filled(ZV_TEXT_NOOP("Try '%@ --help' for more information."), {program}) +
           QLatin1Char('\n');
}

int zv_CommandLine::report() const
{
    const QByteArray text = output().toUtf8();
    // Help and version go to standard output; only a refusal goes to standard error.
    std::FILE* stream = toStandardError() ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    // Flushed before returning, so the text is written even if the caller ends the process
    // straight away.
    std::fflush(stream);
    return exitStatus();
}
