/*
 * Implements the replot command. It reads the plot kind, the session file and the options, then
 * loads the file through zv_ReadSessionFile with a headless session's dialogs. It takes the
 * analyses named by --analyses, or else those that chosen picks, pairs each with the volume
 * zv_FittedVolume finds in the file's runs, and hands them to zv_ReplotPH or zv_ReplotInhibitor. A
 * refused replot prints the program's message and gives 1. Otherwise the result is written either
 * as JSON built from the helpers here or as tab-separated text followed by the program's own
 * result lines.
 */
#include "zv_ToolReplot.h"

#include "analysis/zv_Replot.h"
#include "analysis/zv_ReplotView.h"
#include "classcheck/zv_SessionCheck.h"
#include "commands/zv_SessionFile.h"
#include "records/zv_Format.h"
#include "zv_ToolSession.h"
#include "zv_ToolShow.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

// The shortest text that reads back as the same double; null for what JSON cannot hold.
std::string jsonNumber(double v)
{
    // NaN and infinities become null, which JSON can hold. to_chars with no format gives the
    // shortest text that reads back exactly, and 32 bytes fits any double.
    if (!std::isfinite(v)) return "null";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

std::string jsonLimited(const zv_Limited& v)
{
    return "{\"value\": " + jsonNumber(v.value) + ", \"halfwidth\": " + jsonNumber(v.halfwidth) + "}";
}

// An absent limit is written as null, like a non-finite number.
std::string jsonLimited(const std::optional<zv_Limited>& v) { return v ? jsonLimited(*v) : "null"; }

std::string jsonPoints(const std::vector<zv_ReplotPoint>& points)
{
    std::string out = "[";
    // Each point gets its own line indented six blanks, and the closing bracket is indented four
    // to sit inside the points object. No points gives a bare [].
    for (size_t k = 0; k < points.size(); ++k) {
        const zv_ReplotPoint& q = points[k];
        out += (k ? ",\n      " : "\n      ") + std::string("{\"analysis\": ") + std::to_string(q.analysis) +
               ", \"x\": " + jsonNumber(q.x) + ", \"y\": " + jsonNumber(q.y) + ", \"halfwidth\": " +
               jsonNumber(q.halfwidth) + "}";
    }
    return out + (points.empty() ? "]" : "\n    ]");
}

std::string jsonLine(const zv_ReplotLine& line)
{
    return "{\"intercept\": " + jsonLimited(line.intercept) + ", \"slope\": " + jsonLimited(line.slope) +
           ", \"rises\": " + (line.rises() ? "true" : "false") + "}";
}

std::string jsonGroup(const zv_PHGroup& g)
{
    // actsOn is null when the group is not determined; otherwise onVmax picks "Vmax" or "Km".
    return "{\"pKa\": " + jsonLimited(g.pKa) + ", \"determined\": " + (g.determined ? "true" : "false") +
           ", \"actsOn\": " + (g.determined ? (g.onVmax ? "\"Vmax\"" : "\"Km\"") : "null") + "}";
}

// The analyses a replot takes without being told: grouped by the condition held fixed, the
// group with the most different values of the other (on a tie, the first group in the file).
std::vector<zv_AnList> chosen(const std::vector<zv_AnList>& all, float zv_AnList::*fixed, float zv_AnList::*varied)
{
    // Keeps the fixed values in the order they first appear in the file, since the map sorts them
    // and that file order is what breaks ties.
    std::vector<float> order;
    // Groups by exact float equality of the fixed condition.
    std::map<float, std::vector<zv_AnList>> groups;
    for (const zv_AnList& a : all) {
        if (!groups.count(a.*fixed)) order.push_back(a.*fixed);
        groups[a.*fixed].push_back(a);
    }
    std::vector<zv_AnList> best;
    size_t bestCount = 0;
    for (float key : order) {
        std::set<float> values;
        for (const zv_AnList& a : groups[key]) values.insert(a.*varied);
        // Strictly greater, so an equal count keeps the earlier group. For example, with inhibitor
        // 0 at pH 5, 6 and 7 and inhibitor 2 at pH 6, the pH replot takes the three analyses at 0
        // mM. No analyses gives an empty choice.
        if (values.size() > bestCount) {
            bestCount = values.size();
            best = groups[key];
        }
    }
    return best;
}

// "1,3,4": the analyses by number, in the order given; nothing when the list is not one.
std::optional<std::vector<int64_t>> numbers(const std::string& list)
{
    std::vector<int64_t> out;
    size_t at = 0;
    // Walks one comma-separated entry at a time and ends one past the last entry. Each entry must
    // be a whole number of 1 or more and nothing else. "1,3,4" gives 1, 3, 4, while an empty list,
    // "1,,2", a trailing comma, "0" or "2a" gives nothing. Repeats are kept.
    while (at <= list.size()) {
        const size_t comma = std::min(list.find(',', at), list.size());
        int64_t n = 0;
        const char* first = list.data() + at;
        const char* last = list.data() + comma;
        const auto result = std::from_chars(first, last, n);
        if (first == last || result.ec != std::errc() || result.ptr != last || n < 1) return std::nullopt;
        out.push_back(n);
        at = comma + 1;
    }
    return out;
}

void printPoints(std::ostream& out, const char* heading, const char* x, const std::vector<zv_ReplotPoint>& points)
{
    // Four tab-separated columns: the analysis, x as %g, the value to four significant digits, and
    // its 95 % half-width to two.
    out << heading << "\n  analysis\t" << x << "\tvalue\t± (95 %)\n";
    for (const zv_ReplotPoint& q : points)
        out << "  " << q.analysis << "\t" << zv_Format("%g", {q.x}) << "\t" << zv_Format("%.4g", {q.y}) << "\t"
            << zv_Format("%.2g", {q.halfwidth}) << "\n";
}

}  // namespace

