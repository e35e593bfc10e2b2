/*
 * Runs the check command. It reads the key into an index, reads every session file named on the
 * command line and then those handed in through a submissions zip, and gives the whole set to
 * zv_CheckClass, which fills in each file's identity and checks. The output is then chosen by the
 * options: a grades CSV, one CSV line per analysis, a readable text per file, or an HTML report
 * written to its own file. The text appears only when none of the others is asked for. Unreadable
 * files are reported on the error stream and make the status 1 while the rest are still checked;
 * usage errors give 2.
 */
#include "zv_ToolCheck.h"

#include "zv_ToolArgs.h"
#include "classcheck/zv_ClassCheck.h"
#include "classcheck/zv_ClassGrades.h"
#include "classcheck/zv_ClassReport.h"
#include "commands/zv_FileWriter.h"
#include "zv_ToolPlatform.h"
#include "zv_ToolSubmissions.h"
#include "zv_ToolText.h"

#include "records/zv_Format.h"
#include "records/zv_VisibleText.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Prefixes every message this command writes to the error stream.
const char* const kName = "zymvera-tool check";

// Holds everything parsed from the words. check carries settings shared by the class check and the
// HTML report, and assignment is the Canvas column name, Zymvera unless given.
struct Options {
    std::vector<std::string> files;
    std::optional<std::string> key;
    std::optional<std::string> html;
    std::optional<std::string> date;
    zv_CheckOptions check;
    std::optional<std::string> submissions;
    std::optional<zv_GradesFormat> grades;
    zv_Rubric rubric;
    std::string assignment = "Zymvera";
    bool csv = false;
    bool help = false;
};

// Words not starting with '-' are session files, and after "--" every word is, so a file whose
// name starts with '-' can still be named. Each valued option goes through zv_ToolTakeOption,
// which moves k past a separate value word. After the loop, combinations that cannot work are
// refused unless --help was given.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::ostream& err)
{
    bool onlyFiles = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        std::optional<std::string> value;
        // An empty word is taken as a file name, not an option, so it reaches the session reader
        // and is reported there.
        if (onlyFiles || a.empty() || a[0] != '-') {
            o.files.push_back(a);
        } else if (a == "--") {
            onlyFiles = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (zv_ToolTakeOption(args, k, "--key", value)) {
            // Each valued option refuses a missing or empty value with its own message; a later
            // repeat of the same option replaces the earlier value.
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
        } else if (zv_ToolTakeOption(args, k, "--submissions", value)) {
            if (!value || value->empty()) {
                err << kName << ": --submissions needs the platform's zip of all submissions\n";
                return false;
            }
            o.submissions = value;
        } else if (zv_ToolTakeOption(args, k, "--grades", value)) {
            // The platform must be written in lower case: "Moodle" is refused.
            if (value && *value == "moodle") {
                o.grades = zv_GradesFormat::Moodle;
            } else if (value && *value == "canvas") {
                o.grades = zv_GradesFormat::Canvas;
            } else {
                err << kName << ": --grades needs the platform: moodle or canvas\n";
                return false;
            }
        } else if (zv_ToolTakeOption(args, k, "--rubric", value)) {
            std::string error;
            // A missing value and a rubric that zv_ParseRubric refuses get different messages; in
            // the second case the parser's own error is shown.
            if (!value || !zv_ParseRubric(*value, o.rubric, error)) {
                err << kName << ": " << (value ? error : "--rubric needs points, such as \"km=3 vmax=2\"") << "\n";
                return false;
            }
        } else if (zv_ToolTakeOption(args, k, "--assignment", value)) {
            if (!value || value->empty()) {
                err << kName << ": --assignment needs the name of the assignment's column\n";
                return false;
            }
            o.assignment = *value;
        } else if (zv_ToolTakeOption(args, k, "--max-relative-halfwidth", value)) {
            // A share of the value: 1 (the half-width as large as the value) unless given.
            char* end = nullptr;
            // strtod leaves end at the first character it did not use, so "0.5x" is refused below.
            // end is read only when a value exists, because the test on value comes first.
            const double share = value ? std::strtod(value->c_str(), &end) : 0.0;
            // The negated comparison also refuses NaN, which compares false with everything, and
            // isfinite refuses an infinite share; so 0, -1, "nan" and "inf" all fail.
            if (!value || value->empty() || *end != '\0' || !(share > 0.0) || !std::isfinite(share)) {
                err << kName << ": --max-relative-halfwidth needs a number above 0, such as 1 or 0.5\n";
                return false;
            }
            o.check.maxRelativeHalfwidth = share;
        } else if (zv_ToolTakeOption(args, k, "--date", value)) {
            if (!value || value->empty()) {
                err << kName << ": --date needs the date to show in the report\n";
                return false;
            }
            o.date = value;
        } else {
            // Any other word starting with '-' ends parsing with an error.
            err << kName << ": unknown option \"" << a << "\"\n";
            return false;
        }
    }
    // A run with only a zip and no file names is accepted, since the zip supplies the files.
    if (!o.help && o.files.empty() && !o.submissions) {
        err << kName << ": name at least one session file\n";
        return false;
    }
    // The key is needed to match handed-in files to students, and zv_ToolCheck relies on this rule
    // when it dereferences the key for the zip.
    if (!o.help && o.submissions && !o.key) {
        err << kName << ": --submissions needs the class's --key, to tell whose each file is\n";
        return false;
    }
    // Grades and the per-analysis CSV would both go to the output, so only one is allowed; grades
    // also need the key, which lists the students to grade.
    if (!o.help && o.grades && (o.csv || !o.key)) {
        err << kName << ": "
            << (o.csv ? "--grades and --csv each take the output: give one" : "--grades needs the class's --key")
            << "\n";
        return false;
    }
    return true;
}

