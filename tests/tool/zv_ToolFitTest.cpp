// zymvera-tool fit: the program's kinetic fit on a teacher's own "S,v" pairs.
#include "zv_ToolFit.h"

#include "lab/zv_KineticFit.h"
#include "records/zv_Format.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Holds the exit status and everything written to the two streams by one run.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the command in process, with the given text as its standard input; with no arguments it
// reads that input.
Outcome runFit(const std::string& input, const std::vector<std::string>& args = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = zv_ToolFit(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Rates near v = 2 S / (0.5 + S).
const char* const sample = "0.1,0.34\n0.2,0.57\n0.5,0.99\n1,1.34\n2,1.6\n5,1.82\n";

}  // namespace

// The expected text is built by the library fit and formatter themselves, so the command's output
// must match them exactly, not just approximately.
TEST(ToolFit, PrintsKmAndVmaxWithTheirLimits)
{
    const Outcome o = runFit(sample);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");

    // The same fit as the kinetic analysis.
    zv_KineticFit fit(6);
    // These are the same six points as the sample, given as floats.
    for (auto [S, v] : {std::pair{0.1f, 0.34f}, {0.2f, 0.57f}, {0.5f, 0.99f}, {1.0f, 1.34f}, {2.0f, 1.6f},
                        {5.0f, 1.82f}})
        fit.addPoint(S, v);
    float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
    // None is the success code; anything else would mean the reference fit failed.
    ASSERT_EQ(fit.fit(&Km, &Vmax, &cKm, &cVmax), zv_KinFitFailure::None);
    EXPECT_EQ(o.out, zv_Format("Km = %g ± %g\nVmax = %g ± %g\n", {Km, cKm, Vmax, cVmax}));
    EXPECT_NEAR(Km, 0.5f, 0.02f);
    EXPECT_NEAR(Vmax, 2.0f, 0.02f);
}

TEST(ToolFit, AcceptsSpacesCommentsBlankLinesAndCarriageReturns)
{
    const Outcome plain = runFit(sample);
    // The loose input has a comment line, CRLF line ends, blank and whitespace-only lines, spaces
    // and a tab around the comma, exponent notation and no final newline; it must still give the
    // same result as the plain sample.
    const Outcome loose =
        runFit("# S (mM), v (umol/min)\r\n\r\n 0.1 , 0.34\r\n0.2,\t0.57\r\n0.5,0.99\r\n   \n1,1.34\n2,1.6\n5e0,1.82");
    EXPECT_EQ(loose.status, 0) << loose.err;
    EXPECT_EQ(loose.out, plain.out);
}

TEST(ToolFit, ReadsTheNamedFile)
{
    const auto path = std::filesystem::temp_directory_path() / "zv_ToolFitTest_points.csv";
    {
        std::ofstream f(path);
        f << sample;
    }
    // The standard input text is not a valid pair, so a success shows that the named file was read
    // instead.
    const Outcome fromFile = runFit("this is not read", {path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, runFit(sample).out);

    // A file that does not exist gives status 1 and a "cannot read" message.
    const Outcome missing = runFit("", {(std::filesystem::temp_directory_path() / "zv_no_such_file.csv").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

TEST(ToolFit, AFailedFitPrintsTheProgramsMessage)
{
    struct Case {
        const char* what;
        const char* input;
        std::string message;
    };
    // In each case the fit itself fails: status 1, the program's own message with no command
    // prefix, and nothing on the output. Four points are too few, and empty input gets the same
    // message.
    const Case cases[] = {
        {"one substrate", "2,1.5\n2,1.6\n2,1.4\n2,1.5\n2,1.55\n",
         "You cannot perform a kinetic analysis on experiments that were all carried out at the same substrate "
         "concentration!\n"},
        {"saturated", "0.1,1\n0.2,1\n0.5,1\n1,1\n2,1\n",
         "The selected data don't fit a Michaelis-Menten curve at all.\n\nThis is probably due to your enzyme being "
         "saturated.  \nTry using lower substrate concentrations.  \n\n(Nonlinear least squares fitting is "
         "impossible on this data.)\n"},
        // Laboratory rates all far below Km: no finite confidence limits, and higher
        // concentrations are what the student needs.
        {"nearly straight", "0.289,0.2467\n0.3664,0.3248\n0.4647,0.4049\n0.5893,0.5156\n0.7474,0.6256\n",
         "The selected data don't fit a Michaelis-Menten curve: the rates still rise almost in proportion to the "
         "substrate concentration.\n\nThis is probably because all your substrate concentrations are well below "
         "Km.\nTry using higher substrate concentrations, up to several times Km.\n\n(Nonlinear least squares "
         "fitting is impossible on this data.)\n"},
        {"four points", "0.1,0.34\n0.2,0.57\n0.5,0.99\n1,1.34\n",
         "You have not selected enough experiments to perform a kinetic analysis.\n"},
        {"no points", "", "You have not selected enough experiments to perform a kinetic analysis.\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = runFit(c.input);
        EXPECT_EQ(o.status, 1) << c.what;
        EXPECT_EQ(o.err, c.message) << c.what;
        EXPECT_EQ(o.out, "") << c.what;
    }
}

TEST(ToolFit, ABadLineIsNamed)
{
    struct Case {
        const char* line;
        std::string message;
    };
    // Bad lines: a line needs exactly one comma and two decimal numbers (hexadecimal is refused).
    // The numbers must be finite, inside the range the fit accepts, and greater than zero. 1e39 is
    // refused even though a double can hold it, and so is 1e-50.
    const Case cases[] = {
        {"abc", "line 3: expected \"S,v\" (substrate in mM, rate in µmol/min), found \"abc\""},
        {"1;2", "line 3: expected \"S,v\" (substrate in mM, rate in µmol/min), found \"1;2\""},
        {"1,2,3", "line 3: expected \"S,v\" (substrate in mM, rate in µmol/min), found \"1,2,3\""},
        {"S,v", "line 3: S is not a number: \"S\""},
        {"1,", "line 3: v is not a number: \"\""},
        {"1,2x", "line 3: v is not a number: \"2x\""},
        {"0x10,2", "line 3: S is not a number: \"0x10\""},
        {"inf,1", "line 3: S is not a finite number: \"inf\""},
        {"1,nan", "line 3: v is not a finite number: \"nan\""},
        {"1e400,1", "line 3: S is out of range: \"1e400\""},
        {"1,1e39", "line 3: v is out of range: \"1e39\""},
        {"1e-50,1", "line 3: S is out of range: \"1e-50\""},
        {"0,1", "line 3: S must be greater than 0, found \"0\""},
        {"-0.5,1", "line 3: S must be greater than 0, found \"-0.5\""},
        {"1,0", "line 3: v must be greater than 0, found \"0\""},
        {"1,-1", "line 3: v must be greater than 0, found \"-1\""},
    };
    for (const Case& c : cases) {
        // Each bad line is the third line, after a blank second line, so blank lines count toward
        // the line number; it sits among good points, so only that line can cause the failure.
        const Outcome o = runFit(std::string("0.1,0.34\n\n") + c.line + "\n0.5,0.99\n1,1.34\n2,1.6\n5,1.82\n");
        EXPECT_EQ(o.status, 1) << c.line;
        EXPECT_EQ(o.err, "zymvera-tool fit: " + c.message + "\n") << c.line;
        EXPECT_EQ(o.out, "") << c.line;
    }
}

TEST(ToolFit, MeasuredRatesThatTheFirstStepFitsExactlyAreFitted)
{
    const Outcome o = runFit("0.1,0.8341\n0.25,1.6295\n0.5,2.4243\n1,3.5624\n2.5,3.9552\n");
    ASSERT_EQ(o.status, 0) << o.err;
    // rfind with position 0 is a prefix test: the output must begin with this Km.
    EXPECT_EQ(o.out.rfind("Km = 0.491", 0), 0u) << o.out;
    EXPECT_NE(o.out.find("± 0.088"), std::string::npos) << o.out;
}

TEST(ToolFit, AByteOrderMarkIsSkippedAndControlCharactersAreShown)
{
    // A leading byte-order mark is ignored, giving the same output as the unmarked sample.
    const Outcome marked = runFit(std::string("\xEF\xBB\xBF") + sample);
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, runFit(sample).out);

    struct Case {
        std::string input, message;
    };
    // Control characters in a quoted line are shown escaped: a carriage return as \r, single bytes
    // in hexadecimal, and a multibyte character as its code point. Only a newline ends a line, and
    // a final carriage return is dropped from the quoted text.
    const Case cases[] = {
        // Old Mac line ends: the whole file is one line.
        {"0.1,0.34\r0.2,0.57\r",
         "line 1: expected \"S,v\" (substrate in mM, rate in µmol/min), found \"0.1,0.34\\r0.2,0.57\""},
        {"0.1,0.3\x1b[2J4\n", "line 1: v is not a number: \"0.3\\x1B[2J4\""},
        {"0.1\x7f,0.34\n", "line 1: S is not a number: \"0.1\\x7F\""},
        {"0.1,0.34\xc2\x9b\n", "line 1: v is not a number: \"0.34\\u009B\""},
        {"0.1;0.34\x07\n", "line 1: expected \"S,v\" (substrate in mM, rate in µmol/min), found \"0.1;0.34\\x07\""},
        // Only the first mark is skipped; a second one is written out, since no one sees it.
        {"\xEF\xBB\xBF\xEF\xBB\xBF" "0.1,1\n", "line 1: S is not a number: \"\\uFEFF0.1\""},
    };
    for (const Case& c : cases) {
        const Outcome o = runFit(c.input);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "zymvera-tool fit: " + c.message + "\n");
    }
}

namespace {
// A stream buffer that fails every read and write, as a device does after an I/O error.
class FailingBuffer : public std::streambuf {
protected:
    // A read that throws makes the istream set its bad state; an overflow that returns eof makes
    // every write fail.
    int_type underflow() override { throw std::ios_base::failure("read error"); }
    int_type overflow(int_type) override { return traits_type::eof(); }
};
}  // namespace

TEST(ToolFit, InputThatCannotBeReadAndOutputThatCannotBeWritten)
{
    FailingBuffer failing;
    std::istream unreadable(&failing);
    std::ostringstream out, err;
    // Unreadable input gives status 1 and a message naming standard input.
    EXPECT_EQ(zv_ToolFit({}, unreadable, out, err), 1);
    EXPECT_EQ(err.str(), "zymvera-tool fit: cannot read standard input\n");

    std::istringstream in(sample);
    std::ostream unwritable(&failing);
    std::ostringstream err2;
    // The sample is valid, so the only failure here is writing the result, and it is reported on
    // the error stream.
    EXPECT_EQ(zv_ToolFit({}, in, unwritable, err2), 1);
    EXPECT_EQ(err2.str(), "zymvera-tool fit: cannot write the result\n");
}

TEST(ToolFit, WrongUsageAndHelp)
{
    // More than one file is a usage error, with status 2.
    const Outcome o = runFit(sample, {"a.csv", "b.csv"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "usage: zymvera-tool fit [FILE]\n");

    const Outcome help = runFit("", {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, zv_ToolFitHelp());
    EXPECT_NE(help.out.find("Usage: zymvera-tool fit [FILE]"), std::string::npos);
}

namespace {
// Runs the real program; returns the exit status, its standard output and its error output.
int tool(const std::string& arguments, std::string& output, std::string& errors)
{
    const std::string errorFile = ::testing::TempDir() + "zv_tool_fit_errors.txt";
    // The shell runs the built binary, and its error output goes to a temporary file, since popen
    // captures only standard output.
    const std::string command = std::string(ZV_TOOL_PATH) + " " + arguments + " 2>" + errorFile;
    FILE* pipe = popen(command.c_str(), "r");
    // -1 marks that the command could not be started.
    if (!pipe) return -1;
    char buffer[512];
    output.clear();
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    // pclose gives a wait status, which is decoded below.
    const int status = pclose(pipe);
    std::ifstream e(errorFile);
    errors.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
    // The error file is removed after reading, so the next call starts with an empty one.
    std::remove(errorFile.c_str());
    // A run that did not exit normally, for example one killed by a signal, also reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(ToolFit, TheProgramFitsAFileOrItsStandardInput)
{
    const std::string good = ::testing::TempDir() + "zv_tool_fit_good.csv";
    const std::string bad = ::testing::TempDir() + "zv_tool_fit_bad.csv";
    {
        std::ofstream g(good), b(bad);
        g << sample;
        b << "2,1.5\n2,1.6\n2,1.4\n2,1.5\n2,1.55\n";
    }
    std::string output, errors;
    EXPECT_EQ(tool("fit " + good, output, errors), 0);
    EXPECT_EQ(output, runFit(sample).out);
    EXPECT_EQ(errors, "");
    // The same file is given through shell redirection, so the standard input path of the real
    // binary is tested.
    EXPECT_EQ(tool("fit < " + good, output, errors), 0);
    EXPECT_EQ(output, runFit(sample).out);

    // The fit's failure message reaches the error stream unchanged, with status 1 and no output.
    EXPECT_EQ(tool("fit " + bad, output, errors), 1);
    EXPECT_EQ(output, "");
    EXPECT_EQ(errors, "You cannot perform a kinetic analysis on experiments that were all carried out at the same "
                      "substrate concentration!\n");

    // Measured rates that are fitted, and rates that are almost a straight line, which have no
    // finite limits.
    const std::string fitted = ::testing::TempDir() + "zv_tool_fit_fitted.csv";
    const std::string straight = ::testing::TempDir() + "zv_tool_fit_straight.csv";
    {
        std::ofstream f(fitted), s(straight);
        f << "0.1,0.8341\n0.25,1.6295\n0.5,2.4243\n1,3.5624\n2.5,3.9552\n";
        s << "0.289,0.2467\n0.3664,0.3248\n0.4647,0.4049\n0.5893,0.5156\n0.7474,0.6256\n";
    }
    EXPECT_EQ(tool("fit " + fitted, output, errors), 0) << errors;
    EXPECT_EQ(output.rfind("Km = 0.491", 0), 0u) << output;
    EXPECT_NE(output.find("\nVmax = 4.9"), std::string::npos) << output;
    EXPECT_EQ(tool("fit " + straight, output, errors), 1);
    EXPECT_EQ(output, "");
    // Limits that are not finite must never be printed as "nan" in the message.
    EXPECT_EQ(errors.find("nan"), std::string::npos) << errors;
    EXPECT_EQ(errors.rfind("The selected data don't fit a Michaelis-Menten curve: the rates still rise", 0), 0u)
        << errors;
    EXPECT_NE(errors.find("Try using higher substrate concentrations"), std::string::npos) << errors;
    std::remove(fitted.c_str());
    std::remove(straight.c_str());

    // Nothing to read, nowhere to write: said, and a failure.
    EXPECT_EQ(tool("fit <&-", output, errors), 1);
    EXPECT_EQ(errors, "zymvera-tool fit: cannot read standard input\n");
    // A folder passed as the file cannot be read, and its path is named in the message.
    EXPECT_EQ(tool("fit " + ::testing::TempDir(), output, errors), 1);
    EXPECT_EQ(errors, "zymvera-tool fit: cannot read " + ::testing::TempDir() + "\n");
    // Writes to /dev/full fail, so the result cannot be written.
    EXPECT_EQ(tool("fit " + good + " >/dev/full", output, errors), 1);
    EXPECT_EQ(errors, "zymvera-tool fit: cannot write the result\n");

    // The top-level help must list the fit command.
    EXPECT_EQ(tool("--help", output, errors), 0);
    EXPECT_NE(output.find("  fit     fit Km and Vmax"), std::string::npos) << output;
    std::remove(good.c_str());
    std::remove(bad.c_str());
}
