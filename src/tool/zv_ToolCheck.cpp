#include "zv_ToolCheck.h"

#include "zv_ToolArgs.h"
#include "classcheck/zv_ClassCheck.h"
#include "classcheck/zv_ClassReport.h"
#include "commands/zv_FileWriter.h"
#include "zv_ToolPlatform.h"
#include "zv_ToolText.h"

#include "session/zv_Format.h"
#include "session/zv_VisibleText.h"

#include <cmath>
#include <ctime>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

const char* const kName = "zymvera-tool check";

struct Options {
    std::vector<std::string> files;
    std::optional<std::string> key;
    std::optional<std::string> html;
    std::optional<std::string> date;
    bool csv = false;
    bool help = false;
};

bool parseOptions(const std::vector<std::string>& args, Options& o, std::ostream& err)
{
    bool onlyFiles = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        std::optional<std::string> value;
        if (onlyFiles || a.empty() || a[0] != '-') {
            o.files.push_back(a);
        } else if (a == "--") {
            onlyFiles = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (zv_ToolTakeOption(args, k, "--key", value)) {
            if (!value || value->empty()) {
                err << kName << ": --key needs the class's key.csv\n";
                return false;
            }
            o.key = value;
        } else if (zv_ToolTakeOption(args, k, "--html", value)) {
            if (!value || value->empty()) {
                err << kName << ": --html needs the name of the report to write\n";
                return false;
            }
            o.html = value;
        } else if (zv_ToolTakeOption(args, k, "--date", value)) {
            if (!value || value->empty()) {
                err << kName << ": --date needs the date to show in the report\n";
                return false;
            }
            o.date = value;
        } else {
            err << kName << ": unknown option \"" << a << "\"\n";
            return false;
        }
    }
    if (!o.help && o.files.empty()) {
        err << kName << ": name at least one session file\n";
        return false;
    }
    return true;
}

std::string number(float v)
{
    return zv_Format("%.4g", {v});
}

std::string percent(double fraction)
{
    return zv_Format("%+.1f %%", {100.0 * fraction});
}

// Whether the limits hold the truth, or that the fit could not determine them.
std::string verdict(bool within, float limit)
{
    if (std::isnan(limit)) return "limits not determined";
    return within ? "within the limits" : "OUTSIDE the limits";
}

std::string csvVerdict(bool within, float limit)
{
    if (std::isnan(limit)) return "not determined";
    return within ? "yes" : "no";
}

