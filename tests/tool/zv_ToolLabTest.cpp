/*
 * Tests the lab command, which reads a script of thaw and run lines, writes one line
 * "n,vol,pH,S,I,v" to its output for each measured run, and sends each refusal to its error
 * stream, prefixed with the script line that caused it. The ToolLab fixture resets the random
 * state before each call, so every invocation's noise starts as a fresh program's would. It
 * restores the saved state at the end and passes a zv_FakeUniform as the source of accidents. The
 * ToolDispatcher tests instead run the built program through popen and see its real streams and
 * exit status: 0 for a script that runs through, 1 for a stopped script or a stream that fails, 2
 * for usage errors.
 */
#include "zv_ToolLab.h"

#include "support/zv_FakePlatform.h"

#include "records/zv_Rand.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each invocation of the tool is a fresh program: its noise starts from the first deviate.
class ToolLab : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is saved here and given back in TearDown, so other tests in the same binary
        // see the random state as they left it.
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
    }
    void TearDown() override { zv_RestoreRandState(saved_); }

    int lab(const std::vector<std::string>& args, const std::string& script,
            zv_UniformSource* noiseSource = nullptr)
    {
        // Reset again on every call, since one test may run the tool several times and each must
        // start from the same deviate.
        zv_ResetRandState();
        std::istringstream in(script);
        // Both streams are emptied so each check sees only this call's text.
        out.str("");
        err.str("");
        // With no noise source given, the rates come out as with "--noise-seed -1": compare
        // RatesOfTheRateLaw with WhereTheNoiseStarts.
        return zv_ToolLab(args, in, out, err, uniform, noiseSource);
    }

    zv_FakeUniform uniform;   // 1 unless told otherwise: never an accident
    std::ostringstream out;
    std::ostringstream err;

private:
    // The random state as it stood before SetUp.
    zv_RandState saved_;
};

const std::vector<std::string> kEnzyme = {"--enzyme", "DH/37-141-102"};

}  // namespace

TEST_F(ToolLab, RatesOfTheRateLawWithTheFixedNoise)
{
    // DH/37-141-102: Kn 0.5 mM, pKa 5.8 and 9.0, m 1, n 0, inhibition on binding and rate.
    // Rates worked out by hand for the first deviates of seed -1; refused lines take none.
    const std::string script = "# demonstration\n"
                               "thaw 2\n"
                               "run 40 7 1.5 0.25\n"
                               "run 990 7 1.5 0.25\n"
                               "run 40 3 1.5 0.25\n"
                               "\n"
                               "run 40 7 1.5 0.25\n"
                               "run 20 9 2 0.6\n"
                               "run 10 5 0 0\n"
                               "run 20 6.2 2 0.6\n";
    EXPECT_EQ(lab(kEnzyme, script), 0);
    EXPECT_EQ(out.str(), "1,40,7,1.5,0.25,4.7956\n"
                         "2,40,7,1.5,0.25,4.9094\n"
                         "3,20,9,2,0.6,1.5307\n"
                         "4,10,5,0,0,0\n"
                         "5,20,6.2,2,0.6,1.4189\n");
    // A substrate of 0 gives a rate of exactly 0, with no noise added to it.
    EXPECT_EQ(err.str(), "line 4: You don't have enough enzyme to use 990 µL!\n"
                         "line 5: pH must be between 4 and 10!\n");
}

TEST_F(ToolLab, RunsBeforeTheFirstThawAreRefused)
{
    // Status 0 although every run is refused: refusals are reported, and the script carries on.
    EXPECT_EQ(lab(kEnzyme, "run 10 7 1 0\n"), 0);
    EXPECT_EQ(out.str(), "");
    // Each line of a message of several lines names the script line.
    EXPECT_EQ(err.str(), "line 1: You have no thawed enzyme left: you can do no more experimental work today.\n"
                         "line 1: (You could thaw some more tomorrow morning.)\n");
}

TEST_F(ToolLab, EntryTextsExactlyAsTyped)
{
    // As the bench reads them: a decimal comma is a decimal point, blanks around a number do not
    // matter, and a text that is not one number is refused by its box.
    EXPECT_EQ(lab(kEnzyme, "thaw 1\n"
                           "run \"\" 7 1 0\n"
                           "run \"  7,5\" 7 1abc \"\"\n"
                           "run \"  7.5\" 7,0 \"1 \" \"\"\n"
                           "run nan 7 1 0\n"
                           "run 10 7 1 inf\n"),
              0);
    EXPECT_EQ(out.str(), "1,7.5,7,1,0,1.1542\n");
    EXPECT_EQ(err.str(), "line 2: You'll need to use more enzyme than that!\n"
                         "line 3: The Substrate box holds “1abc”, which is not a number. Type the concentration in "
                         "mM as a number, such as 2 or 0.5.\n"
                         "line 5: You'll need to use more enzyme than that!\n"
                         "line 6: You are trying to use a silly amount of inhibitor!\n");
}

TEST_F(ToolLab, AccidentsComeFromTheInjectedSource)
{
    uniform.values = {0, 90, 89};   // run 1 is spared; run 2 is an accident in the morning; run 3 is not
    EXPECT_EQ(lab(kEnzyme, "thaw 1\nrun 10 7 1 0\nrun 10 7 1 0\nrun 10 7 1 0\n"), 0);
    std::istringstream lines(out.str());
    std::string one, two, three;
    std::getline(lines, one);
    std::getline(lines, two);
    std::getline(lines, three);
    EXPECT_NE(one.substr(one.rfind(',')), ",-1");
    // An accident is written as a rate of -1.
    EXPECT_EQ(two, "2,10,7,1,0,-1");
    EXPECT_NE(three.substr(three.rfind(',')), ",-1");
    // Each measured run draws once from the source; the thaw line draws nothing.
    EXPECT_EQ(uniform.draws, 3);
}

namespace {
// A long day and a second one: runs late into the evening, when accidents are frequent.
std::string longScript()
{
    // Sixty runs at 5 µL use 300 µL, and there are more of them than the 25 that reach midnight in
    // RunsChargeTheClockUntilMidnight, so the script goes into a second day.
    std::string script = "thaw 1\n";
    for (int k = 0; k < 60; ++k)
        script += "run 5 7 1 0\n";
    return script;
}

size_t accidents(const std::string& csv)
{
    size_t count = 0;
    // Counts ",-1" at the end of a line; each search resumes one character past the last hit.
    for (size_t at = csv.find(",-1\n"); at != std::string::npos; at = csv.find(",-1\n", at + 1))
        ++count;
    return count;
}
} // namespace

TEST_F(ToolLab, ASeedRepeatsTheAccidents)
{
    std::vector<std::string> seeded = kEnzyme;
    seeded.insert(seeded.end(), {"--seed", "20260914"});
    ASSERT_EQ(lab(seeded, longScript()), 0);
    const std::string first = out.str();
    ASSERT_EQ(lab(seeded, longScript()), 0);
    // The same seed gives the same text because lab() resets the random state before each call.
    EXPECT_EQ(out.str(), first);
    EXPECT_GT(accidents(first), 0u) << first;
    // The seed replaces the program's own source: the injected one is never drawn from.
    EXPECT_EQ(uniform.draws, 0);

    // Another seed, another set of accidents; the rates of the runs spared stay the rate law's.
    ASSERT_EQ(lab({"--enzyme=DH/37-141-102", "--seed=20260915"}, longScript()), 0);
    EXPECT_NE(out.str(), first);
    EXPECT_GT(accidents(out.str()), 0u);
    // Seeds differing only above 32 bits are different seeds.
    ASSERT_EQ(lab({"--enzyme=DH/37-141-102", "--seed=4294967296"}, longScript()), 0);
    // 4294967296 is 2 to the power 32: if only the low 32 bits of a seed counted, it would give
    // the same output as seed 0.
    const std::string high = out.str();
    ASSERT_EQ(lab({"--enzyme=DH/37-141-102", "--seed=0"}, longScript()), 0);
    EXPECT_NE(out.str(), high);
}

