#include "zv_ToolCheck.h"
#include "zv_ToolAssign.h"
#include "zv_ToolClassKey.h"
#include "zv_ToolStudent.h"

#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"
#include "support/zv_TestEnzyme.h"

#include "records/zv_Format.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A strict reading of CSV as spreadsheets write it (RFC 4180): fields separated by commas,
// quoted fields with doubled quotes inside, lines ended by CR LF. Fails the test on anything
// else.
std::vector<std::vector<std::string>> parseCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    size_t at = 0;
    while (at < text.size()) {
        std::string& field = rows.back().back();
        const char c = text[at];
        if (c == '"' && field.empty()) {
            for (++at;; ++at) {
                if (at >= text.size()) {
                    ADD_FAILURE() << "a quoted field is not closed";
                    return rows;
                }
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    break;
                }
                field += text[at];
            }
            ++at;
            if (at < text.size() && text[at] != ',' && text[at] != '\r') ADD_FAILURE() << "text after a quote";
            continue;
        }
        if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r') {
            if (at + 1 >= text.size() || text[at + 1] != '\n') ADD_FAILURE() << "a CR without LF";
            ++at;
            if (at + 1 < text.size()) rows.emplace_back(1);
        } else if (c == '\n' || c == '"') {
            ADD_FAILURE() << "a bare line feed or quote at " << at;
        } else {
            field += c;
        }
        ++at;
    }
    return rows;
}

// The enzymes of the class, drawn in this order by the program's generation.
const char* const kAssigned[] = {"DH/37-141-102", "DH/26-231-000", "DH/50-301-111",
                                 "DH/80-141-001", "DH/13-421-012", "DH/22-221-010"};
const char* const kStudents = "Ada\nBea\nCy\nDee\nEve\nFay\n";
// Bea's second enzyme, after she chose the protease group instead.
const char* const kBeaAfter = "PR/45-220-000";

std::deque<uint32_t> drawsOf(const std::string& ref)
{
    auto d = [&](size_t at) { return ref[at] - '0'; };
    return zv_DrawsFor(d(3), d(4), d(6), d(7), d(10), d(11), d(12));
}

