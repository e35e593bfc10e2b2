/*
 * Tests for the export command: a session file is written with the core writer and then worked on
 * through the student driver. The clipboard text and the two HTML reports the program produced
 * while the session was open are captured. The export function must give those same texts back
 * from the saved file. Usage mistakes must exit with 2 and a hint on the error stream, and
 * unreadable files must exit with 1 and nothing on the output.
 */
#include "zv_ToolExport.h"
#include "zv_ToolStudent.h"

#include "support/zv_SessionFixtures.h"

#include "commands/zv_AnListController.h"
#include "commands/zv_ClipboardText.h"
#include "commands/zv_ResListController.h"
#include "commands/zv_SessionFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class ToolExport : public ::testing::Test {
protected:
    // Both streams are emptied first so each check sees only this call's text; the input stream
    // stays empty because export reads the named file.
    int exportText(const std::vector<std::string>& args)
    {
        std::istringstream in;
        out.str("");
        err.str("");
        return zv_ToolExport(args, in, out, err);
    }
    zv_TempFolder folder;
    std::ostringstream out, err;
};

} // namespace

TEST_F(ToolExport, TheProgramsOwnTextsOfTheSavedSession)
{
    // A session with runs of every outcome and an analysis that set a run aside, saved by the
    // core; the texts it gave while open are what the export must give from the file.
    const std::string file = folder.file("work.zvb_mac");
    {
        // Runs and analyses are cleared so that the only ones in the file are those the student
        // makes below.
        zv_SessionContent start = zv_RichSessionContent();
        start.runs.clear();
        start.analyses.clear();
        std::string reason;
        ASSERT_TRUE(zv_WriteSessionFile(file, start, reason)) << reason;
    }
    std::string clipboard, runs, analyses;
    {
        zv_ToolStudent student(file);
        student.runs(10, 7, {0.1f, 0.2f, 0.5f, 1, 2, 60}, 0);
        EXPECT_TRUE(student.run(10, 7, 0, 0));
        ASSERT_TRUE(student.kinetics(10, 7, 0));
        student.save(file);
        // The texts are captured inside the block, while the student still has the session open.
        clipboard = zv_ClipboardText();
        runs = zv_ResListController().HTMLContents();
        analyses = zv_AnListController().HTMLContents();
    }
    // These guards make sure the captured reports really hold a too-slow run and a plus-minus
    // sign, so the equality checks below cover those cases.
    ASSERT_NE(runs.find("[TOO SLOW]"), std::string::npos);
    ASSERT_NE(analyses.find("&#xb1;"), std::string::npos);

    // The file and the option may come in either order, as this call and the next one show.
    EXPECT_EQ(exportText({file, "--clipboard"}), 0) << err.str();
    EXPECT_EQ(out.str(), clipboard);
    // The report files are the program's reports with the policy that they fetch and run
    // nothing, in their head right after the character set.
    const std::string charset = "charset=UTF-8\">";
    const std::string policy =
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">";
    // Each expected report is the captured one with the policy tag inserted just after the charset
    // text; if the charset text is missing, the test stops here.
    for (std::string* report : {&runs, &analyses}) {
        const size_t at = report->find(charset);
        ASSERT_NE(at, std::string::npos);
        report->insert(at + charset.size(), policy);
    }
    EXPECT_EQ(exportText({"--runs-html", file}), 0);
    EXPECT_EQ(out.str(), runs);
    EXPECT_EQ(exportText({file, "--analyses-html"}), 0);
    EXPECT_EQ(out.str(), analyses);
    EXPECT_EQ(exportText({file, "--runs-csv"}), 0);
    // The expected CSV is the clipboard text with every tab turned into a comma, so nothing in
    // this data is quoted.
    std::string csv = clipboard;
    for (char& c : csv)
        if (c == '\t') c = ',';
    EXPECT_EQ(out.str(), csv);
    // The header line runs up to the first carriage return, so CSV lines end with a carriage
    // return.
    EXPECT_EQ(out.str().substr(0, out.str().find('\r')), "No.,Vol,pH,S,I,V\xE2\x82\x92");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ToolExport, UsageAndUnreadableFiles)
{
    // Each usage mistake expects exit status 2, its message after the command prefix, the help
    // hint, and empty output.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "name the session file"},
        {{"a.zvb_mac"}, "give one of --runs-csv, --runs-html, --analyses-html and --clipboard"},
        {{"a.zvb_mac", "--runs-csv", "--clipboard"}, "give one of"},
        {{"a.zvb_mac", "b.zvb_mac", "--runs-csv"}, "one session file only; \"b.zvb_mac\" is one too many"},
        {{"a.zvb_mac", "--pdf"}, "unknown option \"--pdf\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(exportText(c.args), 2);
        // This is a substring match, so "give one of" also covers the case where two different
        // options are given.
        EXPECT_NE(err.str().find(std::string("zymvera-tool export: ") + c.says), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("Try \"zymvera-tool export --help\"."), std::string::npos);
        EXPECT_EQ(out.str(), "");
    }
    // The same option twice is no conflict.
    const std::string broken = folder.file("broken.zvb_mac");
    // A file with a few bytes that are not a session gives exit 1, and the message names only the
    // file's base name, not its folder.
    zv_WriteBytes(broken, {'b', 'p', 'l', 'i', 's', 't'});
    EXPECT_EQ(exportText({broken, "--runs-csv", "--runs-csv"}), 1);
    EXPECT_EQ(err.str(), "broken.zvb_mac is not a Zymvera session file.\n");
    EXPECT_EQ(out.str(), "");
    // A missing file gives exit 1, and the message ends with the system's error text.
    EXPECT_EQ(exportText({folder.file("missing.zvb_mac"), "--clipboard"}), 1);
    EXPECT_EQ(err.str(), "The file missing.zvb_mac could not be read: No such file or directory.\n");
    EXPECT_EQ(exportText({"--help"}), 0);
    EXPECT_EQ(out.str(), zv_ToolExportHelp());
}
