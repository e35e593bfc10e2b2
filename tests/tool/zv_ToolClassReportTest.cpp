#include "zv_ToolCheck.h"
#include "zv_ToolClass.h"

#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"

#include "classcheck/zv_ClassCsv.h"
#include "classcheck/zv_ClassReport.h"
#include "classcheck/zv_EnzymeRef.h"
#include "classcheck/zv_SessionCheck.h"
#include "commands/zv_FileWriter.h"
#include "lab/zv_KineticFit.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// The report read as XML by libxml2, strictly: no recovery, nothing fetched, any error fails.

class Xml {
public:
    explicit Xml(const std::string& text)
    {
        xmlParserCtxtPtr context = xmlNewParserCtxt();
        doc_ = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), "report.html", "UTF-8",
                                 XML_PARSE_NONET | XML_PARSE_NOWARNING);
        wellFormed_ = doc_ != nullptr && context->wellFormed != 0;
        if (const xmlError* e = xmlCtxtGetLastError(context); e && e->message)
            error_ = std::string(e->message) + " at line " + std::to_string(e->line);
        xmlFreeParserCtxt(context);
        if (doc_) {
            xpath_ = xmlXPathNewContext(doc_);
            xmlXPathRegisterNs(xpath_, BAD_CAST "h", BAD_CAST "http://www.w3.org/1999/xhtml");
            xmlXPathRegisterNs(xpath_, BAD_CAST "s", BAD_CAST "http://www.w3.org/2000/svg");
        }
    }
    ~Xml()
    {
        if (xpath_) xmlXPathFreeContext(xpath_);
        if (doc_) xmlFreeDoc(doc_);
    }
    Xml(const Xml&) = delete;
    Xml& operator=(const Xml&) = delete;

    bool wellFormed() const { return wellFormed_; }
    const std::string& error() const { return error_; }

    std::vector<xmlNodePtr> all(const std::string& path, xmlNodePtr within = nullptr) const
    {
        std::vector<xmlNodePtr> nodes;
        if (!xpath_) return nodes;
        xpath_->node = within ? within : xmlDocGetRootElement(doc_);
        xmlXPathObjectPtr found = xmlXPathEvalExpression(BAD_CAST path.c_str(), xpath_);
        EXPECT_NE(found, nullptr) << path;
        if (found && found->nodesetval)
            for (int k = 0; k < found->nodesetval->nodeNr; ++k) nodes.push_back(found->nodesetval->nodeTab[k]);
        if (found) xmlXPathFreeObject(found);
        return nodes;
    }
    xmlNodePtr one(const std::string& path, xmlNodePtr within = nullptr) const
    {
        const auto nodes = all(path, within);
        EXPECT_EQ(nodes.size(), 1u) << path;
        return nodes.empty() ? nullptr : nodes.front();
    }

    static std::string attribute(xmlNodePtr node, const char* name)
    {
        if (!node) return {};
        xmlChar* value = xmlGetProp(node, BAD_CAST name);
        std::string text = value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return text;
    }
    static double number(xmlNodePtr node, const char* name)
    {
        const std::string text = attribute(node, name);
        EXPECT_FALSE(text.empty()) << name;
        return text.empty() ? std::nan("") : std::stod(text);
    }
    static std::string text(xmlNodePtr node)
    {
        if (!node) return {};
        xmlChar* value = xmlNodeGetContent(node);
        std::string t = value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return t;
    }

private:
    xmlDocPtr doc_ = nullptr;
    xmlXPathContextPtr xpath_ = nullptr;
    bool wellFormed_ = false;
    std::string error_;
};

// A quoted XPath literal of a text that holds no apostrophe.
std::string literal(const std::string& text)
{
    EXPECT_EQ(text.find('\''), std::string::npos) << text;
    return "'" + text + "'";
}

// The subpaths of an SVG path's data as the report writes it ("M x y L x y ... M ...").
std::vector<std::vector<std::pair<double, double>>> subpaths(const std::string& d)
{
    std::vector<std::vector<std::pair<double, double>>> paths;
    std::istringstream in(d);
    std::string word;
    while (in >> word) {
        const char command = word[0];
        const double x = std::stod(word.substr(1));
        double y = 0;
        in >> y;
        if (command == 'M') paths.emplace_back();
        paths.back().emplace_back(x, y);
    }
    return paths;
}

const char* const kDate = "2026-12-17";

// The program's fit of the runs an analysis took: the first as many as it counts of the
// measured runs at its pH, inhibitor concentration and the series' volume. Nothing when the
// file holds too few or they give no fit.
std::optional<zv_FitValues> fitOf(const zv_SessionContent& file, float volume, const zv_AnList& a)
{
    zv_KineticFit fit(a.nResults);
    for (const zv_ExptRun& r : file.runs)
        if (r.vol == volume && r.pH == a.pH && r.i == a.i && r.v > 0 && fit.points() < a.nResults) fit.addPoint(r.s, r.v);
    zv_FitValues f;
    if (fit.points() < a.nResults || fit.fit(&f.Km, &f.Vmax, &f.cKm, &f.cVmax) != zv_KinFitFailure::None)
        return std::nullopt;
    return f;
}

