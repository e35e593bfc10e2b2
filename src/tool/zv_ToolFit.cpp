/*
 * Reads "S,v" pairs and fits them with the program's own kinetic fit. zv_ReadFitPoints reads line
 * by line and skips blanks and comments. It parses each field without regard to locale and stops
 * at the first bad field, with a message naming the line. zv_ToolFit chooses the file or standard
 * input, reads the pairs, and checks that the stream did not fail. It then enforces the program's
 * minimum number of runs. Finally it prints Km and Vmax with their limits, or the program's
 * message for a refused fit.
 */
#include "zv_ToolFit.h"

#include "zv_ToolText.h"

#include "lab/zv_KineticFit.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>
#include <system_error>

namespace {

// The analysis never fits fewer runs than this, and neither does the tool.
constexpr size_t minimumPoints = zv_FewestRunsForKinetics;

// CR is trimmed along with blanks so that files with CR LF line ends read like plain ones.
std::string_view trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

enum class Number { Ok, NotANumber, NotFinite, NotPositive, OutOfRange };

// One field as a float, whatever the user's locale.
Number readNumber(std::string_view text, float& value)
{
    double d = 0.0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so "2.5" reads the same everywhere. "1e400" overflows a
    // double and comes back as result_out_of_range.
    const auto [ptr, ec] = std::from_chars(text.data(), end, d);
    if (ec == std::errc::result_out_of_range) return Number::OutOfRange;
    // A trailing remainder such as "3.5x" leaves ptr short of end and is refused as not a number.
    if (ec != std::errc{} || ptr != end || text.empty()) return Number::NotANumber;
    // from_chars accepts "inf" and "nan", so those arrive here rather than failing to parse.
    if (!std::isfinite(d)) return Number::NotFinite;
    // The fit starts from the straight line of 1/v against 1/S.
    if (!(d > 0.0)) return Number::NotPositive;
    // The fit works in single precision.
    value = static_cast<float>(d);
    // A value can fit a double but not a float. "1e39" becomes infinite and "1e-50" becomes 0, so
    // both are reported as out of range.
    if (!std::isfinite(value) || value == 0.0f) return Number::OutOfRange;
    return Number::Ok;
}

}  // namespace

bool zv_ReadFitPoints(std::istream& in, std::vector<float>& S, std::vector<float>& v, std::string& error)
{
    std::string raw;
    long lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A byte-order mark can only stand at the start of the first line.
        if (lineNo == 1) zv_ToolDropByteOrderMark(raw);
        const std::string_view line = trim(raw);
        // The test comes after trimming, so an indented "  # note" is skipped too.
        if (line.empty() || line.front() == '#') continue;
        // lineNo counts every line, skipped ones included, so the number matches the line in an
        // editor.
        const std::string where = zv_Format("line %ld: ", {lineNo});
        const auto comma = line.find(',');
        // Exactly one comma is required: "1;2" and "1,2,3" are both refused.
        if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos) {
            error = where + "expected \"S,v\" (substrate in mM, rate in µmol/min), found " + zv_ToolQuoted(line);
            return false;
        }
        const std::string_view fields[2] = {trim(line.substr(0, comma)), trim(line.substr(comma + 1))};
        const char* names[2] = {"S", "v"};
        float values[2] = {0.0f, 0.0f};
        // S is checked before v, so a line with two bad fields reports only S.
        for (int k = 0; k < 2; ++k) {
            switch (readNumber(fields[k], values[k])) {
            case Number::Ok:
                break;
            case Number::NotANumber:
                error = where + names[k] + " is not a number: " + zv_ToolQuoted(fields[k]);
                return false;
            case Number::NotFinite:
                error = where + names[k] + " is not a finite number: " + zv_ToolQuoted(fields[k]);
                return false;
            case Number::OutOfRange:
                error = where + names[k] + " is out of range: " + zv_ToolQuoted(fields[k]);
                return false;
            case Number::NotPositive:
                error = where + names[k] + " must be greater than 0, found " + zv_ToolQuoted(fields[k]);
                return false;
            }
        }
        S.push_back(values[0]);
        v.push_back(values[1]);
    }
    // Zero pairs still return true; the caller checks the count and the state of the stream.
    return true;
}

