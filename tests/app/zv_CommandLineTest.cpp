// The program's command line: what each argument list asks for, the texts printed, and the
// built program answering without a display.
#include "session/zv_CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Action = zv_CommandLine::Action;
using Refusal = zv_CommandLine::Refusal;

// One argument list and the parse it must give. refused names the argument the refusal is about.
// sessionFile can be set even on a refusal, as in the two-files case.
struct LineCase {
    const char* what;
    std::vector<std::string> arguments;
    Action action;
    std::string sessionFile;
    Refusal refusal;
    std::string refused;
};

// Lets the test framework print a failing case by its description instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

// The first element plays the role of the program name. The table sets the order rules: the first
// of help, version or an unknown option wins; toolkit options and --lang consume the next
// argument; "--" ends option parsing; an empty argument is skipped; and a lone "-" counts as a
// file.
const LineCase lineCases[] = {
    {"nothing", {"zymvera"}, Action::Run, "", Refusal::None, ""},
    {"a session file", {"zymvera", "Week 1.zvb_mac"}, Action::Run, "Week 1.zvb_mac", Refusal::None, ""},
    {"an empty argument is no file", {"zymvera", ""}, Action::Run, "", Refusal::None, ""},
    {"a lone dash is a file name", {"zymvera", "-"}, Action::Run, "-", Refusal::None, ""},
    {"help", {"zymvera", "--help"}, Action::Help, "", Refusal::None, ""},
    {"help, short", {"zymvera", "-h"}, Action::Help, "", Refusal::None, ""},
    {"version", {"zymvera", "--version"}, Action::Version, "", Refusal::None, ""},
    {"version after a file", {"zymvera", "lab.zvb_mac", "--version"}, Action::Version, "", Refusal::None, ""},
    {"the first of help and refusal wins", {"zymvera", "--help", "--bogus"}, Action::Help, "", Refusal::None, ""},
    {"an unknown option", {"zymvera", "--bogus"}, Action::Refuse, "", Refusal::UnknownOption, "--bogus"},
    {"an unknown short option", {"zymvera", "-x"}, Action::Refuse, "", Refusal::UnknownOption, "-x"},
    {"an unknown option before help", {"zymvera", "--bogus", "--help"}, Action::Refuse, "", Refusal::UnknownOption,
     "--bogus"},
    {"a version with one dash is not ours", {"zymvera", "-version"}, Action::Refuse, "", Refusal::UnknownOption,
     "-version"},
    {"two files", {"zymvera", "a.zvb_mac", "b.zvb_mac"}, Action::Refuse, "a.zvb_mac", Refusal::SecondFile,
     "b.zvb_mac"},
    {"the toolkit's option and its value", {"zymvera", "-platform", "offscreen", "lab.zvb_mac"}, Action::Run,
     "lab.zvb_mac", Refusal::None, ""},
    {"the toolkit's option with two dashes", {"zymvera", "--style", "fusion"}, Action::Run, "", Refusal::None, ""},
    {"the toolkit's option with its value joined", {"zymvera", "-style=fusion", "-reverse"}, Action::Run, "",
     Refusal::None, ""},
    {"the toolkit's option without its value", {"zymvera", "-platform"}, Action::Refuse, "", Refusal::MissingValue,
     "-platform"},
    {"the language and its value", {"zymvera", "--lang", "es", "lab.zvb_mac"}, Action::Run, "lab.zvb_mac",
     Refusal::None, ""},
    {"the language joined", {"zymvera", "--lang=en"}, Action::Run, "", Refusal::None, ""},
    {"the language without a value", {"zymvera", "--lang"}, Action::Refuse, "", Refusal::MissingValue, "--lang"},
    {"a file after the end of the options", {"zymvera", "--", "-odd name.zvb_mac"}, Action::Run, "-odd name.zvb_mac",
     Refusal::None, ""},
    {"help after the end of the options is a file", {"zymvera", "--", "--help"}, Action::Run, "--help",
     Refusal::None, ""},
};

class CommandLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCases, AsksForWhatTheArgumentsSay)
{
    // Besides the parsed fields, each case checks the derived results. A refusal exits with 2 and
    // writes to standard error. Any other action exits with 0. Only Run prints nothing.
    const LineCase& c = GetParam();
    const zv_CommandLine line = zv_CommandLine::parse(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.sessionFile, c.sessionFile);
    EXPECT_EQ(line.refusal, c.refusal);
    EXPECT_EQ(line.refused, c.refused);
    EXPECT_EQ(line.exitStatus(), c.action == Action::Refuse ? 2 : 0);
    EXPECT_EQ(line.toStandardError(), c.action == Action::Refuse);
    EXPECT_EQ(line.output().isEmpty(), c.action == Action::Run);
}