// The class, made once for every test of the report.
class ClassReport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new zv_TempFolder;
        class_ = new zv_Class(zv_MakeClass(folder_->file("period3"), 7));
    }
    static void TearDownTestSuite()
    {
        delete class_;
        delete folder_;
    }

    const zv_Class& c() const { return *class_; }
    std::string path(const zv_ClassStudent& s) const { return c().dir + "/" + s.file; }
    const zv_ClassStudent& named(const std::string& name) const
    {
        for (const zv_ClassStudent& s : c().students)
            if (s.name == name) return s;
        ADD_FAILURE() << name;
        return c().students.front();
    }
    // The flags each student's work must raise (true) and must not (false).
    std::map<std::string, bool> expectedFlags(const std::string& name) const
    {
        const zv_Class& k = c();
        auto is = [&](std::initializer_list<std::string> names) {
            for (const std::string& n : names)
                if (n == name) return true;
            return false;
        };
        return {
            {"SAME WORK", is({k.copied, k.handsInACopy, k.nudgedFrom, k.nudgedCopy, k.widens})},
            {"RESELECTED", is({k.reselects, k.handsInACopy, k.nudgedCopy})},
            {"A CLASSMATE'S ENZYME", is({k.handsInACopy, k.nudgedCopy})},
            {"ALTERED", is({k.altered})},
            {"NOT REPRODUCED", is({k.widens, k.tenfold})},
            {"FEWER RUNS", is({k.invents})},
            // The altered enzyme is not the one the runs were measured with.
            {"A RATE THE ENZYME CANNOT GIVE", is({k.widens, k.editsARate, k.altered})},
            {"NOT CHECKED", is({k.damaged})},
        };
    }
    std::vector<std::string> files() const
    {
        std::vector<std::string> all;
        for (const zv_ClassStudent& s : c().students) all.push_back(path(s));
        return all;
    }
    int check(std::vector<std::string> args)
    {
        std::istringstream in;
        out.str("");
        err.str("");
        return zv_ToolCheck(args, in, out, err);
    }
    // check --html over the whole class; the report's text.
    std::string report(const std::string& file)
    {
        std::vector<std::string> args = files();
        args.insert(args.end(), {"--key", c().dir + "/key.csv", "--html", file, "--date", kDate});
        EXPECT_EQ(check(args), 1) << err.str(); // the damaged file
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static zv_SessionContent content(const std::string& file)
    {
        zv_FakeDialogs dialogs;
        std::string message;
        auto c = zv_ReadSessionFile(file, dialogs, message);
        EXPECT_TRUE(c.has_value()) << message;
        return c.value_or(zv_SessionContent{});
    }

    std::ostringstream out, err;
    zv_TempFolder here;

private:
    static zv_TempFolder* folder_;
    static zv_Class* class_;
};

zv_TempFolder* ClassReport::folder_ = nullptr;
zv_Class* ClassReport::class_ = nullptr;

} // namespace

