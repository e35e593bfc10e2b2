// zymvera-tool replot: a session file's kinetic analyses replotted by the program's own replot.
#include "zv_ToolReplot.h"

#include "session/zv_Expt.h"
#include "support/zv_SessionFixtures.h"
#include "support/zv_TestEnzyme.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Runs the replot command in-process with an empty input stream and string streams for output, so
// a test can compare the exact text; the tests expect status 0 on success, 1 when the file or
// selection is refused and 2 for wrong usage.
Outcome replot(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out, err;
    const int status = zv_ToolReplot(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Plain substring test; most checks use it because the ± values in the output are not pinned down
// exactly.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number that follows `key` in a JSON text.
double after(const std::string& json, const std::string& key)
{
    // A missing key fails the expectation and yields 0.0, so the caller's comparison also fails
    // instead of parsing from a bad offset; strtod reads from just after the key, e.g.
    // "\"VmaxKm\": " followed by "0," gives 0.
    const size_t at = json.find(key);
    EXPECT_NE(at, std::string::npos) << key;
    return at == std::string::npos ? 0.0 : std::strtod(json.c_str() + at + key.size(), nullptr);
}

// A session of DH/37-141-102 (acidic group pKa 5.8 on Vmax, basic group pKa 9 on Km, mixed
// inhibition, Ki 0.75 mM) whose analyses hold the enzyme's noise-free apparent constants with
// limits of 4 % (Km) and 2 % (Vmax): six at pH 4.5 to 9 without inhibitor (1 to 6), and two
// more at pH 7 with inhibitor (7 and 8).
zv_SessionContent characterised()
{
    zv_SessionContent c;
    c.enzyme = zv_TestEnzyme("DH/37-141-102");
    c.enzyme.name = "dehydrogenase";
    c.flags.bEnzSel = 1;
    c.day = 2;
    c.hour = 11;
    // Analysis numbers start at 1 and rise in the order the lambda is called, which is what the
    // selection tests below rely on.
    int64_t n = 1;
    auto add = [&](float pH, float I) {
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(c.enzyme, 20, pH, I);
        zv_AnList a;
        a.n = n++;
        a.pH = pH;
        a.i = I;
        // The limits are fixed fractions of the true values, so every analysis carries the same
        // relative weight in the fits.
        a.Km = truth.Km;
        a.cKm = 0.04f * truth.Km;
        a.Vmax = truth.Vmax;
        a.cVmax = 0.02f * truth.Vmax;
        a.nResults = 10;
        c.analyses.push_back(a);
    };
    for (float pH : {4.5f, 5.5f, 6.5f, 7.0f, 8.0f, 9.0f}) add(pH, 0);
    // Analysis 4 (pH 7, no inhibitor) joins these two, so the inhibitor replot sees three
    // concentrations: 0, 0.75 and 1.5 mM.
    for (float I : {0.75f, 1.5f}) add(7, I);
    // The flag count is set from the list, here 8, so the encoded flags agree with the analyses
    // written.
    c.flags.nKinetics = static_cast<int64_t>(c.analyses.size());
    return c;
}

// Each test gets a fresh temporary folder with the characterised session already written to it by
// SetUp.
class ToolReplot : public testing::Test {
protected:
    void SetUp() override { zv_WriteBytes(path, zv_EncodeSession(characterised())); }
    zv_TempFolder folder;
    // The name holds a space and double quotes, to check quoting in the text output and escaping
    // in JSON; folder is declared first, and members are initialised in declaration order, so it
    // exists when path is built.
    const std::string path = folder.file("student \"A\".zvb_mac");
};

}  // namespace

TEST_F(ToolReplot, AgainstPHPrintsThePointsAndEachGroup)
{
    const Outcome o = replot({"ph", path});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // The analyses without inhibitor, the set with the most pH values.
    EXPECT_TRUE(has(o.out, "Replot against pH, session file student \"A\".zvb_mac, kinetic analyses 1, 2, 3, 4, 5, 6\n"))
        << o.out;
    for (const char* part : {"log10 Vmax\n  analysis\tpH\tvalue\t± (95 %)\n  1\t4.5\t", "log10 (Vmax/Km)\n",
                             "pKm = -log10 Km\n", "  6\t9\t",
                             "Acidic group: pKa = 5.80 ± ", ", acting on Vmax.\n", "Basic group: pKa = 9.00 ± ",
                             ", acting on Km.\n", "Without the groups' effects: Vmax = 5.1 µmol/min, Km = 0.5 mM.\n",
                             "Weighted sum of squares of each way the groups can act (acidic, basic), 8 degrees of "
                             "freedom:\n  Km, Km\t", "  Vmax, Vmax\t"})
        EXPECT_TRUE(has(o.out, part)) << part << "\n---\n" << o.out;
}

TEST_F(ToolReplot, AgainstPHAsJson)
{
    const Outcome o = replot({"ph", path, "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* part : {"\"file\": \"student \\\"A\\\".zvb_mac\"", "\"replot\": \"ph\"",
                             "\"analyses\": [1, 2, 3, 4, 5, 6]", "\"inhibitor\": 0", "\"logVmax\": [",
                             "\"logVmaxOverKm\": [", "\"pKm\": [", "{\"analysis\": 1, \"x\": 4.5, \"y\": ",
                             "\"determined\": true, \"actsOn\": \"Vmax\"", "\"determined\": true, \"actsOn\": \"Km\"",
                             "\"df\": 8\n}\n"})
        EXPECT_TRUE(has(o.out, part)) << part << "\n---\n" << o.out;
    // The data are noise-free, so the fit must recover the enzyme's pKa values 5.8 and 9 almost
    // exactly.
    EXPECT_NEAR(after(o.out, "\"acidic\": {\"pKa\": {\"value\": "), 5.8, 1e-4);
    EXPECT_NEAR(after(o.out, "\"basic\": {\"pKa\": {\"value\": "), 9.0, 1e-4);
    // The data are the rate law's own: the way the enzyme has fits them exactly, every other worse.
    EXPECT_NEAR(after(o.out, "\"VmaxKm\": "), 0.0, 1e-6);
    // Every other pairing of where the two groups act must leave a weighted sum of squares above
    // 1, well apart from the exact fit.
    for (const char* other : {"\"KmKm\": ", "\"KmVmax\": ", "\"VmaxVmax\": "}) EXPECT_GT(after(o.out, other), 1.0) << other;
}

TEST_F(ToolReplot, AgainstInhibitorAsTextAndJson)
{
    // No list is given, so the tool picks 4, 7 and 8, the analyses at pH 7 that differ in
    // inhibitor concentration.
    const Outcome text = replot({"inhibitor", path});
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* part : {"Replot against inhibitor, session file student \"A\".zvb_mac, kinetic analyses 4, 7, 8\n",
                             "Km (mM)\n  analysis\t[I] mM\tvalue\t± (95 %)\n  4\t0\t", "1/Vmax (min/µmol)\n",
                             "Km/Vmax (mM min/µmol)\n", "Kind of inhibition: mixed.\n", "Ki from Km: 0.75 ± ",
                             "Ki from 1/Vmax: 0.75 ± "})
        EXPECT_TRUE(has(text.out, part)) << part << "\n---\n" << text.out;
    // Km/Vmax curves when the inhibitor acts on both: no Ki from it.
    EXPECT_FALSE(has(text.out, "Ki from Km/Vmax"));

    const Outcome json = replot({"inhibitor", path, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // The null for Km/Vmax in JSON matches the text output, which leaves that Ki line out.
    for (const char* part : {"\"replot\": \"inhibitor\"", "\"analyses\": [4, 7, 8]", "\"pH\": 7", "\"kind\": \"mixed\"",
                             "\"p\": 2", "\"fromKmOverVmax\": null"})
        EXPECT_TRUE(has(json.out, part)) << part << "\n---\n" << json.out;
    EXPECT_NEAR(after(json.out, "\"fromKm\": {\"value\": "), 0.75, 1e-4);
    EXPECT_NEAR(after(json.out, "\"fromInvVmax\": {\"value\": "), 0.75, 1e-4);
}

// Analyses chosen by number, and what the program refuses: the same message, exit status 1.
TEST_F(ToolReplot, RefusesWithTheProgramsMessage)
{
    // Each case pairs an argument list with the exact text expected on stderr.
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The cases are three pH values where four are needed, analyses with inhibitor 0 and 0.75
    // mixed, only two inhibitor concentrations, and a number beyond the eight analyses in the
    // file.
    const std::vector<Case> cases{
        {{"ph", path, "--analyses", "1,2,3"},
         "You have not selected enough kinetic analyses for a replot against pH: it needs analyses at 4 or more "
         "different pH values.\nMeasure Km and Vmax at more pH values between 4 and 10, at the inhibitor "
         "concentration of the others.\n"},
        {{"ph", path, "--analyses", "1,2,3,7"},
         "The kinetic analyses you selected were carried out at differing concentrations of inhibitor!\nA replot "
         "against pH needs analyses at one inhibitor concentration: select only those, or measure the missing pH "
         "values at that concentration.\n"},
        {{"inhibitor", path, "--analyses", "4,7"},
         "You have not selected enough kinetic analyses for a replot against the inhibitor concentration: it needs "
         "analyses at 3 or more different inhibitor concentrations.\nMeasure Km and Vmax without inhibitor and at "
         "two or more concentrations of it, at the pH of the others.\n"},
        {{"inhibitor", path, "--analyses", "4,7,9"}, "zymvera-tool replot: the file has no kinetic analysis 9\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = replot(c.args);
        // The fourth argument is the analysis list, so a failure names its case.
        EXPECT_EQ(o.status, 1) << c.args[3];
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, c.err);
    }
    // The analyses named, in the order named.
    const Outcome chosen = replot({"ph", path, "--analyses", "6,5,4,3"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_TRUE(has(chosen.out, "kinetic analyses 6, 5, 4, 3\n"));
}

TEST_F(ToolReplot, ABrokenFileIsRefusedAsTheProgramRefusesIt)
{
    // A damaged file from the test data is used, not the fixture's session.
    const auto file = zv_TestDataFolder() / "sessions" / "broken" / "not-a-plist.zvb_mac";
    const Outcome o = replot({"ph", file.string()});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "not-a-plist.zvb_mac is not a Zymvera session file.\n");
}

TEST_F(ToolReplot, WrongUsageExitsWithTwoAndHelpDescribesTheCommand)
{
    const std::string usage = "usage: zymvera-tool replot ph|inhibitor FILE [--json] [--analyses N,N,...]\n";
    // The cases are no arguments, a kind without a file, a file without a kind, an unknown kind,
    // an extra positional argument and an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"ph"}, {path}, {"sideways", path}, {"ph", path, "other"}, {"ph", path, "--xml"}}) {
        const Outcome o = replot(args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, usage);
    }
    // A non-number, an empty list, zero, an empty element and a negative number are all usage
    // errors with status 2, not selection refusals.
    for (const char* list : {"1,x", "", "0", "1,,2", "-1"}) {
        const Outcome o = replot({"ph", path, "--analyses", list});
        EXPECT_EQ(o.status, 2) << list;
        EXPECT_EQ(o.err, "zymvera-tool replot: --analyses takes analysis numbers separated by commas, such as 1,2,5\n");
    }
    const Outcome help = replot({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, zv_ToolReplotHelp());
    EXPECT_TRUE(has(help.out, "Usage: zymvera-tool replot ph|inhibitor FILE"));
}

// Vmax is proportional to the volume of enzyme solution, which an analysis does not keep: the
// replot reads it from the runs each analysis fitted, and refuses analyses at different volumes.
TEST_F(ToolReplot, AnalysesWhoseRunsUsedAnotherVolumeAreRefused)
{
    // Analyses are stored in number order, so the break stops after the first four; each gets ten
    // runs, analysis 4's at volume 40 and the rest at 20.
    zv_SessionContent c = characterised();
    int64_t n = 1;
    for (const zv_AnList& a : c.analyses) {
        if (a.n > 4) break;
        const float vol = a.n == 4 ? 40.0f : 20.0f;
        // Run numbers continue across analyses (1 to 40); run k has the analysis's pH and
        // inhibitor, substrate 0.1(k+1) and rate 1+0.1k, e.g. k=0 gives 0.1 and 1.0.
        for (int k = 0; k < 10; ++k)
            c.runs.push_back({n++, vol, a.pH, a.i, 0.1f * static_cast<float>(k + 1), 1.0f + 0.1f * static_cast<float>(k), 0});
    }
    c.flags.nResults = n;
    // This overwrites the session that SetUp wrote at the same path.
    zv_WriteBytes(path, zv_EncodeSession(c));
    const Outcome o = replot({"ph", path});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "The kinetic analyses you selected were carried out using differing volumes of enzyme solution!\n"
                     "Vmax is proportional to the volume, so a replot needs analyses at one volume: measure the "
                     "missing ones with the volume of the others.\n");
    // Without analysis 4 the others share their volume (or their runs do not tell it).
    const Outcome without = replot({"ph", path, "--analyses", "1,2,3,5,6"});
    EXPECT_EQ(without.status, 0) << without.err;
}

// The installed command: named in the tool's usage, with its help.
TEST_F(ToolReplot, TheToolNamesTheCommand)
{
    // Runs the installed binary through the shell with stderr merged into stdout; returns the exit
    // code, or -1 when popen fails or the process does not exit normally.
    auto run = [](const std::string& arguments, std::string& output) {
        FILE* pipe = ::popen((std::string(ZV_TOOL_PATH) + " " + arguments + " 2>&1").c_str(), "r");
        // Cleared before the pipe check, so a failed popen leaves no text from an earlier call.
        output.clear();
        if (!pipe) return -1;
        char buffer[512];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string output;
    EXPECT_EQ(run("--help", output), 0);
    EXPECT_TRUE(has(output, "  replot  replot a session file's kinetic analyses against pH or inhibitor")) << output;
    EXPECT_EQ(run("replot --help", output), 0);
    EXPECT_EQ(output, zv_ToolReplotHelp());
    // Single quotes keep the shell from splitting the path at its space or acting on its double
    // quotes.
    EXPECT_EQ(run("replot ph '" + path + "'", output), 0);
    EXPECT_TRUE(has(output, "Acidic group: pKa = 5.80 ± ")) << output;
}
