/*
 * Tests the class-assignment command end to end. It runs zv_ToolAssign with argument lists, reads
 * back the key.csv and session files written into temporary folders, and checks them against
 * enzyme references, the rate law's constants and the expected messages. A fake uniform source is
 * queued with the draws that yield chosen references; with --seed the tool uses its own source,
 * which the draw counter shows. Error cases check the exit status, 2 for misuse and 1 for files,
 * and that nothing is left half written.
 */
#include "zv_ToolAssign.h"
#include "zv_ToolClassKey.h"
#include "zv_ToolEnzymeRef.h"
#include "zv_ToolStudent.h"

#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"

#include "commands/zv_Commands.h"
#include "records/zv_Format.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ToolAssign : public ::testing::Test {
protected:
    // Empties both output streams first, so each call's text is checked alone, and passes an empty
    // input stream with the fixture's fake source of draws.
    int assign(const std::vector<std::string>& args)
    {
        std::istringstream in;
        out.str("");
        err.str("");
        return zv_ToolAssign(args, in, out, err, uniform);
    }
    // The key.csv in this folder.
    std::vector<zv_ClassKeyRow> key(const std::string& dir)
    {
        std::ifstream in(dir + "/key.csv", std::ios::binary);
        std::vector<zv_ClassKeyRow> rows;
        std::string error;
        // A key that fails to parse fails the test and yields no rows.
        EXPECT_TRUE(zv_ReadClassKey(in, rows, error)) << error;
        return rows;
    }
    std::string write(const zv_TempFolder& folder, const std::string& name, const std::string& text)
    {
        // Binary mode sends the text byte for byte, line endings included; the temporary stream is
        // flushed and closed at the end of the statement, before the path is returned.
        std::ofstream(folder.file(name), std::ios::binary) << text;
        return folder.file(name);
    }

    zv_FakeUniform uniform;
    std::ostringstream out, err;
};

} // namespace

TEST_F(ToolAssign, EachStudentAFileReadyForWorkAndTheKey)
{
    zv_TempFolder folder;
    const std::string dir = folder.file("class");
    const std::string list =
        write(folder, "students.txt", "\xEF\xBB\xBF# period 3\nAnna Smith\n\n  Bo \nSmith, Anna\n");
    // Each zv_DrawsFor call queues the draws for one enzyme, its arguments being the reference's
    // digits in order without the group digit: 3, 7, 1, 4, 1, 0, 2 gives DH/37-141-102, the first
    // student's.
    uniform.values = zv_DrawsFor(3, 7, 1, 4, 1, 0, 2);
    for (uint32_t r : zv_DrawsFor(9, 0, 4, 0, 0, 1, 0))
        uniform.values.push_back(r);
    for (uint32_t r : zv_DrawsFor(0, 9, 2, 2, 1, 1, 1))
        uniform.values.push_back(r);
    ASSERT_EQ(assign({"--group", "dehydrogenase", "--students", list, "--out", dir}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "3 session files of dehydrogenase enzymes and the key written to " + dir + "\n");

    const std::vector<zv_ClassKeyRow> rows = key(dir);
    ASSERT_EQ(rows.size(), 3u);
    const char* const students[] = {"Anna Smith", "Bo", "Smith, Anna"};
    // File names follow the student's name with spaces turned to underscores: Smith, Anna becomes
    // Smith_Anna.
    const char* const files[] = {"Anna_Smith.zvb_mac", "Bo.zvb_mac", "Smith_Anna.zvb_mac"};
    const char* const refs[] = {"DH/37-141-102", "DH/90-401-010", "DH/09-221-111"};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(students[k]);
        EXPECT_EQ(rows[k].student, students[k]);
        EXPECT_EQ(rows[k].file, files[k]);
        EXPECT_EQ(rows[k].reference, refs[k]);

        // The file holds the enzyme of the key, on day 1 at 10:00 with one sample thawed.
        zv_FakeDialogs dialogs;
        std::string message;
        const auto content = zv_ReadSessionFile(dir + "/" + files[k], dialogs, message);
        ASSERT_TRUE(content.has_value()) << message;
        std::string error;
        const std::optional<zv_EnzChar> named = zv_EnzymeFromRef(refs[k], error);
        ASSERT_TRUE(named.has_value());
        EXPECT_EQ(content->enzyme, *named);
        EXPECT_EQ(content->flags, (zv_SFlags{1, 0, 1, 0, 0, 0, 1}));
        EXPECT_EQ(content->day, 1);
        EXPECT_EQ(content->hour, 10);
        EXPECT_EQ(content->minute, 0);
        EXPECT_EQ(content->nSamples, 5);
        EXPECT_EQ(content->nulEnzyme, 500);
        EXPECT_TRUE(content->runs.empty());
        EXPECT_TRUE(content->analyses.empty());

        // The truth of the key is the rate law's at pH 7 with 50 µL and no inhibitor.
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(*named, 50, 7, 0);
        // The key writes the constants to four significant figures, so comparing the strings tests
        // the rounding as well.
        EXPECT_EQ(rows[k].Km, zv_Format("%.4g", {truth.Km}));
        EXPECT_EQ(rows[k].Vmax, zv_Format("%.4g", {truth.Vmax}));
    }
    // Only the new class folder appears beside the list: the tool leaves nothing else in the
    // folder above it.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"class", "students.txt"}));
}