// The empty prefix leaves the suite name alone. Each case is named from the letters and digits of
// its description, so "help, short" becomes "helpshort". Test names allow no other characters, and
// every description must reduce to a distinct name.
INSTANTIATE_TEST_SUITE_P(, CommandLineCases, ::testing::ValuesIn(lineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(CommandLine, NamesTheRefusedArgumentAndTheProgramAsTyped)
{
    // The program path is cut to its last component, so messages read "zymvera" rather than the
    // full path.
    const char* const argv[] = {"/opt/lab/bin/zymvera", "--bogus"};
    const zv_CommandLine line = zv_CommandLine::parse(2, argv);
    EXPECT_EQ(line.program, "zymvera");
    EXPECT_EQ(line.output(), QStringLiteral("zymvera: unknown option '--bogus'\n"
                                            "Try 'zymvera --help' for more information.\n"));

    // The message names the program as given, here "zv", in both of its lines.
    const zv_CommandLine second = zv_CommandLine::parse({"zv", "a.zvb_mac", "b.zvb_mac"});
    EXPECT_EQ(second.output(), QStringLiteral("zv: only one session file can be opened at a time ('b.zvb_mac' is a "
                                              "second one)\nTry 'zv --help' for more information.\n"));

    const zv_CommandLine missing = zv_CommandLine::parse({"zymvera", "-platform"});
    // Only the first line is checked here.
    EXPECT_TRUE(missing.output().startsWith(QStringLiteral("zymvera: the option '-platform' needs a value\n")));
}

TEST(CommandLine, HelpShowsTheUsageAndEveryOptionOfOurOwn)
{
    const QString help = zv_CommandLine::parse({"zymvera", "--help"}).output();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: zymvera [OPTION]... [FILE]\n"))) << help.toStdString();
    for (const char* option : {"-h, --help", "--version", "--lang CODE", ".zvb_mac"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    // ZV_VERSION must expand to a string literal, since it is joined with the adjacent literals at
    // compile time.
    EXPECT_EQ(zv_CommandLine::parse({"zymvera", "--version"}).output(), QStringLiteral("Zymvera " ZV_VERSION "\n"));
}

// The built program, started with no display at all, as from a terminal on a server or by a
// packaging check.
struct ProgramCase {
    const char* what;
    QStringList arguments;
    int status;
    bool printsToOutput; // otherwise to standard error
    QString expectedStart;
};

class ProgramCommandLine : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramCommandLine, AnswersWithoutADisplayAndEndsWithItsStatus)
{
    // Runs the built program at ZV_PROGRAM_PATH as a separate process and checks its status and
    // both output streams.
    const ProgramCase& c = GetParam();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, the program cannot reach a display. The language
    // variables are removed and LC_ALL is set to C.UTF-8, so the output does not depend on the
    // machine's locale and decodes as UTF-8.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZV_PROGRAM_PATH), c.arguments);
    // The program gets 60 seconds; a program that hangs, for instance waiting for a display, fails
    // here.
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // NormalExit rules out a crash, which would otherwise make the exit code meaningless.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.status);
    // Exactly one stream carries the text, and the other must stay empty.
    const QString& printed = c.printsToOutput ? out : err;
    const QString& quiet = c.printsToOutput ? err : out;
    EXPECT_TRUE(printed.startsWith(c.expectedStart)) << printed.toStdString();
    EXPECT_TRUE(printed.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
}

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.what; }

// For the second-file case only the start of the message is checked, up to the refused file's
// name.
const ProgramCase programCases[] = {
    {"help", {"--help"}, 0, true, QStringLiteral("Usage: zymvera [OPTION]... [FILE]\n")},
    {"version", {"--version"}, 0, true, QStringLiteral("Zymvera " ZV_VERSION "\n")},
    {"version with a file", {"lab.zvb_mac", "--version"}, 0, true, QStringLiteral("Zymvera " ZV_VERSION "\n")},
    {"unknown option", {"--bogus"}, 2, false,
     QStringLiteral("zymvera: unknown option '--bogus'\nTry 'zymvera --help' for more information.\n")},
    {"second file", {"a.zvb_mac", "b.zvb_mac"}, 2, false,
     QStringLiteral("zymvera: only one session file can be opened at a time ('b.zvb_mac'")},
};

INSTANTIATE_TEST_SUITE_P(, ProgramCommandLine, ::testing::ValuesIn(programCases),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace
