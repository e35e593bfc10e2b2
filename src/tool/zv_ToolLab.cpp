/*
 * Runs the lab command. It checks the options, turns the reference into an enzyme, opens the
 * script, and decides where the measurement noise starts and which source draws the accidents. It
 * then feeds the script line by line to a Laboratory, which wraps a zv_ToolSession, fills the
 * bench's boxes as typing would and asks the session's experiment for a run. Each recorded run
 * becomes one CSV row, and after every command the alerts collected by the headless dialogs are
 * drained. The first bad line stops the script with status 1.
 */
#include "zv_ToolLab.h"

#include "records/zv_Laboratory.h"
#include "zv_ToolArgs.h"
#include "zv_ToolEnzymeRef.h"
#include "zv_ToolSeededSource.h"
#include "zv_ToolSession.h"
#include "zv_ToolText.h"

#include "day/zv_Clock.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

const char* const kName = "zymvera-tool lab";

struct Options {
    std::string ref;
    std::optional<std::string> script;
    std::optional<uint64_t> seed;
    std::optional<int32_t> noiseSeed;
    bool verbose = false;
    bool help = false;
};

// Returns false (after saying why) when the command line is wrong.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::ostream& err)
{
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // Accepts both "--opt=value" and "--opt value". In the second form the next word is taken
        // whatever it is and k moves past it, so "--enzyme --verbose" makes "--verbose" the
        // reference.
        auto value = [&](const std::string& option, std::string& into) {
            if (a.rfind(option + "=", 0) == 0) {
                into = a.substr(option.size() + 1);
                return true;
            }
            if (k + 1 >= args.size()) return false;
            into = args[++k];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--enzyme" || a.rfind("--enzyme=", 0) == 0) {
            if (!value("--enzyme", o.ref)) {
                err << kName << ": --enzyme needs a reference number\n";
                return false;
            }
        } else if (a == "--script" || a.rfind("--script=", 0) == 0) {
            std::string file;
            if (!value("--script", file)) {
                err << kName << ": --script needs a file name\n";
                return false;
            }
            o.script = file;
        } else if (std::optional<std::string> seed; zv_ToolTakeOption(args, k, "--seed", seed)) {
            const auto number = seed ? zv_ToolWholeNumber(*seed) : std::nullopt;
            if (!number) {
                err << kName << ": --seed needs a whole number from 0 to 18446744073709551615"
                    << (seed ? ", not " + zv_ToolQuoted(*seed) : std::string()) << "\n";
                return false;
            }
            o.seed = *number;
        } else if (std::optional<std::string> noise; zv_ToolTakeOption(args, k, "--noise-seed", noise)) {
            // ran1 fills its table from a negative seed; the whole range of a 32-bit one is taken.
            const auto magnitude = noise && noise->size() > 1 && (*noise)[0] == '-'
                                       ? zv_ToolWholeNumber(std::string_view(*noise).substr(1))
                                       : std::nullopt;
            // Only a leading minus followed by more text is parsed. "-5" gives magnitude 5 and
            // seed -5. "-2147483648" is negated in 64 bits and lands exactly on the lowest int32.
            // "0", "7" and "-" are refused.
            if (!magnitude || *magnitude < 1 || *magnitude > 2147483648ull) {
                err << kName << ": --noise-seed needs a whole number from -2147483648 to -1"
                    << (noise ? ", not " + zv_ToolQuoted(*noise) : std::string()) << "\n";
                return false;
            }
            o.noiseSeed = static_cast<int32_t>(-static_cast<int64_t>(*magnitude));
        } else {
            err << kName << ": unknown argument \"" << a << "\"\n";
            return false;
        }
    }
    if (!o.help && o.ref.empty()) {
        err << kName << ": --enzyme REF is required\n";
        return false;
    }
    return true;
}

// Splits a script line into words at blanks. A word in double quotes may hold blanks or be
// empty; inside it \" is a quote and \\ a backslash.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error)
{
    // One index walks the line. Blanks and tabs separate words; a word opening with a quote runs
    // to the next unescaped quote, and any other word runs to the next blank. For example, run 50
    // "7.0" "" 0 gives five words, the fourth empty. A quote inside a bare word is kept as text,
    // and text right after a closing quote starts a new word.
    size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size()) return true;
        std::string word;
        if (line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                char c = line[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\')) c = line[at++];
                word += c;
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return false;
            }
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t') word += line[at++];
        }
        words.push_back(word);
    }
}