// The noise of an invocation starts from one draw of the program's source; --noise-seed and
// --seed start it where they say, whatever the source would have drawn.
TEST_F(ToolLab, WhereTheNoiseStarts)
{
    const std::string script = "thaw 1\nrun 40 7 1.5 0.25\nrun 40 7 1.5 0.25\n";
    const std::string fixed = "1,40,7,1.5,0.25,4.7956\n2,40,7,1.5,0.25,4.9094\n";
    zv_FakeUniform noise;
    noise.fallback = 0;   // the draw 0 is the seed -1
    ASSERT_EQ(lab(kEnzyme, script, &noise), 0);
    EXPECT_EQ(out.str(), fixed);
    std::vector<std::string> seen{fixed};
    // Each of these draws must give runs not seen from any earlier draw.
    for (uint32_t draw : {1u, 7u, 259199u}) {
        noise.fallback = draw;
        ASSERT_EQ(lab(kEnzyme, script, &noise), 0);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), out.str()), 0) << "draw " << draw << ": " << out.str();
        seen.push_back(out.str());
    }
    struct Case {
        std::vector<std::string> options;
        std::string runs;
    };
    // The fallback is set to 5 so that a source still being used would show. Given "--seed", the
    // noise starts as with "--noise-seed -1". As draw 0 goes with seed -1, draw 7 goes with -8, so
    // "-8" must repeat seen[2].
    for (const Case& c : {Case{{"--noise-seed", "-1"}, fixed}, Case{{"--noise-seed=-1", "--seed", "3"}, fixed},
                          Case{{"--seed", "3"}, fixed}, Case{{"--noise-seed", "-8"}, seen[2]}}) {
        std::vector<std::string> args = kEnzyme;
        args.insert(args.end(), c.options.begin(), c.options.end());
        noise.fallback = 5;
        ASSERT_EQ(lab(args, script, &noise), 0) << err.str();
        EXPECT_EQ(out.str(), c.runs) << c.options[0] << c.options[1];   // -8 is the seed of the draw 7
    }
    // Zero, positive numbers, "-0", a fraction, a value one below -2147483648 and an empty text
    // are all refused with status 2.
    for (const char* bad : {"0", "1", "-0", "-2147483649", "x", "-1.5", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(lab({"--enzyme", "DH/37-141-102", "--noise-seed", bad}, script), 2);
        EXPECT_EQ(err.str(), std::string("zymvera-tool lab: --noise-seed needs a whole number from -2147483648 "
                                         "to -1, not \"") +
                                 bad + "\"\nTry \"zymvera-tool lab --help\".\n");
    }
    // The lowest 32-bit value is itself accepted.
    EXPECT_EQ(lab({"--enzyme", "DH/37-141-102", "--noise-seed", "-2147483648"}, script), 0);
}