// Four significant digits, for the figures of the text report.
std::string number(float v)
{
    return zv_Format("%.4g", {v});
}

std::string percent(double fraction)
{
    return zv_Format("%+.1f %%", {100.0 * fraction});
}

// Whether the limits of the fit of the runs hold the truth, in the text's words.
std::string verdict(zv_LimitsVerdict v)
{
    // Each enumerator has its words; a value outside the enumeration falls through to empty text.
    switch (v) {
    case zv_LimitsVerdict::Holds: return "within the limits";
    case zv_LimitsVerdict::Outside: return "OUTSIDE the limits";
    case zv_LimitsVerdict::NotDetermined: return "limits not determined";
    case zv_LimitsVerdict::TooWide: return "limits too wide to tell";
    case zv_LimitsVerdict::NotChecked: return "not checked: the runs do not tell which volume was fitted";
    case zv_LimitsVerdict::NoFit: return "NO FIT of the runs to grade";
    }
    return {};
}

// The short CSV words for the same verdicts; NotChecked gives an empty cell.
std::string csvVerdict(zv_LimitsVerdict v)
{
    switch (v) {
    case zv_LimitsVerdict::Holds: return "yes";
    case zv_LimitsVerdict::Outside: return "no";
    case zv_LimitsVerdict::NotDetermined: return "not determined";
    case zv_LimitsVerdict::TooWide: return "too wide to tell";
    case zv_LimitsVerdict::NotChecked: return "";
    case zv_LimitsVerdict::NoFit: return "no fit";
    }
    return {};
}

// The CSV words for how the refit of an analysis came out, for the reproduced_by_runs column.
std::string csvRefit(zv_Refit r)
{
    switch (r) {
    case zv_Refit::Reproduced: return "yes";
    case zv_Refit::NotReproduced: return "no";
    case zv_Refit::RunsSetAside: return "runs set aside";
    case zv_Refit::TooFewRuns: return "too few runs";
    case zv_Refit::Unfittable: return "no fit";
    case zv_Refit::NotRefitted: return "not fitted again";
    }
    return {};
}