std::string zv_ToolReplotHelp()
{
    return "Usage: zymvera-tool replot ph|inhibitor FILE [--json] [--analyses N,N,...]\n"
           "\n"
           "Replots the kinetic analyses of a Zymvera session file (.zvb_mac), as the program does:\n"
           "  ph         log10 Vmax, log10(Vmax/Km) and pKm against pH, from analyses at one\n"
           "             inhibitor concentration; each group's pKa with 95 % limits and the\n"
           "             constant (Vmax or Km) it acts on, by weighted nonlinear least squares.\n"
           "  inhibitor  apparent Km, 1/Vmax and Km/Vmax against [I], from analyses at one pH;\n"
           "             weighted straight lines, the kind of inhibition and Ki with 95 % limits.\n"
           "Each point is weighted by its analysis's own 95 % limits.\n"
           "\n"
           "  --analyses N,N,...  the analyses to use, by number; without it, the analyses at the\n"
           "                      inhibitor concentration (ph) or pH (inhibitor) that has the most\n"
           "                      different pH values (or inhibitor concentrations).\n"
           "  --json              print JSON: the points of each plot and the fit (for ph, also the\n"
           "                      weighted sum of squares of each way the groups can act: chisqOfWays,\n"
           "                      acidic group first, KmVmax meaning the acidic on Km, the basic on Vmax).\n"
           "\n"
           "Exit status: 0 printed, 1 the file cannot be loaded or the replot is refused (the\n"
           "program's message says what to measure next), 2 wrong usage.\n";
}

