#include "zv_ToolCheck.h"

#include "zv_ToolArgs.h"
#include "zv_ToolClassKey.h"
#include "zv_ToolGrading.h"
#include "zv_ToolPlatform.h"

#include "session/zv_Format.h"
#include "session/zv_VisibleText.h"

#include <cmath>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>

namespace {

const char* const kName = "zymvera-tool check";

struct Options {
    std::vector<std::string> files;
    std::optional<std::string> key;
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

// The class's key, found by a file's name and, for a file that was renamed, by its enzyme.
class Key {
public:
    void add(const zv_ClassKeyRow& row)
    {
        rows_.push_back(row);
        byFile_.emplace(row.file, rows_.size() - 1);
        auto [at, fresh] = byReference_.emplace(row.reference, rows_.size() - 1);
        if (!fresh) at->second = kAmbiguous;
    }
    const zv_ClassKeyRow* forFile(const std::string& file) const
    {
        const auto at = byFile_.find(file);
        return at == byFile_.end() ? nullptr : &rows_[at->second];
    }
    const zv_ClassKeyRow* forReference(const std::string& ref) const
    {
        const auto at = byReference_.find(ref);
        return at == byReference_.end() || at->second == kAmbiguous ? nullptr : &rows_[at->second];
    }

private:
    static constexpr size_t kAmbiguous = static_cast<size_t>(-1);
    std::vector<zv_ClassKeyRow> rows_;
    std::unordered_map<std::string, size_t> byFile_;
    std::unordered_map<std::string, size_t> byReference_;
};

// What the file's enzyme is, measured against the key.
struct Identity {
    std::string student;
    std::string assigned; // empty when the key does not say
    std::string status;   // as assigned, reselected, renamed file, not in the key, no key, no enzyme
};

Identity identify(const std::string& fileName, const zv_SessionContent& content, bool hasEnzyme,
                  const std::optional<Key>& key)
{
    Identity id;
    id.student = std::filesystem::path(fileName).stem().string();
    const zv_ClassKeyRow* row = key ? key->forFile(fileName) : nullptr;
    if (row) {
        id.student = row->student;
        id.assigned = row->reference;
    }
    if (!hasEnzyme)
        id.status = "no enzyme";
    else if (!key)
        id.status = "no key";
    else if (row)
        id.status = row->reference == content.enzyme.ref ? "as assigned" : "reselected";
    else if (const zv_ClassKeyRow* owner = key->forReference(content.enzyme.ref)) {
        id.student = owner->student;
        id.assigned = owner->reference;
        id.status = "renamed file (handed out as " + owner->file + ")";
    } else
        id.status = "not in the key";
    return id;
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

// The other files handed in with the very same runs (conditions and rates, in order), by their
// names: one piece of work under several names. Files with no runs are never the same work.
using SameWork = std::vector<std::string>;

std::string runsOf(const zv_SessionContent& content)
{
    std::string key;
    for (const zv_ExptRun& r : content.runs) {
        key += std::to_string(r.n);
        for (float x : {r.vol, r.pH, r.s, r.i, r.v}) {
            uint32_t bits = 0;
            std::memcpy(&bits, &x, sizeof bits);
            key += ',' + std::to_string(bits);
        }
        key += ';';
    }
    return key;
}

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

} // namespace

std::string zv_ToolCheckHelp()
{
    return R"(Usage: zymvera-tool check FILE... [--key key.csv] [--csv]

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
    std::optional<Key> key;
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

    if (o.csv) out << kCsvHeader << "\r\n";
    zv_ToolDialogs dialogs;
    int status = 0;
    // Every file is read first, so that each can be told which others hold the same work.
    struct HandedIn {
        std::string fileName;
        std::optional<zv_SessionContent> content;
        std::string message;
    };
    std::vector<HandedIn> files;
    std::unordered_map<std::string, std::vector<size_t>> byRuns;
    for (const std::string& path : o.files) {
        HandedIn f;
        f.fileName = std::filesystem::path(path).filename().string();
        f.content = zv_ReadSessionFile(path, dialogs, f.message);
        if (f.content && !f.content->runs.empty()) byRuns[runsOf(*f.content)].push_back(files.size());
        files.push_back(std::move(f));
    }
    for (size_t index = 0; index < files.size(); ++index) {
        const std::string& fileName = files[index].fileName;
        const std::string& message = files[index].message;
        const std::optional<zv_SessionContent>& content = files[index].content;
        SameWork same;
        if (content && !content->runs.empty())
            for (size_t other : byRuns.at(runsOf(*content)))
                if (other != index) same.push_back(files[other].fileName);
        if (!content) {
            err << message << "\n";
            status = 1;
            Identity id;
            id.student = std::filesystem::path(fileName).stem().string();
            if (const zv_ClassKeyRow* row = key ? key->forFile(fileName) : nullptr) {
                id.student = row->student;
                id.assigned = row->reference;
            }
            id.status = "unreadable";
            if (o.csv)
                writeCsv(fileName, id, nullptr, nullptr, same, out);
            else
                out << zv_VisibleText(fileName) << " (" << zv_VisibleText(id.student)
                    << "): NOT CHECKED, the file cannot be read\n\n";
            continue;
        }
        const zv_SessionCheck c = zv_CheckSession(*content);
        const Identity id = identify(fileName, *content, c.hasEnzyme, key);
        if (o.csv)
            writeCsv(fileName, id, &*content, &c, same, out);
        else
            writeText(fileName, id, *content, c, same, out);
    }
    return status;
}