std::string plural(int64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

using SameWork = std::vector<std::string>;
using Identity = zv_FileIdentity;

void writeText(const std::string& fileName, const Identity& id, const zv_SessionContent& content,
               const zv_SessionCheck& c, const SameWork& same, std::ostream& out)
{
    // Texts of the file and the key are shown with their control characters written out.
    out << zv_VisibleText(fileName) << " (" << zv_VisibleText(id.student) << "): ";
    if (!c.hasEnzyme)
        out << "NO ENZYME: the student started a new session and chose no group";
    else
        out << "enzyme " << zv_VisibleText(content.enzyme.ref);
    if (id.status == "reselected")
        out << ", RESELECTED: assigned " << zv_VisibleText(id.assigned)
            << "; the truth below is that of the enzyme in the file";
    else if (c.hasEnzyme)
        out << ", " << (id.status == "no key" ? std::string("no key to compare it with") : zv_VisibleText(id.status));
    out << "\n";
    if (c.hasEnzyme && !c.enzymeMatchesReference)
        out << "  ALTERED: the enzyme's constants are not those its reference number names\n";
    if (!same.empty()) {
        out << "  SAME WORK as ";
        for (size_t k = 0; k < same.size(); ++k) out << (k ? ", " : "") << zv_VisibleText(same[k]);
        out << ": the very same runs, handed in under another name\n";
    }

    int64_t KmWithin = 0, VmaxWithin = 0, VmaxChecked = 0;
    for (const zv_AnalysisCheck& a : c.analyses) {
        const zv_AnList& s = a.analysis;
        out << zv_Format("  analysis %ld: pH %g, %g mM inhibitor, %ld runs", {s.n, s.pH, s.i, s.nResults})
            << (a.volume ? zv_Format(" of %g µL", {*a.volume}) : std::string(", volume not told by the runs")) << "\n";
        out << "    Km    " << number(s.Km) << " ± " << number(s.cKm) << " mM, true " << number(a.trueKm) << ", error "
            << percent(a.KmError()) << ", " << verdict(a.KmWithinLimits(), s.cKm) << "\n";
        out << "    Vmax  " << number(s.Vmax) << " ± " << number(s.cVmax) << " µmol/min";
        if (a.trueVmax)
            out << ", true " << number(*a.trueVmax) << ", error " << percent(*a.VmaxError()) << ", "
                << verdict(*a.VmaxWithinLimits(), s.cVmax) << "\n";
        else
            out << ", not checked: the runs do not tell which volume was fitted\n";
        KmWithin += a.KmWithinLimits() ? 1 : 0;
        if (a.trueVmax) {
            ++VmaxChecked;
            VmaxWithin += *a.VmaxWithinLimits() ? 1 : 0;
        }
    }
    const auto analyses = static_cast<int64_t>(c.analyses.size());
    out << "  summary: "
        << plural(static_cast<int64_t>(content.analyses.size()), "kinetic analysis", "kinetic analyses");
    if (analyses > 0)
        out << zv_Format(" (Km within the limits in %ld of %ld, Vmax in %ld of %ld)",
                         {KmWithin, analyses, VmaxWithin, VmaxChecked});
    out << ", " << plural(c.precisions, "precision analysis", "precision analyses") << ", "
        << plural(c.phProfiles, "pH profile", "pH profiles") << ", day " << c.day << ", "
        << plural(c.runs, "run", "runs") << " (" << c.failedRuns << " failed, " << c.setAside
        << " set aside as N/A)\n\n";
}

const char* const kCsvHeader =
    "student,file,enzyme,constants_match_reference,same_work_as,assigned_reference,file_reference,analysis,pH,"
    "inhibitor_mM,runs_fitted,volume_uL,Km_mM,Km_limit,true_Km,Km_error_pct,Km_within_limits,Vmax_umol_min,"
    "Vmax_limit,true_Vmax,Vmax_error_pct,Vmax_within_limits,kinetic_analyses,precision_analyses,ph_profiles,day,"
    "runs,failed_runs,set_aside";

std::string yesNo(bool b)
{
    return b ? "yes" : "no";
}

// One line per analysis; a file without one (or that cannot be read) still gets a line, so
// that no student drops out of the gradebook.
void writeCsv(const std::string& fileName, const Identity& id, const zv_SessionContent* content,
              const zv_SessionCheck* c, const SameWork& same, std::ostream& out)
{
    std::string sameNames;
    for (size_t k = 0; k < same.size(); ++k) sameNames += (k ? "; " : "") + same[k];
    // The status (reselected...), then whether the enzyme's constants are those its reference
    // names (no: edited by hand), then the files with the same runs.
    const std::string who = zv_CsvCell(id.student) + "," + zv_CsvCell(fileName) + "," + zv_CsvCell(id.status) + "," +
                            (content && c && c->hasEnzyme ? yesNo(c->enzymeMatchesReference) : std::string()) + "," +
                            zv_CsvCell(sameNames) + "," + zv_CsvCell(id.assigned) + ",";
    if (!content || !c) {
        out << who << std::string(22, ',') << "\r\n";
        return;
    }
    const std::string enzyme = zv_CsvCell(content->enzyme.ref) + ",";
    const std::string work = std::to_string(content->analyses.size()) + "," + std::to_string(c->precisions) + "," +
                             std::to_string(c->phProfiles) + "," + std::to_string(c->day) + "," +
                             std::to_string(c->runs) + "," + std::to_string(c->failedRuns) + "," +
                             std::to_string(c->setAside);
    if (c->analyses.empty()) out << who << enzyme << std::string(15, ',') << work << "\r\n";
    for (const zv_AnalysisCheck& a : c->analyses) {
        const zv_AnList& s = a.analysis;
        out << who << enzyme << s.n << ',' << zv_CsvNumber(s.pH) << ',' << zv_CsvNumber(s.i) << ',' << s.nResults << ','
            << (a.volume ? zv_CsvNumber(*a.volume) : "") << ',' << zv_CsvNumber(s.Km) << ',' << zv_CsvNumber(s.cKm)
            << ',' << zv_CsvNumber(a.trueKm) << ',' << zv_Format("%.2f", {100.0 * a.KmError()}) << ','
            << csvVerdict(a.KmWithinLimits(), s.cKm) << ',' << zv_CsvNumber(s.Vmax) << ',' << zv_CsvNumber(s.cVmax) << ','
            << (a.trueVmax ? zv_CsvNumber(*a.trueVmax) : "") << ','
            << (a.VmaxError() ? zv_Format("%.2f", {100.0 * *a.VmaxError()}) : "") << ','
            << (a.VmaxWithinLimits() ? csvVerdict(*a.VmaxWithinLimits(), s.cVmax) : "") << ',' << work << "\r\n";
    }
}

// The local date, as the report shows it.
std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    char buffer[32];
    return std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local) ? std::string(buffer) : std::string();
}

} // namespace

