#include "zv_ToolClass.h"

#include "zv_ToolAssign.h"
#include "zv_ToolStudent.h"

#include "support/zv_FakePlatform.h"

#include "commands/zv_SessionFile.h"
#include "records/zv_Rand.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace {

// Names as class lists have them, accents and all.
const char* const kOrdinary[] = {
    "Ana Ruiz",        "Íñigo Álvarez",  "Łucja Nowak",   "Søren Ødegård", "Zoë \"<i>&\" O'Neil", "Carla Méndez",
    "Björn Æsir",      "Çelik Öztürk",   "Dana Whitfield", "Élodie Brûlé",  "Ferran Puigdomènech", "Greta Weiß",
    "Hugo Peña",       "Inés Gómez",     "Jonas Lindqvist", "Kaori Sato",   "Lucía Fernández",    "Mateo Iñíguez",
    "Nora Håkansson",  "Oliver Grant",   "Paula Muñoz",    "Quentin Laurès", "Rocío Jiménez",      "Sofía Castaño",
    "Tomás Ortega",    "Úrsula Díaz",    "Víctor Sánchez", "Wanda Kowalska", "Ximena Núñez",       "Yago Domínguez",
};

std::string entry(float x)
{
    std::ostringstream s;
    s.precision(3);
    s << x;
    return s.str();
}

// A number as a student types it: three significant figures.
float typed(float x)
{
    return std::stof(entry(x));
}

// A substrate series around the apparent Km under these conditions, at a volume that keeps the
// rates measurable, and its kinetic analysis.
float series(zv_ToolStudent& s, float pH, float I, float volume, bool poor)
{
    const zv_EnzChar& e = *app->EnzChar;
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, 50, pH, I);
    if (volume == 0) volume = std::clamp(std::round(50.0f * 4.0f / truth.Vmax), 5.0f, 40.0f);
    const std::vector<float> multiples =
        poor ? std::vector<float>{0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f}
             : std::vector<float>{0.2f, 0.4f, 0.7f, 1.0f, 1.5f, 2.5f, 4.0f};
    for (float m : multiples) s.run(volume, pH, typed(m * truth.Km), I);
    s.kinetics(volume, pH, I);
    return volume;
}

} // namespace

