// zymvera-tool show: a session file as text or JSON, through the program's own decoder.
#include "zv_ToolShow.h"

#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Runs the show command in-process, capturing its exit status and both output streams as strings.
Outcome show(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out, err;
    const int status = zv_ToolShow(args, in, out, err);
    return {status, out.str(), err.str()};
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ToolShow, ShowsEveryPartOfASessionAsText)
{
    zv_TempFolder folder;
    const std::string path = folder.file("student.zvb_mac");
    // The rich fixture fills every section; each expected line is matched on its own, so other
    // lines and their order are not pinned down.
    zv_WriteBytes(path, zv_EncodeSession(zv_RichSessionContent()));
    const Outcome o = show({path});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // Run rows are tab-separated, and a rate that carries a bracketed marker is printed with the
    // marker after the value.
    for (const char* line : {"Session file student.zvb_mac\n", "Enzyme: dehydrogenase, ref. no. DH/37-141-102 (ID 342)\n",
                             "  mod 1.02, Vn 0.043, Kn 0.5 mM, Ka 5.8, Kb 9, m 1, n 0, p 2\n",
                             "Clock: day 2, 14:30\n", "Stock: 3 frozen samples, 350 µL of thawed solution\n",
                             "Runs (8)\n", "  1\t10\t7\t1\t0\t0.1234\t1\n", "  2\t12.5\t7\t2\t0\t-20 [TOO FAST]\t1\n",
                             "  3\t0.1\t6.5\t0.5\t0.25\t0 [TOO SLOW]\t0\n", "  4\t20\t8.25\t100\t1.5\t-1 [SPLAT!]\t1\n",
                             "  5\t5\t4\t99.5\t0\t-10 [N/A]\t0\n", "Kinetic analyses (3)\n",
                             "  2\t0.75\t0.125\t0.8\t0.0625\t7\t1.5\t5\n"})
        EXPECT_TRUE(has(o.out, line)) << line << "\n---\n" << o.out;
}

TEST(ToolShow, PrintsJsonWithTheRecordKeys)
{
    zv_TempFolder folder;
    const std::string path = folder.file("fresh.zvb_mac");
    // Fields left unset keep their defaults, which the expected JSON shows as 0 for m, n, p and
    // minute.
    zv_SessionContent c;
    c.enzyme.ID = 343;
    c.enzyme.ref = "HY/00-000-200";
    // The quotes in the name check JSON string escaping.
    c.enzyme.name = "hydr\"at\"ase";
    c.enzyme.mod = 1.0f;
    c.enzyme.Kn = 2.0f;
    c.enzyme.Vn = 1.627f;
    c.enzyme.Ka = 4.3f;
    c.enzyme.Kb = 7.7f;
    // Positional initialisation follows the JSON flag keys: bEnzSel 1, bHelp 0, nResults 2, three
    // zeros, todNow 1.
    c.flags = zv_SFlags{1, 0, 2, 0, 0, 0, 1};
    c.day = 1;
    c.hour = 10;
    c.nSamples = 5;
    c.nulEnzyme = 480;
    // A rate of -0.0f must print as -0, so the sign of zero is kept.
    c.runs = {{1, 20.0f, 7.0f, 0.0f, 1.0f, -0.0f, 0}};
    zv_WriteBytes(path, zv_EncodeSession(c));
    const Outcome o = show({path, "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The exact comparison pins key order, indentation and number format, e.g. 1.0f printed as 1
    // and 1.627f as 1.627.
    EXPECT_EQ(o.out,
              "{\n"
              "  \"file\": \"fresh.zvb_mac\",\n"
              "  \"enzyme\": {\"ID\": 343, \"ref\": \"HY/00-000-200\", \"name\": \"hydr\\\"at\\\"ase\", \"mod\": 1, "
              "\"Vn\": 1.627, \"Kn\": 2, \"Ka\": 4.3, \"Kb\": 7.7, \"m\": 0, \"n\": 0, \"p\": 0},\n"
              "  \"flags\": {\"bEnzSel\": 1, \"bHelp\": 0, \"nResults\": 2, \"nPrecisions\": 0, \"nKinetics\": 0, "
              "\"nPHProfiles\": 0, \"todNow\": 1},\n"
              "  \"clock\": {\"day\": 1, \"hour\": 10, \"minute\": 0},\n"
              "  \"nSamples\": 5,\n"
              "  \"nulEnzyme\": 480,\n"
              "  \"runs\": [\n"
              "    {\"n\": 1, \"vol\": 20, \"pH\": 7, \"i\": 0, \"s\": 1, \"v\": -0, \"sel\": 0}\n"
              "  ],\n"
              "  \"analyses\": []\n"
              "}\n");
}

TEST(ToolShow, RefusesWhatTheProgramRefusesWithTheSameMessage)
{
    const auto broken = zv_TestDataFolder() / "sessions" / "broken";
    struct Case {
        const char* file;
        const char* message;
    };
    // One file has a bad field inside a run, the other is not a session at all.
    const Case cases[] = {
        {"run-vol-is-a-string.zvb_mac", "run-vol-is-a-string.zvb_mac is damaged: \"vol\" of run 2 is not a number.\n"},
        {"not-a-plist.zvb_mac", "not-a-plist.zvb_mac is not a Zymvera session file.\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = show({(broken / c.file).string()});
        EXPECT_EQ(o.status, 1) << c.file;
        EXPECT_EQ(o.out, "") << c.file;
        EXPECT_EQ(o.err, c.message) << c.file;
        // The program's own decoder gives the same text.
        zv_FakeDialogs dialogs;
        std::string message;
        // The decoder gives its message without a newline; the tool writes the same text followed
        // by one.
        EXPECT_FALSE(zv_ReadSessionFile((broken / c.file).string(), dialogs, message));
        EXPECT_EQ(message + "\n", c.message);
    }
}

TEST(ToolShow, WrongUsageExitsWithTwoAndHelpDescribesTheCommand)
{
    // The cases are no arguments, two files, an unknown option and an option with no file.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"a", "b"}, {"--xml", "a"}, {"--json"}}) {
        const Outcome o = show(args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, "usage: zymvera-tool show FILE [--json]\n");
    }
    const Outcome help = show({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, zv_ToolShowHelp());
    EXPECT_TRUE(has(help.out, "Exit status: 0 shown, 1 the file cannot be loaded, 2 wrong usage."));
}

TEST(ToolShow, TheInstalledCommandExitsWithOneOnABrokenFile)
{
    const auto file = zv_TestDataFolder() / "sessions" / "broken" / "reference-cycle.zvb_mac";
    // The path is single-quoted for the shell, and 2>&1 puts the error message into the captured
    // output.
    const std::string command = std::string(ZV_TOOL_PATH) + " show '" + file.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    const int status = ::pclose(pipe);
    // The exit code is read only after a normal exit has been confirmed.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output, "reference-cycle.zvb_mac is damaged: its objects refer to each other in a loop.\n");
}
