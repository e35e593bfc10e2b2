/*
 * Prints a session file, read by the program's own reader, as tab-separated text or as JSON.
 * zv_ToolShow parses the words, reads the file and hands the content to showText or showJson. For
 * JSON, recordJson walks the zv_RecordFields table of member pointers and picks a writer by member
 * type. It builds each object with JsonObject, which joins fields in call order. Every float goes
 * through number, so the digits do not depend on the locale and read back as the same value.
 */
#include "zv_ToolShow.h"

#include "commands/zv_SessionFile.h"
#include "records/zv_Escaping.h"
#include "records/zv_Format.h"
#include "records/zv_RecordFields.h"
#include "records/zv_VisibleText.h"
#include "zv_ToolPlatform.h"

#include <charconv>
#include <variant>

// A JSON string that can be printed as it stands (zv_JsonEscapes::Invisible).
std::string zv_ToolJsonString(const std::string& s) { return zv_JsonString(s, zv_JsonEscapes::Invisible); }

namespace {

std::string jsonString(const std::string& s) { return zv_ToolJsonString(s); }

// The shortest text that reads back as the same float, whatever the user's locale.
std::string number(float f)
{
    // std::to_chars writes no terminator; the string is cut at result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, f);
    return std::string(text, result.ptr);
}

// A JSON object written field by field, in the order of the file.
class JsonObject {
public:
    JsonObject& integer(const char* key, int64_t v) { return add(key, std::to_string(v)); }
    JsonObject& real(const char* key, float v) { return add(key, number(v)); }
    JsonObject& text(const char* key, const std::string& v) { return add(key, jsonString(v)); }
    JsonObject& raw(const char* key, const std::string& v) { return add(key, v); }
    std::string str() const { return "{" + body_ + "}"; }

private:
    JsonObject& add(const char* key, const std::string& value)
    {
        // A comma goes only before the second and later fields: integer("day", 3).integer("hour",
        // 9) gives {"day": 3, "hour": 9}.
        if (!body_.empty()) body_ += ", ";
        body_ += jsonString(key) + ": " + value;
        return *this;
    }
    std::string body_;
};

// A record as a JSON object: its fields by their keys, in the order of its table.
template <class Record>
std::string recordJson(const Record& record)
{
    JsonObject o;
    // Each field's member is a variant of member pointers; std::visit calls the lambda with the
    // concrete pointer type.
    for (const auto& f : zv_RecordFields<Record>::fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                // The type chosen at compile time picks the writer. Float and string go to real
                // and text, and an optional string gives null when empty. Every other member type
                // is cast to int64_t and printed as an integer, so a new record field must convert
                // to int64_t.
                if constexpr (std::is_same_v<T, float>)
                    o.real(f.key, record.*member);
                else if constexpr (std::is_same_v<T, std::string>)
                    o.text(f.key, record.*member);
                else if constexpr (std::is_same_v<T, std::optional<std::string>>)
                    o.raw(f.key, record.*member ? jsonString(*(record.*member)) : "null");
                else
                    o.integer(f.key, static_cast<int64_t>(record.*member));
            },
            f.member);
    }
    return o.str();
}

void showJson(const std::string& name, const zv_SessionContent& c, std::ostream& out)
{
    JsonObject clock;
    clock.integer("day", c.day).integer("hour", c.hour).integer("minute", c.minute);

    // The layout is fixed, with two-space indents and one record per line inside the arrays.
    out << "{\n  \"file\": " << jsonString(name) << ",\n  \"enzyme\": " << recordJson(c.enzyme)
        << ",\n  \"flags\": " << recordJson(c.flags) << ",\n  \"clock\": " << clock.str() << ",\n  \"nSamples\": "
        << c.nSamples << ",\n  \"nulEnzyme\": " << c.nulEnzyme << ",\n  \"runs\": [";
    // The first element follows a newline and the rest follow a comma. Because the closing newline
    // is written only for a non-empty list, an empty list prints as [].
    for (size_t k = 0; k < c.runs.size(); ++k) out << (k ? ",\n    " : "\n    ") << recordJson(c.runs[k]);
    out << (c.runs.empty() ? "" : "\n  ") << "],\n  \"analyses\": [";
    for (size_t k = 0; k < c.analyses.size(); ++k)
        out << (k ? ",\n    " : "\n    ") << recordJson(c.analyses[k]);
    out << (c.analyses.empty() ? "" : "\n  ") << "]\n}\n";
}

// A rate, or the label of its outcome code.
std::string rate(float v)
{
    // Positive values are measured rates. Zero or negative values are outcome codes, printed with
    // their label key after the number.
    if (v > 0) return number(v);
    return number(v) + " " + zv_OutcomeLabelKey(v);
}