// Only exactly 1 takes the singular, so 0 reads "0 runs" and 1 reads "1 run".
std::string plural(int64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// At most this many analyses of one file are written out in the text; the others are counted.
constexpr size_t kMostAnalysesWritten = 50;

// Writes the block for one readable file: a heading with file, student, enzyme and status, then
// the file's flags, up to kMostAnalysesWritten analysis blocks, and a summary line. It
// dereferences f.content, so zv_ToolCheck calls it only for files that were read.
void writeText(const zv_CheckedFile& f, std::ostream& out)
{
    const zv_FileIdentity& id = f.identity;
    const zv_SessionContent& content = *f.content;
    const zv_SessionCheck& c = f.check;
    // Texts of the file and the key are shown with their control characters written out.
    out << zv_VisibleText(f.fileName) << " (" << zv_VisibleText(id.student) << "): ";
    // A file without an enzyme shows no status unless it is the reselected case below.
    if (!c.hasEnzyme)
        out << "NO ENZYME: the student started a new session and chose no group";
    else
        out << "enzyme " << zv_VisibleText(content.enzyme.ref);
    // Status texts are compared as words. "reselected" also shows the assigned enzyme, "no key" is
    // spelled out, and any other status is shown as it stands.
    if (id.status == "reselected")
        out << ", RESELECTED: assigned " << zv_VisibleText(id.assigned)
            << "; the truth below is that of the enzyme in the file";
    else if (c.hasEnzyme)
        out << ", " << (id.status == "no key" ? std::string("no key to compare it with") : zv_VisibleText(id.status));
    out << "\n";
    // Checked only for a file with an enzyme, since otherwise there are no constants to compare.
    if (c.hasEnzyme && !c.enzymeMatchesReference)
        out << "  ALTERED: the enzyme's constants are not those its reference number names\n";
    std::string identical;
    // Only files with identical runs are listed here, joined by commas.
    for (const zv_SameWork& w : f.sameWork)
        if (w.identical) identical += (identical.empty() ? "" : ", ") + zv_VisibleText(w.file);
    if (!identical.empty()) out << "  SAME WORK as " << identical << ": the very same runs, handed in under another name\n";
    for (const std::string& flag : zv_WorkFlags(f)) out << "  " << flag << "\n";

    // The counts cover every analysis, including those past the written limit, so the summary
    // stays complete. Km is counted for each analysis and Vmax only where its verdict was checked:
    // of 3 analyses with one volume unknown, Km reads "of 3" and Vmax "of 2".
    int64_t KmWithin = 0, KmChecked = 0, VmaxWithin = 0, VmaxChecked = 0;
    size_t written = 0;
    for (const zv_AnalysisCheck& a : c.analyses) {
        KmChecked += 1;
        KmWithin += a.KmVerdict == zv_LimitsVerdict::Holds ? 1 : 0;
        if (a.VmaxVerdict != zv_LimitsVerdict::NotChecked) {
            ++VmaxChecked;
            VmaxWithin += a.VmaxVerdict == zv_LimitsVerdict::Holds ? 1 : 0;
        }
        // written counts every analysis, so after the loop it equals the total: with 53 analyses,
        // 50 are written and the note below says 3 more.
        if (++written > kMostAnalysesWritten) continue;
        const zv_AnList& s = a.analysis;
        out << zv_Format("  analysis %ld: pH %g, %g mM inhibitor, %ld runs", {s.n, s.pH, s.i, s.nResults})
            << (a.volume ? zv_Format(" of %g µL", {*a.volume}) : std::string(", volume not told by the runs")) << "\n";
        // The recorded figures are shown only when the refit did not reproduce them, followed by
        // the words for the way the refit came out.
        if (a.refit != zv_Refit::Reproduced)
            out << "    recorded: Km " << number(s.Km) << " ± " << number(s.cKm) << " mM, Vmax " << number(s.Vmax)
                << " ± " << number(s.cVmax) << " µmol/min; "
                << (a.refit == zv_Refit::NotReproduced ? "NOT what the program's fit of its runs gives"
                    : a.refit == zv_Refit::RunsSetAside
                        ? "some of its runs were set aside as N/A since: graded from the fit of the others"
                    : a.refit == zv_Refit::TooFewRuns ? "FEWER RUNS in the file than it counts: " + std::to_string(a.runsFound)
                    : a.refit == zv_Refit::Unfittable ? "its runs give NO FIT"
                                                      : "not fitted again: more work in the file than the check fits")
                << "\n";
        // Without a fit there is nothing to grade, so only the true Km is given and the Km and
        // Vmax lines are skipped.
        if (!a.fitted) {
            out << "    Km and Vmax: NO FIT of the runs to grade, true Km " << number(a.trueKm) << "\n";
            continue;
        }
        const zv_FitValues& g = *a.fitted;
        out << "    Km    " << number(g.Km) << " ± " << number(g.cKm) << " mM, true " << number(a.trueKm) << ", error "
            << percent(*a.fittedKmError()) << ", " << verdict(a.KmVerdict) << "\n";
        out << "    Vmax  " << number(g.Vmax) << " ± " << number(g.cVmax) << " µmol/min";
        // The true Vmax exists only when the runs tell the volume; otherwise the fitted Vmax is
        // shown without a verdict.
        if (a.trueVmax)
            out << ", true " << number(*a.trueVmax) << ", error " << percent(*a.fittedVmaxError()) << ", "
                << verdict(a.VmaxVerdict) << "\n";
        else
            out << ", not checked: the runs do not tell which volume was fitted\n";
    }
    if (written > kMostAnalysesWritten)
        out << "  " << written - kMostAnalysesWritten << " more analyses, not written out\n";
    // The summary's first count is the analyses recorded in the file, while the within-limits
    // figures come from the checked analyses; the parenthesis appears only when there are checked
    // analyses.
    const auto analyses = static_cast<int64_t>(c.analyses.size());
    out << "  summary: "
        << plural(static_cast<int64_t>(content.analyses.size()), "kinetic analysis", "kinetic analyses");
    if (analyses > 0)
        out << zv_Format(" (Km within the limits in %ld of %ld, Vmax in %ld of %ld)",
                         {KmWithin, KmChecked, VmaxWithin, VmaxChecked});
    // The remaining counts use the same singular and plural rule, with the failed and set-aside
    // runs given as bare numbers inside the parenthesis.
    out << ", " << plural(c.precisions, "precision analysis", "precision analyses") << ", "
        << plural(c.phProfiles, "pH profile", "pH profiles") << ", day " << c.day << ", "
        << plural(c.runs, "run", "runs") << " (" << c.failedRuns << " failed, " << c.setAside
        << " set aside as N/A)\n\n";
}

// The columns after set_aside came later: scripts that read columns by name keep working.
const char* const kCsvHeader =
    "student,file,enzyme,constants_match_reference,same_work_as,assigned_reference,file_reference,analysis,pH,"
    "inhibitor_mM,runs_fitted,volume_uL,Km_mM,Km_limit,true_Km,Km_error_pct,Km_within_limits,Vmax_umol_min,"
    "Vmax_limit,true_Vmax,Vmax_error_pct,Vmax_within_limits,kinetic_analyses,precision_analyses,ph_profiles,day,"
    "runs,failed_runs,set_aside,reproduced_by_runs,runs_found,fit_Km_mM,fit_Km_limit,fit_Vmax_umol_min,"
    "fit_Vmax_limit,impossible_rate_runs,same_work_share_pct,enzyme_assigned_to,flags,what_the_check_knows";

// The yes and no words of the CSV cells.
std::string yesNo(bool b)
{
    return b ? "yes" : "no";
}

// One line per analysis; a file without one (or that cannot be read) still gets a line, so
// that no student drops out of the gradebook.
void writeCsv(const zv_CheckedFile& f, std::ostream& out)
{
    // Every line for a file starts with the same six cells in who and ends with the same five in
    // fileEnd, so the 40 header columns line up whatever the file holds. content is null for a
    // file that could not be read.
    const zv_FileIdentity& id = f.identity;
    const zv_SessionContent* content = f.content ? &*f.content : nullptr;
    const zv_SessionCheck& c = f.check;
    std::string sameNames, shares;
    // The files holding the same work and their shares fill two cells, in the same order, each
    // list separated by semicolons.
    for (size_t k = 0; k < f.sameWork.size(); ++k) {
        sameNames += (k ? "; " : "") + f.sameWork[k].file;
        shares += (k ? "; " : "") + std::to_string(f.sameWork[k].percent());
    }
    // The status (reselected...), then whether the enzyme's constants are those its reference
    // names (no: edited by hand), then the files with the same runs.
    const std::string who = zv_CsvCell(id.student) + "," + zv_CsvCell(f.fileName) + "," + zv_CsvCell(id.status) + "," +
                            (content && c.hasEnzyme ? yesNo(c.enzymeMatchesReference) : std::string()) + "," +
                            zv_CsvCell(sameNames) + "," + zv_CsvCell(id.assigned) + ",";
    // The columns at the end that belong to the file.
    std::string impossible, owners, flags;
    // The run numbers with impossible rates and the students the enzyme is assigned to, each list
    // joined by semicolons into one cell.
    for (size_t k = 0; k < c.impossibleRuns.size(); ++k) impossible += (k ? "; " : "") + std::to_string(c.impossibleRuns[k]);
    for (size_t k = 0; k < id.enzymeOf.size(); ++k) owners += (k ? "; " : "") + zv_VisibleText(id.enzymeOf[k]);
    // Every flag the file raises, in a word or in the report's words.
    std::vector<std::string> raised;
    // Collected in a fixed order (unreadable, no enzyme, reselected, altered, identical work, then
    // zv_WorkFlags) and joined into the single flags cell.
    if (!content) raised.push_back("NOT CHECKED: the file cannot be read");
    if (id.kind == zv_EnzymeStatus::NoEnzyme) raised.push_back("NO ENZYME");
    if (id.kind == zv_EnzymeStatus::Reselected) raised.push_back("RESELECTED");
    if (content && c.hasEnzyme && !c.enzymeMatchesReference) raised.push_back("ALTERED");
    for (const zv_SameWork& w : f.sameWork)
        if (w.identical) raised.push_back("SAME WORK as " + zv_VisibleText(w.file) + ": the very same runs");
    for (const std::string& flag : zv_WorkFlags(f)) raised.push_back(flag);
    for (size_t k = 0; k < raised.size(); ++k) flags += (k ? "; " : "") + raised[k];
    // The program's own texts whole (the names in them are already shown visibly and cut).
    constexpr size_t kWhole = 1 << 16;
    // These cells pass a limit of 65536 to zv_CsvCell in place of the one the other cells get by
    // default.
    const std::string fileEnd = zv_CsvCell(impossible, kWhole) + "," + zv_CsvCell(shares, kWhole) + "," +
                                zv_CsvCell(owners, kWhole) + "," + zv_CsvCell(flags, kWhole) + "," +
                                zv_CsvCell(zv_WhatTheCheckKnows(), kWhole);
    if (!content) {
        // For an unreadable file, the 22 and then 7 empty cells after the six of who cover columns
        // 7 to 35, file_reference to fit_Vmax_limit, so fileEnd starts at impossible_rate_runs as
        // on any other line.
        out << who << std::string(22, ',') << std::string(7, ',') << fileEnd << "\r\n";
        return;
    }
    // The file's own enzyme reference, for the file_reference column.
    const std::string enzyme = zv_CsvCell(content->enzyme.ref) + ",";
    // The seven work columns, kinetic_analyses to set_aside, repeated on every line of the file;
    // the last one has no trailing comma.
    const std::string work = std::to_string(content->analyses.size()) + "," + std::to_string(c.precisions) + "," +
                             std::to_string(c.phProfiles) + "," + std::to_string(c.day) + "," +
                             std::to_string(c.runs) + "," + std::to_string(c.failedRuns) + "," +
                             std::to_string(c.setAside);
    // For a file without analyses: 15 empty cells for the analysis columns, then the work, then 7
    // commas that close the work and leave the six refit and fit columns empty.
    if (c.analyses.empty()) out << who << enzyme << std::string(15, ',') << work << std::string(7, ',') << fileEnd << "\r\n";
    for (const zv_AnalysisCheck& a : c.analyses) {
        const zv_AnList& s = a.analysis;
        // The record as it stands; the error and the verdict from the program's fit of the runs.
        const zv_FitValues* g = a.fitted ? &*a.fitted : nullptr;
        // Percentage errors have two decimals, a fraction of 0.0523 giving 5.23. A missing error,
        // volume or true Vmax leaves its cell empty, and the Vmax verdict is blank whenever the
        // true Vmax is.
        out << who << enzyme << s.n << ',' << zv_CsvNumber(s.pH) << ',' << zv_CsvNumber(s.i) << ',' << s.nResults << ','
            << (a.volume ? zv_CsvNumber(*a.volume) : "") << ',' << zv_CsvNumber(s.Km) << ',' << zv_CsvNumber(s.cKm)
            << ',' << zv_CsvNumber(a.trueKm) << ','
            << (a.fittedKmError() ? zv_Format("%.2f", {100.0 * *a.fittedKmError()}) : "") << ','
            << csvVerdict(a.KmVerdict) << ',' << zv_CsvNumber(s.Vmax) << ',' << zv_CsvNumber(s.cVmax) << ','
            << (a.trueVmax ? zv_CsvNumber(*a.trueVmax) : "") << ','
            << (a.fittedVmaxError() ? zv_Format("%.2f", {100.0 * *a.fittedVmaxError()}) : "") << ','
            << (a.trueVmax ? csvVerdict(a.VmaxVerdict) : "") << ',' << work << ',' << csvRefit(a.refit) << ','
            << a.runsFound << ',' << (g ? zv_CsvNumber(g->Km) : "") << ',' << (g ? zv_CsvNumber(g->cKm) : "") << ','
            << (g ? zv_CsvNumber(g->Vmax) : "") << ',' << (g ? zv_CsvNumber(g->cVmax) : "") << ',' << fileEnd
            << "\r\n";
    }
}

// The local date, as the report shows it.
std::string today()
{
    // localtime_r fills the caller's struct instead of a shared one; if it fails, the report gets
    // no date.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    char buffer[32];
    // strftime returns 0 when the text does not fit the buffer, which gives empty text; the form
    // is year-month-day, each field zero-padded.
    return std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local) ? std::string(buffer) : std::string();
}

} // namespace