TEST_F(ClassReport, EveryAnalysisStandsWhereItsRatioToTheTruthPutsIt)
{
    const std::string html = report(here.file("report.html"));
    Xml xml(html);
    ASSERT_TRUE(xml.wellFormed()) << xml.error();
    EXPECT_EQ(out.str(), ""); // the report takes the place of the text

    // The date, the key's file name and the class's group.
    const std::string facts = Xml::text(xml.one("//h:header/h:p"));
    for (const std::string& part : {std::string(kDate), std::string("key.csv"), std::string("dehydrogenase")})
        EXPECT_NE(facts.find(part), std::string::npos) << facts;

    int checkedMarks = 0, holds = 0, outside = 0;
    for (const bool vmax : {false, true}) {
        SCOPED_TRACE(vmax ? "Vmax" : "Km");
        // The picture, in one part for a class of this size.
        xmlNodePtr svg = xml.one(vmax ? "//s:svg[@id='picture-vmax-1']" : "//s:svg[@id='picture-km-1']");
        const double low = Xml::number(svg, "data-axis-low"), high = Xml::number(svg, "data-axis-high");
        const double x0 = Xml::number(svg, "data-x-low"), x1 = Xml::number(svg, "data-x-high");
        ASSERT_LT(low, 1.0);
        ASSERT_GT(high, 1.0);
        auto X = [&](double ratio) {
            return ratio <= low ? x0 : ratio >= high ? x1 : x0 + (x1 - x0) * std::log(ratio / low) / std::log(high / low);
        };
        // The line of the truth stands at a ratio of 1, and every tick where its label says.
        EXPECT_NEAR(Xml::number(xml.one("s:line[@class='truth']", svg), "x1"), X(1), 0.006);
        const auto ticks = xml.all("s:text[@class='tick']", svg);
        EXPECT_GE(ticks.size(), 3u);
        for (xmlNodePtr t : ticks) EXPECT_NEAR(Xml::number(t, "x"), X(std::stod(Xml::text(t))), 0.006);

        int withoutAnalysis = 0, withoutVolume = 0;
        for (const zv_ClassStudent& s : c().students) {
            if (s.name == c().damaged) continue;
            SCOPED_TRACE(s.name);
            const zv_SessionContent file = content(path(s));
            const auto marks = xml.all("s:g[@data-file=" + literal(s.file) + "]", svg);
            // Vmax is drawn where the runs tell the volume: every analysis with runs behind it.
            size_t drawn = 0;
            for (const zv_AnList& a : file.analyses) drawn += !vmax || fitOf(file, s.volume, a) ? 1 : 0;
            ASSERT_EQ(marks.size(), drawn);
            for (size_t k = 0; k < marks.size(); ++k) {
                xmlNodePtr mark = marks[k];
                const long n = std::stol(Xml::attribute(mark, "data-analysis"));
                const zv_AnList* a = nullptr;
                for (const zv_AnList& x : file.analyses)
                    if (x.n == n) a = &x;
                ASSERT_NE(a, nullptr);
                // The truth of the enzyme the runs were made with, at the volume of the series,
                // beside the program's fit of the runs: what the analysis is graded from.
                const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(file.enzyme, s.volume, a->pH, a->i);
                const std::optional<zv_FitValues> fit = fitOf(file, s.volume, *a);
                const std::string verdict = Xml::attribute(mark, "class");
                const std::string verdictText = Xml::text(xml.one("s:text[@class='verdict']", mark));
                if (!fit) {
                    // No runs behind it: nothing placed, and the words.
                    EXPECT_EQ(s.name, c().invents);
                    EXPECT_EQ(verdict, "mark nofit");
                    EXPECT_TRUE(xml.all("s:circle | s:rect | s:line", mark).empty());
                    EXPECT_EQ(verdictText, "\u2717 no fit of the runs to grade");
                    ++checkedMarks;
                    continue;
                }
                // Every honest analysis is what its runs give; the tampered ones are not.
                const bool tampered = s.name == c().widens || s.name == c().tenfold;
                EXPECT_EQ(std::fabs(fit->cKm - a->cKm) <= 5e-4f * a->cKm && std::fabs(fit->Km - a->Km) <= 5e-4f * a->Km,
                          !tampered);
                const double value = vmax ? fit->Vmax : fit->Km, limit = vmax ? fit->cVmax : fit->cKm;
                const double t = vmax ? truth.Vmax : truth.Km;
                const double ratio = value / t;
                EXPECT_NEAR(Xml::number(mark, "data-ratio"), ratio, 0.006);
                const bool within = std::fabs(value - t) <= limit;
                xmlNodePtr point = xml.one("s:circle[@class='point'] | s:rect[@class='point']", mark);
                if (limit > value) {
                    // Limits above the value itself: too wide to tell.
                    EXPECT_EQ(verdict, "mark wide");
                    EXPECT_EQ(verdictText, "? limits too wide to tell");
                } else if (within) {
                    EXPECT_EQ(verdict, "mark holds");
                    EXPECT_EQ(reinterpret_cast<const char*>(point->name), std::string("circle"));
                    EXPECT_EQ(verdictText, "\u2713 limits hold the truth");
                    ++holds;
                } else {
                    // Outside: a diamond, not only another colour, and the words.
                    EXPECT_EQ(verdict, "mark outside");
                    EXPECT_EQ(reinterpret_cast<const char*>(point->name), std::string("rect"));
                    EXPECT_EQ(verdictText, "\u2717 truth outside the limits");
                    ++outside;
                }
                // The point at the ratio on the logarithmic axis; the bar from limit to limit.
                const double cx = reinterpret_cast<const char*>(point->name) == std::string("circle")
                                      ? Xml::number(point, "cx")
                                      : Xml::number(point, "x") + Xml::number(point, "width") / 2;
                EXPECT_NEAR(cx, X(ratio), 0.006);
                if (!std::isnan(limit)) {
                    xmlNodePtr bar = xml.one("s:line[@class='limits']", mark);
                    EXPECT_NEAR(Xml::number(bar, "x1"), X((value - limit) / t), 0.006);
                    EXPECT_NEAR(Xml::number(bar, "x2"), X((value + limit) / t), 0.006);
                    EXPECT_LT(Xml::number(bar, "x1"), cx + 0.006);
                    EXPECT_GT(Xml::number(bar, "x2"), cx - 0.006);
                }
                ++checkedMarks;
            }
            // The best analysis first: one whose Km limits (of the fit of its runs) hold the truth,
            // when there is one.
            if (!vmax && !marks.empty()) {
                bool someHolds = false;
                for (const zv_AnList& a : file.analyses)
                    if (const auto fit = fitOf(file, s.volume, a))
                        someHolds |= fit->cKm <= fit->Km &&
                                     std::fabs(fit->Km - zv_Expt::ApparentConstants(file.enzyme, s.volume, a.pH, a.i).Km) <=
                                         fit->cKm;
                EXPECT_EQ(Xml::attribute(marks.front(), "class") == "mark holds", someHolds);
            }
            if (file.analyses.empty()) ++withoutAnalysis;
            if (!file.analyses.empty() && drawn == 0) ++withoutVolume;
        }
        // Each student without an analysis has a row that says so; the damaged file one of its own;
        // in the Vmax picture, a student whose analyses have no runs to tell the volume.
        int notes = 0, volumeNotes = 0;
        for (xmlNodePtr note : xml.all("s:text[@class='note']", svg)) {
            const std::string text = Xml::text(note);
            EXPECT_TRUE(text == "no kinetic analysis" || text == "the file cannot be read" ||
                        (vmax && text == "volume not told by the runs"))
                << text;
            notes += text == "no kinetic analysis" ? 1 : 0;
            volumeNotes += text == "volume not told by the runs" ? 1 : 0;
        }
        EXPECT_EQ(notes, withoutAnalysis);
        EXPECT_EQ(volumeNotes, withoutVolume);
    }
    // The class holds analyses of both kinds; every one of them was placed and checked.
    EXPECT_GE(checkedMarks, 16);
    EXPECT_GT(holds, 0);
}

