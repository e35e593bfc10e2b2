#include "zv_ToolAssign.h"
#include "zv_ToolCheck.h"
#include "zv_ToolClassKey.h"
#include "zv_ToolStudent.h"

#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"

#include "classcheck/zv_ClassGrades.h"
#include "classcheck/zv_Submissions.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A CSV as a platform's importer reads it: CRLF line ends, quoted fields with doubled quotes.
Rows parseCsv(const std::string& text)
{
    Rows rows(1);
    std::string field;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            rows.back().push_back(field);
            field.clear();
            ++at;
            if (at + 1 < text.size()) rows.emplace_back();
        } else {
            EXPECT_NE(c, '\n') << "a bare line feed at " << at;
            field += c;
        }
    }
    EXPECT_FALSE(quoted) << "a quoted field not closed";
    return rows;
}

size_t column(const std::vector<std::string>& header, const std::string& name)
{
    for (size_t k = 0; k < header.size(); ++k)
        if (header[k] == name) return k;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// A grade as the platforms read one: digits with a decimal point, never a comma.
double gradeOf(const std::string& text)
{
    EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text;
    return std::strtod(text.c_str(), nullptr);
}

// A zip as a platform writes one: the entries with their names and bytes, compressed.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, bytes] : entries) {
        // libzip takes the copy over and frees it, but keeps no buffer for an empty entry.
        void* copy = nullptr;
        if (!bytes.empty()) {
            copy = std::malloc(bytes.size());
            std::memcpy(copy, bytes.data(), bytes.size());
        }
        zip_source_t* source = zip_source_buffer(z, copy, bytes.size(), copy ? 1 : 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The enzymes of the class, drawn in this order by the program's generation.
const char* const kAssigned[] = {"DH/37-141-102", "DH/26-231-000", "DH/50-301-111"};

std::deque<uint32_t> drawsOf(const std::string& ref)
{
    auto d = [&](size_t at) { return ref[at] - '0'; };
    return zv_DrawsFor(d(3), d(4), d(6), d(7), d(10), d(11), d(12));
}

// One class, journeyed through for a platform: its list given out with assign, the files
// worked on in the core and handed in, and the grades for the platform from check.
class ToolGrades : public ::testing::Test {
protected:
    // Assigns the list; Ada does the whole work, Bea hands in nothing, Cy hands in Ada's file
    // under his own name; a file of nobody in the class is handed in too.
    void journey(const std::string& list, std::vector<std::string> stems)
    {
        ada = stems[0];
        bea = stems[1];
        cy = stems[2];
        zv_FakeUniform uniform;
        for (const char* ref : kAssigned)
            for (uint32_t r : drawsOf(ref))
                uniform.values.push_back(r);
        std::ofstream(folder.file("list.csv"), std::ios::binary) << list;
        std::istringstream in;
        std::ostringstream out, err;
        ASSERT_EQ(zv_ToolAssign({"--group", "DH", "--students", folder.file("list.csv"), "--out", dir()}, in, out, err,
                                uniform),
                  0)
            << err.str();
        {
            zv_ToolStudent student(file(ada));
            student.runs(10, 7, {0.1f, 0.25f, 0.5f, 1, 2, 5}, 0);
            ASSERT_TRUE(student.kinetics(10, 7, 0));
            for (float pH : {5.0f, 6.0f, 8.0f, 9.0f})
                EXPECT_TRUE(student.run(10, pH, 1, 0));
            ASSERT_TRUE(student.pHProfile(10, 1, 0));
            student.save(file(ada));
        }
        std::filesystem::remove(file(bea));
        std::filesystem::copy_file(file(ada), file(cy), std::filesystem::copy_options::overwrite_existing);
        std::ofstream(file("Zed"), std::ios::binary) << "not a session";
    }

    std::vector<std::string> handedIn() const
    {
        return {"--key", dir() + "/key.csv", file(ada), file(cy), file("Zed")};
    }

    int check(std::vector<std::string> args)
    {
        std::istringstream in;
        out.str("");
        err.str("");
        return zv_ToolCheck(args, in, out, err);
    }

    // What the check's gradebook says of a file's last kinetic analysis: Km and Vmax within
    // the limits of the fit of the runs, and the fit reproducing the analysis.
    std::map<std::string, std::vector<bool>> verdicts()
    {
        std::vector<std::string> args = handedIn();
        args.push_back("--csv");
        EXPECT_EQ(check(args), 1); // Zed cannot be read
        const Rows rows = parseCsv(out.str());
        std::map<std::string, std::vector<bool>> v;
        for (size_t r = 1; r < rows.size(); ++r) {
            const auto& row = rows[r];
            v[row[column(rows[0], "file")]] = {row[column(rows[0], "Km_within_limits")] == "yes",
                                               row[column(rows[0], "Vmax_within_limits")] == "yes",
                                               row[column(rows[0], "reproduced_by_runs")] == "yes"};
        }
        return v;
    }

    std::string dir() const { return folder.file(classFolder); }
    std::string file(const std::string& stem) const { return dir() + "/" + stem + ".zvb_mac"; }

    zv_TempFolder folder;
    std::ostringstream out, err;
    std::string ada, bea, cy; // the stems of the students' files
    std::string classFolder = "class";
};

// The points Ada's and Cy's files earn under a rubric: the same runs, so the same fit; Cy's file
// holds Ada's enzyme, not his, and neither is their own work; both made a pH profile.
double expected(const zv_Rubric& rubric, bool enzyme, const std::vector<bool>& v)
{
    const auto p = [&](zv_Conclusion c) { return rubric.points[static_cast<size_t>(c)]; };
    return (enzyme ? p(zv_Conclusion::Enzyme) : 0) + (v[0] ? p(zv_Conclusion::Km) : 0) +
           (v[1] ? p(zv_Conclusion::Vmax) : 0) + (v[2] ? p(zv_Conclusion::Reproduced) : 0) + p(zv_Conclusion::Rates) +
           p(zv_Conclusion::PHProfile);
}

} // namespace

// Moodle: the participants' list in, the grades out with its ID numbers, a grade and the
// conclusions in words; the rubric the teacher gave.
TEST_F(ToolGrades, MoodleFromTheParticipantsToTheGradesImport)
{
    journey("First name,Last name,ID number,Email address\r\n"
            "Ada,Lovelace,S1001,ada@uni.example\r\n"
            "+Bea,Li,=S1002,bea@uni.example\r\n"
            "Cy,Ng,S1003,cy@uni.example\r\n",
            {"Ada_Lovelace", "Bea_Li", "Cy_Ng"});
    const auto v = verdicts();
    std::vector<std::string> args = handedIn();
    for (const char* a : {"--grades", "moodle", "--rubric", "km=4 vmax=2.5;own-work=0,5"})
        args.push_back(a);
    ASSERT_EQ(check(args), 1) << err.str(); // Zed cannot be read
    EXPECT_NE(err.str().find("files of no student of the key, not graded: \"Zed.zvb_mac\""), std::string::npos)
        << err.str();
    const Rows rows = parseCsv(out.str());
    ASSERT_EQ(rows.size(), 4u) << out.str();
    // Moodle maps the identifier column to its user field of that name; the grade and the
    // feedback to the grade item and its feedback.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"ID number", "Full name", "Grade", "Feedback"}));
    zv_Rubric rubric;
    std::string error;
    ASSERT_TRUE(zv_ParseRubric("km=4 vmax=2.5 own-work=0.5", rubric, error)) << error;
    EXPECT_EQ(rubric.total(), 11.0);
    // The cells a spreadsheet would take for formulas come with a quote first.
    const std::vector<std::vector<std::string>> who = {
        {"S1001", "Ada Lovelace"}, {"'=S1002", "'+Bea Li"}, {"S1003", "Cy Ng"}};
    for (size_t k = 0; k < who.size(); ++k) {
        SCOPED_TRACE(who[k][1]);
        ASSERT_EQ(rows[k + 1].size(), 4u);
        EXPECT_EQ(rows[k + 1][0], who[k][0]);
        EXPECT_EQ(rows[k + 1][1], who[k][1]);
    }
    EXPECT_DOUBLE_EQ(gradeOf(rows[1][2]), expected(rubric, true, v.at("Ada_Lovelace.zvb_mac")));
    EXPECT_EQ(rows[2][2], "0");
    EXPECT_EQ(rows[2][3], "No session file was handed in.");
    EXPECT_DOUBLE_EQ(gradeOf(rows[3][2]), expected(rubric, false, v.at("Cy_Ng.zvb_mac")));
    // The feedback says every conclusion, with its points.
    const std::string& ada = rows[1][3];
    EXPECT_EQ(ada.rfind("Ada_Lovelace.zvb_mac: " + rows[1][2] + " of 11 points. The enzyme assigned: yes (1 of 1).", 0),
              0u)
        << ada;
    for (const char* said : {"Work of their own: no (0 of 0.5).", "A pH profile: yes (1 of 1).",
                             "Every rate one the enzyme can give: yes (1 of 1)."})
        EXPECT_NE(ada.find(said), std::string::npos) << ada;
    EXPECT_NE(rows[3][3].find("The enzyme assigned: no (0 of 1)."), std::string::npos) << rows[3][3];
}

// Canvas: the gradebook's export in, its import out: the gradebook's columns, the row of the
// points possible, and the students found by Canvas's ID.
TEST_F(ToolGrades, CanvasFromTheGradebookExportToItsImport)
{
    journey("Student,ID,SIS User ID,SIS Login ID,Section,Kinetics lab (4411)\r\n"
            "    Points Possible,,,,,10.00\r\n"
            "\"Lovelace, Ada\",501,S1001,alovelace,BIOC 210 A,\r\n"
            "\"Li, Bea\",502,,bli,BIOC 210 A,\r\n"
            "\"Ng, Cy\",503,S1003,cng,BIOC 210 B,\r\n",
            {"Lovelace_Ada", "Li_Bea", "Ng_Cy"});
    const auto v = verdicts();
    std::vector<std::string> args = handedIn();
    for (const char* a : {"--grades", "canvas", "--assignment", "Kinetics lab (4411)"})
        args.push_back(a);
    ASSERT_EQ(check(args), 1) << err.str();
    const Rows rows = parseCsv(out.str());
    ASSERT_EQ(rows.size(), 5u) << out.str();
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Student", "ID", "SIS User ID", "SIS Login ID", "Section",
                                                 "Kinetics lab (4411)"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"    Points Possible", "", "", "", "", "10"}));
    const std::vector<std::vector<std::string>> who = {{"Lovelace, Ada", "501"}, {"Li, Bea", "502"}, {"Ng, Cy", "503"}};
    for (size_t k = 0; k < who.size(); ++k) {
        SCOPED_TRACE(who[k][0]);
        ASSERT_EQ(rows[k + 2].size(), 6u);
        EXPECT_EQ(rows[k + 2][0], who[k][0]);
        EXPECT_EQ(rows[k + 2][1], who[k][1]);
        // Canvas finds the student by the ID; the SIS columns and the section may stay empty.
        EXPECT_EQ(rows[k + 2][2] + rows[k + 2][3] + rows[k + 2][4], "");
    }
    const zv_Rubric rubric;
    EXPECT_DOUBLE_EQ(gradeOf(rows[2][5]), expected(rubric, true, v.at(ada + ".zvb_mac")));
    EXPECT_EQ(rows[3][5], "0");
    EXPECT_DOUBLE_EQ(gradeOf(rows[4][5]), expected(rubric, false, v.at(cy + ".zvb_mac")));
    // A key from one platform's list grades for that platform only; a key without identifiers
    // for none.
    args[args.size() - 3] = "moodle";
    EXPECT_EQ(check(args), 1);
    EXPECT_EQ(err.str(),
              "zymvera-tool check: The key's identifiers come from a class list of Canvas, not of Moodle.\n");
    EXPECT_EQ(out.str(), "");
}