std::string zv_ToolCheckHelp()
{
    return R"(Usage: zymvera-tool check FILE... [--key key.csv] [--csv] [--html report.html [--date D]]

Checks students' session files (.zvb_mac) against the truth, without opening the program.

For each file it tells:
  - whether the enzyme is still the one the key assigned to the file: "as assigned",
    "reselected" (the student chose another enzyme; the analyses are then checked against
    the enzyme in the file, the one their runs were made with), "renamed file" (the file's
    name is not in the key, but its enzyme is a student's), "not in the key", "no key"
    (no --key given) or "no enzyme" (a new session in which no group was chosen);
  - for each kinetic analysis: its pH, inhibitor concentration and number of runs; the
    student's Km and Vmax with their 95 % limits; the true apparent Km and Vmax, which the
    program's own rate law gives without noise for the file's enzyme under the analysis's
    conditions; the relative error; and whether the limits contain the truth. Vmax is
    proportional to the volume of enzyme solution, which an analysis does not record: it
    is checked when the runs tell the volume (only one volume has enough runs at the
    analysis's pH and inhibitor concentration, or the runs still marked for an analysis
    are exactly the analysis's runs);
  - "SAME WORK" when other files hold the very same runs: one piece of work handed in
    under several names (a renamed copy, or a student's file under another's name);
  - a summary: kinetic analyses, precision analyses and pH profiles done, the day the
    session reached, runs made, runs failed (too fast, too slow, accidents) and runs set
    aside as N/A by a kinetic analysis.

Options:
  --key FILE  the key.csv that "zymvera-tool assign" wrote; files are found in it by
              their names
  --csv       one CSV line per analysis instead (a file with no analysis, or one that
              cannot be read, still gets one line), with a header line, for a gradebook.
              Its columns "enzyme" (the status above), "constants_match_reference" (yes
              when the enzyme's constants are those its reference number names; no when
              the file was edited by hand) and "same_work_as" (the other files holding
              the very same runs) come first
  --html FILE write the class report to FILE instead of the text: one HTML page that
              needs nothing else (no script, nothing fetched) and prints on A4 and Letter.
              It shows every kinetic analysis of the class as the student's Km over the
              true apparent Km on a logarithmic axis, with the 95 % limits as a bar (and
              Vmax where the runs tell the volume), each student's best analysis first;
              a table of the work done and the flags (reselected enzyme, ALTERED, SAME
              WORK, files that cannot be read, students of the key who handed nothing
              in); and for each student a small plot of the runs with the fitted and the
              true curve. An existing FILE is replaced only once the new one is complete
  --date D    the date the report shows (today's by default)
  --help      this text

A file that cannot be read is reported with the program's own message on standard
error; the other files are still checked.

Exit status: 0 every file checked, 1 a file or the key could not be read, 2 wrong usage.
)";
}

int zv_ToolCheck(const std::vector<std::string>& args, std::istream&, std::ostream& out, std::ostream& err)
{
    Options o;
    if (!parseOptions(args, o, err)) {
        err << "Try \"" << kName << " --help\".\n";
        return 2;
    }
    if (o.help) {
        out << zv_ToolCheckHelp();
        return 0;
    }
    std::optional<zv_ClassKeyIndex> key;
    if (o.key) {
        std::ifstream file(*o.key, std::ios::binary);
        std::vector<zv_ClassKeyRow> rows;
        std::string error = "it cannot be read";
        if (!file || !zv_ReadClassKey(file, rows, error)) {
            err << kName << ": the key \"" << *o.key << "\": " << error << "\n";
            return 1;
        }
        key.emplace();
        for (const zv_ClassKeyRow& row : rows)
            key->add(row);
    }

    zv_ToolDialogs dialogs;
    int status = 0;
    // Every file is read first, so that each can be told which others hold the same work.
    std::vector<zv_CheckedFile> files;
    files.reserve(o.files.size());
    for (const std::string& path : o.files) {
        zv_CheckedFile f;
        f.fileName = std::filesystem::path(path).filename().string();
        f.content = zv_ReadSessionFile(path, dialogs, f.message);
        files.push_back(std::move(f));
    }
    zv_CheckClass(files, key ? &*key : nullptr);
    // With --html the report takes the place of the text; --csv still goes to the output.
    const bool text = !o.csv && !o.html;
    if (o.csv) out << kCsvHeader << "\r\n";
    for (const zv_CheckedFile& f : files) {
        if (!f.content) {
            err << f.message << "\n";
            status = 1;
            if (!o.csv && !text) continue;
            if (o.csv)
                writeCsv(f.fileName, f.identity, nullptr, nullptr, f.sameWork, out);
            else
                out << zv_VisibleText(f.fileName) << " (" << zv_VisibleText(f.identity.student)
                    << "): NOT CHECKED, the file cannot be read\n\n";
            continue;
        }
        if (o.csv)
            writeCsv(f.fileName, f.identity, &*f.content, &f.check, f.sameWork, out);
        else if (text)
            writeText(f.fileName, f.identity, *f.content, f.check, f.sameWork, out);
    }
    if (o.html) {
        const std::string keyName = o.key ? std::filesystem::path(*o.key).filename().string() : std::string();
        const std::string html = zv_ClassReportHtml(files, key ? &*key : nullptr, keyName, o.date.value_or(today()));
        std::string reason;
        if (!zv_WriteFileAtomically(*o.html, std::vector<uint8_t>(html.begin(), html.end()), reason)) {
            err << kName << ": the report " << zv_ToolQuoted(*o.html) << " could not be written: " << reason << "\n";
            return 1;
        }
    }
    return status;
}