TEST_F(ClassReport, TheTableTellsTheWorkAndTheFlags)
{
    const std::string html = report(here.file("report.html"));
    Xml xml(html);
    ASSERT_TRUE(xml.wellFormed()) << xml.error();
    auto row = [&](const std::string& name) { return xml.one("//h:tr[@data-file=" + literal(named(name).file) + "]"); };
    auto cells = [&](const std::string& name) {
        std::vector<std::string> texts;
        for (xmlNodePtr td : xml.all("h:td", row(name))) texts.push_back(Xml::text(td));
        return texts;
    };
    const std::vector<std::string> headings = [&] {
        std::vector<std::string> h;
        for (xmlNodePtr th : xml.all("//h:section[@id='class-table']//h:th")) h.push_back(Xml::text(th));
        return h;
    }();
    ASSERT_EQ(headings.size(), 11u);
    EXPECT_EQ(headings[2], "Days");
    EXPECT_EQ(headings[10], "Flags");

    for (const zv_ClassStudent& s : c().students) {
        SCOPED_TRACE(s.name);
        const std::vector<std::string> t = cells(s.name);
        // Names as they stand in the class list, quotes, angle brackets and ampersands too.
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Xml::text(xml.one("h:td[1]/h:span[@class='file']", row(s.name))), s.file);
        EXPECT_EQ(Xml::text(xml.one("h:td[1]/*[@class='name']", row(s.name))), s.name);
        if (s.name == c().damaged) {
            zv_FakeDialogs dialogs;
            std::string message;
            EXPECT_FALSE(zv_ReadSessionFile(path(s), dialogs, message).has_value());
            EXPECT_NE(t.back().find("NOT CHECKED: the file cannot be read (" + message + ")"), std::string::npos)
                << t.back();
            EXPECT_NE(err.str().find(message), std::string::npos);
            continue;
        }
        const zv_SessionContent file = content(path(s));
        ASSERT_EQ(t.size(), 11u);
        int64_t failed = 0;
        for (const zv_ExptRun& r : file.runs) failed += r.v <= 0 && r.v != zv_NotApplicable ? 1 : 0;
        EXPECT_EQ(t[2], std::to_string(file.day));
        EXPECT_EQ(t[3], std::to_string(file.runs.size()));
        EXPECT_EQ(t[4], std::to_string(failed));
        EXPECT_EQ(t[5], std::to_string(file.analyses.size()));
        EXPECT_EQ(t[6], std::to_string(file.flags.nPrecisions));
        // Every flag the student's work raises, and none other: the tampered students are each
        // caught, the honest controls beside them stay clean.
        const std::string& flags = t[10];
        for (const auto& [flag, raised] : expectedFlags(s.name)) EXPECT_EQ(flags.find(flag) != std::string::npos, raised) << flag << ": " << flags;
        // Vmax holds: a dash when no analysis's Vmax can be checked.
        bool vmaxChecked = false;
        for (const zv_AnList& a : file.analyses) vmaxChecked |= fitOf(file, s.volume, a).has_value();
        EXPECT_EQ(t[9] == "\u2013", !vmaxChecked) << t[9];
    }
    EXPECT_NE(cells(c().handsInACopy).back().find("SAME WORK as " + named(c().copied).file + ":"), std::string::npos);
    EXPECT_NE(cells(c().copied).back().find("SAME WORK as " + named(c().handsInACopy).file + ":"), std::string::npos);
    // The nudged copy: the share of runs, and the classmate whose enzyme it is.
    const std::string nudged = cells(c().nudgedCopy).back();
    EXPECT_NE(nudged.find("SAME WORK as " + named(c().nudgedFrom).file + ": 100 % of the runs the same or all but the same"),
              std::string::npos)
        << nudged;
    EXPECT_NE(nudged.find("A CLASSMATE'S ENZYME: the key assigns " + content(path(named(c().nudgedFrom))).enzyme.ref +
                          " to " + c().nudgedFrom),
              std::string::npos)
        << nudged;
    EXPECT_NE(cells(c().editsARate).back().find("A RATE THE ENZYME CANNOT GIVE: run " + std::to_string(c().editedRun)),
              std::string::npos);
    EXPECT_NE(cells(c().invents).back().find("FEWER RUNS: analysis 1 counts 7 runs; the file holds 0 that it can have fitted"),
              std::string::npos)
        << cells(c().invents).back();
    EXPECT_NE(cells(c().tenfold).back().find("NOT REPRODUCED: analysis 1 is not what the program's fit of its runs gives"),
              std::string::npos);
    // What the check can know, said plainly.
    EXPECT_NE(Xml::text(xml.one("//h:p[@id='what-the-check-knows']")).find("a student who reads the file can find the answer"),
              std::string::npos);
    // The student who reselected: the enzyme assigned and the one worked on.
    const std::string reselected = cells(c().reselects).back();
    EXPECT_NE(reselected.find("RESELECTED: assigned DH/"), std::string::npos) << reselected;
    EXPECT_NE(reselected.find(", worked on " + c().reselectedRef), std::string::npos) << reselected;
    EXPECT_EQ(cells(c().noAnalysis)[5], "0");
    EXPECT_EQ(cells(c().noAnalysis)[8], "\u2013");
    // The names of the class list, file names transliterated.
    EXPECT_EQ(named(c().reselects).file, "Jose_Nunez.zvb_mac");
    EXPECT_EQ(named("Łucja Nowak").file, "Lucja_Nowak.zvb_mac");
    EXPECT_EQ(named("Søren Ødegård").file, "Soren_Odegard.zvb_mac");
    EXPECT_EQ(named("Zoë \"<i>&\" O'Neil").file, "Zoe_i_O_Neil.zvb_mac");
    EXPECT_EQ(Xml::text(xml.one("//h:tr[@data-file='Zoe_i_O_Neil.zvb_mac']/h:td[1]/h:a")), "Zoë \"<i>&\" O'Neil");
    // The class in the order of its list, accents aside.
    std::vector<std::string> order;
    for (xmlNodePtr a : xml.all("//h:section[@id='class-table']//h:td[1]/*[@class='name']")) order.push_back(Xml::text(a));
    // A name that begins in lower case sorts among the others.
    const std::vector<std::string> expected = {
        "Ana Ruiz",   "Bea Ortiz",   "Björn Æsir",  "Carla Méndez", "Cy Dahl",    "de la Cruz, Marta",
        "Dee Park",   "Eli Stone",   "Gil Moreno",  "Hana Ito",     "Íñigo Álvarez", "Ivo Petrov",
        "José Núñez", "Jun Sato",    "Kim Lee",     "Lena Vogel",   "Łucja Nowak", "Mia Chen",
        "Noah Berg",  "Omar Haddad", "Pia Lund",    "Søren Ødegård", "Zoë \"<i>&\" O'Neil"};
    EXPECT_EQ(order, expected);
}