// The class: assigned, worked on in the core as each student might, and handed in.
class ToolCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv_FakeUniform uniform;
        for (const char* ref : kAssigned)
            for (uint32_t r : drawsOf(ref))
                uniform.values.push_back(r);
        {
            std::ofstream(folder.file("students.txt")) << kStudents;
            std::istringstream in;
            std::ostringstream out, err;
            ASSERT_EQ(zv_ToolAssign({"--group", "DH", "--students", folder.file("students.txt"), "--out", dir()}, in,
                                    out, err, uniform),
                      0)
                << err.str();
        }
        {
            // Ada: two kinetic analyses, and more runs at another volume that leave the
            // volume of the first one untold.
            zv_ToolStudent ada(file("Ada"));
            ada.runs(10, 7, {0.1f, 0.25f, 0.5f, 1, 2, 5}, 0);
            ASSERT_TRUE(ada.kinetics(10, 7, 0));
            ada.runs(15, 7, {0.2f, 0.5f, 1, 2, 4, 8}, 0.75f);
            ASSERT_TRUE(ada.kinetics(15, 7, 0.75f));
            ada.runs(12, 7, {0.1f, 0.25f, 0.5f, 1, 2, 5}, 0);
            ada.save(file("Ada"));
        }
        {
            // Bea: a few runs, then another enzyme of another group, and her analysis of that.
            zv_ToolStudent bea(file("Bea"));
            bea.runs(10, 7, {0.5f, 1, 2}, 0);
            bea.reselect(0, drawsOf(kBeaAfter));
            ASSERT_EQ(app->EnzChar->ref, kBeaAfter);
            bea.runs(10, 7, {0.06f, 0.15f, 0.3f, 0.6f, 1.2f, 3}, 0);
            ASSERT_TRUE(bea.kinetics(10, 7, 0));
            bea.save(file("Bea"));
        }
        {
            // Cy: runs only, three of them failed, and a precision analysis.
            zv_ToolStudent cy(file("Cy"));
            cy.runs(10, 7, {1, 1, 1, 1, 1}, 0);
            ASSERT_TRUE(cy.precision());
            EXPECT_TRUE(cy.run(10, 7, 0, 0));    // too slow
            EXPECT_TRUE(cy.run(100, 7, 100, 0)); // too fast
            cy.t.fakes.uniform.values = {0};
            EXPECT_TRUE(cy.run(10, 7, 1, 0)); // an accident
            cy.save(file("Cy"));
        }
        {
            // Dee: an analysis with a run far above Km, which it sets aside, and a pH profile.
            zv_ToolStudent dee(file("Dee"));
            dee.runs(10, 7, {0.002f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 1}, 0);
            ASSERT_TRUE(dee.kinetics(10, 7, 0));
            ASSERT_EQ(app->list.back()->v, zv_NotApplicable);
            for (float pH : {5.0f, 6.0f, 8.0f, 9.0f})
                EXPECT_TRUE(dee.run(10, pH, 0.05f, 0));
            ASSERT_TRUE(dee.pHProfile(10, 0.05f, 0));
            dee.save(file("Dee"));
        }
        {
            // Eve: another enzyme asked for, and the group dialog cancelled.
            zv_ToolStudent eve(file("Eve"));
            eve.runs(10, 7, {1}, 0);
            eve.reselect(2, {}, false);
            ASSERT_EQ(app->EnzChar->ID, zv_NoGroup);
            eve.save(file("Eve"));
        }
        // Fay's file is damaged; a copy of Cy's is handed in under another name.
        std::ofstream(file("Fay"), std::ios::binary | std::ios::trunc) << "not a session";
        std::filesystem::copy_file(file("Cy"), dir() + "/cy-final.zvb_mac");
    }

    std::string dir() const { return folder.file("class"); }
    std::string file(const std::string& student) const { return dir() + "/" + student + ".zvb_mac"; }
    std::vector<std::string> allFiles() const
    {
        std::vector<std::string> files;
        for (const char* s : {"Ada", "Bea", "Cy", "Dee", "Eve", "Fay"})
            files.push_back(file(s));
        files.push_back(dir() + "/cy-final.zvb_mac");
        return files;
    }
    int check(std::vector<std::string> args)
    {
        std::istringstream in;
        out.str("");
        err.str("");
        return zv_ToolCheck(args, in, out, err);
    }
    zv_SessionContent content(const std::string& student) const
    {
        zv_FakeDialogs dialogs;
        std::string message;
        auto c = zv_ReadSessionFile(file(student), dialogs, message);
        EXPECT_TRUE(c.has_value()) << message;
        return c.value_or(zv_SessionContent{});
    }

    zv_TempFolder folder;
    std::ostringstream out, err;
};

} // namespace

