// Session files made to mislead the teacher's commands: texts that would act on a terminal or
// split a verdict in two, cells a spreadsheet would run as formulas, a pipe among the files,
// limits the fit could not determine.

#include "zv_ToolArgs.h"
#include "zv_ToolCheck.h"

#include "analysis/zv_KineticFit.h"
#include "session/zv_Expt.h"
#include "zv_ToolShow.h"

#include "support/zv_SessionFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <sys/stat.h>

namespace {

struct Output {
    int status = 0;
    std::string out, err;
};

Output run(int (*command)(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream&),
           const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out, err;
    Output o;
    o.status = command(args, in, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

// The rich session, its enzyme's reference replaced.
std::string sessionWithReference(const zv_TempFolder& folder, const std::string& name, const std::string& ref)
{
    zv_SessionContent c = zv_RichSessionContent();
    c.enzyme.ref = ref;
    const std::string path = folder.file(name);
    std::string reason;
    EXPECT_TRUE(zv_WriteSessionFile(path, c, reason)) << reason;
    return path;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ToolHostileFiles, ACellThatASpreadsheetWouldRunIsQuotedAndNumbersAreLeftAlone)
{
    const struct {
        std::string text, cell;
    } cells[] = {
        {"=HYPERLINK(\"http://example.com\",\"x\")", "\"'=HYPERLINK(\"\"http://example.com\"\",\"\"x\"\")\""},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tline", "\\tline"},
        {"DH/37-141-102", "DH/37-141-102"},
        {"Ada, B.", "\"Ada, B.\""},
    };
    for (const auto& c : cells) EXPECT_EQ(zv_CsvCell(c.text), c.cell) << c.text;

    zv_TempFolder folder;
    std::string path = sessionWithReference(folder, "@ada.zvb_mac", "=HYPERLINK(\"http://example.com\")");
    {
        // A series whose rates run a tenth below the enzyme's, and its analysis: the errors come
        // out negative.
        zv_SessionContent c = zv_RichSessionContent();
        c.enzyme.ref = "=HYPERLINK(\"http://example.com\")";
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(c.enzyme, 10, 7, 0);
        c.runs.clear();
        zv_KineticFit fit(7);
        for (int k = 1; k <= 7; ++k) {
            const float S = truth.Km * 0.5f * static_cast<float>(k);
            const float v = 0.9f * truth.Vmax * S / (truth.Km + S);
            c.runs.push_back({k, 10, 7, 0, S, v, 0});
            fit.addPoint(S, v);
        }
        zv_AnList a;
        a.n = 1;
        a.pH = 7;
        a.nResults = 7;
        ASSERT_EQ(fit.fit(&a.Km, &a.Vmax, &a.cKm, &a.cVmax), zv_KinFitFailure::None);
        c.analyses = {a};
        std::string reason;
        ASSERT_TRUE(zv_WriteSessionFile(path, c, reason)) << reason;
    }
    const Output o = run(zv_ToolCheck, {"--csv", path});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(has(o.out, "\r\n'@ada,'@ada.zvb_mac,no key,no,,,\"'=HYPERLINK(\"\"http://example.com\"\")\",")) << o.out;
    // The errors of the analyses are numbers, negative ones included, and stay numbers.
    EXPECT_TRUE(has(o.out, ",-")) << o.out;
    EXPECT_FALSE(has(o.out, ",'-")) << o.out;
}

TEST(ToolHostileFiles, TextsOfTheFileAreShownWithTheirControlCharactersWrittenOut)
{
    zv_TempFolder folder;
    const std::string path =
        sessionWithReference(folder, "line\nbreak.zvb_mac", "DH/\x1B[2J\nFay.zvb_mac (Fay): as assigned");
    const Output checked = run(zv_ToolCheck, {path});
    EXPECT_TRUE(has(checked.out, "line\\nbreak.zvb_mac (line\\nbreak): enzyme DH/\\x1B[2J\\nFay.zvb_mac (Fay): as "
                                 "assigned, no key to compare it with\n"))
        << checked.out;
    EXPECT_FALSE(has(checked.out, "\x1B")) << checked.out;

    const Output shown = run(zv_ToolShow, {path});
    EXPECT_TRUE(has(shown.out, "ref. no. DH/\\x1B[2J\\nFay.zvb_mac (Fay): as assigned (ID")) << shown.out;
    EXPECT_FALSE(has(shown.out, "\x1B")) << shown.out;

    // JSON writes out DEL and the C1 codes as well as the C0 ones.
    const std::string json = sessionWithReference(folder, "json.zvb_mac", "a\x7F" "b\xC2\x9B" "c\x1B");
    const Output asJson = run(zv_ToolShow, {json, "--json"});
    EXPECT_TRUE(has(asJson.out, "\"ref\": \"a\\u007fb\\u009bc\\u001b\"")) << asJson.out;
}

TEST(ToolHostileFiles, APipeAmongTheFilesIsReportedAndTheOthersAreChecked)
{
    zv_TempFolder folder;
    const std::string pipe = folder.file("pipe.zvb_mac");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string good = sessionWithReference(folder, "good.zvb_mac", "DH/37-141-102");
    const Output o = run(zv_ToolCheck, {pipe, good});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "The file pipe.zvb_mac could not be read: Not a regular file.\n");
    EXPECT_TRUE(has(o.out, "pipe.zvb_mac (pipe): NOT CHECKED, the file cannot be read\n")) << o.out;
    EXPECT_TRUE(has(o.out, "good.zvb_mac (good): enzyme DH/37-141-102")) << o.out;
}

TEST(ToolHostileFiles, LimitsTheFitCouldNotDetermineAreReportedAsSuch)
{
    zv_TempFolder folder;
    zv_SessionContent c = zv_RichSessionContent();
    for (auto& a : c.analyses) {
        a.cKm = std::numeric_limits<float>::quiet_NaN();
        a.cVmax = std::numeric_limits<float>::quiet_NaN();
    }
    const std::string path = folder.file("nan.zvb_mac");
    std::string reason;
    ASSERT_TRUE(zv_WriteSessionFile(path, c, reason)) << reason;

    // The analyses as recorded, limits and all; graded from the runs, which cannot give them.
    const Output text = run(zv_ToolCheck, {path});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(has(text.out, "    recorded: Km 0.5 ± nan mM, Vmax 1.25 ± nan µmol/min; FEWER RUNS")) << text.out;
    EXPECT_TRUE(has(text.out, "    Km and Vmax: NO FIT of the runs to grade, true Km ")) << text.out;
    EXPECT_FALSE(has(text.out, "OUTSIDE")) << text.out;
    EXPECT_FALSE(has(text.out, "within the limits\n")) << text.out;

    const Output csv = run(zv_ToolCheck, {"--csv", path});
    EXPECT_TRUE(has(csv.out, ",0.5,nan,")) << csv.out;
    EXPECT_TRUE(has(csv.out, ",no fit,")) << csv.out;
    EXPECT_TRUE(has(csv.out, ",too few runs,")) << csv.out;
}