// The gradebook raises the same flags as the report: each tampered student's, none of the
// honest ones'.
TEST_F(ClassReport, TheGradebookFlagsTheSameStudents)
{
    std::vector<std::string> args = files();
    args.insert(args.end(), {"--key", c().dir + "/key.csv", "--csv"});
    EXPECT_EQ(check(args), 1) << err.str(); // the damaged file
    std::istringstream text(out.str());
    std::string line;
    std::vector<std::string> header, fields;
    std::map<std::string, std::string> flagsOf; // by student, every line of theirs
    while (std::getline(text, line)) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        ASSERT_TRUE(zv_CsvSplit(line, fields)) << line;
        if (header.empty()) {
            header = fields;
            continue;
        }
        ASSERT_EQ(fields.size(), header.size()) << line;
        auto at = [&](const char* name) {
            const auto k = std::find(header.begin(), header.end(), name);
            EXPECT_NE(k, header.end()) << name;
            return k == header.end() ? std::string() : fields[static_cast<size_t>(k - header.begin())];
        };
        flagsOf[at("student")] += at("flags") + "\n";
        EXPECT_NE(at("what_the_check_knows").find("a student who reads the file can find the answer"), std::string::npos);
    }
    // The columns of before come first, in their order; the new ones after them.
    ASSERT_GE(header.size(), 29u);
    EXPECT_EQ(header[28], "set_aside");
    EXPECT_EQ(header.back(), "what_the_check_knows");
    ASSERT_EQ(flagsOf.size(), c().students.size());
    for (const zv_ClassStudent& s : c().students) {
        SCOPED_TRACE(s.name);
        const std::string& flags = flagsOf[s.name];
        for (const auto& [flag, raised] : expectedFlags(s.name))
            EXPECT_EQ(flags.find(flag) != std::string::npos, raised) << flag << ": " << flags;
    }
}

TEST_F(ClassReport, EachStudentsPlotIsTheProgramsKineticsPlotWithTheTrueCurve)
{
    const std::string html = report(here.file("report.html"));
    Xml xml(html);
    ASSERT_TRUE(xml.wellFormed()) << xml.error();
    int plots = 0;
    for (const zv_ClassStudent& s : c().students) {
        if (s.name == c().damaged) continue;
        SCOPED_TRACE(s.name);
        const zv_SessionContent file = content(path(s));
        const auto sections = xml.all("//h:section[@class='student'][h:h3/h:span[contains(., " + literal(s.file) + ")]]");
        ASSERT_EQ(sections.size(), 1u);
        const auto svgs = xml.all(".//s:svg[@class='kinetics']", sections[0]);
        ASSERT_EQ(svgs.size(), file.analyses.empty() ? 0u : 1u);
        // An analysis invented without runs has no runs to draw.
        if (svgs.empty() || s.name == c().invents) continue;
        ++plots;
        // The analysis drawn is the best one: the first of the student's marks.
        const long n = std::stol(Xml::attribute(
            xml.one("//s:svg[@id='picture-km-1']/s:g[@data-file=" + literal(s.file) + "][1]"), "data-analysis"));
        const zv_AnList* a = nullptr;
        for (const zv_AnList& x : file.analyses)
            if (x.n == n) a = &x;
        ASSERT_NE(a, nullptr);
        // The runs at its conditions, at the series' volume.
        std::vector<std::pair<float, float>> runs;
        float Smax = 0, vmax = 0;
        for (const zv_ExptRun& r : file.runs)
            if (r.pH == a->pH && r.i == a->i && r.vol == s.volume && r.v > 0) {
                runs.emplace_back(r.s, r.v);
                Smax = std::max(Smax, r.s);
                vmax = std::max(vmax, r.v);
            }
        ASSERT_GE(runs.size(), 5u);
        // The kinetics plot's geometry in a frame of 360 by 300 points.
        const double sX = 0.8 * 360, sY = 0.8 * 300, Vtop = std::ceil(vmax);
        auto x = [&](double S) { return sX * (S / Smax + 0.18); };
        auto y = [&](double v) { return sY * (1 - (v / Vtop * 0.77 + 0.08)); };

        // The crosses: two strokes each, centred on each run.
        std::vector<std::vector<std::pair<double, double>>> crosses;
        std::vector<std::pair<double, double>> truePoints;
        for (xmlNodePtr p : xml.all("s:path", svgs[0])) {
            const auto parts = subpaths(Xml::attribute(p, "d"));
            if (Xml::attribute(p, "stroke") == "#1558b0") {
                EXPECT_FALSE(Xml::attribute(p, "stroke-dasharray").empty());
                for (const auto& part : parts) truePoints.insert(truePoints.end(), part.begin(), part.end());
            } else if (parts.size() == 2 * runs.size() && parts.front().size() == 2) {
                crosses = parts;
            }
        }
        ASSERT_EQ(crosses.size(), 2 * runs.size());
        for (size_t k = 0; k < runs.size(); ++k) {
            const auto& stroke = crosses[2 * k];
            EXPECT_NEAR((stroke[0].first + stroke[1].first) / 2, x(runs[k].first), 0.011);
            EXPECT_NEAR((stroke[0].second + stroke[1].second) / 2, y(runs[k].second), 0.011);
        }
        // The true curve: v = Vmax S / (Km + S) with the truth at the analysis's conditions.
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(file.enzyme, s.volume, a->pH, a->i);
        ASSERT_GT(truePoints.size(), 50u);
        for (const auto& [px, py] : truePoints) {
            const double S = (px - 0.18 * sX) / sX * Smax;
            EXPECT_NEAR(py, y(truth.Vmax * S / (truth.Km + S)), 0.05) << px;
        }
    }
    EXPECT_GE(plots, 8);
}

