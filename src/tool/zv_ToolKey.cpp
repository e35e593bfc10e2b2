/*
 * Implements the key command. It parses a reference number and optional pH, inhibitor and volume,
 * then turns the reference into the enzyme's constants through zv_EnzymeFromRef. It prints each
 * constant with a note on its meaning, then the apparent Km and Vmax from
 * zv_Expt::ApparentConstants at the chosen conditions and at every half pH unit from 4 to 10. The
 * options are checked first, so help is printed only when the whole command line parses.
 */
#include "zv_ToolKey.h"

#include "zv_ToolArgs.h"
#include "zv_ToolEnzymeRef.h"

#include "records/zv_Format.h"
#include "session/zv_Expt.h"

#include <optional>

namespace {

const char* const kName = "zymvera-tool key";

// Empty until the first word that is not an option; any later such word is refused.
struct Options {
    std::string ref;
    float pH = 7.0f;
    float inhibitor = 0.0f;
    float volume = 50.0f;
    bool help = false;
};

// The assay accepts pH 4 to 10; the table covers that range in steps of half a unit.
constexpr float kLowestPH = 4.0f;
// Shared by the --ph check and the pH table, so the table covers exactly the accepted range.
constexpr float kHighestPH = 10.0f;

bool parseOptions(const std::vector<std::string>& args, Options& o, std::ostream& err)
{
    // Each word is a flag, a numeric option whose text zv_ToolTakeOption hands back in value, or
    // the single reference. For a numeric option, into and what record which field to set and
    // which message to give if the text does not fit.
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        std::optional<std::string> value;
        float* into = nullptr;
        const char* what = nullptr;
        // --help only sets a flag, and the remaining words are still checked, so a wrong word
        // beside it still fails.
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (zv_ToolTakeOption(args, k, "--ph", value)) {
            into = &o.pH;
            what = "--ph needs a pH from 4 to 10";
        } else if (zv_ToolTakeOption(args, k, "--inhibitor", value)) {
            into = &o.inhibitor;
            what = "--inhibitor needs a concentration in mM, 0 or more";
        } else if (zv_ToolTakeOption(args, k, "--volume", value)) {
            into = &o.volume;
            what = "--volume needs a volume of enzyme solution in µL, above 0";
        } else if (!a.empty() && a[0] == '-') {
            err << kName << ": unknown option \"" << a << "\"\n";
            return false;
        } else if (o.ref.empty()) {
            o.ref = a;
            continue;
        } else {
            err << kName << ": one reference number only; \"" << a << "\" is one too many\n";
            return false;
        }
        // When the option came without text, number stays empty and the bare message is given,
        // with no "not ..." part.
        const std::optional<double> number = value ? zv_ToolNumber(*value) : std::nullopt;
        bool fits = number.has_value();
        if (fits && into == &o.pH) fits = *number >= kLowestPH && *number <= kHighestPH;
        // The ceiling of 1e30 keeps the value inside float's range before the narrowing cast
        // below.
        if (fits && into == &o.inhibitor) fits = *number >= 0.0 && *number <= 1e30;
        if (fits && into == &o.volume) fits = *number > 0.0 && *number <= 1e30;
        if (!fits) {
            err << kName << ": " << what << (value ? ", not \"" + *value + "\"" : std::string()) << "\n";
            return false;
        }
        *into = static_cast<float>(*number);
    }
    // With --help the reference may be left out; without it, a command line of options only is
    // refused.
    if (!o.help && o.ref.empty()) {
        err << kName << ": the reference number is missing\n";
        return false;
    }
    return true;
}

std::string inhibitionInWords(int64_t p)
{
    switch (p) {
    case 0:
        return "competitive inhibition: the inhibitor raises the apparent Km only";
    case 1:
        return "non-competitive inhibition: the inhibitor lowers the apparent Vmax only";
    default:
        return "mixed inhibition: the inhibitor raises the apparent Km and lowers the apparent Vmax";
    }
}

// One line of the constants: name, value (with its unit) and what it means.
std::string row(const std::string& name, const std::string& value, const std::string& meaning)
{
    std::string line = "  " + name;
    // The name is padded to column 8, counting the two leading blanks, so a name of more than six
    // characters would be cut. The value column then runs to 22. For example, "  Kn" becomes eight
    // characters and "0.5 mM" brings the line to 14, which is padded to 22. A value reaching
    // column 22 gets one blank instead.
    line.resize(8, ' ');
    line += value;
    if (line.size() < 22)
        line.resize(22, ' ');
    else
        line += ' ';
    return line + meaning + "\n";
}