TEST_F(ToolCheck, EveryAnalysisBesideTheTruthForTheGradebook)
{
    std::vector<std::string> args = allFiles();
    args.insert(args.end(), {"--key", dir() + "/key.csv", "--csv"});
    EXPECT_EQ(check(args), 1);
    EXPECT_EQ(err.str(), "Fay.zvb_mac is not a Zymvera session file.\n") << err.str();

    const auto rows = parseCsv(out.str());
    ASSERT_GE(rows.size(), 2u);
    const std::vector<std::string>& header = rows[0];
    std::map<std::string, size_t> col;
    for (size_t k = 0; k < header.size(); ++k)
        col[header[k]] = k;
    for (const auto& row : rows)
        ASSERT_EQ(row.size(), header.size()) << out.str();
    auto at = [&](const std::vector<std::string>& row, const char* name) { return row.at(col.at(name)); };

    // Ada 2, Bea 1, Cy none, Dee 1, Eve none, Fay unreadable, Cy's copy none.
    ASSERT_EQ(rows.size(), 1u + 2 + 1 + 1 + 1 + 1 + 1 + 1) << out.str();
    std::map<std::string, std::vector<std::vector<std::string>>> byFile;
    for (size_t k = 1; k < rows.size(); ++k)
        byFile[at(rows[k], "file")].push_back(rows[k]);

    const struct {
        const char* student;
        const char* status;
        const char* fileRef;
        size_t analyses;
    } expected[] = {
        {"Ada", "as assigned", kAssigned[0], 2},
        {"Bea", "reselected", kBeaAfter, 1},
        {"Cy", "as assigned", kAssigned[2], 0},
        {"Dee", "as assigned", kAssigned[3], 1},
        {"Eve", "no enzyme", "", 0},
    };
    for (size_t s = 0; s < std::size(expected); ++s) {
        const auto& e = expected[s];
        SCOPED_TRACE(e.student);
        const auto& mine = byFile[std::string(e.student) + ".zvb_mac"];
        ASSERT_EQ(mine.size(), std::max<size_t>(e.analyses, 1));
        const zv_SessionContent c = content(e.student);
        ASSERT_EQ(c.analyses.size(), e.analyses);
        for (size_t k = 0; k < mine.size(); ++k) {
            const auto& row = mine[k];
            EXPECT_EQ(at(row, "student"), e.student);
            EXPECT_EQ(at(row, "enzyme"), e.status);
            EXPECT_EQ(at(row, "assigned_reference"), kAssigned[s]);
            EXPECT_EQ(at(row, "file_reference"), c.enzyme.ref);
            EXPECT_EQ(c.enzyme.ref, e.fileRef);
            EXPECT_EQ(at(row, "day"), std::to_string(c.day));
            EXPECT_EQ(at(row, "runs"), std::to_string(c.runs.size()));
            EXPECT_EQ(at(row, "kinetic_analyses"), std::to_string(e.analyses));
            if (e.analyses == 0) {
                EXPECT_EQ(at(row, "analysis"), "");
                EXPECT_EQ(at(row, "true_Km"), "");
                continue;
            }
            // The truth of the enzyme the runs were made with, by the rate law without noise.
            const zv_AnList& a = c.analyses[k];
            const zv_EnzChar enzyme = zv_TestEnzyme(e.fileRef);
            EXPECT_EQ(at(row, "analysis"), std::to_string(a.n));
            EXPECT_EQ(at(row, "runs_fitted"), std::to_string(a.nResults));
            const float V = std::stof(at(row, "volume_uL").empty() ? "50" : at(row, "volume_uL"));
            const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(enzyme, V, a.pH, a.i);
            EXPECT_EQ(std::stof(at(row, "true_Km")), truth.Km);
            EXPECT_EQ(std::stof(at(row, "Km_mM")), a.Km);
            EXPECT_EQ(std::stof(at(row, "Km_limit")), a.cKm);
            // Graded from the program's fit of the runs: the analysis itself, where its runs are
            // all still measured; Dee's, whose run above 50 Km was set aside, from the others.
            const bool setAside = std::string(e.student) == "Dee";
            EXPECT_EQ(at(row, "reproduced_by_runs"), setAside ? "runs set aside" : "yes");
            const float Km = std::stof(at(row, "fit_Km_mM")), cKm = std::stof(at(row, "fit_Km_limit"));
            const float Vmax = std::stof(at(row, "fit_Vmax_umol_min")), cVmax = std::stof(at(row, "fit_Vmax_limit"));
            if (!setAside) {
                EXPECT_NEAR(Km, a.Km, 5e-4 * a.Km);
                EXPECT_NEAR(cKm, a.cKm, 5e-4 * a.cKm);
            }
            EXPECT_NEAR(std::stod(at(row, "Km_error_pct")), 100.0 * (Km - truth.Km) / truth.Km, 0.005);
            EXPECT_EQ(at(row, "Km_within_limits"), std::fabs(Km - truth.Km) <= cKm ? "yes" : "no");
            if (!at(row, "volume_uL").empty()) {
                EXPECT_EQ(std::stof(at(row, "true_Vmax")), truth.Vmax);
                EXPECT_NEAR(std::stod(at(row, "Vmax_error_pct")), 100.0 * (Vmax - truth.Vmax) / truth.Vmax, 0.005);
                EXPECT_EQ(at(row, "Vmax_within_limits"), std::fabs(Vmax - truth.Vmax) <= cVmax ? "yes" : "no");
            } else {
                EXPECT_EQ(at(row, "true_Vmax"), "");
                EXPECT_EQ(at(row, "Vmax_within_limits"), "");
            }
            // Three percent noise on every rate: the estimates land near the truth.
            EXPECT_LT(std::fabs(std::stod(at(row, "Km_error_pct"))), 25.0);
        }
    }
    // Ada's first analysis: 10 µL and 12 µL both have six runs at pH 7 without inhibitor,
    // and the marks left are those of her second analysis; the fit of the runs at 10 µL is
    // the analysis, that of those at 12 µL is not, so the runs tell the volume after all.
    EXPECT_EQ(at(byFile["Ada.zvb_mac"][0], "volume_uL"), "10");
    EXPECT_EQ(at(byFile["Ada.zvb_mac"][1], "volume_uL"), "15");
    EXPECT_EQ(at(byFile["Dee.zvb_mac"][0], "volume_uL"), "10");
    EXPECT_EQ(at(byFile["Dee.zvb_mac"][0], "runs_fitted"), "7");
    EXPECT_EQ(at(byFile["Dee.zvb_mac"][0], "set_aside"), "1");
    EXPECT_EQ(at(byFile["Dee.zvb_mac"][0], "ph_profiles"), "1");
    EXPECT_EQ(at(byFile["Cy.zvb_mac"][0], "failed_runs"), "3");
    EXPECT_EQ(at(byFile["Cy.zvb_mac"][0], "precision_analyses"), "1");
    EXPECT_EQ(at(byFile["Fay.zvb_mac"][0], "enzyme"), "unreadable");
    EXPECT_EQ(at(byFile["Fay.zvb_mac"][0], "assigned_reference"), kAssigned[5]);
    EXPECT_EQ(at(byFile["cy-final.zvb_mac"][0], "enzyme"), "renamed file (handed out as Cy.zvb_mac)");
    EXPECT_EQ(at(byFile["cy-final.zvb_mac"][0], "student"), "Cy");

    // Beside the status: whether the enzyme's constants are those its reference names, which a
    // reselected enzyme's are too (it is not edited), and which files hold the very same runs.
    EXPECT_EQ(header.at(3), "constants_match_reference");
    EXPECT_EQ(header.at(4), "same_work_as");
    EXPECT_EQ(col.count("enzyme_matches_reference"), 0u);
    for (const char* name : {"Ada", "Bea", "Cy", "Dee"})
        EXPECT_EQ(at(byFile[std::string(name) + ".zvb_mac"][0], "constants_match_reference"), "yes") << name;
    EXPECT_EQ(at(byFile["Eve.zvb_mac"][0], "constants_match_reference"), "");
    EXPECT_EQ(at(byFile["Fay.zvb_mac"][0], "constants_match_reference"), "");
    EXPECT_EQ(at(byFile["Cy.zvb_mac"][0], "same_work_as"), "cy-final.zvb_mac");
    EXPECT_EQ(at(byFile["cy-final.zvb_mac"][0], "same_work_as"), "Cy.zvb_mac");
    for (const char* name : {"Ada", "Bea", "Dee", "Eve", "Fay"})
        EXPECT_EQ(at(byFile[std::string(name) + ".zvb_mac"][0], "same_work_as"), "") << name;
}