// A rubric as the teacher types it: over the defaults, points with a decimal point or comma.
TEST(ClassGradesRubric, ReadAsTypedOrRefusedWithTheReason)
{
    const struct {
        const char* text;
        const char* read;  // the rubric read, or null when refused
        const char* error; // then why
    } cases[] = {
        {"", "enzyme=1 km=3 vmax=2 reproduced=1 rates=1 own-work=1 ph-profile=1", ""},
        {"km=4 vmax=2,5; ph-profile=0", "enzyme=1 km=4 vmax=2.5 reproduced=1 rates=1 own-work=1 ph-profile=0", ""},
        {"enzyme=0.25  rates=1000", "enzyme=0.25 km=3 vmax=2 reproduced=1 rates=1000 own-work=1 ph-profile=1", ""},
        {"grade=10", nullptr,
         "The rubric names no conclusion \"grade\": it takes enzyme, km, vmax, reproduced, rates, own-work and "
         "ph-profile."},
        {"km", nullptr,
         "The rubric's points for km must be a number from 0 to 1000 with at most two decimals, not \"\"."},
        {"km=-1", nullptr,
         "The rubric's points for km must be a number from 0 to 1000 with at most two decimals, not \"-1\"."},
        {"km=1.125", nullptr,
         "The rubric's points for km must be a number from 0 to 1000 with at most two decimals, not \"1.125\"."},
        {"km=1000.01", nullptr,
         "The rubric's points for km must be a number from 0 to 1000 with at most two decimals, not \"1000.01\"."},
        {"km==3", nullptr,
         "The rubric's points for km must be a number from 0 to 1000 with at most two decimals, not \"=3\"."},
        {"km=1e3", nullptr,
         "The rubric's points for km must be a number from 0 to 1000 with at most two decimals, not \"1e3\"."},
        {"enzyme=0 km=0 vmax=0 reproduced=0 rates=0 own-work=0 ph-profile=0", nullptr,
         "The rubric gives no points at all."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        zv_Rubric rubric;
        std::string error;
        EXPECT_EQ(zv_ParseRubric(c.text, rubric, error), c.read != nullptr);
        if (c.read) {
            EXPECT_EQ(zv_RubricText(rubric), c.read);
        } else {
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(zv_RubricText(rubric), zv_RubricText(zv_Rubric{})); // a refused rubric changes nothing
        }
    }
}

// The grades need a key with the platform's identifiers; a wrong request writes nothing.
TEST_F(ToolGrades, WrongRequestsWriteNoGrades)
{
    zv_FakeUniform uniform;
    std::ofstream(folder.file("names.txt"), std::ios::binary) << "Ada\n";
    std::istringstream in;
    std::ostringstream assigned, assignErr;
    ASSERT_EQ(zv_ToolAssign({"--group", "PR", "--students", folder.file("names.txt"), "--out", dir(), "--seed", "1"},
                            in, assigned, assignErr),
              0);
    const std::string key = dir() + "/key.csv", ada = file("Ada");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string error;
    } cases[] = {
        {{ada, "--key", key, "--grades", "moodle"},
         1,
         "zymvera-tool check: The key holds no identifiers of the students on Moodle: give the class out from "
         "Moodle's class list to grade it there.\n"},
        {{ada, "--grades", "canvas"}, 2, "zymvera-tool check: --grades needs the class's --key\n"},
        {{ada, "--key", key, "--grades", "canvas", "--csv"},
         2,
         "zymvera-tool check: --grades and --csv each take the output: give one\n"},
        {{ada, "--key", key, "--grades", "blackboard"},
         2,
         "zymvera-tool check: --grades needs the platform: moodle or canvas\n"},
        {{ada, "--key", key, "--grades", "moodle", "--rubric", "ph=2"},
         2,
         "zymvera-tool check: The rubric names no conclusion \"ph\": it takes enzyme, km, vmax, reproduced, rates, "
         "own-work and ph-profile.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(check(c.args), c.status);
        EXPECT_EQ(err.str().substr(0, c.error.size()), c.error);
        EXPECT_EQ(out.str(), "");
    }
}

// The platform's download of all submissions, as each platform zips the hand-ins: every file
// is its student's (by Canvas's ID, or by the name Moodle gives its folder), so the grades are
// those of the same files handed in loose; a file of no one is checked under its own name and
// listed.
TEST_F(ToolGrades, EachPlatformsZipOfSubmissionsGradesAsTheFilesDo)
{
    const struct {
        const char* platform;
        std::string list;
        std::vector<std::string> stems;
        std::vector<std::string> entries; // Ada's, then Cy's (a copy of Ada's), then a stranger's
    } cases[] = {
        {"moodle",
         "First name,Last name,ID number\r\nAda,Lovelace,S1001\r\nBea,Li,S1002\r\nCy,Ng,S1003\r\n",
         {"Ada_Lovelace", "Bea_Li", "Cy_Ng"},
         {"Ada Lovelace_101_assignsubmission_file_/Ada_Lovelace.zvb_mac",
          "Cy Ng_103_assignsubmission_file_/my work.zvb_mac", "Zed Who_999_assignsubmission_file_/Zed.zvb_mac"}},
        {"canvas",
         "Student,ID,SIS User ID,SIS Login ID,Section\r\n\"Lovelace, Ada\",501,,,A\r\n\"Li, Bea\",502,,,A\r\n"
         "\"Ng, Cy\",503,,,A\r\n",
         {"Lovelace_Ada", "Li_Bea", "Ng_Cy"},
         {"lovelaceada_501_9001_Lovelace_Ada.zvb_mac", "ngcy_late_503_9003_Lovelace_Ada-1.zvb_mac",
          "whozed_599_9009_Zed.zvb_mac"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        classFolder = std::string("class-") + c.platform;
        journey(c.list, c.stems);
        const std::string zipFile = folder.file(std::string(c.platform) + ".zip");
        writeZip(zipFile, {{c.entries[0], bytesOf(file(ada))},
                           {c.entries[1], bytesOf(file(cy))},
                           {c.entries[2], "not a session"},
                           {"readme.txt", "Submissions"}});
        ASSERT_EQ(check({"--key", dir() + "/key.csv", file(ada), file(cy), "--grades", c.platform}), 0) << err.str();
        const std::string loose = out.str();
        ASSERT_EQ(check({"--key", dir() + "/key.csv", "--submissions", zipFile, "--grades", c.platform}), 1)
            << err.str();
        EXPECT_EQ(out.str(), loose);
        EXPECT_NE(err.str().find("matched to no student of the key by the platform's identifier or name: \"" +
                                 c.entries[2] + "\""),
                  std::string::npos)
            << err.str();
    }
}

// Hostile archives: what could climb out of the folder, a zip inside, a bomb, an entry larger
// than a session file are skipped and listed, the rest still read; an archive with more entries
// than a class hands in is refused whole. Nothing is ever written.
TEST_F(ToolGrades, HostileZipsAreBoundedAndNothingIsWritten)
{
    journey("Student,ID\r\n\"Lovelace, Ada\",501\r\n\"Li, Bea\",502\r\n\"Ng, Cy\",503\r\n",
            {"Lovelace_Ada", "Li_Bea", "Ng_Cy"});
    const std::string ada = bytesOf(file(this->ada));
    std::vector<std::pair<std::string, std::string>> many;
    for (uint64_t k = 0; k <= zv_SubmissionsMostEntries; ++k)
        many.push_back({"f" + std::to_string(k) + ".txt", ""});
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        int status;
        std::string said;
    } cases[] = {
        {"a path out of the folder",
         {{"../lovelaceada_501_1_Lovelace_Ada.zvb_mac", ada}, {"lovelaceada_501_2_Lovelace_Ada.zvb_mac", ada}},
         0,
         "zymvera-tool check: ../lovelaceada_501_1_Lovelace_Ada.zvb_mac: a path out of the archive, skipped.\n"},
        {"a path from the root",
         {{"/tmp/lovelaceada_501_1_x.zvb_mac", ada}},
         0,
         "zymvera-tool check: /tmp/lovelaceada_501_1_x.zvb_mac: a path out of the archive, skipped.\n"},
        {"a zip inside",
         {{"inner.zip", "PK\x03\x04"}},
         0,
         "zymvera-tool check: inner.zip: a zip inside the zip, not opened.\n"},
        {"a bomb",
         {{"ngcy_503_1_Ng_Cy.zvb_mac", std::string(20u << 20, '\0')}},
         0,
         "zymvera-tool check: ngcy_503_1_Ng_Cy.zvb_mac: compressed more than 200 times, not read.\n"},
        {"larger than a session file",
         {{"ngcy_503_1_Ng_Cy.zvb_mac", std::string((32u << 20) + 1, '\0')}},
         0,
         "zymvera-tool check: ngcy_503_1_Ng_Cy.zvb_mac is too large to be a Zymvera session file.\n"},
        {"more entries than a class", many, 1,
         "zymvera-tool check: the submissions \"SUBMISSIONS\" holds more than 10000 entries, more than a class hands "
         "in\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zipFile = folder.file("submissions.zip");
        writeZip(zipFile, c.entries);
        std::vector<std::string> listed;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.file("")))
            listed.push_back(e.path().string());
        EXPECT_EQ(check({"--key", dir() + "/key.csv", "--submissions", zipFile, "--grades", "canvas"}), c.status);
        std::string said = c.said;
        if (const size_t at = said.find("SUBMISSIONS"); at != std::string::npos) said.replace(at, 11, zipFile);
        EXPECT_EQ(err.str(), said);
        std::vector<std::string> after;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.file("")))
            after.push_back(e.path().string());
        EXPECT_EQ(after, listed);
        if (c.status == 0) {
            // The rest is graded all the same: every student has a row.
            const std::string grades = out.str();
            EXPECT_EQ(std::count(grades.begin(), grades.end(), '\n'), 5) << grades;
        } else {
            EXPECT_EQ(out.str(), "");
        }
    }
}