// The text printed for --help.
std::string zv_ToolCheckHelp()
{
    return R"(Usage: zymvera-tool check FILE... [--submissions ZIP] [--key key.csv] [--csv] [--html report.html [--date D]]
                          [--grades moodle|canvas [--rubric R] [--assignment A]]
                          [--max-relative-halfwidth F]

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
    Every analysis is fitted again, with the program's own fit, from the file's
    successful runs at its pH, inhibitor concentration and volume (the first as many as
    it counts), and graded from that fit, never from the figures the file records: an
    analysis the runs do not reproduce is "NOT REPRODUCED"; one that counts more runs
    than the file holds is "FEWER RUNS"; limits wider than the value (or the share F
    given) are "limits too wide to tell";
  - "A RATE THE ENZYME CANNOT GIVE" with the run numbers: a measured rate further than 5
    standard deviations of the 3 % measurement noise from the rate the enzyme gives at
    the run's conditions, or one the bench would not have measured;
  - "SAME WORK" when other files hold the very same runs: one piece of work handed in
    under several names (a renamed copy, or a student's file under another's name), or
    a share of runs at the same conditions with rates the same or all but the same, with
    the share; and "A CLASSMATE'S ENZYME" when a student reselected the enzyme the key
    assigns to another student, named;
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
              the same work) come first. "Km_mM" and its limit are the analysis as the
              file records it; the error and "Km_within_limits" (yes, no, not
              determined, too wide to tell, no fit) come from the fit of the runs,
              which the columns at the end give with "reproduced_by_runs", the runs
              found, the runs with impossible rates, the shares of the same work, the
              classmates an enzyme is assigned to, every flag, and what the check can
              know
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
  --submissions ZIP
              the session files in the platform's download of all submissions, one
              zip, besides any FILE given (needs --key): Moodle's folders
              Full Name_12345_assignsubmission_file_/... and Canvas's files
              lastnamefirstname_12345_67890_name.zvb_mac. Each is matched to its student
              by Canvas's ID (when the key came from Canvas's list), then by the name, then
              by its own name; those matched to no one are checked under their own name and
              listed on standard error. Bounded: at most 10000 entries and 1024 MB of
              session files; paths with .. or from the root skipped and listed; zips inside
              it not opened; entries larger than a session file or compressed more than
              200 times not read, and listed
  --grades P  the grades CSV for the learning platform P, moodle or canvas, instead of
              the text, for the class given out from the platform's class list (the key
              holds the students' identifiers there). Each student of the key gets the
              points of the rubric for each conclusion that holds for their file (the
              best, if several), every one drawn from the runs in the file: the enzyme
              assigned (enzyme); the fit of the runs of the last kinetic analysis holds
              the true Km within its 95 % limits (km), and Vmax (vmax, only where the runs
              tell the volume); that analysis follows from its runs (reproduced); measured
              runs, every one a rate the enzyme can give (rates); no other file holds the
              same work (own-work); a pH profile made (ph-profile). A student without a
              file gets 0. Moodle's CSV (Grades > Import > CSV file) has the identifier
              column of the class list (ID number, Email address or Username: map it to
              that user field), Full name, Grade, and Feedback with each conclusion in
              words; Canvas's (Grades > Import) has its gradebook's columns Student, ID,
              SIS User ID, SIS Login ID, Section and the assignment's, with the row Points
              Possible. Files that hand in for no student of the key are named on
              standard error
  --rubric R  the points of the conclusions, over the defaults enzyme=1 km=3 vmax=2
              reproduced=1 rates=1 own-work=1 ph-profile=1 (10 in all), e.g.
              "km=4 vmax=2.5"; from 0 to 1000, at most two decimals
  --assignment A
              the name of Canvas's assignment column (Zymvera unless given): the name of
              an existing assignment's column in your Canvas export (such as Kinetics
              lab (4411)) grades that assignment; a new name makes a new one
  --max-relative-halfwidth F
              limits whose half-width is more than F times the value are "too wide to
              tell" (1 unless given: a half-width above the value itself)
  --help      this text