TEST_F(ToolAssign, TheStudentCanRunAtOnce)
{
    zv_TempFolder folder;
    // The --name=value form is accepted too; with a seed no values need queuing, and without a
    // list the students are numbered.
    ASSERT_EQ(assign({"--group=PH", "--count=2", "--out=" + folder.file("c"), "--seed=11"}), 0) << err.str();
    for (const char* file : {"student-01.zvb_mac", "student-02.zvb_mac"}) {
        SCOPED_TRACE(file);
        zv_ToolStudent student(folder.file("c/") + file);
        // A file that did not load leaves no enzyme: stop here rather than read through nothing.
        ASSERT_NE(app->EnzChar, nullptr);
        EXPECT_EQ(app->EnzChar->name, std::optional<std::string>("phosphatase"));
        EXPECT_TRUE(student.run(20, 7, 1, 0));
        ASSERT_EQ(app->list.size(), 1u);
        EXPECT_GT(app->list[0]->v, 0.0f);
        // The run of 20 µL takes the file's 500 µL down to 480.
        EXPECT_EQ(app->nulEnzyme, 480u);
        EXPECT_TRUE(student.t.fakes.dialogs.alerts.empty());
        // The loaded session is the one the group dialog and the first morning would have left.
        EXPECT_TRUE(app->menuNeedsUpdate().isEnabled(zv_MenuItem::itemGoHome));
    }
}

TEST_F(ToolAssign, TheSameSeedGivesTheSameClass)
{
    zv_TempFolder folder;
    const std::vector<std::string> same = {"--group", "hydratase", "--count", "12", "--seed", "2026"};
    auto into = [&](const std::string& dir, std::vector<std::string> args) {
        args.insert(args.end(), {"--out", folder.file(dir)});
        EXPECT_EQ(assign(args), 0) << err.str();
    };
    into("a", same);
    into("b", same);
    into("c", {"--group", "hydratase", "--count", "12", "--seed", "2027"});
    EXPECT_EQ(uniform.draws, 0) << "a seed replaces the program's own source";
    EXPECT_EQ(zv_ReadBytes(folder.file("a/key.csv")), zv_ReadBytes(folder.file("b/key.csv")));
    const std::vector<zv_ClassKeyRow> rowsA = key(folder.file("a")), rowsC = key(folder.file("c"));
    ASSERT_EQ(rowsA.size(), 12u);
    size_t differ = 0;
    for (size_t k = 0; k < rowsA.size(); ++k) {
        EXPECT_EQ(rowsA[k].reference.substr(0, 3), "HY/");
        // Under the same seed each student's session file matches byte for byte, not just the key.
        EXPECT_EQ(zv_ReadBytes(folder.file("a/" + rowsA[k].file)), zv_ReadBytes(folder.file("b/" + rowsA[k].file)));
        differ += rowsA[k].reference != rowsC[k].reference ? 1 : 0;
    }
    // The other seed must change more than half of the twelve references; a few may coincide by
    // chance.
    EXPECT_GT(differ, 6u);
}

TEST_F(ToolAssign, NoTwoStudentsGetEnzymesThatBehaveAlike)
{
    // The second draw repeats the first enzyme but for its activity figure, which no analysis
    // sees: it is drawn again.
    zv_TempFolder folder;
    uniform.values = zv_DrawsFor(3, 7, 1, 4, 1, 0, 2);
    // The second set differs from the first only at the Vn digit and is refused; the third differs
    // at the last digit and is kept, so three sets of seven make the 21 draws counted.
    for (auto draws : {zv_DrawsFor(3, 2, 1, 4, 1, 0, 2), zv_DrawsFor(3, 7, 1, 4, 1, 0, 1)})
        uniform.values.insert(uniform.values.end(), draws.begin(), draws.end());
    ASSERT_EQ(assign({"--group", "DH", "--count", "2", "--out", folder.file("c")}), 0) << err.str();
    const std::vector<zv_ClassKeyRow> rows = key(folder.file("c"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].reference, "DH/37-141-102");
    EXPECT_EQ(rows[1].reference, "DH/37-141-101");
    EXPECT_EQ(uniform.draws, 21);

    // A large class: every student's enzyme differs from every other's in what can be measured.
    ASSERT_EQ(assign({"--group", "PR", "--count", "200", "--out", folder.file("big"), "--seed", "5"}), 0);
    std::set<std::string> measurable;
    for (const zv_ClassKeyRow& row : key(folder.file("big")))
        EXPECT_TRUE(measurable.insert(row.reference.substr(0, 4) + row.reference.substr(5)).second) << row.reference;
    EXPECT_EQ(measurable.size(), 200u);
}