// The shortest text that reads back as the same 32-bit float; never locale-dependent.
std::string csvNumber(float v)
{
    char buffer[64];
    // to_chars with no format gives the shortest round-trip form; 64 bytes is more than any float
    // needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Drives one session through the script's commands. Messages go to err_ under the current script
// line's number, and CSV rows go to out_.
class Laboratory {
public:
    // session_ binds to lab_.session. This works only because lab_ is declared before session_ and
    // so is built first; swapping the declarations would bind to an unbuilt member.
    Laboratory(const zv_EnzChar& enzyme, zv_UniformSource& uniform, std::ostream& out, std::ostream& err,
               bool verbose)
        : lab_(uniform), session_(lab_.session), out_(out), err_(err), verbose_(verbose)
    {
        lab_.useEnzyme(enzyme);
    }
    // Copies are refused because session_ refers into this object's own lab_.
    Laboratory(const Laboratory&) = delete;
    Laboratory& operator=(const Laboratory&) = delete;

    // Returns false on a bad line (after saying why).
    bool line(const std::vector<std::string>& words, size_t number)
    {
        // Kept so that fail and say can name the line. words is never empty here, because
        // runScript skips empty lines.
        number_ = number;
        if (words[0] == "thaw") return thaw(words);
        if (words[0] == "run") return run(words);
        return fail("unknown command " + zv_ToolQuoted(words[0]) + " (thaw or run)");
    }

private:
    bool fail(const std::string& why)
    {
        err_ << kName << ": line " << number_ << ": " << why << "\n";
        return false;
    }

    // Every line of a message carries the number of the script line it answers.
    void say(const std::string& text)
    {
        size_t from = 0;
        while (true) {
            // A text "a\nb" gives two lines, each led by "line N: ". A trailing newline adds a
            // final line holding only the prefix.
            const size_t end = text.find('\n', from);
            err_ << "line " << number_ << ": " << text.substr(from, end - from) << "\n";
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }

    bool thaw(const std::vector<std::string>& words)
    {
        int64_t n = -1;
        if (words.size() != 2) return fail("thaw takes one number: thaw N");
        const std::string& w = words[1];
        // from_chars must consume the whole word, so "3x" and "+3" are refused.
        const auto r = std::from_chars(w.data(), w.data() + w.size(), n);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return fail(zv_ToolQuoted(w) + " is not a whole number");
        const int64_t left = session_.nSamples;
        // With samples left, thaw 1 up to that number is accepted and thaw 0 refused; with none
        // left, only thaw 0. For example, 4 left accepts thaw 1 to thaw 4.
        if (left <= 0 && n != 0) return fail("no frozen samples are left: only \"thaw 0\" can begin a day");
        if (left > 0 && (n < 1 || n > left))
            return fail("thaw " + std::to_string(n) + ": " + std::to_string(left) +
                        " samples are left; thaw 1 to " + std::to_string(left));
        lab_.beginDay(n);
        // Alerts raised while the day begins are printed only with --verbose.
        tellAlerts(false);
        return true;
    }

    bool run(const std::vector<std::string>& words)
    {
        if (words.size() != 5) return fail("run takes four texts: run VOL PH S I");
        zv_ToolBench& bench = lab_.platform.bench;
        bench.setBoxText(zv_Box::Vol, words[1]);
        bench.setBoxText(zv_Box::pH, words[2]);
        bench.setBoxText(zv_Box::Substrate, words[3]);
        bench.setBoxText(zv_Box::Inhibitor, words[4]);
        // Cleared before the run so that, read afterwards, the flag reflects only this run.
        lab_.unaskedDay = false;
        // A refused run is not a script error: its messages are printed and the script goes on.
        if (!session_.expt->DoEnzRun()) {
            tellAlerts(true);
            return true;
        }
        // The recorded run is the last entry of session_.list; its fields go out as n, vol, pH, S,
        // I, v.
        const zv_ExptRun& r = *session_.list.back();
        out_ << r.n << ',' << csvNumber(r.vol) << ',' << csvNumber(r.pH) << ',' << csvNumber(r.s) << ','
             << csvNumber(r.i) << ',' << csvNumber(r.v) << '\n';
        // A measured rate costs half an hour, as when the bench's trace has been drawn.
        if (r.v > 0.0f) session_.clock->ClockFwd(zv_RunCost);
        // Drained after the clock moves, so the messages the half hour brings are printed against
        // this line.
        tellAlerts(false);
        if (lab_.unaskedDay)
            say("the day ended at midnight; day " + std::to_string(session_.clock->clkDay) + " began with " +
                std::to_string(session_.nulEnzyme / zv_MicrolitresPerSample) + " sample(s) thawed");
        return true;
    }

    // A refusal is always told; every other message only when asked for. Told messages are
    // dropped, so that a long script runs in the same memory as a short one.
    void tellAlerts(bool refused)
    {
        auto& shown = lab_.platform.dialogs.shown;
        for (const zv_ToolAlert& alert : shown) {
            if (refused)
                say(alert.text);
            else if (verbose_)
                say("[" + alert.title + "] " + alert.text);
        }
        shown.clear();
    }

    zv_ToolSession lab_;
    zv_AppDelegate& session_;
    std::ostream& out_;
    std::ostream& err_;
    bool verbose_;
    // The script line being handled, 0 before the first.
    size_t number_ = 0;
};

int runScript(Laboratory& lab, std::istream& script, const std::string& source, std::ostream& err)
{
    std::string text;
    size_t number = 0;
    // Every physical line is counted, blank and comment lines included, so messages name the line
    // as an editor shows it.
    while (std::getline(script, text)) {
        ++number;
        if (number == 1) zv_ToolDropByteOrderMark(text);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::vector<std::string> words;
        std::string error;
        if (!splitWords(text, words, error)) {
            err << kName << ": line " << number << ": " << error << "\n";
            return 1;
        }
        // Skips a line whose first word, after any leading blanks, begins with #, even when that
        // word is quoted.
        if (words.empty() || words[0][0] == '#') continue;
        if (!lab.line(words, number)) return 1;
    }
    // getline stops both at the end and on a read error; this check tells the two apart, so a
    // half-read script is not taken as complete.
    if (zv_ToolReadFailed(script)) {
        err << kName << ": cannot read " << source;
        if (number > 0) err << " after line " << number;
        err << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int zv_ToolLab(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               zv_UniformSource& uniform, zv_UniformSource* noiseSource)
{
    Options o;
    if (!parseOptions(args, o, err)) {
        err << "Try \"" << kName << " --help\".\n";
        return 2;
    }
    if (o.help) {
        out << zv_ToolLabHelp();
        return 0;
    }
    std::string error;
    const std::optional<zv_EnzChar> enzyme = zv_EnzymeFromRef(o.ref, error);
    if (!enzyme) {
        err << kName << ": " << error << "\n";
        return 2;
    }
    std::ifstream file;
    // The file is opened before any noise is seeded, so a missing script returns 1 with the noise
    // untouched.
    if (o.script) {
        file.open(*o.script);
        if (!file) {
            err << kName << ": cannot read the script \"" << *o.script << "\"\n";
            return 1;
        }
    }
    // The noise starts where it is told to; a seeded demonstration keeps the noise it has always
    // had (the sequence of seed -1), so that its runs stay the same; otherwise each invocation
    // is a start of the program, with noise of its own.
    if (o.noiseSeed)
        zv_SeedNoise(*o.noiseSeed);
    else if (o.seed)
        zv_SeedNoise(-1);
    else if (noiseSource)
        zv_SeedNoise(zv_NoiseSeedFromDraw(noiseSource->next()));
    // A seed replaces the program's own source, so a script repeats its accidents too.
    std::optional<zv_SeededSource> seeded;
    // lab is given a reference to the chosen source, so seeded is declared before lab and outlives
    // it.
    if (o.seed) seeded.emplace(*o.seed);
    Laboratory lab(*enzyme, seeded ? static_cast<zv_UniformSource&>(*seeded) : uniform, out, err, o.verbose);
    const std::string source = o.script ? "the script \"" + *o.script + "\"" : "the script from standard input";
    const int status = runScript(lab, o.script ? static_cast<std::istream&>(file) : in, source, err);
    // A failed write of the CSV gives 1 even when the script itself ran through.
    if (zv_ToolWriteFailed(out)) {
        err << kName << ": cannot write the runs\n";
        return 1;
    }
    return status;
}

int zv_ToolLab(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The system source serves both for the accidents and for the one draw that seeds the noise,
    // so without options each invocation has noise of its own.
    auto uniform = zv_MakeSystemUniformSource();
    return zv_ToolLab(args, in, out, err, *uniform, uniform.get());
}