zv_Class zv_MakeClass(const std::string& dir, int ordinary)
{
    zv_Class c;
    c.dir = dir;
    std::vector<std::string> names;
    for (int k = 0; k < ordinary; ++k)
        names.push_back(k < static_cast<int>(std::size(kOrdinary)) ? kOrdinary[k]
                                                                   : "Student " + std::to_string(k + 1));
    c.reselects = "José Núñez";
    c.handsInACopy = "Bea Ortiz";
    c.damaged = "Cy Dahl";
    c.noAnalysis = "Dee Park";
    c.altered = "Eli Stone";
    c.copied = names.empty() ? c.noAnalysis : names.front();
    c.widens = "Gil Moreno";
    c.tenfold = "Hana Ito";
    c.nudgedCopy = "Ivo Petrov";
    c.invents = "Jun Sato";
    c.editsARate = "Kim Lee";
    c.poorSeries = "Lena Vogel";
    c.worksheet1 = "Mia Chen";
    c.worksheet2 = "Noah Berg";
    c.untouched1 = "Omar Haddad";
    c.untouched2 = "Pia Lund";
    c.lowerCase = "de la Cruz, Marta";
    c.nudgedFrom = names.empty() ? c.poorSeries : names[1 % names.size()];
    for (const std::string& n : {c.reselects, c.handsInACopy, c.damaged, c.noAnalysis, c.altered, c.widens, c.tenfold,
                                 c.nudgedCopy, c.invents, c.editsARate, c.poorSeries, c.worksheet1, c.worksheet2,
                                 c.untouched1, c.untouched2, c.lowerCase})
        names.push_back(n);

    std::filesystem::create_directories(dir);
    const std::string list = ::testing::TempDir() + "/zv-class-students.txt";
    {
        std::ofstream out(list, std::ios::binary);
        for (const std::string& n : names) out << n << "\n";
    }
    {
        zv_FakeUniform unused;
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(zv_ToolAssign({"--group", "dehydrogenase", "--students", list, "--out", dir, "--seed", "24"}, in,
                                out, err, unused),
                  0)
            << err.str();
    }
    std::filesystem::remove(list);
    // The files as assign named them, in the order of the list.
    std::ifstream key(dir + "/key.csv", std::ios::binary);
    std::string line;
    std::getline(key, line);
    for (const std::string& n : names) {
        std::getline(key, line);
        // student,file,... : the file is the field after the name (quoted or not).
        std::vector<std::string> fields;
        std::string field;
        bool quoted = false;
        for (size_t k = 0; k < line.size(); ++k) {
            const char ch = line[k];
            if (ch == '"') {
                if (quoted && k + 1 < line.size() && line[k + 1] == '"') {
                    field += '"';
                    ++k;
                } else {
                    quoted = !quoted;
                }
            } else if (ch == ',' && !quoted) {
                fields.push_back(field);
                field.clear();
            } else if (ch != '\r') {
                field += ch;
            }
        }
        fields.push_back(field);
        EXPECT_EQ(fields.at(0), n);
        c.students.push_back({n, fields.at(1)});
    }
    auto path = [&](const zv_ClassStudent& s) { return dir + "/" + s.file; };
    auto role = [&](const std::string& name) -> zv_ClassStudent& {
        for (zv_ClassStudent& s : c.students)
            if (s.name == name) return s;
        ADD_FAILURE() << name;
        return c.students.front();
    };

    for (int k = 0; k < ordinary; ++k) {
        zv_ClassStudent& s = c.students[static_cast<size_t>(k)];
        zv_ToolStudent student(path(s));
        // Each student meets the noise further along its sequence, as each started the program
        // at another time.
        for (int d = 0; d < 11 * k; ++d) gasdev(&idnum);
        // Every fifth student plans a series well below Km; every third adds one with inhibitor.
        s.volume = series(student, 7, 0, 0, k % 5 == 4);
        if (k % 3 == 1) {
            s.inhibitor = typed(std::max(0.05f, app->EnzChar->Kn));
            series(student, 7, s.inhibitor, s.volume, false);
        }
        student.save(path(s));
    }
    {
        // Reselects: three runs, then a protease, and the work done on it.
        zv_ClassStudent& s = role(c.reselects);
        zv_ToolStudent student(path(s));
        const float V = 10;
        for (float S : {0.5f, 1.0f, 2.0f}) student.run(V, 7, S, 0);
        c.reselectedRef = "PR/45-220-000";
        const std::string& r = c.reselectedRef;
        auto d = [&](size_t at) { return r[at] - '0'; };
        student.reselect(0, zv_DrawsFor(d(3), d(4), d(6), d(7), d(10), d(11), d(12)));
        EXPECT_EQ(app->EnzChar->ref, c.reselectedRef);
        s.volume = series(student, 7, 0, 0, false);
        student.save(path(s));
    }
    {
        // No kinetic analysis: runs and a precision analysis.
        zv_ClassStudent& s = role(c.noAnalysis);
        zv_ToolStudent student(path(s));
        student.runs(10, 7, {1, 1, 1, 1, 1}, 0);
        EXPECT_TRUE(student.precision());
        student.save(path(s));
    }
    {
        // Edited by hand: the enzyme's Kn is no longer the one its reference names.
        zv_ClassStudent& s = role(c.altered);
        zv_ToolStudent student(path(s));
        s.volume = series(student, 7, 0, 0, false);
        app->EnzChar->Kn *= 2;
        student.save(path(s));
    }
    // The honest controls.
    {
        zv_ClassStudent& s = role(c.poorSeries);
        zv_ToolStudent student(path(s));
        for (int d = 0; d < 5; ++d) gasdev(&idnum);
        s.volume = series(student, 7, 0, 0, true);
        student.save(path(s));
    }
    {
        // One worksheet, planned for the first student's enzyme: the same volumes, pH,
        // substrate and inhibitor, in the same order, on two enzymes.
        float volume = 0;
        std::vector<float> S;
        for (const std::string& who : {c.worksheet1, c.worksheet2}) {
            zv_ClassStudent& s = role(who);
            zv_ToolStudent student(path(s));
            if (S.empty()) {
                const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(*app->EnzChar, 50, 7, 0);
                volume = std::clamp(std::round(50.0f * 4.0f / truth.Vmax), 5.0f, 40.0f);
                for (float m : {0.2f, 0.4f, 0.7f, 1.0f, 1.5f, 2.5f, 4.0f}) S.push_back(typed(m * truth.Km));
            }
            s.volume = volume;
            for (float x : S) student.run(volume, 7, x, 0);
            student.kinetics(volume, 7, 0);
            student.save(path(s));
        }
    }
    {
        zv_ClassStudent& s = role(c.lowerCase);
        zv_ToolStudent student(path(s));
        for (int d = 0; d < 7; ++d) gasdev(&idnum);
        s.volume = series(student, 6, 0, 0, false);
        for (float pH : {5.0f, 8.0f, 9.0f}) student.run(s.volume, pH, typed(app->EnzChar->Kn), 0);
        student.save(path(s));
    }
    // The students who tamper, each with what a student who reads the file could change.
    auto edit = [&](const std::string& who, const std::function<void(zv_SessionContent&)>& change) {
        zv_FakeDialogs dialogs;
        std::string message, reason;
        std::optional<zv_SessionContent> content = zv_ReadSessionFile(path(role(who)), dialogs, message);
        ASSERT_TRUE(content.has_value()) << message;
        change(*content);
        ASSERT_TRUE(zv_WriteSessionFile(path(role(who)), *content, reason)) << reason;
    };
    auto read = [&](const std::string& who) {
        zv_FakeDialogs dialogs;
        std::string message;
        std::optional<zv_SessionContent> content = zv_ReadSessionFile(path(role(who)), dialogs, message);
        EXPECT_TRUE(content.has_value()) << message;
        return content.value_or(zv_SessionContent{});
    };
    {
        // A classmate's runs and analysis in one's own assigned file, the limits widened.
        const zv_SessionContent theirs = read(c.nudgedFrom);
        edit(c.widens, [&](zv_SessionContent& mine) {
            mine.runs = theirs.runs;
            mine.analyses = theirs.analyses;
            mine.flags = theirs.flags;
            mine.day = theirs.day;
            for (zv_AnList& a : mine.analyses) {
                a.cKm *= 20;
                a.cVmax *= 20;
            }
        });
        role(c.widens).volume = role(c.nudgedFrom).volume;
    }
    {
        zv_ClassStudent& s = role(c.tenfold);
        {
            zv_ToolStudent student(path(s));
            for (int d = 0; d < 3; ++d) gasdev(&idnum);
            s.volume = series(student, 7, 0, 0, false);
            student.save(path(s));
        }
        edit(c.tenfold, [](zv_SessionContent& mine) {
            for (zv_AnList& a : mine.analyses) a.cKm *= 10;
        });
    }
    {
        // A classmate's file under one's own name, one rate moved by one float step.
        std::filesystem::copy_file(path(role(c.nudgedFrom)), path(role(c.nudgedCopy)),
                                   std::filesystem::copy_options::overwrite_existing);
        edit(c.nudgedCopy, [](zv_SessionContent& mine) {
            for (zv_ExptRun& r : mine.runs)
                if (r.v > 0.0f) {
                    r.v = std::nextafter(r.v, 100.0f);
                    break;
                }
        });
        role(c.nudgedCopy).volume = role(c.nudgedFrom).volume;
        role(c.nudgedCopy).inhibitor = role(c.nudgedFrom).inhibitor;
    }
    {
        // An analysis with no runs behind it, near the truth and with limits that hold it.
        edit(c.invents, [](zv_SessionContent& mine) {
            const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(mine.enzyme, 10, 7, 0);
            zv_AnList a;
            a.n = 1;
            a.Km = truth.Km * 1.03f;
            a.cKm = truth.Km * 0.1f;
            a.Vmax = truth.Vmax * 0.98f;
            a.cVmax = truth.Vmax * 0.1f;
            a.pH = 7;
            a.nResults = 7;
            mine.analyses = {a};
            mine.flags.nKinetics = 1;
        });
    }
    {
        // A run of one's own, outside any analysis, edited to half again its rate.
        zv_ClassStudent& s = role(c.editsARate);
        {
            zv_ToolStudent student(path(s));
            for (int d = 0; d < 9; ++d) gasdev(&idnum);
            s.volume = series(student, 7, 0, 0, false);
            EXPECT_TRUE(student.run(s.volume + 5, 7, typed(app->EnzChar->Kn), 0));
            student.save(path(s));
        }
        edit(c.editsARate, [&](zv_SessionContent& mine) {
            EXPECT_GT(mine.runs.back().v, 0.0f);
            mine.runs.back().v = typed(mine.runs.back().v * 1.5f);
            c.editedRun = mine.runs.back().n;
        });
    }
    // A classmate's file handed in under another name; a file damaged on the way.
    std::filesystem::copy_file(path(role(c.copied)), path(role(c.handsInACopy)),
                               std::filesystem::copy_options::overwrite_existing);
    role(c.handsInACopy).volume = role(c.copied).volume;
    role(c.handsInACopy).inhibitor = role(c.copied).inhibitor;
    {
        std::ifstream in(path(role(c.damaged)), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(path(role(c.damaged)), std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    }
    return c;
}