TEST_F(ClassReport, TidyFindsNothingToSay)
{
    if (std::system("tidy -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "tidy is not installed";
    const std::string file = here.file("report.html");
    report(file);
    const std::string command = "tidy -q -e -utf8 '" + file + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string messages;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) messages += buffer;
    const int raw = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << messages;
    EXPECT_EQ(messages, "");
}

// The page and the tool hand the builder the same files and get the same report.
TEST_F(ClassReport, TheSameReportFromTheFilesBytes)
{
    const std::string fromTool = report(here.file("report.html"));
    zv_ClassReportInput input;
    for (const zv_ClassStudent& s : c().students) input.files.push_back({s.file, zv_ReadBytes(path(s))});
    const std::vector<uint8_t> key = zv_ReadBytes(c().dir + "/key.csv");
    input.keyText.assign(key.begin(), key.end());
    input.keyName = "key.csv";
    input.date = kDate;
    const zv_ClassReportResult result = zv_BuildClassReport(input);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.html, fromTool);

    // A key that cannot be read: no report, and why.
    input.keyText = "name,ref\nAda,DH/37-141-102\n";
    const zv_ClassReportResult bad = zv_BuildClassReport(input);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.html, "");
    EXPECT_EQ(bad.error, "The key \"key.csv\" cannot be read: line 1: the header must name the columns student, file "
                         "and reference");
    // No key at all: the files are still checked against their own enzymes.
    input.keyText.clear();
    input.keyName.clear();
    const zv_ClassReportResult none = zv_BuildClassReport(input);
    ASSERT_TRUE(none.ok);
    Xml xml(none.html);
    EXPECT_TRUE(xml.wellFormed()) << xml.error();
    EXPECT_NE(Xml::text(xml.one("//h:header/h:p")).find("Key: none."), std::string::npos);

    // A large class: the picture comes in parts that a page holds, on one axis, every student in
    // exactly one of them and whole.
    zv_ClassReportInput large;
    for (int copy = 0; copy < 6; ++copy)
        for (const zv_ClassStudent& s : c().students)
            large.files.push_back({std::to_string(copy) + "-" + s.file, zv_ReadBytes(path(s))});
    const zv_ClassReportResult many = zv_BuildClassReport(large);
    ASSERT_TRUE(many.ok);
    Xml manyXml(many.html);
    ASSERT_TRUE(manyXml.wellFormed()) << manyXml.error();
    const auto parts = manyXml.all("//s:svg[@class='picture picture-km']");
    ASSERT_GT(parts.size(), 2u);
    std::map<std::string, int> seen;
    for (xmlNodePtr part : parts) {
        EXPECT_EQ(Xml::attribute(part, "data-axis-low"), Xml::attribute(parts[0], "data-axis-low"));
        EXPECT_EQ(Xml::attribute(part, "data-axis-high"), Xml::attribute(parts[0], "data-axis-high"));
        EXPECT_LE(manyXml.all("s:text[@class='analysis' or @class='note']", part).size(), 34u);
        std::set<std::string> here;
        for (xmlNodePtr g : manyXml.all("s:g", part)) here.insert(Xml::attribute(g, "data-file"));
        for (const std::string& f : here) seen[f] += 1;
    }
    size_t withAnalyses = 0;
    for (const zv_ClassStudent& s : c().students)
        if (s.name != c().damaged && !content(path(s)).analyses.empty()) ++withAnalyses;
    EXPECT_EQ(seen.size(), 6 * withAnalyses);
    for (const auto& [file, count] : seen) EXPECT_EQ(count, 1) << file;
}