// One piece of work handed in under several names (a renamed copy, or one student's file under
// another's name) is reported as such in every file that holds it; different work never is.
TEST_F(ToolCheck, TheSameWorkUnderAnotherNameIsReported)
{
    std::filesystem::copy_file(file("Ada"), dir() + "/Bea-copy.zvb_mac");
    std::vector<std::string> args = {"--key", dir() + "/key.csv", file("Ada"), file("Bea"), file("Eve"),
                                     dir() + "/Bea-copy.zvb_mac", file("Cy"), dir() + "/cy-final.zvb_mac"};
    EXPECT_EQ(check(args), 0) << err.str();
    const std::string text = out.str();
    auto paragraph = [&](const std::string& start) {
        const size_t at = text.find(start);
        EXPECT_NE(at, std::string::npos) << start << "\n" << text;
        return at == std::string::npos ? std::string() : text.substr(at, text.find("\n\n", at) - at);
    };
    EXPECT_NE(paragraph("Ada.zvb_mac (Ada)").find("  SAME WORK as Bea-copy.zvb_mac: the very same runs, handed in "
                                                  "under another name\n"),
              std::string::npos);
    EXPECT_NE(paragraph("Bea-copy.zvb_mac (").find("  SAME WORK as Ada.zvb_mac:"), std::string::npos);
    EXPECT_NE(paragraph("Cy.zvb_mac (Cy)").find("  SAME WORK as cy-final.zvb_mac:"), std::string::npos);
    EXPECT_NE(paragraph("cy-final.zvb_mac (Cy)").find("  SAME WORK as Cy.zvb_mac:"), std::string::npos);
    for (const char* other : {"Bea.zvb_mac (Bea)", "Eve.zvb_mac (Eve)"})
        EXPECT_EQ(paragraph(other).find("SAME WORK"), std::string::npos) << other;
}