TEST_F(ToolLab, SeedMustBeAWholeNumber)
{
    // 18446744073709551616 is 2 to the power 64, one past the largest accepted value; a negative
    // seed is refused as well.
    for (const char* bad : {"-1", "1.5", "seven", "", "18446744073709551616"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(lab({"--enzyme", "DH/37-141-102", "--seed", bad}, "thaw 1\n"), 2);
        EXPECT_EQ(err.str(), std::string("zymvera-tool lab: --seed needs a whole number from 0 to "
                                         "18446744073709551615, not \"") +
                                 bad + "\"\nTry \"zymvera-tool lab --help\".\n");
    }
    // "--seed" with no value after it is a usage error too.
    EXPECT_EQ(lab({"--enzyme", "DH/37-141-102", "--seed"}, "thaw 1\n"), 2);
    EXPECT_EQ(lab({"--enzyme", "DH/37-141-102", "--seed", "18446744073709551615"}, "thaw 1\n"), 0);
}

TEST_F(ToolLab, RunsChargeTheClockUntilMidnight)
{
    // From 10:00, the 25th measured run reaches midnight; the next day thaws one sample, and
    // what was left of the first day's 1000 µL is lost: 481 µL is more than 500 µL allows.
    std::string script = "thaw 2\n";
    for (int k = 0; k < 25; ++k) script += "run 10 7 1 0\n";
    script += "run 481 7 1 0\n";
    script += "run 480 7 1 0\n";
    EXPECT_EQ(lab(kEnzyme, script), 0);
    EXPECT_EQ(err.str(), "line 26: the day ended at midnight; day 2 began with 1 sample(s) thawed\n"
                         "line 27: You don't have enough enzyme to use\n"
                         "line 27: 481 µL as the last 20 µL cannot be used.\n");
    std::string last;
    std::istringstream lines(out.str());
    int count = 0;
    for (std::string l; std::getline(lines, l); ++count) last = l;
    // That is 25 runs of the first day and the 480 µL run; the refused 481 µL line takes no
    // number.
    EXPECT_EQ(count, 26);
    EXPECT_EQ(last.substr(0, 7), "26,480,");
}

TEST_F(ToolLab, VerboseTellsTheDaysMessages)
{
    // Only with "--verbose" does the error stream carry the day's messages, each marked
    // "[Zymvera]".
    EXPECT_EQ(lab({"--enzyme", "HY/10-042-000", "--verbose"}, "thaw 1\n"), 0);
    EXPECT_EQ(err.str(),
              "line 1: [Zymvera] You should now plan your experimental tactics for today. You need to decide what "
              "experimental runs to carry out, what analyses to perform, and so on.\n"
              "line 1: [Zymvera] The planning has taken you an hour.\n");
}

TEST_F(ToolLab, ThawingWithinTheStock)
{
    // Thawing all six samples gives 6 × 500 µL; less the 20 µL that cannot be used, that is 2980.
    // With none frozen, "thaw 0" is accepted to begin a day, and the next run is refused with
    // status still 0.
    EXPECT_EQ(lab(kEnzyme, "thaw 6\nrun 2980 7 1 0\nthaw 0\nrun 10 7 1 0\n"), 0);
    EXPECT_EQ(out.str().substr(0, 8), "1,2980,7");
    EXPECT_EQ(err.str(), "line 4: You have no enzyme left, thawed or otherwise.\n"
                         "line 4: You can do no more experimental work.\n");
}

TEST_F(ToolLab, WrongScriptLinesStopTheScript)
{
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"thaw 7\nrun 10 7 1 0\n", "zymvera-tool lab: line 1: thaw 7: 6 samples are left; thaw 1 to 6\n"},
        {"thaw 0\n", "zymvera-tool lab: line 1: thaw 0: 6 samples are left; thaw 1 to 6\n"},
        {"thaw 6\nthaw 1\n", "zymvera-tool lab: line 2: no frozen samples are left: only \"thaw 0\" can begin a day\n"},
        {"thaw two\n", "zymvera-tool lab: line 1: \"two\" is not a whole number\n"},
        {"thaw\n", "zymvera-tool lab: line 1: thaw takes one number: thaw N\n"},
        {"thaw 1\nrun 10 7 1\n", "zymvera-tool lab: line 2: run takes four texts: run VOL PH S I\n"},
        {"thaw 1\nrun \"10 7 1 0\n", "zymvera-tool lab: line 2: a quoted text is not closed\n"},
        {"go 1\n", "zymvera-tool lab: line 1: unknown command \"go\" (thaw or run)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A wrong script line returns 1, not the 2 of a usage error.
        EXPECT_EQ(lab(kEnzyme, c.script), 1);
        EXPECT_EQ(err.str(), c.message);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(ToolLab, MalformedReferencesNameTheWrongPart)
{
    const struct {
        const char* ref;
        const char* why;
    } cases[] = {
        {"DH/37-141-10", "expected two capitals, a slash, two digits, a hyphen, three digits, a hyphen and three "
                         "digits, as in DH/37-141-102"},
        {"dh/37-141-102", "expected two capitals"},
        {"DH-37-141-102", "expected two capitals"},
        {"XX/37-141-102", "unknown group code \"XX\" (PR, DH, HY, DC or PH)"},
        {"DH/37-541-102", "the Ka index is 5, but must be 0 to 4"},
        {"DH/37-191-102", "the Kb index is 9, but must be 0 to 4"},
        {"DH/37-142-102", "the group digit is 2, but DH is group 1"},
        {"DH/37-141-202", "m is 2, but must be 0 or 1"},
        {"DH/37-141-192", "n is 9, but must be 0 or 1"},
        {"DH/37-141-103", "p (the kind of inhibition) is 3, but must be 0, 1 or 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        EXPECT_EQ(lab({"--enzyme", c.ref}, "thaw 1\n"), 2);
        // The message is searched for, not compared whole, because the full message goes on after
        // the reason.
        EXPECT_NE(err.str().find(std::string("zymvera-tool lab: enzyme reference \"") + c.ref + "\": " + c.why),
                  std::string::npos)
            << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(ToolLab, EveryEnzymeReadsBackFromItsReference)
{
    // The highest index of every table, in every group: a run shows the enzyme was built.
    for (const char* ref : {"PR/99-440-112", "DH/00-001-000", "HY/55-222-011", "DC/99-443-101", "PH/99-444-112"}) {
        SCOPED_TRACE(ref);
        EXPECT_EQ(lab({"--enzyme", ref}, "thaw 1\nrun 100 7 100 0\n"), 0);
        EXPECT_EQ(err.str(), "");
        // The first 11 characters show that run 1 was measured with the texts given, whatever its
        // rate.
        EXPECT_EQ(out.str().substr(0, 11), "1,100,7,100");
    }
}

TEST_F(ToolLab, UsageAndHelp)
{
    // No arguments at all means no enzyme: status 2 and the required-option message.
    EXPECT_EQ(lab({}, ""), 2);
    EXPECT_EQ(err.str(), "zymvera-tool lab: --enzyme REF is required\nTry \"zymvera-tool lab --help\".\n");
    EXPECT_EQ(lab({"--enzyme"}, ""), 2);
    EXPECT_EQ(lab({"--enzyme", "DH/37-141-102", "--frobnicate"}, ""), 2);
    EXPECT_EQ(err.str(), "zymvera-tool lab: unknown argument \"--frobnicate\"\nTry \"zymvera-tool lab --help\".\n");
    EXPECT_EQ(lab({"--help"}, ""), 0);
    EXPECT_EQ(out.str(), zv_ToolLabHelp());
    for (const char* said : {"Teachers use it to prepare demonstration data", "n,vol,pH,S,I,v",
                             "A run with a measured rate costs half an hour", "answered Yes", "thaw N",
                             "run VOL PH S I"})
        EXPECT_NE(zv_ToolLabHelp().find(said), std::string::npos) << said;
}

TEST_F(ToolLab, ReadsTheScriptFromAFile)
{
    const std::string path = ::testing::TempDir() + "zv_tool_lab_script.txt";
    {
        std::ofstream f(path);
        // CRLF line endings are read like bare newlines.
        f << "thaw 1\r\nrun 40 7 1.5 0.25\r\n";
    }
    // Once "--script" is given, standard input is not read: its "run 1 2 3 4" would have been run
    // 2.
    EXPECT_EQ(lab({"--enzyme=DH/37-141-102", "--script", path}, "run 1 2 3 4\n"), 0);
    EXPECT_EQ(out.str(), "1,40,7,1.5,0.25,4.7956\n");
    // The file is gone, so the next call must fail to read it with status 1.
    std::remove(path.c_str());
    EXPECT_EQ(lab({"--enzyme", "DH/37-141-102", "--script=" + path}, ""), 1);
    EXPECT_EQ(err.str(), "zymvera-tool lab: cannot read the script \"" + path + "\"\n");
}

TEST_F(ToolLab, AByteOrderMarkIsSkippedAndControlCharactersAreShown)
{
    // A byte-order mark at the very start is dropped, and CRLF endings are accepted.
    EXPECT_EQ(lab(kEnzyme, "\xEF\xBB\xBFthaw 1\r\nrun 40 7 1.5 0.25\r\n"), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "1,40,7,1.5,0.25,4.7956\n");

    struct Case {
        std::string script, message;
    };
    // Control characters in a quoted word are written out as \x escapes in the message.
    const Case cases[] = {
        {"thaw\x1b[2J 1\n", "unknown command \"thaw\\x1B[2J\" (thaw or run)"},
        {"thaw 1\x07\n", "\"1\\x07\" is not a whole number"},
        // Only the first mark is skipped; a second one is written out, since no one sees it.
        {"\xEF\xBB\xBF\xEF\xBB\xBFthaw 1\n", "unknown command \"\\uFEFFthaw\" (thaw or run)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lab(kEnzyme, c.script), 1);
        EXPECT_EQ(err.str(), "zymvera-tool lab: line 1: " + c.message + "\n");
    }
}

namespace {
// A stream buffer that fails every read and write, as a device does after an I/O error.
class FailingBuffer : public std::streambuf {
protected:
    // Reads throw ios_base::failure; the tool must turn that into its own message and status 1.
    int_type underflow() override { throw std::ios_base::failure("read error"); }
    // Writes report end of file, which marks the output stream bad, so the runs cannot be written.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// Discards what it is given.
class NullBuffer : public std::streambuf {
protected:
    // Accepts every character, so the alerts cost nothing beyond their formatting.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};
}  // namespace

TEST_F(ToolLab, AScriptThatCannotBeReadOrRunsThatCannotBeWrittenFail)
{
    FailingBuffer failing;
    std::istream unreadable(&failing);
    EXPECT_EQ(zv_ToolLab(kEnzyme, unreadable, out, err, uniform), 1);
    EXPECT_EQ(err.str(), "zymvera-tool lab: cannot read the script from standard input\n");

    std::istringstream script("thaw 1\nrun 40 7 1.5 0.25\n");
    // The failing buffer doubles as an unwritable output here.
    std::ostream unwritable(&failing);
    std::ostringstream errors;
    EXPECT_EQ(zv_ToolLab(kEnzyme, script, unwritable, errors, uniform), 1);
    EXPECT_EQ(errors.str(), "zymvera-tool lab: cannot write the runs\n");

    std::vector<std::string> args = kEnzyme;
    // A folder given as the script cannot be read, and gets the same message as a missing file.
    args.push_back("--script=" + ::testing::TempDir());
    EXPECT_EQ(lab(args, ""), 1);
    EXPECT_EQ(err.str(), "zymvera-tool lab: cannot read the script \"" + ::testing::TempDir() + "\"\n");
}

// The memory in use after a script of refused runs, less that before it.
long growthOverRefusals(zv_UniformSource& uniform, int lines)
{
    std::string script = "thaw 6\n";
    for (int k = 0; k < lines; ++k) script += "run 4000 7 1 0\n";
    std::istringstream in(script);
    std::ostringstream out;
    NullBuffer discard;
    std::ostream err(&discard);
    // uordblks is glibc's total of bytes in allocated chunks.
    const long before = static_cast<long>(mallinfo2().uordblks);
    zv_ToolLab(kEnzyme, in, out, err, uniform);
    return static_cast<long>(mallinfo2().uordblks) - before;
}

TEST_F(ToolLab, ALongScriptRunsInTheMemoryOfAShortOne)
{
    // Every line is refused with an alert; none may be kept once it has been told.
    const long shortScript = growthOverRefusals(uniform, 1000);
    const long longScript = growthOverRefusals(uniform, 100000);
    // 99000 more refused lines may add less than 1 MiB, 1 << 20 bytes.
    EXPECT_LT(longScript - shortScript, 1 << 20) << shortScript << " bytes, then " << longScript;
}

namespace {
// Runs the real program with its standard streams; returns the exit status and its output.
int tool(const std::string& arguments, std::string& output)
{
    // "2>&1" merges the error stream into the captured output, in the order written.
    const std::string command = std::string(ZV_TOOL_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    output.clear();
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    const int status = pclose(pipe);
    // A child killed by a signal returns -1, as does a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(ToolDispatcher, NamesItsCommands)
{
    std::string output;
    EXPECT_EQ(tool("", output), 2);
    EXPECT_NE(output.find("Usage: zymvera-tool <command>"), std::string::npos);
    EXPECT_NE(output.find("  lab     run the laboratory"), std::string::npos);
    EXPECT_EQ(tool("--help", output), 0);
    EXPECT_EQ(tool("brew", output), 2);
    EXPECT_NE(output.find("zymvera-tool: unknown command \"brew\""), std::string::npos);
    EXPECT_EQ(tool("lab --help", output), 0);
    EXPECT_NE(output.find("Teachers use it"), std::string::npos);
    // An empty script, from /dev/null as input or as the script file, runs nothing and exits with
    // 0.
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 < /dev/null", output), 0);
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 --script /dev/null", output), 0);
    EXPECT_EQ(output, "");
    // "<&-" closes standard input, so reading the script fails with status 1.
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 <&-", output), 1);
    EXPECT_EQ(output, "zymvera-tool lab: cannot read the script from standard input\n");
    const std::string script = ::testing::TempDir() + "zv_tool_full.txt";
    {
        std::ofstream f(script);
        f << "thaw 1\nrun 40 7 1.5 0.25\n";
    }
    // /dev/full refuses every write, so writing the runs fails with status 1.
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 --script " + script + " >/dev/full", output), 1);
    std::remove(script.c_str());
}

TEST(ToolDispatcher, ASeededScriptRepeatsBetweenInvocations)
{
    const std::string script = ::testing::TempDir() + "zv_tool_seeded.txt";
    {
        std::ofstream f(script);
        f << longScript();
    }
    std::string first, second;
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 --seed 7 --script " + script, first), 0);
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 --seed 7 --script " + script, second), 0);
    // Two separate processes with the same seed write the same text, accidents included.
    EXPECT_EQ(first, second);
    EXPECT_GT(accidents(first), 0u);
    std::remove(script.c_str());
}

// Every invocation is a start of the program: its noise is its own, unless --noise-seed says
// where it starts (-1: the first deviates of the generator's definition).
TEST(ToolDispatcher, AFreshProgramHasNoiseOfItsOwn)
{
    std::string output;
    const std::string script = ::testing::TempDir() + "zv_tool_fresh.txt";
    {
        std::ofstream f(script);
        f << "thaw 1\nrun 40 7 1.5 0.25\nrun 40 7 1.5 0.25\nrun 40 7 1.5 0.25\n";
    }
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 --noise-seed -1 --script " + script, output), 0);
    // The first line matches the fixed run of the in-process tests.
    EXPECT_EQ(output.substr(0, output.find('\n') + 1), "1,40,7,1.5,0.25,4.7956\n");
    std::string first, second;
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 --script " + script, first), 0);
    EXPECT_EQ(tool("lab --enzyme DH/37-141-102 --script " + script, second), 0);
    // Without a noise seed, two processes draw different noise, and neither matches seed -1.
    EXPECT_NE(first, second);
    EXPECT_NE(first, output);
    std::remove(script.c_str());
}

TEST(ToolDispatcher, NamesTheTeachersCommands)
{
    std::string output;
    EXPECT_EQ(tool("--help", output), 0);
    for (const char* line : {"  key     decode a reference number", "  assign  give each student of a class",
                             "  check   check students' session files", "  export  a session file's runs"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    for (const char* command : {"key", "assign", "check", "export"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(tool(std::string(command) + " --help", output), 0);
        // Each command's help begins with its own usage line.
        EXPECT_EQ(output.rfind("Usage: zymvera-tool " + std::string(command), 0), 0u) << output;
        EXPECT_EQ(tool(std::string(command) + " --no-such-option", output), 2);
    }
    // A missing file exits with 1; the messages name only the file's base name, and a blank line
    // follows.
    EXPECT_EQ(tool("check /nonexistent/a.zvb_mac", output), 1);
    EXPECT_EQ(output, "The file a.zvb_mac could not be read: No such file or directory.\n"
                      "a.zvb_mac (a): NOT CHECKED, the file cannot be read\n\n");
}