// Who handed in: a student whose file comes back renamed has handed in (it is found by its
// enzyme), one whose file is missing has not; and with a key made by hand that gives one
// enzyme to two students, a renamed file of that enzyme is neither's, and both are missing.
TEST_F(ClassReport, WhoHandedInAndWhoDidNot)
{
    const std::vector<uint8_t> keyBytes = zv_ReadBytes(c().dir + "/key.csv");
    const std::string key(keyBytes.begin(), keyBytes.end());
    const zv_ClassStudent& renamed = named(c().copied);
    const std::string ref = content(path(renamed)).enzyme.ref;
    const struct {
        const char* what;
        std::string key;
        std::set<std::string> notHandedIn;
        std::string renamedFlag;
    } cases[] = {
        {"the key as assign wrote it", key, {c().noAnalysis}, "renamed file (handed out as " + renamed.file + ")"},
        {"a second student with the same enzyme", key + "Zed Twin,Zed_Twin.zvb_mac," + ref + ",1,1\r\n",
         {c().noAnalysis, renamed.name, "Zed Twin"},
         "WHOSE FILE: the key assigns " + ref + " to " + renamed.name + ", Zed Twin; the file's name is none of theirs"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        zv_ClassReportInput input;
        for (const zv_ClassStudent& s : c().students) {
            if (s.name == c().noAnalysis) continue; // handed nothing in
            const std::string name = s.name == renamed.name ? "final-version.zvb_mac" : s.file;
            input.files.push_back({name, zv_ReadBytes(path(s))});
        }
        input.keyName = "key.csv";
        input.keyText = k.key;
        input.date = kDate;
        const zv_ClassReportResult result = zv_BuildClassReport(input);
        ASSERT_TRUE(result.ok) << result.error;
        Xml xml(result.html);
        ASSERT_TRUE(xml.wellFormed()) << xml.error();
        std::set<std::string> missing;
        for (xmlNodePtr row : xml.all("//h:section[@id='class-table']//h:tr[h:td[last()][contains(., 'NOT HANDED IN')]]"))
            missing.insert(Xml::text(xml.one("h:td[1]/*[@class='name']", row)));
        EXPECT_EQ(missing, k.notHandedIn);
        const std::string flags =
            Xml::text(xml.one("//h:section[@id='class-table']//h:tr[@data-file='final-version.zvb_mac']/h:td[last()]"));
        EXPECT_NE(flags.find(k.renamedFlag), std::string::npos) << flags;
    }
}

// Of two analyses whose limits both hold the truth, the one whose Km (of the fit of its runs)
// is nearer the truth comes first, whichever the file holds first.
TEST(ClassReportOfOddFiles, TheNearerOfTwoGoodAnalysesComesFirst)
{
    std::string error;
    zv_SessionContent c;
    c.enzyme = zv_EnzymeFromRef("DH/37-141-102", error).value();
    c.flags.bEnzSel = 1;
    c.day = 1;
    // Two series, at two inhibitor concentrations, scattered more or less about the truth.
    const float inhibitors[] = {0.0f, 0.5f};
    const float scatter[] = {0.004f, 0.02f};
    int64_t n = 0;
    std::vector<zv_AnList> analyses;
    for (int series = 0; series < 2; ++series) {
        const float I = inhibitors[series];
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(c.enzyme, 10, 7, I);
        zv_KineticFit fit(7);
        for (int k = 1; k <= 7; ++k) {
            const float S = truth.Km * 0.5f * static_cast<float>(k);
            const float bend = (k % 2 == 0 ? 1.0f : -1.0f) * scatter[series] * (k < 4 ? 1.0f : -1.0f);
            const float v = truth.Vmax * S / (truth.Km + S) * (1.0f + bend);
            c.runs.push_back({++n, 10, 7, I, S, v, 0});
            fit.addPoint(S, v);
        }
        zv_AnList a;
        a.n = series + 1;
        a.pH = 7;
        a.i = I;
        a.nResults = 7;
        ASSERT_EQ(fit.fit(&a.Km, &a.Vmax, &a.cKm, &a.cVmax), zv_KinFitFailure::None);
        analyses.push_back(a);
    }
    auto nearness = [&](const zv_AnList& a) {
        return std::fabs(std::log(a.Km / zv_Expt::ApparentConstants(c.enzyme, 10, 7, a.i).Km));
    };
    const long nearer = nearness(analyses[0]) < nearness(analyses[1]) ? 1 : 2;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "the other one first in the file" : "in the order made");
        c.analyses = analyses;
        if (reversed) std::swap(c.analyses[0], c.analyses[1]);
        zv_ClassReportInput input;
        input.files.push_back({"a.zvb_mac", zv_EncodeSession(c)});
        const zv_ClassReportResult result = zv_BuildClassReport(input);
        ASSERT_TRUE(result.ok);
        ASSERT_EQ(result.html.find("cannot be read"), std::string::npos);
        Xml xml(result.html);
        ASSERT_TRUE(xml.wellFormed()) << xml.error();
        const auto marks = xml.all("//s:svg[@id='picture-km-1']/s:g");
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(Xml::attribute(marks[0], "class"), "mark holds");
        EXPECT_EQ(Xml::attribute(marks[1], "class"), "mark holds");
        EXPECT_EQ(std::stol(Xml::attribute(marks[0], "data-analysis")), nearer);
    }
}

namespace {
// Fails the write of the file's bytes, as a full disc would.
class FullDisc : public zv_FileWriter {
public:
    bool writeAll(int, const uint8_t*, size_t) override
    {
        errno = ENOSPC;
        return false;
    }
};
} // namespace

TEST_F(ClassReport, AReportThatCannotBeWrittenLeavesTheOldOneWhole)
{
    const std::string file = here.file("report.html");
    std::ofstream(file, std::ios::binary) << "the report of last week";
    FullDisc full;
    zv_FileWriter::setCurrent(&full);
    std::vector<std::string> args = files();
    args.insert(args.end(), {"--key", c().dir + "/key.csv", "--html", file});
    const int status = check(args);
    zv_FileWriter::setCurrent(nullptr);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find("zymvera-tool check: the report \"" + file + "\" could not be written: "),
              std::string::npos)
        << err.str();
    EXPECT_EQ(zv_ReadBytes(file), std::vector<uint8_t>({'t', 'h', 'e', ' ', 'r', 'e', 'p', 'o', 'r', 't', ' ', 'o',
                                                        'f', ' ', 'l', 'a', 's', 't', ' ', 'w', 'e', 'e', 'k'}));
    EXPECT_EQ(here.entries(), std::vector<std::string>{"report.html"});
    EXPECT_EQ(check({"--html", "", "a.zvb_mac"}), 2);
    EXPECT_EQ(err.str().substr(0, 58), "zymvera-tool check: --html needs the name of the report to");
}