// The students are named as --help says, to one width so that their files sort in order.
TEST_F(ToolAssign, StudentsAreNumberedAsTheHelpSays)
{
    EXPECT_NE(zv_ToolAssignHelp().find("named student-01, student-02..."), std::string::npos);
    struct Case {
        const char* count;
        std::vector<std::string> first, last;
    };
    // Numbers are zero-padded to the width of the count, and these cases show at least two digits:
    // 1 to 12 students give student-01, 100 give student-001.
    const Case cases[] = {{"1", {"student-01"}, {"student-01"}},
                          {"9", {"student-01", "student-02"}, {"student-09"}},
                          {"12", {"student-01"}, {"student-12"}},
                          {"100", {"student-001"}, {"student-100"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        zv_TempFolder folder;
        ASSERT_EQ(assign({"--group", "PR", "--count", c.count, "--out", folder.file("c"), "--seed", "3"}), 0) << err.str();
        const std::vector<zv_ClassKeyRow> rows = key(folder.file("c"));
        ASSERT_FALSE(rows.empty());
        for (size_t k = 0; k < c.first.size(); ++k) {
            EXPECT_EQ(rows[k].student, c.first[k]);
            EXPECT_EQ(rows[k].file, c.first[k] + ".zvb_mac");
        }
        EXPECT_EQ(rows.back().student, c.last.back());
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                                   [](const zv_ClassKeyRow& a, const zv_ClassKeyRow& b) { return a.file < b.file; }));
    }
}

TEST_F(ToolAssign, GroupsByNameOrCode)
{
    const struct {
        const char* group;
        const char* prefix;
    } cases[] = {
        {"protease", "PR/"},      {"PR", "PR/"}, {"pr", "PR/"},         {"Dehydrogenase", "DH/"}, {"HY", "HY/"},
        {"decarboxylase", "DC/"}, {"PH", "PH/"}, {"phosphatase", "PH/"}};
    zv_TempFolder folder;
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const std::string dir = folder.file(std::to_string(k++));
        ASSERT_EQ(assign({"--group", c.group, "--count", "1", "--out", dir, "--seed", "1"}), 0) << err.str();
        EXPECT_EQ(key(dir).at(0).reference.substr(0, 3), c.prefix);
    }
}

TEST_F(ToolAssign, UsageErrors)
{
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--count", "3", "--out", "x"}, "--group is required"},
        {{"--group", "PR", "--out", "x"}, "give either --count N or --students FILE"},
        {{"--group", "PR", "--count", "3", "--students", "s.txt", "--out", "x"}, "give either --count N or --students"},
        {{"--group", "PR", "--count", "3"}, "--out DIR is required"},
        {{"--group", "lipase", "--count", "3", "--out", "x"}, "unknown group \"lipase\" (protease, dehydrogenase"},
        {{"--group", "PR", "--count", "0", "--out", "x"},
         "--count needs a number of students from 1 to 10000, not \"0\""},
        {{"--group", "PR", "--count", "10001", "--out", "x"}, "--count needs a number of students from 1 to 10000"},
        {{"--group", "PR", "--count", "three", "--out", "x"}, "--count needs a number of students"},
        {{"--group", "PR", "--count", "3", "--out", "x", "--seed", "-4"}, "--seed needs a whole number"},
        {{"--group", "PR", "--count", "3", "--out"}, "--out needs a folder"},
        {{"--group=", "--count", "3", "--out", "x"}, "--group needs a group"},
        {{"--group", "PR", "--count", "3", "--out", "x", "extra"}, "unknown argument \"extra\""},
    };
    // Each refusal exits with 2, names the fault, points to --help and prints nothing to standard
    // output; messages are matched as parts, so a case lists only their start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(assign(c.args), 2);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("Try \"zymvera-tool assign --help\"."), std::string::npos);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(assign({"--help"}), 0);
    EXPECT_EQ(out.str(), zv_ToolAssignHelp());
    // Neither the refused calls nor the help request drew from the source.
    EXPECT_EQ(uniform.draws, 0);
}