void describe(const zv_EnzChar& e, const Options& o, std::ostream& out)
{
    const std::string& ref = e.ref;
    // The table indices are single characters at fixed positions of the reference. In
    // DH/37-141-102 the group code is DH, Kn's index is 3, Vn's 7, Ka's 1 and Kb's 4. These reads
    // assume a reference at least eight characters long.
    const std::string code = ref.substr(0, 2);
    auto index = [&](size_t at) { return std::string(1, ref[at]); };
    out << "Reference " << ref << ": a " << e.name.value_or("") << " (group code " << code << ")\n\n";
    out << row("Kn", zv_Format("%g mM", {e.Kn}), "limiting Michaelis constant (Kn table, index " + index(3) + ")");
    // The concentration 2.5/Vn mg/mL times the specific activity 100·Vn is 250 µmol/min per mL
    // whatever Vn is. With Vn 0.5 the line reads 5.0 mg/mL and 50.0 µmol product per min per mg.
    out << row("Vn", zv_Format("%g", {e.Vn}),
               "activity figure (Vn table, index " + index(4) + "): the solution holds " +
                   zv_Format("%.1f mg/mL", {2.5 / static_cast<double>(e.Vn)}) + " of enzyme with " +
                   zv_Format("%.1f", {100.0 * static_cast<double>(e.Vn)}) + " µmol product per min per mg");
    // With mod 2 the note says at most 0.5 µmol/min per µL, so 50 µL of solution gives at most 25
    // µmol/min.
    out << row("mod", zv_Format("%g", {e.mod}),
               "rate factor of the group: at most " + zv_Format("%g", {0.25 * static_cast<double>(e.mod)}) +
                   " µmol/min per µL of solution");
    out << row("Ka", zv_Format("%g", {e.Ka}), "pKa of the acidic group (Ka table, index " + index(6) + ")");
    out << row("m", zv_Format("%ld", {e.m}),
               e.m == 1 ? "protonation of the acidic group lowers the maximal rate"
                        : "protonation of the acidic group raises the Michaelis constant");
    out << row("Kb", zv_Format("%g", {e.Kb}), "pKa of the basic group (Kb table, index " + index(7) + ")");
    out << row("n", zv_Format("%ld", {e.n}),
               e.n == 1 ? "deprotonation of the basic group lowers the maximal rate"
                        : "deprotonation of the basic group raises the Michaelis constant");
    // Ki is computed here as 1.5 × Kn: Kn 0.4 mM gives Ki 0.6 mM.
    out << row("Ki", zv_Format("%g mM", {1.5f * e.Kn}), "dissociation constant of the inhibitor (1.5 × Kn)");
    out << row("p", zv_Format("%ld", {e.p}), inhibitionInWords(e.p));

    // ApparentConstants takes the volume before the pH and the inhibitor; the same call fills
    // every row of the table below.
    const zv_Expt::Apparent here = zv_Expt::ApparentConstants(e, o.volume, o.pH, o.inhibitor);
    out << "\n"
        << zv_Format("Noise-free apparent constants at pH %g, %g mM inhibitor, %g µL of solution:\n",
                     {o.pH, o.inhibitor, o.volume});
    out << zv_Format("  Km    %.4g mM\n", {here.Km});
    out << zv_Format("  Vmax  %.4g µmol/min\n", {here.Vmax});

    out << "\n  pH    Km (mM)     Vmax (µmol/min)\n";
    // Thirteen rows in steps of 0.5 from kLowestPH: step 0 is pH 4.0, step 6 is 7.0 and step 12 is
    // 10.0.
    for (int step = 0; step <= 12; ++step) {
        const float pH = kLowestPH + 0.5f * static_cast<float>(step);
        const zv_Expt::Apparent a = zv_Expt::ApparentConstants(e, o.volume, pH, o.inhibitor);
        out << zv_Format("  %-5.1f %-11.4g %.4g\n", {pH, a.Km, a.Vmax});
    }
}

} // namespace

std::string zv_ToolKeyHelp()
{
    return R"(Usage: zymvera-tool key REF [--ph P] [--inhibitor I] [--volume V]

Decodes the reference number of an unknown enzyme (as the enzyme information panel and the
answer key of "zymvera-tool assign" show it, e.g. DH/37-141-102) into its group and every
hidden constant: the limiting Michaelis constant Kn, the activity figure Vn with the
concentration and specific activity of the solution that follow from it, the group's rate
factor, the pKa values Ka and Kb of the acidic and the basic group, whether each acts on the
maximal rate or on the Michaelis constant (m, n), the inhibitor's dissociation constant and
the kind of inhibition (p).

It then gives the apparent Km (mM) and Vmax (µmol/min) that the program's own rate law
gives, without measurement noise, at the chosen conditions, and a table of both from pH 4 to
10 in steps of 0.5 at the chosen inhibitor concentration and volume. A student's kinetic
analysis estimates exactly these apparent values.

Options:
  --ph P          pH, 4 to 10 (default 7)
  --inhibitor I   inhibitor concentration in mM, 0 or more (default 0)
  --volume V      volume of enzyme solution in µL (default 50); Vmax is proportional to it
  --help          this text

A reference number whose shape, group code or digits are wrong is refused with a message
that names the wrong part.

Exit status: 0 done, 2 wrong usage or a malformed reference number.
)";
}

// A parse error and a malformed reference both give 2. The input stream is never read.
int zv_ToolKey(const std::vector<std::string>& args, std::istream&, std::ostream& out, std::ostream& err)
{
    Options o;
    if (!parseOptions(args, o, err)) {
        err << "Try \"" << kName << " --help\".\n";
        return 2;
    }
    if (o.help) {
        out << zv_ToolKeyHelp();
        return 0;
    }
    std::string error;
    const std::optional<zv_EnzChar> enzyme = zv_EnzymeFromRef(o.ref, error);
    if (!enzyme) {
        err << kName << ": " << error << "\n";
        return 2;
    }
    describe(*enzyme, o, out);
    return 0;
}