// The class as files in a folder, for the browser's tests and the pictures of the report:
// ZV_CLASS_OUT=DIR (a new folder) and ZV_CLASS_ORDINARY=N (ordinary students, 7 unless given)
// write it there (tests/tool/make-class.sh); otherwise into a folder of the test's own.
TEST(ClassFiles, AClassOfFilesAndItsKey)
{
    zv_TempFolder folder;
    const char* wanted = std::getenv("ZV_CLASS_OUT");
    const char* ordinary = std::getenv("ZV_CLASS_ORDINARY");
    const std::string dir = wanted && *wanted ? std::string(wanted) : folder.file("class");
    const int count = ordinary && *ordinary ? std::atoi(ordinary) : 7;
    ASSERT_GE(count, 1);
    const zv_Class c = zv_MakeClass(dir, count);
    ASSERT_EQ(c.students.size(), static_cast<size_t>(count) + 16);
    for (const zv_ClassStudent& s : c.students) {
        zv_FakeDialogs dialogs;
        std::string message;
        EXPECT_EQ(zv_ReadSessionFile(dir + "/" + s.file, dialogs, message).has_value(), s.name != c.damaged)
            << s.name << ": " << message;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/key.csv"));
}

namespace {

// A file of one enzyme with these analyses, seven runs at pH 7 and 10 µL behind them: the
// rates of an enzyme whose Km is `KmTimes` times the file's (noise-free), so that their fit
// stands that far from the truth.
std::vector<uint8_t> fileWith(const std::vector<zv_AnList>& analyses, float KmTimes = 1)
{
    zv_SessionContent c;
    std::string error;
    c.enzyme = zv_EnzymeFromRef("DH/37-141-102", error).value();
    c.flags.bEnzSel = 1;
    c.flags.nResults = 8;
    c.flags.nKinetics = static_cast<int64_t>(analyses.size());
    c.day = 1;
    c.hour = 14;
    c.nSamples = 5;
    c.nulEnzyme = 400;
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(c.enzyme, 10, 7, 0);
    for (int k = 1; k <= 7; ++k) {
        const float S = truth.Km * KmTimes * 0.5f * static_cast<float>(k);
        c.runs.push_back({k, 10, 7, 0, S, truth.Vmax * S / (truth.Km * KmTimes + S), 1});
    }
    c.analyses = analyses;
    return zv_EncodeSession(c);
}

} // namespace

// Whatever a file or the key holds, the report stays a well-formed page that shows it as text:
// names that look like markup, control characters, bytes that are not UTF-8. And a ratio far off
// the axis stands at its end, marked open; limits the fit could not determine have no bar.
TEST(ClassReportOfOddFiles, TextsStayTextAndMarksStayOnTheAxis)
{
    std::string error;
    const zv_EnzChar enzyme = zv_EnzymeFromRef("DH/37-141-102", error).value();
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(enzyme, 10, 7, 0);
    const std::string name = "<script>alert(1)</script>\x01\xff.zvb_mac";
    const std::string student = "</td><script>x</script> & \"Ann\"\x1b[31m";
    zv_ClassReportInput input;
    // The runs of an enzyme with a hundred times the Km: their fit stands far off the axis. The
    // second analysis counts more runs than the file holds: no fit to place.
    input.files.push_back({name, fileWith({{1, truth.Km * 100, truth.Km, truth.Vmax, truth.Vmax * 0.1f, 7, 0, 7},
                                           {2, truth.Km * 1.02f, std::nanf(""), truth.Vmax, std::nanf(""), 7, 0, 9}},
                                          100)});
    input.files.push_back({"empty.zvb_mac", {}});
    input.keyName = "key <1>.csv";
    input.keyText = "student,file,reference\n\"" + std::string("</td><script>x</script> & \"\"Ann\"\"\x1b[31m") + "\"," +
                    "\"" + name + "\",DH/37-141-102\n";
    input.date = "<today>";
    const zv_ClassReportResult result = zv_BuildClassReport(input);
    ASSERT_TRUE(result.ok) << result.error;
    Xml xml(result.html);
    ASSERT_TRUE(xml.wellFormed()) << xml.error();
    EXPECT_TRUE(xml.all("//*[local-name()='script']").empty());
    // A policy of its own, beside the escaping: nothing fetched, nothing run, inline styles only.
    EXPECT_EQ(Xml::attribute(xml.one("//h:head/h:meta[@http-equiv='Content-Security-Policy']"), "content"),
              "default-src 'none'; style-src 'unsafe-inline'");
    // The class table keeps to the page whatever the texts: its columns fixed, long texts wrapped.
    const std::string& style = result.html;
    EXPECT_NE(style.find("#class-table table { font-size: 8.5pt; table-layout: fixed; }"), std::string::npos);
    EXPECT_NE(style.find("#class-table th, #class-table td { overflow-wrap: anywhere; }"), std::string::npos);
    EXPECT_NE(Xml::text(xml.one("//h:header/h:p")).find("Date: <today>. Key: key <1>.csv."), std::string::npos);
    xmlNodePtr row = xml.one("//h:section[@id='class-table']//h:tr[h:td[1]/h:span[@class='file'] = " +
                             literal("<script>alert(1)</script>\\x01\\xFF.zvb_mac") + "]");
    EXPECT_EQ(Xml::text(xml.one("h:td[1]/h:a", row)), "</td><script>x</script> & \"Ann\"\\x1B[31m");
    // The empty file: named, with the program's reason.
    EXPECT_NE(result.html.find("empty.zvb_mac is not a Zymvera session file."), std::string::npos);

    xmlNodePtr svg = xml.one("//s:svg[@id='picture-km-1']");
    const double x1 = Xml::number(svg, "data-x-high");
    EXPECT_EQ(Xml::attribute(svg, "data-axis-high"), "10");
    const auto marks = xml.all("s:g", svg);
    ASSERT_EQ(marks.size(), 2u);
    // Limits that miss the truth come before an analysis with no fit of its runs.
    EXPECT_EQ(Xml::attribute(marks[0], "class"), "mark outside");
    EXPECT_EQ(Xml::attribute(marks[1], "class"), "mark nofit");
    // No fit: no bar, no point, and the words.
    EXPECT_TRUE(xml.all("s:line | s:circle | s:rect", marks[1]).empty());
    EXPECT_EQ(Xml::text(xml.one("s:text[@class='verdict']", marks[1])), "\u2717 no fit of the runs to grade");
    // A hundred times the truth: at the axis's end, the bar open there.
    xmlNodePtr point = xml.one("s:rect[@class='point']", marks[0]);
    EXPECT_NEAR(Xml::number(point, "x") + Xml::number(point, "width") / 2, x1, 0.006);
    EXPECT_NEAR(Xml::number(xml.one("s:line[@class='limits']", marks[0]), "x2"), x1, 0.006);
    EXPECT_EQ(Xml::text(xml.one("s:text[@class='open']", marks[0])), "\u25B8");
}