std::string zv_ToolFitHelp()
{
    return "Usage: zymvera-tool fit [FILE]\n"
           "\n"
           "Fits the Michaelis-Menten equation v = Vmax S / (Km + S) to initial rates, as Zymvera's\n"
           "kinetic analysis does: each rate is taken to have a standard deviation of 3 %, the fit\n"
           "starts from the double-reciprocal straight line and is refined by nonlinear least\n"
           "squares, and the limits are 95 % confidence limits from Student's t.\n"
           "\n"
           "Input (FILE, or standard input when there is none or it is \"-\"): one \"S,v\" pair a line,\n"
           "S the substrate concentration in mM and v the initial rate in umol/min, both above 0.\n"
           "Blank lines and lines starting with # are skipped, a UTF-8 byte-order mark and CR LF line\n"
           "ends are accepted. At least 5 pairs are needed.\n"
           "\n"
           "Output: two lines, \"Km = <value> ± <limit>\" (mM) and \"Vmax = <value> ± <limit>\"\n"
           "(umol/min). A refused fit prints the program's message and exits with status 1, as do\n"
           "input that cannot be read and a result that cannot be written.\n"
           "\n"
           "The fit is refused, with the program's message, when the rates cannot be described by\n"
           "the equation with a positive Km and Vmax and finite limits. The message says which way\n"
           "to move: rates that still rise almost in proportion to the substrate (every S well below\n"
           "Km) call for higher substrate concentrations; rates that are flat at the top (a\n"
           "saturated enzyme) for lower ones.\n";
}

// Same behaviour as zv_ToolFit under the name the dispatcher uses.
int zv_Tool_fit(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return zv_ToolFit(args, in, out, err);
}

int zv_ToolFit(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Help is recognised only as the sole argument. Any other single argument is a file name, and
    // "-" means standard input.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << zv_ToolFitHelp();
        return 0;
    }
    if (args.size() > 1) {
        err << "usage: zymvera-tool fit [FILE]\n";
        return 2;
    }
    std::ifstream file;
    if (!args.empty() && args[0] != "-") {
        file.open(args[0]);
        if (!file) {
            err << "zymvera-tool fit: cannot read " << args[0] << "\n";
            return 1;
        }
    }
    std::istream& source = file.is_open() ? file : in;

    std::vector<float> S, v;
    std::string error;
    if (!zv_ReadFitPoints(source, S, v, error)) {
        err << "zymvera-tool fit: " << error << "\n";
        return 1;
    }
    // The stream's state is asked after the pairs are read. A source that failed while being read
    // gives status 1, not a fit of the pairs read so far.
    if (zv_ToolReadFailed(source)) {
        err << "zymvera-tool fit: cannot read " << (file.is_open() ? args[0] : "standard input") << "\n";
        return 1;
    }
    // The minimum is zv_FewestRunsForKinetics. The message is the one the program gives when too
    // few runs are selected.
    if (S.size() < minimumPoints) {
        err << "You have not selected enough experiments to perform a kinetic analysis.\n";
        return 1;
    }

    // The fit is sized to the number of pairs, and the points are added in input order.
    zv_KineticFit fit(static_cast<int64_t>(S.size()));
    for (size_t k = 0; k < S.size(); ++k) fit.addPoint(S[k], v[k]);
    float Km = 0.0f, Vmax = 0.0f, cKm = 0.0f, cVmax = 0.0f;
    const zv_KinFitFailure failure = fit.fit(&Km, &Vmax, &cKm, &cVmax);
    if (failure != zv_KinFitFailure::None) {
        // zv_KinFitMessageFor turns the failure code into the program's own text, which says which
        // way the substrate range should move.
        err << zv_KinFitMessageFor(failure).text << "\n";
        return 1;
    }
    out << zv_Format("Km = %g ± %g\n", {Km, cKm});
    out << zv_Format("Vmax = %g ± %g\n", {Vmax, cVmax});
    // Write failure is checked once, after both lines, so a result that could not be written still
    // exits with 1.
    if (zv_ToolWriteFailed(out)) {
        err << "zymvera-tool fit: cannot write the result\n";
        return 1;
    }
    return 0;
}
