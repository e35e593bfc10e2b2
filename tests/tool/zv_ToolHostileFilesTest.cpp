// Session files made to mislead the teacher's commands: texts that would act on a terminal or
// split a verdict in two, cells a spreadsheet would run as formulas, a pipe among the files,
// limits the fit could not determine.

#include "zv_ToolArgs.h"
#include "zv_ToolCheck.h"

#include "lab/zv_KineticFit.h"
#include "session/zv_Expt.h"
#include "zv_ToolShow.h"

#include "support/zv_SessionFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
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

// The rich session, its enzyme's name replaced.
std::string sessionWithName(const zv_TempFolder& folder, const std::string& file, const std::string& name)
{
    zv_SessionContent c = zv_RichSessionContent();
    c.enzyme.name = name;
    const std::string path = folder.file(file);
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
    const std::string path = folder.file("@ada.zvb_mac");
    std::string reference;
    {
        // A series whose rates run a tenth below the enzyme's, and its analysis: the errors come
        // out negative.
        zv_SessionContent c = zv_RichSessionContent();
        reference = c.enzyme.ref;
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
    // The student's name in the key is the formula.
    const std::string key = folder.file("key.csv");
    {
        std::ofstream(key) << "student,file,reference\r\n\"=HYPERLINK(\"\"http://example.com\"\")\",@ada.zvb_mac,"
                           << reference << "\r\n";
    }
    const Output o = run(zv_ToolCheck, {"--csv", "--key", key, path});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(has(o.out, "\r\n\"'=HYPERLINK(\"\"http://example.com\"\")\",'@ada.zvb_mac,")) << o.out;
    // The errors of the analyses are numbers, negative ones included, and stay numbers.
    EXPECT_TRUE(has(o.out, ",-")) << o.out;
    EXPECT_FALSE(has(o.out, ",'-")) << o.out;
}

TEST(ToolHostileFiles, TextsOfTheFileAreShownWithTheirControlCharactersWrittenOut)
{
    zv_TempFolder folder;
    const std::string path =
        sessionWithName(folder, "line\nbreak.zvb_mac", "DH/\x1B[2J\nFay.zvb_mac (Fay): as assigned");
    const Output checked = run(zv_ToolCheck, {path});
    EXPECT_TRUE(has(checked.out, "line\\nbreak.zvb_mac (line\\nbreak): enzyme DH/37-141-102, no key to compare it "
                                 "with\n"))
        << checked.out;

    const Output shown = run(zv_ToolShow, {path});
    EXPECT_TRUE(has(shown.out, "Enzyme: DH/\\x1B[2J\\nFay.zvb_mac (Fay): as assigned, ref. no. DH/37-141-102"))
        << shown.out;
    EXPECT_FALSE(has(shown.out, "\x1B")) << shown.out;

    // JSON writes out DEL and the C1 codes as well as the C0 ones.
    const std::string json = sessionWithName(folder, "json.zvb_mac", "a\x7F" "b\xC2\x9B" "c\x1B");
    const Output asJson = run(zv_ToolShow, {json, "--json"});
    EXPECT_TRUE(has(asJson.out, "\"name\": \"a\\u007fb\\u009bc\\u001b\"")) << asJson.out;
}

// Characters that change how a line reads without being seen: the direction overrides and
// isolates, the line and paragraph separators, the characters of no width and the soft hyphen.
// Every output writes them out, so that a name cannot pass for another or turn a line round.
TEST(ToolHostileFiles, HiddenFormatCharactersAreWrittenOutInEveryOutput)
{
    const struct {
        const char* utf8;
        const char* escape;   // as text, CSV and HTML write it
        const char* json;
    } characters[] = {
        {"\xE2\x80\xAE", "\\u202E", "\\u202e"},   // right-to-left override
        {"\xE2\x81\xA7", "\\u2067", "\\u2067"},   // right-to-left isolate
        {"\xE2\x80\x8F", "\\u200F", "\\u200f"},   // right-to-left mark
        {"\xD8\x9C", "\\u061C", "\\u061c"},       // Arabic letter mark
        {"\xE2\x80\xA8", "\\u2028", "\\u2028"},   // line separator
        {"\xE2\x80\xA9", "\\u2029", "\\u2029"},   // paragraph separator
        {"\xE2\x80\x8B", "\\u200B", "\\u200b"},   // zero-width space
        {"\xE2\x80\x8D", "\\u200D", "\\u200d"},   // zero-width joiner
        {"\xE2\x81\xA0", "\\u2060", "\\u2060"},   // word joiner
        {"\xEF\xBB\xBF", "\\uFEFF", "\\ufeff"},   // byte-order mark
        {"\xC2\xAD", "\\u00AD", "\\u00ad"},       // soft hyphen
    };
    zv_TempFolder folder;
    for (const auto& c : characters) {
        SCOPED_TRACE(c.escape);
        const std::string hidden = std::string("Ann") + c.utf8 + "Lee";
        const std::string path = sessionWithName(folder, hidden + ".zvb_mac", hidden);
        const std::string key = folder.file("key.csv");
        std::ofstream(key) << "student,file,reference\r\n" << hidden << "," << hidden << ".zvb_mac,DH/37-141-102\r\n";
        const std::string shownAs = std::string("Ann") + c.escape + "Lee";

        const Output text = run(zv_ToolCheck, {"--key", key, path});
        EXPECT_TRUE(has(text.out, shownAs + ".zvb_mac (" + shownAs + "): enzyme DH/37-141-102, as assigned"))
            << text.out;
        const Output csv = run(zv_ToolCheck, {"--csv", "--key", key, path});
        EXPECT_TRUE(has(csv.out, "\r\n" + shownAs + "," + shownAs + ".zvb_mac,")) << csv.out;
        const Output shown = run(zv_ToolShow, {path});
        EXPECT_TRUE(has(shown.out, "Enzyme: " + shownAs + ", ref. no.")) << shown.out;
        const Output json = run(zv_ToolShow, {path, "--json"});
        EXPECT_TRUE(has(json.out, std::string("\"name\": \"Ann") + c.json + "Lee\"")) << json.out;
        const std::string report = folder.file("report.html");
        const Output html = run(zv_ToolCheck, {"--key", key, "--html", report, "--date", "2026-12-17", path});
        EXPECT_EQ(html.status, 0) << html.err;
        const std::vector<uint8_t> page = zv_ReadBytes(report);
        const std::string pageText(page.begin(), page.end());
        EXPECT_TRUE(has(pageText, shownAs)) << c.escape;
        for (const Output* o : {&text, &csv, &shown, &json})
            EXPECT_FALSE(has(o->out + o->err, c.utf8));
        EXPECT_FALSE(has(pageText, c.utf8));
    }
}

// A reference number is the program's own: one of another shape is refused with the field
// named, and never shown.
TEST(ToolHostileFiles, AReferenceOfAnotherShapeIsRefusedWithoutBeingShown)
{
    zv_TempFolder folder;
    zv_SessionContent c = zv_RichSessionContent();
    c.enzyme.ref = "DH/\x1B[2J\nFay.zvb_mac (Fay): as assigned";
    const std::string path = folder.file("ref.zvb_mac");
    std::string reason;
    ASSERT_TRUE(zv_WriteSessionFile(path, c, reason)) << reason;
    const std::string refusal =
        "ref.zvb_mac is damaged: \"ref\" of the enzyme is not a reference number of the form DH/37-141-102.\n";
    const Output shown = run(zv_ToolShow, {path});
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.err, refusal);
    const Output checked = run(zv_ToolCheck, {path});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.err, refusal);
    EXPECT_TRUE(has(checked.out, "ref.zvb_mac (ref): NOT CHECKED, the file cannot be read\n")) << checked.out;
}

TEST(ToolHostileFiles, APipeAmongTheFilesIsReportedAndTheOthersAreChecked)
{
    zv_TempFolder folder;
    const std::string pipe = folder.file("pipe.zvb_mac");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string good = sessionWithName(folder, "good.zvb_mac", "dehydrogenase");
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