A file that cannot be read is reported with the program's own message on standard
error; the other files are still checked.

What the check can know: a session file holds its enzyme's constants (the program
needs them to go on with the session), so a student who reads the file can find the
answer. The check shows whether the work in the file is consistent and could have been
measured.

Exit status: 0 every file checked, 1 a file or the key could not be read, 2 wrong usage.
)";
}

// Parses the options, loads the key, reads all files, checks them together and then writes the
// chosen outputs. A failure with the key, the zip or the grades returns 1 before that stage writes
// anything to the output. A report that cannot be written returns 1 after the CSV or grades have
// already gone out.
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
    // The key is read whole and indexed, with the header of its identifier column kept in the
    // index.
    std::optional<zv_ClassKeyIndex> key;
    if (o.key) {
        std::ifstream file(*o.key, std::ios::binary);
        std::vector<zv_ClassKeyRow> rows;
        // When the file cannot be opened, the preset text is the reason shown after the key's
        // name.
        std::string error = "it cannot be read", idHeader;
        if (!file || !zv_ReadClassKey(file, rows, error, &idHeader)) {
            err << kName << ": the key \"" << *o.key << "\": " << error << "\n";
            return 1;
        }
        key.emplace();
        key->idHeader = idHeader;
        for (const zv_ClassKeyRow& row : rows)
            key->add(row);
    }

    // Passed to the session reader for every file read from disk.
    zv_ToolDialogs dialogs;
    int status = 0;
    // Every file is read first, so that each can be told which others hold the same work.
    std::vector<zv_CheckedFile> files;
    files.reserve(o.files.size());
    for (const std::string& path : o.files) {
        zv_CheckedFile f;
        // Only the last part of the path is kept, the name by which the key knows files.
        f.fileName = std::filesystem::path(path).filename().string();
        // An unreadable file still gets an entry, with empty content and the reader's message, so
        // it can be reported and still given a CSV line.
        f.content = zv_ReadSessionFile(path, dialogs, f.message);
        files.push_back(std::move(f));
    }
    if (o.submissions) {
        zv_ToolSubmissions read;
        std::string error;
        // The key is present here because parseOptions refuses --submissions without --key.
        if (!zv_ToolReadSubmissions(*o.submissions, *key, read, error)) {
            err << kName << ": the submissions " << zv_ToolQuoted(*o.submissions) << " " << error << "\n";
            return 1;
        }
        // The reader's notes go to the error stream, one per line, before the files are checked.
        for (const std::string& note : read.notes)
            err << kName << ": " << note << "\n";
        if (!read.unmatched.empty()) {
            err << kName << ": matched to no student of the key by the platform's identifier or name:";
            for (const std::string& u : read.unmatched)
                err << " " << zv_ToolQuoted(u);
            err << "\n";
        }
        // Handed-in files are added after those named on the command line, each decoded from its
        // entry in the zip.
        for (const zv_HandedInFile& handedIn : read.files) {
            zv_CheckedFile f;
            f.fileName = handedIn.name;
            f.content = zv_DecodeHandedInFile(handedIn, f.message);
            files.push_back(std::move(f));
        }
    }
    // Fills in each file's identity, checks and same-work matches; without --key a null index is
    // passed.
    zv_CheckClass(files, key ? &*key : nullptr, o.check);
    // With --html the report takes the place of the text; --csv or --grades still goes to the output.
    if (o.grades) {
        // parseOptions refuses --grades without --key, which is why the key is dereferenced here.
        const zv_GradesResult grades = zv_ClassGrades(files, *key, *o.grades, o.rubric, o.assignment);
        // A grading failure returns 1 before any grades, CSV, text or report is written.
        if (!grades.ok) {
            err << kName << ": " << grades.error << "\n";
            return 1;
        }
        out << grades.csv;
        // Files that belong to no student of the key are named only after the grades have been
        // written.
        if (!grades.ungraded.empty()) {
            err << kName << ": files of no student of the key, not graded:";
            for (const std::string& f : grades.ungraded)
                err << " " << zv_ToolQuoted(f);
            err << "\n";
        }
    }
    // The text appears only when no other output was asked for; --csv can be combined with --html,
    // and so can --grades.
    const bool text = !o.csv && !o.html && !o.grades;
    // The header goes out even if every file turns out unreadable, so the CSV has its columns in
    // every case.
    if (o.csv) out << kCsvHeader << "\r\n";
    for (const zv_CheckedFile& f : files) {
        // An unreadable file sets status 1 and has its message on the error stream. It gets a CSV
        // line or a NOT CHECKED line in the text, and nothing in grades-only or report-only
        // output.
        if (!f.content) {
            err << f.message << "\n";
            status = 1;
            if (!o.csv && !text) continue;
            if (o.csv)
                writeCsv(f, out);
            else
                out << zv_VisibleText(f.fileName) << " (" << zv_VisibleText(f.identity.student)
                    << "): NOT CHECKED, the file cannot be read\n\n";
            continue;
        }
        if (o.csv)
            writeCsv(f, out);
        else if (text)
            writeText(f, out);
    }
    // What the check can know, once, after the files it could read.
    bool anyChecked = false;
    // The note on what the check can know follows the files only when at least one was read.
    for (const zv_CheckedFile& f : files) anyChecked |= f.content.has_value();
    if (text && anyChecked) out << zv_WhatTheCheckKnows() << "\n";
    if (o.html) {
        // Only the key's file name goes into the report, not its path.
        const std::string keyName = o.key ? std::filesystem::path(*o.key).filename().string() : std::string();
        const std::string html =
            zv_ClassReportHtml(files, key ? &*key : nullptr, keyName, o.date.value_or(today()), o.check);
        std::string reason;
        // The page is copied into bytes for the shared atomic writer.
        if (!zv_WriteFileAtomically(*o.html, std::vector<uint8_t>(html.begin(), html.end()), reason)) {
            err << kName << ": the report " << zv_ToolQuoted(*o.html) << " could not be written: " << reason << "\n";
            return 1;
        }
    }
    // 0 when every file was read, 1 when any could not be.
    return status;
}