int zv_ToolReplot(const std::vector<std::string>& args, std::istream&, std::ostream& out, std::ostream& err)
{
    // Help is given only when it is the sole word. Beside other words, --help counts as an unknown
    // option and gives the usage line.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << zv_ToolReplotHelp();
        return 0;
    }
    const char* usageLine = "usage: zymvera-tool replot ph|inhibitor FILE [--json] [--analyses N,N,...]\n";
    std::optional<bool> againstPH;
    std::string path;
    bool json = false, bad = false;
    std::optional<std::vector<int64_t>> wanted;
    // The first free word is the kind and the second the file. A third free word, an unknown
    // option, or --analyses with nothing after it (which then falls to the option branch) makes
    // the command line bad. A repeated --analyses keeps the last list.
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--json") {
            json = true;
        } else if (a == "--analyses" && k + 1 < args.size()) {
            wanted = numbers(args[++k]);
            if (!wanted) {
                err << "zymvera-tool replot: --analyses takes analysis numbers separated by commas, such as 1,2,5\n";
                return 2;
            }
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            bad = true;
        } else if (!againstPH) {
            // A wrong kind marks the command line bad but still fills againstPH, so the next word
            // is still read as the file before the usage line is given.
            if (a != "ph" && a != "inhibitor") bad = true;
            againstPH = a == "ph";
        } else if (path.empty()) {
            path = a;
        } else {
            bad = true;
        }
    }
    if (bad || !againstPH || path.empty()) {
        err << usageLine;
        return 2;
    }

    // The program's texts are looked up through a session, as in the program.
    auto uniform = zv_MakeSystemUniformSource();
    // The session is built for its dialogs, through which the file is read and the program's texts
    // looked up; building it needs a uniform source.
    zv_ToolSession lab(*uniform);
    std::string message;
    const std::optional<zv_SessionContent> content = zv_ReadSessionFile(path, lab.platform.dialogs, message);
    if (!content) {
        err << message << "\n";
        return 1;
    }

    std::vector<zv_AnList> picked;
    if (wanted) {
        for (int64_t n : *wanted) {
            const zv_AnList* found = nullptr;
            // There is no break, so if the file holds several analyses with that number, the last
            // wins. picked follows the order and repeats of --analyses.
            for (const zv_AnList& a : content->analyses)
                if (a.n == n) found = &a;
            if (!found) {
                err << zv_Format("zymvera-tool replot: the file has no kinetic analysis %ld\n", {static_cast<long>(n)});
                return 1;
            }
            picked.push_back(*found);
        }
    } else {
        // The pH replot holds the inhibitor concentration fixed and varies pH; the inhibitor
        // replot does the reverse.
        picked = *againstPH ? chosen(content->analyses, &zv_AnList::i, &zv_AnList::pH)
                            : chosen(content->analyses, &zv_AnList::pH, &zv_AnList::i);
    }
    // Vmax is proportional to the volume: each analysis's volume as its runs tell it.
    std::vector<zv_ReplotAnalysis> analyses;
    for (const zv_AnList& a : picked) analyses.push_back({a, zv_FittedVolume(content->runs, a)});

    const std::string name = zv_SessionFileName(path);
    std::string list;
    // "1, 3, 4" serves both as the text heading and, between brackets, as the JSON array.
    for (const zv_AnList& a : picked) list += (list.empty() ? "" : ", ") + std::to_string(a.n);

    if (*againstPH) {
        const zv_PHReplot r = zv_ReplotPH(analyses);
        // The message names the analysis it refuses, and nothing is printed on out.
        if (r.refusal != zv_ReplotRefusal::None) {
            err << zv_ReplotMessageFor(r.refusal, r.refusedAnalysis).filled << "\n";
            return 1;
        }
        if (json) {
            // chisqOf is indexed acidic group first: 0 both on Km, 1 acidic on Km and basic on
            // Vmax, 2 the reverse, 3 both on Vmax. This is the same order as ways below.
            out << "{\n  \"file\": " << zv_ToolJsonString(name) << ",\n  \"replot\": \"ph\",\n  \"analyses\": [" << list
                << "],\n  \"inhibitor\": " << jsonNumber(r.inhibitor) << ",\n  \"points\": {\n    \"logVmax\": "
                << jsonPoints(r.logVmax) << ",\n    \"logVmaxOverKm\": " << jsonPoints(r.logVK)
                << ",\n    \"pKm\": " << jsonPoints(r.pKm) << "\n  },\n  \"acidic\": " << jsonGroup(r.acidic)
                << ",\n  \"basic\": " << jsonGroup(r.basic) << ",\n  \"logV0\": " << jsonLimited(r.logV0)
                << ",\n  \"pKn\": " << jsonLimited(r.pKn) << ",\n  \"chisq\": " << jsonNumber(r.chisq)
                << ",\n  \"chisqOfWays\": {\"KmKm\": " << jsonNumber(r.chisqOf[0]) << ", \"KmVmax\": "
                << jsonNumber(r.chisqOf[1]) << ", \"VmaxKm\": " << jsonNumber(r.chisqOf[2]) << ", \"VmaxVmax\": "
                << jsonNumber(r.chisqOf[3]) << "}"
                << ",\n  \"df\": " << r.df << "\n}\n";
            return 0;
        }
        out << "Replot against pH, session file " << name << ", kinetic analyses " << list << "\n\n";
        printPoints(out, "log10 Vmax", "pH", r.logVmax);
        printPoints(out, "log10 (Vmax/Km)", "pH", r.logVK);
        printPoints(out, "pKm = -log10 Km", "pH", r.pKm);
        out << "\n";
        for (const std::string& line : zv_PHReplotResults(r)) out << line << "\n";
        // How clearly the fit tells the ways apart: the chosen way has the least sum.
        out << "\nWeighted sum of squares of each way the groups can act (acidic, basic), " << r.df
            << " degrees of freedom:\n";
        // These must stay in the index order of chisqOf that the JSON above uses.
        const char* ways[] = {"Km, Km", "Km, Vmax", "Vmax, Km", "Vmax, Vmax"};
        for (size_t k = 0; k < 4; ++k) out << "  " << ways[k] << "\t" << zv_Format("%.4g", {r.chisqOf[k]}) << "\n";
        return 0;
    }

    const zv_InhibitorReplot r = zv_ReplotInhibitor(analyses);
    if (r.refusal != zv_ReplotRefusal::None) {
        err << zv_ReplotMessageFor(r.refusal, r.refusedAnalysis).filled << "\n";
        return 1;
    }
    if (json) {
        // kind and p are null when no inhibition is found; otherwise p is the kind's underlying
        // integer, so renumbering zv_InhibitionKind changes this output.
        out << "{\n  \"file\": " << zv_ToolJsonString(name) << ",\n  \"replot\": \"inhibitor\",\n  \"analyses\": ["
            << list << "],\n  \"pH\": " << jsonNumber(r.pH) << ",\n  \"points\": {\n    \"Km\": " << jsonPoints(r.Km)
            << ",\n    \"invVmax\": " << jsonPoints(r.invVmax) << ",\n    \"KmOverVmax\": " << jsonPoints(r.KmOverVmax)
            << "\n  },\n  \"lines\": {\"Km\": " << jsonLine(r.KmLine) << ",\n    \"invVmax\": " << jsonLine(r.invVmaxLine)
            << ",\n    \"KmOverVmax\": " << jsonLine(r.KmOverVmaxLine) << "},\n  \"kind\": "
            << (r.kind == zv_InhibitionKind::None ? std::string("null")
                                                  : zv_ToolJsonString(zv_InhibitionKindName(r.kind)))
            << ",\n  \"p\": " << (r.kind == zv_InhibitionKind::None ? std::string("null")
                                                                     : std::to_string(static_cast<int>(r.kind)))
            << ",\n  \"Ki\": {\"fromKm\": " << jsonLimited(r.KiFromKm) << ", \"fromInvVmax\": "
            << jsonLimited(r.KiFromVmax) << ", \"fromKmOverVmax\": " << jsonLimited(r.KiFromKmOverVmax) << "}\n}\n";
        return 0;
    }
    out << "Replot against inhibitor, session file " << name << ", kinetic analyses " << list << "\n\n";
    printPoints(out, "Km (mM)", "[I] mM", r.Km);
    printPoints(out, "1/Vmax (min/µmol)", "[I] mM", r.invVmax);
    printPoints(out, "Km/Vmax (mM min/µmol)", "[I] mM", r.KmOverVmax);
    out << "\n";
    for (const std::string& line : zv_InhibitorReplotResults(r)) out << line << "\n";
    return 0;
}