void showText(const std::string& name, const zv_SessionContent& c, std::ostream& out)
{
    const auto& e = c.enzyme;
    out << "Session file " << name << "\n\n";
    // zv_NoGroup marks an enzyme not yet chosen. Names and reference numbers pass through
    // zv_VisibleText, so control characters in the file cannot reach the terminal raw.
    if (e.ID == zv_NoGroup)
        out << "Enzyme: not chosen yet (ID 340)\n";
    else
        out << "Enzyme: " << (e.name ? zv_VisibleText(*e.name) : std::string("(no name)")) << ", ref. no. "
            << zv_VisibleText(e.ref) << " (ID " << e.ID << ")\n";
    out << "  mod " << number(e.mod) << ", Vn " << number(e.Vn) << ", Kn " << number(e.Kn) << " mM, Ka "
        << number(e.Ka) << ", Kb " << number(e.Kb) << ", m " << e.m << ", n " << e.n << ", p " << e.p << "\n";
    const auto& f = c.flags;
    // int{} makes bHelp print as a number.
    out << "Progress: enzyme chosen " << (f.bEnzSel ? "yes" : "no") << "; next run no. " << f.nResults
        << "; precision analyses " << f.nPrecisions << "; kinetic analyses " << f.nKinetics << "; pH profiles "
        << f.nPHProfiles << "; time-of-day code " << f.todNow << " (bHelp " << int{f.bHelp} << ")\n";
    // %02ld pads the minute: hour 9, minute 5 prints as 9:05.
    out << "Clock: day " << c.day << ", " << zv_Format("%ld:%02ld", {c.hour, c.minute}) << "\n";
    out << "Stock: " << c.nSamples << " frozen samples, " << c.nulEnzyme << " µL of thawed solution\n\n";

    out << "Runs (" << c.runs.size() << ")\n";
    if (!c.runs.empty()) out << "  n\tvol µL\tpH\tS mM\tI mM\tv µmol/min\tsel\n";
    for (const auto& r : c.runs)
        out << "  " << r.n << "\t" << number(r.vol) << "\t" << number(r.pH) << "\t" << number(r.s) << "\t"
            << number(r.i) << "\t" << rate(r.v) << "\t" << int{r.sel} << "\n";
    out << "\nKinetic analyses (" << c.analyses.size() << ")\n";
    if (!c.analyses.empty()) out << "  n\tKm mM\t± mM\tVmax µmol/min\t± µmol/min\tpH\tI mM\truns\n";
    for (const auto& a : c.analyses)
        out << "  " << a.n << "\t" << number(a.Km) << "\t" << number(a.cKm) << "\t" << number(a.Vmax) << "\t"
            << number(a.cVmax) << "\t" << number(a.pH) << "\t" << number(a.i) << "\t" << a.nResults << "\n";
}

}  // namespace

std::string zv_ToolShowHelp()
{
    return "Usage: zymvera-tool show FILE [--json]\n"
           "\n"
           "Shows a Zymvera session file (.zvb_mac): the enzyme with its hidden constants, the\n"
           "session's progress, the clock, the enzyme stock, every run and every kinetic analysis.\n"
           "The file is read exactly as Zymvera's Load reads it; a file Zymvera would refuse is\n"
           "refused with the same message.\n"
           "\n"
           "  --json   print JSON instead: the objects use the record keys of the file (ID, ref,\n"
           "           Kn, ..., n, vol, pH, i, s, v, sel, ..., Km, cKm, ...) and hold the clock,\n"
           "           nSamples and nulEnzyme; floats are the shortest decimals that read back\n"
           "           as the same 32-bit values.\n"
           "\n"
           "Exit status: 0 shown, 1 the file cannot be loaded, 2 wrong usage.\n";
}

int zv_ToolShow(const std::vector<std::string>& args, std::istream&, std::ostream& out, std::ostream& err)
{
    // --help works only alone; next to other words it counts as an unknown option and gives exit
    // status 2.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << zv_ToolShowHelp();
        return 0;
    }
    std::string path;
    bool json = false;
    bool usageError = false;
    // "-" is taken as a path, like any word without a leading dash. Any other dash word but
    // --json, or a second path, is a usage error. --json may be repeated.
    for (const auto& a : args) {
        if (a == "--json")
            json = true;
        else if (!a.empty() && a[0] == '-' && a != "-")
            usageError = true;
        else if (path.empty())
            path = a;
        else
            usageError = true;
    }
    if (usageError || path.empty()) {
        err << "usage: zymvera-tool show FILE [--json]\n";
        return 2;
    }
    zv_ToolDialogs dialogs;
    std::string message;
    // On failure the content is empty and message holds the reader's own wording, printed
    // unchanged.
    const auto content = zv_ReadSessionFile(path, dialogs, message);
    if (!content) {
        err << message << "\n";
        return 1;
    }
    // The name shown, in the heading and the "file" field, is what zv_SessionFileName derives from
    // the path, not the path itself.
    const std::string name = zv_SessionFileName(path);
    if (json)
        showJson(name, *content, out);
    else
        showText(name, *content, out);
    return 0;
}