TEST_F(ToolAssign, FilesThatCannotBeReadOrWrittenLeaveNothingBehind)
{
    zv_TempFolder folder;
    // A list with only a comment and a blank line names no student and is refused with status 1,
    // as a missing list is.
    const std::string empty = write(folder, "empty.txt", "# nobody yet\n\n");
    EXPECT_EQ(assign({"--group", "PR", "--students", folder.file("missing.txt"), "--out", folder.file("c")}), 1);
    EXPECT_EQ(err.str(),
              "zymvera-tool assign: cannot read the list of students \"" + folder.file("missing.txt") + "\"\n");
    EXPECT_EQ(assign({"--group", "PR", "--students", empty, "--out", folder.file("c")}), 1);
    EXPECT_EQ(err.str(), "zymvera-tool assign: the list of students \"" + empty + "\" names no student\n");

    // A folder that already holds one of the class's files is left as it is.
    const std::string taken = folder.file("taken");
    ASSERT_EQ(assign({"--group", "PR", "--count", "3", "--out", taken}), 0);
    const auto before = zv_ReadBytes(taken + "/student-02.zvb_mac");
    // The key is removed so that its absence afterwards shows the refused second run wrote none.
    std::filesystem::remove(taken + "/key.csv");
    EXPECT_EQ(assign({"--group", "PR", "--count", "3", "--out", taken}), 1);
    // The run stops at the first file that already exists; student-02 must keep its bytes and no
    // key may be made.
    EXPECT_EQ(err.str(), "zymvera-tool assign: \"" + taken +
                             "/student-01.zvb_mac\" already exists; choose a new "
                             "folder for the class\n");
    EXPECT_EQ(zv_ReadBytes(taken + "/student-02.zvb_mac"), before);
    EXPECT_FALSE(std::filesystem::exists(taken + "/key.csv"));

    // A folder that cannot be made.
    const std::string file = write(folder, "plain", "x");
    // A path under a plain file cannot become a folder; rfind at position 0 checks the message
    // only as a prefix.
    EXPECT_EQ(assign({"--group", "PR", "--count", "3", "--out", file + "/c"}), 1);
    EXPECT_EQ(err.str().rfind("zymvera-tool assign: cannot make the folder \"" + file + "/c\"", 0), 0u) << err.str();
}

// A platform's class list gives each student's identifier to the key, in a last column that
// names where it came from; the files are named after the students as from typed names.
TEST_F(ToolAssign, APlatformsListGivesTheKeyItsIdentifiers)
{
    const struct {
        const char* list;
        const char* idHeader;
        std::vector<std::string> students, files, ids;
    } cases[] = {
        {"First name;Last name;ID number;Email address\r\nJosé;Núñez;=1+2;j@x\r\nAnna;Smith;S2;a@x\r\n",
         "id (Moodle ID number)",
         {"José Núñez", "Anna Smith"},
         {"Jose_Nunez.zvb_mac", "Anna_Smith.zvb_mac"},
         {"'=1+2", "S2"}},
        {"Student,ID,SIS User ID,SIS Login ID,Section\n    Points Possible,,,,\n\"Smith, Anna\",502,,,A\n",
         "id (Canvas ID)",
         {"Smith, Anna"},
         {"Smith_Anna.zvb_mac"},
         {"502"}},
    };
    // The first list is separated by semicolons with CR LF endings and has accented names, which
    // the file names carry without accents; the second has a row of points under its header, which
    // yields no student, and a quoted name holding a comma.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idHeader);
        zv_TempFolder folder;
        const std::string dir = folder.file("class");
        ASSERT_EQ(
            assign({"--group", "PR", "--students", write(folder, "list.csv", c.list), "--out", dir, "--seed", "7"}), 0)
            << err.str();
        std::ifstream in(dir + "/key.csv", std::ios::binary);
        std::vector<zv_ClassKeyRow> rows;
        std::string error, idHeader;
        ASSERT_TRUE(zv_ReadClassKey(in, rows, error, &idHeader)) << error;
        EXPECT_EQ(idHeader, c.idHeader);
        ASSERT_EQ(rows.size(), c.students.size());
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].student, c.students[k]);
            EXPECT_EQ(rows[k].file, c.files[k]);
            // A cell that a spreadsheet would take for a formula is written with a quote first.
            EXPECT_EQ(rows[k].id, c.ids[k]);
            // Each file named in the key must exist in the class folder.
            EXPECT_TRUE(std::ifstream(dir + "/" + c.files[k]).good());
        }
    }
}

// A list that cannot be taken is refused with where and why, and nothing is written.
TEST_F(ToolAssign, AListThatCannotBeTakenWritesNothing)
{
    zv_TempFolder folder;
    const std::string list = write(folder, "list.csv", "Student,ID\nA,7\nB,7\n");
    EXPECT_EQ(assign({"--group", "PR", "--students", list, "--out", folder.file("c")}), 1);
    EXPECT_EQ(err.str(),
              "zymvera-tool assign: the list of students \"" + list + "\" gives the same ID on lines 2 and 3\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("c") + "/key.csv"));
}