TEST_F(ToolCheck, ASummaryPerStudentForTheTeachersEyes)
{
    std::vector<std::string> args = allFiles();
    args.insert(args.begin(), {"--key", dir() + "/key.csv"});
    EXPECT_EQ(check(args), 1);
    const std::string text = out.str();
    auto has = [&](const std::string& part) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n---\n" << text;
    };
    has("Ada.zvb_mac (Ada): enzyme DH/37-141-102, as assigned\n"
        "  analysis 1: pH 7, 0 mM inhibitor, 6 runs of 10 µL\n");
    has("  analysis 2: pH 7, 0.75 mM inhibitor, 6 runs of 15 µL\n");
    has("    Vmax  ");
    // Dee's analysis lost a run to N/A: graded from the others, and said so.
    has("    recorded: Km " + zv_Format("%.4g", {content("Dee").analyses.at(0).Km}));
    has("; some of its runs were set aside as N/A since: graded from the fit of the others\n");
    // What the check can and cannot know, after the files.
    has("\nWhat the check can know: a session file holds its enzyme's constants");
    has("Bea.zvb_mac (Bea): enzyme PR/45-220-000, RESELECTED: assigned DH/26-231-000; the truth below is that of the "
        "enzyme in the file\n");
    has("Cy.zvb_mac (Cy): enzyme DH/50-301-111, as assigned\n"
        "  SAME WORK as cy-final.zvb_mac: the very same runs, handed in under another name\n"
        "  summary: 0 kinetic analyses, 1 precision analysis, 0 pH profiles, day 1, 8 runs (3 failed, 0 set aside as "
        "N/A)\n\n");
    has("  summary: 1 kinetic analysis (Km within the limits in ");
    has("1 pH profile, day " + std::to_string(content("Dee").day) + ", 11 runs (0 failed, 1 set aside as N/A)\n");
    has("Eve.zvb_mac (Eve): NO ENZYME: the student started a new session and chose no group\n");
    has("Fay.zvb_mac (Fay): NOT CHECKED, the file cannot be read\n");
    has("cy-final.zvb_mac (Cy): enzyme DH/50-301-111, renamed file (handed out as Cy.zvb_mac)\n");

    // Without the key the enzyme is not compared with anything; every file is still checked.
    EXPECT_EQ(check({file("Ada"), file("Dee")}), 0);
    EXPECT_NE(out.str().find("Ada.zvb_mac (Ada): enzyme DH/37-141-102, no key to compare it with\n"), std::string::npos)
        << out.str();
    EXPECT_EQ(err.str(), "");
}

TEST_F(ToolCheck, UsageAndUnreadableKeys)
{
    const struct {
        std::vector<std::string> args;
        int status;
        std::string says;
    } cases[] = {
        {{}, 2, "zymvera-tool check: name at least one session file\nTry \"zymvera-tool check --help\".\n"},
        {{"--key"}, 2, "zymvera-tool check: --key needs the class's key.csv\n"},
        {{"--frobnicate", "a.zvb_mac"}, 2, "zymvera-tool check: unknown option \"--frobnicate\"\n"},
        {{"--key", "/nonexistent/key.csv", "a.zvb_mac"},
         1,
         "zymvera-tool check: the key \"/nonexistent/key.csv\": it cannot be read\n"},
        {{"--key", "", "a.zvb_mac"}, 2, "zymvera-tool check: --key needs the class's key.csv\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(check(c.args), c.status);
        EXPECT_EQ(err.str().substr(0, c.says.size()), c.says);
        EXPECT_EQ(out.str(), "");
    }
    std::ofstream(folder.file("bad-key.csv")) << "name,ref\nAda,DH/37-141-102\n";
    EXPECT_EQ(check({"--key", folder.file("bad-key.csv"), file("Ada")}), 1);
    EXPECT_EQ(err.str(), "zymvera-tool check: the key \"" + folder.file("bad-key.csv") +
                             "\": line 1: the header must name the columns student, file and reference\n");
    EXPECT_EQ(check({"--", file("Ada")}), 0);
    EXPECT_EQ(check({"--help"}), 0);
    EXPECT_EQ(out.str(), zv_ToolCheckHelp());
}
