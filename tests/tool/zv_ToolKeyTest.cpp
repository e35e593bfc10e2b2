/*
 * Runs the key command in process through key(), which gives it an empty input and captures its
 * status, output and error text, then checks the decoded reference against values worked out
 * independently from the enzyme tables, zv_Format and zv_Expt::ApparentConstants. constantLine and
 * constantRow rebuild the fixed columns the command prints, so that one row of the constants can
 * be found by substring. The reference layout, as the cases bear it out, is two capitals, the Kn
 * and Vn indices, then the Ka and Kb indices and the group digit, then m, n and p. Every refusal
 * must leave the output empty, return status 2 and name the faulty part.
 */
#include "zv_ToolKey.h"

#include "support/zv_TestEnzyme.h"

#include "records/zv_Format.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything one invocation of the key command gives back: exit status, standard output and error
// text.
struct Result {
    int status;
    std::string out;
    std::string err;
};

Result key(const std::vector<std::string>& args)
{
    // The input stays empty: the key command takes everything from its arguments.
    std::istringstream in;
    std::ostringstream out, err;
    const int status = zv_ToolKey(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The line of the constants that begins with this name, value and unit.
std::string constantLine(const std::string& name, const std::string& value)
{
    // The string counts its leading newline, so resizing to 9 leaves eight visible characters
    // before the value; "Kn" becomes "\n  Kn" and four blanks.
    std::string line = "\n  " + name;
    line.resize(9, ' ');
    return line + value;
}

// A whole line of the constants, laid out in its three columns.
std::string constantRow(const std::string& name, const std::string& value, const std::string& meaning)
{
    // Same first column as constantLine; the meaning then starts after 22 visible characters, and
    // the closing newline makes the match cover the whole line.
    std::string line = "\n  " + name;
    line.resize(9, ' ');
    line += value;
    line.resize(23, ' ');
    return line + meaning + "\n";
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(ToolKey, EveryIndexOfEveryTableReadsBackItsConstant)
{
    // Each table index in turn, the other digits held at DH/37-141-102.
    for (int a = 0; a < 10; ++a) {
        // The second argument takes the place of the 3 in DH/37-141-102, so only the Kn index
        // changes.
        const Result r = key({zv_EnzRef(1, a, 7, 1, 4, 1, 0, 2)});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(has(r.out, constantLine("Kn", zv_Format("%g mM", {zv_EnzTables::knvals[a]})))) << r.out;
        // Ki must come out as one and a half times Kn at every index.
        EXPECT_TRUE(has(r.out, constantLine("Ki", zv_Format("%g mM", {1.5f * zv_EnzTables::knvals[a]})))) << r.out;
        EXPECT_TRUE(has(r.out, zv_Format("(Kn table, index %d)", {a})));
    }
    for (int b = 0; b < 10; ++b) {
        const Result r = key({zv_EnzRef(1, 3, b, 1, 4, 1, 0, 2)});
        ASSERT_EQ(r.status, 0) << r.err;
        const double Vn = zv_EnzTables::vnvals[b];
        EXPECT_TRUE(has(r.out, constantLine("Vn", zv_Format("%g ", {zv_EnzTables::vnvals[b]})))) << r.out;
        // The amount of enzyme is 2.5 / Vn mg/mL and its activity 100 × Vn µmol; a Vn of 0.5, for
        // instance, would print 5.0 mg/mL and 50.0 µmol.
        EXPECT_TRUE(has(r.out, zv_Format("(Vn table, index %d): the solution holds %.1f mg/mL of enzyme with %.1f µmol",
                                         {b, 2.5 / Vn, 100.0 * Vn})))
            << r.out;
    }
    // The Ka and Kb tables have five indices each, 0 to 4, the same range the malformed references
    // test enforces.
    for (int c = 0; c < 5; ++c) {
        const Result r = key({zv_EnzRef(1, 3, 7, c, 4, 1, 0, 2)});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(has(r.out, constantLine("Ka", zv_Format("%g ", {zv_EnzTables::kavals[c]})))) << r.out;
        EXPECT_TRUE(has(r.out, zv_Format("(Ka table, index %d)", {c})));
    }
    for (int d = 0; d < 5; ++d) {
        const Result r = key({zv_EnzRef(1, 3, 7, 1, d, 1, 0, 2)});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(has(r.out, constantLine("Kb", zv_Format("%g ", {zv_EnzTables::kbvals[d]})))) << r.out;
        EXPECT_TRUE(has(r.out, zv_Format("(Kb table, index %d)", {d})));
    }
}

TEST(ToolKey, EveryGroupAndEveryWayTheGroupsAndTheInhibitorAct)
{
    const char* const kinds[] = {"competitive inhibition: the inhibitor raises the apparent Km only",
                                 "non-competitive inhibition: the inhibitor lowers the apparent Vmax only",
                                 "mixed inhibition: the inhibitor raises the apparent Km and lowers the apparent Vmax"};
    // Two values of m, two of n and three of p make twelve references for each group.
    for (int g = 0; g < zv_GroupCount; ++g)
        for (int m = 0; m < 2; ++m)
            for (int n = 0; n < 2; ++n)
                for (int p = 0; p < 3; ++p) {
                    const std::string ref = zv_EnzRef(g, 3, 7, 1, 4, m, n, p);
                    SCOPED_TRACE(ref);
                    const Result r = key({ref});
                    ASSERT_EQ(r.status, 0) << r.err;
                    const std::string code = zv_EnzTables::enzrefs[g];
                    // rfind from position 0 returns 0 only when the output begins with this
                    // heading, not merely contains it.
                    EXPECT_EQ(r.out.rfind("Reference " + ref + ": a " + zv_EnzTables::groupNames[g] + " (group code " +
                                              code + ")\n",
                                          0),
                              0u)
                        << r.out;
                    EXPECT_TRUE(has(r.out, constantLine("mod", zv_Format("%g ", {zv_EnzTables::modvals[g]}))));
                    EXPECT_TRUE(has(r.out, constantRow("m", std::to_string(m),
                                                       m ? "protonation of the acidic group lowers the maximal rate"
                                                         : "protonation of the acidic group raises the Michaelis "
                                                           "constant")))
                        << r.out;
                    EXPECT_TRUE(has(r.out, constantRow("n", std::to_string(n),
                                                       n ? "deprotonation of the basic group lowers the maximal rate"
                                                         : "deprotonation of the basic group raises the Michaelis "
                                                           "constant")))
                        << r.out;
                    EXPECT_TRUE(has(r.out, constantRow("p", std::to_string(p), kinds[p]))) << r.out;
                }
}

TEST(ToolKey, ApparentConstantsAreTheRateLawsOwn)
{
    struct Case {
        const char* ref;
        std::vector<std::string> options;
        float P, I, V;
    };
    // The cases mix "--ph 4" with "--ph=10"; where an option is absent, the expected values are pH
    // 7, no inhibitor and volume 50.
    const Case cases[] = {
        {"DH/37-141-102", {}, 7.0f, 0.0f, 50.0f},
        {"PR/00-000-000", {"--ph", "4"}, 4.0f, 0.0f, 50.0f},
        {"PH/99-444-112", {"--ph=10", "--inhibitor=2.5", "--volume=20"}, 10.0f, 2.5f, 20.0f},
        {"HY/52-232-011", {"--inhibitor", "0.3", "--ph", "5.25"}, 5.25f, 0.3f, 50.0f},
        {"DC/61-303-101", {"--volume", "480"}, 7.0f, 0.0f, 480.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        std::vector<std::string> args = {c.ref};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = key(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // The enzyme itself, as the program would have drawn it.
        const zv_EnzChar e = zv_TestEnzyme(c.ref);

        // ApparentConstants takes volume, pH and inhibitor in that order, not the order of the
        // Case fields.
        const zv_Expt::Apparent here = zv_Expt::ApparentConstants(e, c.V, c.P, c.I);
        EXPECT_TRUE(has(r.out, zv_Format("  Km    %.4g mM\n  Vmax  %.4g µmol/min\n", {here.Km, here.Vmax}))) << r.out;
        // The pH table: thirteen rows, pH 4 to 10 at the same inhibitor and volume.
        size_t rows = 0;
        // Step 12 gives 4 + 0.5 × 12 = 10, the last row.
        for (int step = 0; step <= 12; ++step) {
            const float pH = 4.0f + 0.5f * static_cast<float>(step);
            const zv_Expt::Apparent a = zv_Expt::ApparentConstants(e, c.V, pH, c.I);
            // A newline on both sides means a row counts only as a whole line; %-5.1f and %-11.4g
            // pad the pH and Km columns to widths 5 and 11.
            if (has(r.out, zv_Format("\n  %-5.1f %-11.4g %.4g\n", {pH, a.Km, a.Vmax}))) ++rows;
        }
        EXPECT_EQ(rows, 13u) << r.out;
    }
}

TEST(ToolKey, MalformedReferencesAreRefusedNamingTheWrongPart)
{
    struct Case {
        const char* ref;
        const char* says;
    };
    // The wrong length, small letters and a blank for the slash all fail the shape check before
    // any part is read; the other cases are well shaped and fail on one part.
    const Case cases[] = {
        {"DH/37-141-10", "expected two capitals, a slash, two digits"},
        {"dh/37-141-102", "expected two capitals"},
        {"DH 37-141-102", "expected two capitals"},
        {"DH/37-141-1020", "expected two capitals"},
        {"XX/37-141-102", "unknown group code \"XX\""},
        {"DH/37-541-102", "the Ka index is 5, but must be 0 to 4"},
        {"DH/37-181-102", "the Kb index is 8, but must be 0 to 4"},
        {"DH/37-143-102", "the group digit is 3, but DH is group 1"},
        {"DH/37-141-202", "m is 2, but must be 0 or 1"},
        {"DH/37-141-192", "n is 9, but must be 0 or 1"},
        {"DH/37-141-103", "p (the kind of inhibition) is 3, but must be 0, 1 or 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        const Result r = key({c.ref});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(has(r.err, c.says)) << r.err;
    }
}

TEST(ToolKey, UsageErrors)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Unlike the run texts of the lab command, "7,5" is refused here. Both ends, 4 and 10, are
    // accepted by the other tests, so 3.9 and 10.01 are just outside. An inhibitor of nan or below
    // zero and a volume of zero or inf are refused too.
    const Case cases[] = {
        {{}, "the reference number is missing"},
        {{"DH/37-141-102", "PR/00-000-000"}, "one reference number only"},
        {{"DH/37-141-102", "--ph", "3.9"}, "--ph needs a pH from 4 to 10, not \"3.9\""},
        {{"DH/37-141-102", "--ph=10.01"}, "--ph needs a pH from 4 to 10"},
        {{"DH/37-141-102", "--ph", "7,5"}, "--ph needs a pH"},
        {{"DH/37-141-102", "--ph"}, "--ph needs a pH from 4 to 10\n"},
        {{"DH/37-141-102", "--inhibitor", "-0.1"}, "--inhibitor needs a concentration"},
        {{"DH/37-141-102", "--inhibitor", "nan"}, "--inhibitor needs a concentration"},
        {{"DH/37-141-102", "--volume", "0"}, "--volume needs a volume"},
        {{"DH/37-141-102", "--volume", "inf"}, "--volume needs a volume"},
        {{"DH/37-141-102", "--seed", "3"}, "unknown option \"--seed\""},
    };
    for (const Case& c : cases) {
        const Result r = key(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(has(r.err, c.says)) << r.err;
        // Every usage error, whatever its cause, ends with the pointer to the help.
        EXPECT_TRUE(has(r.err, "Try \"zymvera-tool key --help\".")) << r.err;
    }
    // "--help" on its own needs no reference, exits with 0 and prints exactly the help text.
    const Result help = key({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, zv_ToolKeyHelp());
}
