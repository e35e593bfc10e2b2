/*
 * Writes the class report, one HTML page with its own style sheet and inline SVG, from the files
 * students handed in and an optional key. zv_BuildClassReport reads the key, decodes each file and
 * passes them all to zv_CheckClass. zv_ClassReportHtml then orders students by their folded names
 * and writes the facts, two class pictures of Km and Vmax over the truth on a logarithmic axis,
 * the class table with its flags and the key's students not handed in, and a section for each
 * student. bestFirst gives one order of a student's analyses, which the pictures and the student's
 * section both follow. Program texts go through words() and esc(); file and key texts go through
 * shown().
 */
#include "classcheck/zv_ClassReport.h"

#include "analysis/zv_KinView.h"
#include "classcheck/zv_LatinInAscii.h"
#include "commands/zv_ListController.h"
#include "lab/zv_DisplayListSvg.h"
#include "records/zv_EnzChar.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "records/zv_Platform.h"
#include "records/zv_VisibleText.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

// Marks a text for the string table where it is looked up through words().
#define ZV_TEXT_NOOP(english) english

namespace {

// ---------------------------------------------------------------------------------------------
// Texts

// Looks up a text in the program's string table when a session is running (the browser's page),
// otherwise (the command-line tool) the English text, without the note a key may begin with.
std::string words(const char* key)
{
    // Without a session, a key of the form "{note}text" loses its note, so "{language of the class
    // report}en" gives "en"; a key with '{' but no '}' is returned whole.
    if (app && app->platform.dialogs) return zv_Text(key);
    std::string text = key;
    if (text.size() > 2 && text.front() == '{')
        if (const size_t close = text.find('}'); close != std::string::npos) text.erase(0, close + 1);
    return text;
}

// A text of a file or of the key, as the program shows such texts, escaped for HTML.
std::string shown(std::string_view text)
{
    // Unlike esc(), this first passes the text through zv_VisibleText, for texts that come from
    // files or the key rather than from the program.
    return zv_XmlEscaped(zv_VisibleText(text));
}

// A text of the program (already looked up), escaped for HTML.
std::string esc(const std::string& text)
{
    return zv_XmlEscaped(text);
}

std::string number(double v)
{
    // Four significant figures in the %.4g form, so a Km of 0.123456 is shown as 0.1235.
    return zv_Format("%.4g", {v});
}

// The dialog services the decoder looks its messages up in: the running session's, or none.
class ReportDialogs : public zv_UnattendedDialogs {
public:
    std::string lookup(const std::string& key) override
    {
        // Without a session the key itself is returned as the message.
        return app && app->platform.dialogs ? app->platform.dialogs->lookup(key) : key;
    }
};

// ---------------------------------------------------------------------------------------------
// The plot font, measured the same way wherever the report is made, so that the tool and the
// page write the same report. Widths of a Helvetica-like face in thousandths of its size.
class ReportFonts : public zv_FontMetrics {
public:
    zv_Size measure(const std::string& utf8) override
    {
        // Widths add up per decoded code point. A byte that does not decode is measured as U+FFFD
        // and skipped alone, so a bad byte never stops the measure. "Km" is 667 + 833 = 1500
        // thousandths, 21 px at 14 px; the height is always 1.2 × 14 = 16.8.
        double width = 0;
        for (size_t k = 0; k < utf8.size();) {
            uint32_t code = 0;
            const size_t n = zv_Utf8Sequence(reinterpret_cast<const unsigned char*>(utf8.data()) + k, utf8.size() - k,
                                             code);
            width += advance(n == 0 ? 0xFFFD : code);
            k += n == 0 ? 1 : n;
        }
        return {width * kSize / 1000.0, kSize * 1.2};
    }

private:
    static constexpr double kSize = 14;
    // Digits share one width so that numbers line up. A letter not listed in a case takes its
    // group's default, and every other code point not listed takes 556.
    static int advance(uint32_t c)
    {
        if (c >= '0' && c <= '9') return 556;
        if (c >= 'A' && c <= 'Z') {
            switch (c) {
            case 'I': return 278;
            case 'J': return 500;
            case 'L': return 556;
            case 'F': case 'T': case 'Z': return 611;
            case 'M': return 833;
            case 'W': return 944;
            case 'C': case 'D': case 'G': case 'H': case 'N': case 'O': case 'Q': case 'R': case 'U': return 722;
            default: return 667;
            }
        }
        if (c >= 'a' && c <= 'z') {
            switch (c) {
            case 'i': case 'j': case 'l': return 222;
            case 'f': case 't': return 278;
            case 'r': return 333;
            case 'm': return 833;
            case 'w': return 722;
            case 'c': case 'k': case 's': case 'v': case 'x': case 'y': case 'z': return 500;
            default: return 556;
            }
        }
        switch (c) {
        case ' ': case '.': case ',': case ':': case ';': case '/': case '!': case '\'': return 278;
        case '(': case ')': case '-': case '[': case ']': return 333;
        case '%': return 889;
        case '+': case '=': case '<': case '>': case 0xB1: return 584;
        default: return 556;
        }
    }
};

// ---------------------------------------------------------------------------------------------
// What the report says of each analysis and each file

using Verdict = zv_LimitsVerdict;

// The six verdicts the switches below handle; pictureWidth() measures each in words to size the
// picture.
constexpr Verdict kEveryVerdict[] = {Verdict::Holds,   Verdict::Outside,    Verdict::NotDetermined,
                                     Verdict::TooWide, Verdict::NotChecked, Verdict::NoFit};

Verdict KmVerdict(const zv_AnalysisCheck& a)
{
    return a.KmVerdict;
}

Verdict VmaxVerdict(const zv_AnalysisCheck& a)
{
    return a.VmaxVerdict;
}

const char* verdictClass(Verdict v)
{
    switch (v) {
    case Verdict::Holds: return "holds";
    case Verdict::Outside: return "outside";
    case Verdict::NotDetermined: return "undetermined";
    case Verdict::TooWide: return "wide";
    case Verdict::NotChecked: return "unchecked";
    case Verdict::NoFit: return "nofit";
    }
    return "";
}

// The verdict in words, with a sign that does not need colour.
std::string verdictText(Verdict v)
{
    // Each verdict leads with a tick, a cross, a question mark or a dash, so that verdicts can be
    // told apart in print without colour.
    switch (v) {
    case Verdict::Holds: return "\u2713 " + words(ZV_TEXT_NOOP("limits hold the truth"));
    case Verdict::Outside: return "\u2717 " + words(ZV_TEXT_NOOP("truth outside the limits"));
    case Verdict::NotDetermined: return "? " + words(ZV_TEXT_NOOP("limits not determined"));
    case Verdict::TooWide: return "? " + words(ZV_TEXT_NOOP("limits too wide to tell"));
    case Verdict::NotChecked: return "\u2013 " + words(ZV_TEXT_NOOP("volume not told by the runs"));
    case Verdict::NoFit: return "\u2717 " + words(ZV_TEXT_NOOP("no fit of the runs to grade"));
    }
    return {};
}

// A verdict that counts as a check of the limits in the table's "k of n".
bool counted(Verdict v)
{
    // NoFit counts as checked and not held; only a volume the runs do not tell leaves an analysis
    // out of "k of n".
    return v != Verdict::NotChecked;
}

double logDistance(float student, float truth)
{
    // A value that is not positive, NaN included, gives 1e30 and sorts last. The distance is
    // symmetric in the ratio: a Km twice or half the truth both give ln 2, about 0.693.
    if (!(student > 0) || !(truth > 0)) return 1e30;
    return std::fabs(std::log(static_cast<double>(student) / static_cast<double>(truth)));
}

// The figures an analysis is graded from: the fit of its runs.
const zv_FitValues* gradedOf(const zv_AnalysisCheck& a)
{
    // Null when the runs gave no fit; the recorded figures are never graded here.
    return a.fitted ? &*a.fitted : nullptr;
}

// A student's analyses, best first: Km limits that hold the truth, then that miss it, then
// that are too wide to tell or that the fit could not determine, then those with no fit of
// the runs; within each, Vmax limits that hold the truth (or that the runs cannot check)
// before the others; then the Km of the runs nearest the truth.
std::vector<const zv_AnalysisCheck*> bestFirst(const zv_SessionCheck& c)
{
    std::vector<const zv_AnalysisCheck*> order;
    for (const zv_AnalysisCheck& a : c.analyses) order.push_back(&a);
    // rank = 2 × Km rank + Vmax rank, so the Km verdict always outweighs the Vmax one. Km Holds
    // with Vmax Outside ranks 1; Km Outside with Vmax Holds ranks 2; Km TooWide with Vmax
    // NotChecked ranks 4; Km NoFit ranks 6 or 7.
    auto rank = [](const zv_AnalysisCheck* a) {
        const Verdict km = KmVerdict(*a), vmax = VmaxVerdict(*a);
        const int kmRank = km == Verdict::Holds ? 0 : km == Verdict::Outside ? 1 : km == Verdict::NoFit ? 3 : 2;
        const int vmaxRank = vmax == Verdict::Holds || vmax == Verdict::NotChecked ? 0 : 1;
        return 2 * kmRank + vmaxRank;
    };
    auto distance = [](const zv_AnalysisCheck* a) {
        const zv_FitValues* f = gradedOf(*a);
        return f ? logDistance(f->Km, a->trueKm) : 1e30;
    };
    // Equal ranks go to the smaller log distance, and stable_sort keeps the file's order among
    // exact ties such as analyses without a fit. The pointers point into c.analyses and hold only
    // while c does.
    std::stable_sort(order.begin(), order.end(), [&](const zv_AnalysisCheck* a, const zv_AnalysisCheck* b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        return distance(a) < distance(b);
    });
    return order;
}

// At most this many analyses of one student are drawn in the picture and listed in their part
// of the report; the others are counted.
constexpr size_t kMostAnalysesShown = 12;

std::string groupNameOf(const std::string& ref)
{
    // A reference belongs to group g when it begins with enzrefs[g] and has '/' as its third byte;
    // the first such group in the table wins, and its name is looked up.
    for (size_t g = 0; g < zv_EnzTables::enzrefs.size(); ++g)
        if (ref.rfind(zv_EnzTables::enzrefs[g], 0) == 0 && ref.size() > 2 && ref[2] == '/')
            return words(zv_EnzTables::groupNames[g]);
    return {};
}

// The class's group: that of the enzymes the key assigns (or, without a key, of the files').
std::string classGroup(const std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex* key)
{
    std::set<std::string> groups;
    // A key with rows decides alone; the files' enzymes are used only without a key or with an
    // empty one. The set sorts the names and drops repeats before they are joined with ", ".
    if (key && !key->rows().empty()) {
        for (const zv_ClassKeyRow& row : key->rows())
            if (const std::string g = groupNameOf(row.reference); !g.empty()) groups.insert(g);
    } else {
        for (const zv_CheckedFile& f : files)
            if (f.content && f.check.hasEnzyme)
                if (const std::string g = groupNameOf(f.content->enzyme.ref); !g.empty()) groups.insert(g);
    }
    std::string text;
    for (const std::string& g : groups) text += (text.empty() ? "" : ", ") + g;
    return text.empty() ? words(ZV_TEXT_NOOP("not known")) : text;
}

// ---------------------------------------------------------------------------------------------
// The class picture: one SVG per quantity (Km, Vmax)

struct Axis {
    // The range axisFor() starts from and never narrows below.
    double low = 0.5, high = 2;
};

constexpr double kPictureWidth = 1000; // at the least: wider when the verdicts need it
constexpr double kNameRight = 345;    // names and analyses end here
constexpr double kAxisLeft = 368;     // the axis's lowest ratio
constexpr double kAxisRight = 826;    // the axis's highest ratio
constexpr double kVerdictLeft = 840;  // the verdict in words starts here
constexpr size_t kLongestName = 24;   // bytes of a name in the picture; a longer one is cut with "…"
constexpr double kRowHeight = 20;
constexpr double kBaseline = 14.5;   // of a row's texts, below its top
constexpr size_t kLinesPerPart = 34; // lines of one picture: a printed page holds it whole
constexpr double kTop = 44;           // room for the tick labels and the axis title

// The class picture's width: room after kVerdictLeft for the longest verdict in words in the
// report's language (13 px type, at most about 6.2 px a character).
double pictureWidth()
{
    // Characters are counted by skipping UTF-8 continuation bytes. A longest verdict of 30
    // characters needs 840 + 8 + 30 × 6.2 = 1034, wider than the 1000 minimum.
    size_t longest = 0;
    for (Verdict v : kEveryVerdict) {
        size_t characters = 0;
        for (unsigned char c : verdictText(v))
            if ((c & 0xC0) != 0x80) ++characters;
        longest = std::max(longest, characters);
    }
    return std::max(kPictureWidth, kVerdictLeft + 8 + static_cast<double>(longest) * 6.2);
}

// The ladder of tick values, 1-2-5 in each decade from 0.01 to 100.
std::vector<double> ladder()
{
    std::vector<double> v;
    // Five decades from 0.01 give 15 values, the last of them 500; products such as 2 × 0.01 need
    // not come out as exact decimals, so ladder values are compared with a 1e-9 tolerance.
    for (double decade = 0.01; decade < 1000; decade *= 10)
        for (double f : {1.0, 2.0, 5.0}) v.push_back(f * decade);
    return v;
}

// The axis: from the smallest to the largest ratio and limit shown, at least 0.5 to 2, at most
// 0.1 to 10, with ends on the 1-2-5 ladder.
Axis axisFor(const std::vector<double>& values)
{
    // Only positive, finite values widen the range, which starts at 0.5 to 2 and is then clamped
    // to 0.1 to 10. low becomes the largest ladder value at or under it and high the smallest at
    // or over it: values 0.3 and 3.4 give an axis from 0.2 to 5, and a value of 40 still stops it
    // at 10.
    double lo = 0.5, hi = 2;
    for (double v : values) {
        if (!(v > 0) || !std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    lo = std::max(lo, 0.1);
    hi = std::min(hi, 10.0);
    Axis a;
    for (double t : ladder())
        if (t <= lo * (1 + 1e-9)) a.low = t;
    for (double t : ladder())
        if (t >= hi * (1 - 1e-9)) {
            a.high = t;
            break;
        }
    return a;
}

struct Mark {
    // With NoFit the ratio and both ends stay 0, since no figure stands behind the mark.
    double ratio = 0;            // the student's value over the truth
    double lowEnd = 0, highEnd = 0; // the limits over the truth
    Verdict verdict = Verdict::NotChecked;
    int64_t analysis = 0;
    std::string label; // the analysis's conditions, shown
};

struct PictureRow {
    std::string student; // shown
    std::string file;    // shown
    std::vector<Mark> marks;
    std::string note; // instead of marks: why there are none (looked up)
    size_t more = 0;  // analyses not drawn
    // One line per mark plus one for the "more" text, and at least one for a row's note: 12 marks
    // and 3 more take 13 lines.
    size_t lines() const { return std::max<size_t>(1, marks.size() + (more > 0 ? 1 : 0)); }
};

void appendText(std::string& out, double x, double y, const std::string& escapedText, const char* cls,
                const char* anchor = nullptr)
{
    // escapedText must already be escaped; the anchor is written only when given.
    out += "<text";
    zv_AppendSvgAttribute(out, "x", x);
    zv_AppendSvgAttribute(out, "y", y);
    out += " class=\"";
    out += cls;
    out += '"';
    if (anchor) {
        out += " text-anchor=\"";
        out += anchor;
        out += '"';
    }
    out += '>';
    out += escapedText;
    out += "</text>\n";
}

void appendLine(std::string& out, double x1, double y1, double x2, double y2, const char* cls)
{
    out += "<line";
    zv_AppendSvgAttribute(out, "x1", x1);
    zv_AppendSvgAttribute(out, "y1", y1);
    zv_AppendSvgAttribute(out, "x2", x2);
    zv_AppendSvgAttribute(out, "y2", y2);
    out += " class=\"";
    out += cls;
    out += "\"/>\n";
}

std::string tickLabel(double t)
{
    return zv_Format("%g", {t});
}

// Declared ahead so that appendPicture can call it.
void appendPicturePart(std::string& out, const std::vector<PictureRow>& rows, size_t first, size_t end, size_t lines,
                       const Axis& axis, const std::string& title, const std::string& axisTitle, const char* id,
                       size_t part);

void appendPicture(std::string& out, const std::vector<PictureRow>& rows, const std::string& title,
                   const std::string& axisTitle, const char* id)
{
    // The axis is set from every student's ratios and, where determined, limits, so all parts
    // share one scale; NoFit marks have no ratio and NotDetermined marks no usable limits.
    std::vector<double> values;
    for (const PictureRow& r : rows)
        for (const Mark& m : r.marks) {
            if (m.verdict == Verdict::NoFit) continue;
            values.push_back(m.ratio);
            if (m.verdict != Verdict::NotDetermined) {
                values.push_back(m.lowEnd);
                values.push_back(m.highEnd);
            }
        }
    const Axis axis = axisFor(values);
    // A large class in parts of whole students, each part a picture of its own on one axis.
    size_t first = 0, part = 0;
    while (first < rows.size()) {
        size_t end = first, lines = 0;
        // A part takes whole students until the next would pass kLinesPerPart, but its first
        // student always goes in however many lines it has, so the loop always moves on. Students
        // of 13, 13 and 10 lines give a part of 26 lines and one of 10.
        while (end < rows.size() && (end == first || lines + rows[end].lines() <= kLinesPerPart))
            lines += rows[end++].lines();
        out += "<figure class=\"part\">\n";
        // Parts are numbered from 1 into their ids, as in "picture-km-1" and "picture-km-2".
        appendPicturePart(out, rows, first, end, lines, axis, title, axisTitle, id, ++part);
        out += "</figure>\n";
        first = end;
    }
}

void appendPicturePart(std::string& out, const std::vector<PictureRow>& rows, size_t first, size_t end, size_t lines,
                       const Axis& axis, const std::string& title, const std::string& axisTitle, const char* id,
                       size_t part)
{
    // In user units, 44 for the axis title and ticks, 20 per line and 8 below, so a part of 26
    // lines is 572 high.
    const double height = kTop + static_cast<double>(lines) * kRowHeight + 8;
    const double width = pictureWidth();
    // zv_ClassPictureX clamps ratios outside the axis to its ends, which the open-end arrows below
    // mark.
    auto X = [&](double ratio) { return zv_ClassPictureX(ratio, axis.low, axis.high, kAxisLeft, kAxisRight); };

    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"picture ";
    out += id;
    out += "\" id=\"";
    out += id;
    out += "-" + std::to_string(part);
    out += "\" viewBox=\"0 0 ";
    zv_AppendSvgNumber(out, width);
    out += ' ';
    zv_AppendSvgNumber(out, height);
    out += "\" width=\"100%\" role=\"img\"";
    // The axis's ends and their x positions are written as data attributes, so the mapping can be
    // read back from the picture.
    zv_AppendSvgAttribute(out, "data-axis-low", axis.low);
    zv_AppendSvgAttribute(out, "data-axis-high", axis.high);
    zv_AppendSvgAttribute(out, "data-x-low", kAxisLeft);
    zv_AppendSvgAttribute(out, "data-x-high", kAxisRight);
    out += ">\n<title>" + esc(title) + "</title>\n";

    // Ticks and their grid, the truth's line at 1, and the axis title.
    for (double t : ladder()) {
        // Only ladder values on the axis, within the tolerance, get a tick; the ladder yields 1
        // exactly, so that tick is drawn as the truth's line.
        if (t < axis.low * (1 - 1e-9) || t > axis.high * (1 + 1e-9)) continue;
        const double x = X(t);
        appendLine(out, x, kTop - 4, x, height - 6, t == 1 ? "truth" : "grid");
        appendText(out, x, kTop - 8, esc(tickLabel(t)), "tick", "middle");
    }
    appendText(out, (kAxisLeft + kAxisRight) / 2, 14, esc(axisTitle), "axis-title", "middle");

    double y = kTop;
    for (size_t k = first; k < end; ++k) {
        const PictureRow& r = rows[k];
        appendLine(out, 0, y, width, y, "row");
        // r.student was escaped when the row was made, so it goes in without esc().
        appendText(out, 2, y + kBaseline, r.student, "student");
        if (r.marks.empty()) {
            // A row without marks shows its note at the axis's left and takes one line.
            appendText(out, kAxisLeft, y + kBaseline, esc(r.note), "note");
            y += kRowHeight;
            continue;
        }
        for (const Mark& m : r.marks) {
            const double cy = y + kRowHeight / 2;
            out += "<g class=\"mark ";
            out += verdictClass(m.verdict);
            // r.file was escaped by shown() when the row was made, so it can stand in the
            // attribute; data-analysis carries the same number as the student's table row.
            out += "\" data-file=\"" + r.file + "\"";
            out += " data-analysis=\"" + std::to_string(m.analysis) + "\"";
            if (m.verdict != Verdict::NoFit) zv_AppendSvgAttribute(out, "data-ratio", m.ratio);
            out += ">\n";
            appendText(out, kNameRight, y + kBaseline, esc(m.label), "analysis", "end");
            if (m.verdict == Verdict::NoFit) {
                // Nothing to place: no fit of the runs stands behind the analysis.
                appendText(out, kVerdictLeft, y + kBaseline, esc(verdictText(m.verdict)), "verdict");
                out += "</g>\n";
                y += kRowHeight;
                continue;
            }
            // NotDetermined draws its point with no bar; every other verdict placed here, TooWide
            // included, draws its limits.
            if (m.verdict != Verdict::NotDetermined) {
                const double x1 = X(m.lowEnd), x2 = X(m.highEnd);
                appendLine(out, x1, cy, x2, cy, "limits");
                // A limit beyond the axis: an open end.
                if (!(m.lowEnd > axis.low)) appendText(out, x1 - 2, cy + 4, "\u25C2", "open", "end");
                if (!(m.highEnd < axis.high)) appendText(out, x2 + 2, cy + 4, "\u25B8", "open");
            }
            const double cx = X(m.ratio);
            if (m.verdict == Verdict::Outside) {
                // A diamond: told from the circle by its shape as well as its colour.
                out += "<rect class=\"point\"";
                zv_AppendSvgAttribute(out, "x", cx - 4.5);
                zv_AppendSvgAttribute(out, "y", cy - 4.5);
                out += " width=\"9\" height=\"9\" transform=\"rotate(45 ";
                zv_AppendSvgNumber(out, cx);
                out += ' ';
                zv_AppendSvgNumber(out, cy);
                out += ")\"/>\n";
            } else {
                out += "<circle class=\"point\"";
                zv_AppendSvgAttribute(out, "cx", cx);
                zv_AppendSvgAttribute(out, "cy", cy);
                out += " r=\"5\"/>\n";
            }
            appendText(out, kVerdictLeft, y + kBaseline, esc(verdictText(m.verdict)), "verdict");
            out += "</g>\n";
            y += kRowHeight;
        }
        // The count of analyses not drawn takes a line of its own, as PictureRow::lines() allows
        // for.
        if (r.more > 0) {
            appendText(out, kNameRight, y + kBaseline,
                       esc(zv_Format(words(ZV_TEXT_NOOP("and %ld more analyses, not drawn")), {static_cast<long>(r.more)})),
                       "more", "end");
            y += kRowHeight;
        }
    }
    // The rule under the last row, at the height the lines gave.
    appendLine(out, 0, y, width, y, "row");
    out += "</svg>\n";
}

std::string conditionsLabel(const zv_AnalysisCheck& a)
{
    // The full label of the student's section; markOf() builds a shorter one for the picture.
    return zv_Format(words(ZV_TEXT_NOOP("analysis %ld: pH %g, %g mM inhibitor")),
                     {static_cast<long>(a.analysis.n), a.analysis.pH, a.analysis.i});
}

// ---------------------------------------------------------------------------------------------
// The page

const char* const kStyle = R"(
@page { size: auto; margin: 12mm; }
html { font-family: Helvetica, "Nimbus Sans", "Liberation Sans", Arial, sans-serif; font-size: 10pt; color: #000; background: #fff; }
body { margin: 0 auto; padding: 4mm; max-width: 190mm; }
h1 { font-size: 17pt; margin: 0 0 1mm; }
h2 { font-size: 13pt; margin: 7mm 0 2mm; break-after: avoid; page-break-after: avoid; }
h3 { font-size: 11pt; margin: 0 0 1mm; break-after: avoid; page-break-after: avoid; }
p { margin: 1mm 0; }
.facts { color: #333; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.2mm solid #999; padding: 0.5mm 1mm; text-align: left; vertical-align: top; }
th { background: #eee; }
td.n { text-align: right; }
#class-table table { font-size: 8.5pt; table-layout: fixed; }
#class-table th { font-size: 7pt; }
#class-table th, #class-table td { overflow-wrap: anywhere; }
#class-table .file { color: #444; font-size: 7.5pt; }
#class-table th:nth-child(1) { width: 15%; }
#class-table th:nth-child(2) { width: 13.5%; }
#class-table th:nth-child(3) { width: 4%; }
#class-table th:nth-child(4), #class-table th:nth-child(5) { width: 5.5%; }
#class-table th:nth-child(6) { width: 6.5%; }
#class-table th:nth-child(7) { width: 7%; }
#class-table th:nth-child(8) { width: 6%; }
#class-table th:nth-child(9), #class-table th:nth-child(10) { width: 5%; }
thead { display: table-header-group; }
tr, .student, figure, .legend { break-inside: avoid; page-break-inside: avoid; }
figure { margin: 0; }
svg { display: block; }
svg.picture text { font-family: Helvetica, "Nimbus Sans", "Liberation Sans", Arial, sans-serif; font-size: 13px; fill: #000; }
svg.picture text.tick, svg.picture text.analysis { font-size: 11.5px; fill: #333; }
svg.picture text.axis-title { font-size: 13px; font-weight: bold; }
figure.part { margin: 0 0 3mm; }
svg.picture text.student { font-weight: bold; }
svg.picture text.note { fill: #555; font-style: italic; }
svg.picture line.grid { stroke: #ccc; stroke-width: 0.6; }
svg.picture line.truth { stroke: #000; stroke-width: 1.4; }
svg.picture line.row { stroke: #ddd; stroke-width: 0.6; }
svg.picture line.limits { stroke-width: 2.2; stroke: #555; }
svg.picture .holds .point { fill: #1a7f37; stroke: #000; stroke-width: 0.6; }
svg.picture .outside .point { fill: #c62828; stroke: #000; stroke-width: 0.6; }
svg.picture .undetermined .point { fill: #fff; stroke: #666; stroke-width: 1.4; }
svg.picture .holds text.verdict { fill: #1a7f37; }
svg.picture .outside text.verdict { fill: #c62828; font-weight: bold; }
svg.picture .undetermined text.verdict { fill: #555; }
svg.picture .wide .point { fill: #fff; stroke: #8a4b00; stroke-width: 1.4; }
svg.picture .wide text.verdict { fill: #8a4b00; }
svg.picture .nofit text.verdict { fill: #c62828; font-weight: bold; }
svg.picture text.more { font-size: 11.5px; fill: #555; font-style: italic; }
td.holds { color: #1a7f37; }
td.outside { color: #c62828; font-weight: bold; }
td.undetermined, td.unchecked, p.undetermined { color: #555; }
td.wide { color: #8a4b00; }
td.nofit { color: #c62828; font-weight: bold; }
.flag { font-weight: bold; color: #8a4b00; }
.unreadable { font-weight: bold; color: #c62828; }
.student { border-top: 0.3mm solid #000; margin-top: 4mm; padding-top: 2mm; }
.work { display: flex; flex-wrap: wrap; gap: 3mm; align-items: flex-start; }
.work figure { width: 80mm; max-width: 100%; }
.work figure svg { width: 100%; height: auto; }
.work table { width: auto; flex: 1 1 90mm; }
.legend { font-size: 8.5pt; color: #333; }
@media print { body { max-width: none; padding: 0; } a { color: #000; text-decoration: none; } }
)";

std::string workCell(int64_t n)
{
    return "<td class=\"n\">" + std::to_string(n) + "</td>";
}

// The flags of a file in the table, each with its words.
std::vector<std::string> flagsOf(const zv_CheckedFile& f)
{
    // The flags returned are HTML already, with program texts escaped, file texts through shown()
    // and the alerting ones in spans, so callers join them without escaping again.
    std::vector<std::string> flags;
    // An unreadable file gets only this flag, with the decoder's message beside it.
    if (!f.content) {
        flags.push_back("<span class=\"unreadable\">" + esc(words(ZV_TEXT_NOOP("NOT CHECKED: the file cannot be read"))) +
                        "</span> (" + shown(f.message) + ")");
        return flags;
    }
    const zv_FileIdentity& id = f.identity;
    if (id.kind == zv_EnzymeStatus::NoEnzyme)
        flags.push_back("<span class=\"flag\">" +
                        esc(words(ZV_TEXT_NOOP("NO ENZYME: the student started a new session and chose no group"))) +
                        "</span>");
    if (id.kind == zv_EnzymeStatus::Reselected)
        flags.push_back("<span class=\"flag\">" +
                        esc(zv_Format(words(ZV_TEXT_NOOP("RESELECTED: assigned %@, worked on %@")),
                                      {zv_VisibleText(id.assigned), zv_VisibleText(f.content->enzyme.ref)})) +
                        "</span>");
    if (id.kind == zv_EnzymeStatus::RenamedFile)
        flags.push_back(esc(zv_Format(words(ZV_TEXT_NOOP("renamed file (handed out as %@)")),
                                      {zv_VisibleText(id.handedOutAs)})));
    if (id.kind == zv_EnzymeStatus::NotInKey) flags.push_back(esc(words(ZV_TEXT_NOOP("not in the key"))));
    if (id.kind == zv_EnzymeStatus::RenamedOfSeveral)
        flags.push_back(esc(words(ZV_TEXT_NOOP("renamed file of several students"))));
    if (f.check.hasEnzyme && !f.check.enzymeMatchesReference)
        flags.push_back("<span class=\"flag\">" +
                        esc(words(ZV_TEXT_NOOP("ALTERED: the enzyme's constants are not those its reference number names"))) +
                        "</span>");
    std::string identical;
    // Identical work is gathered into one flag naming every such file; near-identical work comes
    // from zv_WorkFlags, one flag per file with its percentage.
    for (const zv_SameWork& w : f.sameWork)
        if (w.identical) identical += (identical.empty() ? "" : ", ") + zv_VisibleText(w.file);
    if (!identical.empty())
        flags.push_back("<span class=\"flag\">" +
                        esc(zv_Format(words(ZV_TEXT_NOOP("SAME WORK as %@: the very same runs, handed in under another name")),
                                      {identical})) +
                        "</span>");
    // The texts of zv_WorkFlags are plain, so they are escaped here.
    for (const std::string& flag : zv_WorkFlags(f)) flags.push_back("<span class=\"flag\">" + esc(flag) + "</span>");
    return flags;
}

std::string statusText(const zv_CheckedFile& f)
{
    // Plain text, escaped by its callers. RenamedOfSeveral reads like RenamedFile here; flagsOf
    // and zv_WorkFlags tell them apart.
    if (!f.content) return words(ZV_TEXT_NOOP("unreadable"));
    const zv_FileIdentity& id = f.identity;
    switch (id.kind) {
    case zv_EnzymeStatus::AsAssigned: return zv_VisibleText(f.content->enzyme.ref) + ", " + words(ZV_TEXT_NOOP("as assigned"));
    case zv_EnzymeStatus::Reselected: return zv_VisibleText(f.content->enzyme.ref) + ", " + words(ZV_TEXT_NOOP("reselected"));
    case zv_EnzymeStatus::RenamedFile: return zv_VisibleText(f.content->enzyme.ref) + ", " + words(ZV_TEXT_NOOP("renamed file"));
    case zv_EnzymeStatus::RenamedOfSeveral:
        return zv_VisibleText(f.content->enzyme.ref) + ", " + words(ZV_TEXT_NOOP("renamed file"));
    case zv_EnzymeStatus::NotInKey: return zv_VisibleText(f.content->enzyme.ref) + ", " + words(ZV_TEXT_NOOP("not in the key"));
    case zv_EnzymeStatus::NoKey: return zv_VisibleText(f.content->enzyme.ref);
    case zv_EnzymeStatus::NoEnzyme: return words(ZV_TEXT_NOOP("no enzyme"));
    case zv_EnzymeStatus::Unreadable: return words(ZV_TEXT_NOOP("unreadable"));
    }
    return {};
}

// The enzyme's reference number, kept on one line, over its status.
std::string statusCell(const zv_CheckedFile& f)
{
    const std::string status = statusText(f);
    if (!f.content || !f.check.hasEnzyme) return esc(status);
    const std::string ref = zv_VisibleText(f.content->enzyme.ref);
    // The split needs the status to begin with the reference and ", ": "X, reselected" gives X on
    // one line and "reselected" under it. NoKey, whose status is the reference alone, is shown
    // whole.
    if (status.rfind(ref + ", ", 0) != 0) return esc(status);
    return "<span class=\"ref\">" + esc(ref) + "</span><br/>" + esc(status.substr(ref.size() + 2));
}

// "k of n" analyses whose limits hold the truth, or a dash.
std::string holdsCount(const zv_SessionCheck& c, bool vmax)
{
    // Verdicts Holds, Outside and NotChecked give "1 of 2" in an "outside" cell; all held, as in
    // "2 of 2", gives "holds"; nothing checked gives a dash.
    int64_t holds = 0, checked = 0;
    for (const zv_AnalysisCheck& a : c.analyses) {
        const Verdict v = vmax ? VmaxVerdict(a) : KmVerdict(a);
        if (!counted(v)) continue;
        ++checked;
        if (v == Verdict::Holds) ++holds;
    }
    if (checked == 0) return "<td class=\"n\">\u2013</td>";
    return std::string("<td class=\"n ") + (holds == checked ? "holds" : "outside") + "\">" +
           esc(zv_Format(words(ZV_TEXT_NOOP("%ld of %ld")), {static_cast<long>(holds), static_cast<long>(checked)})) +
           "</td>";
}

// The runs an analysis fitted, as far as the file tells: measured at its pH and inhibitor
// concentration, at its volume when the runs tell it.
zv_KineticsFigure figureOf(const zv_SessionContent& content, const zv_AnalysisCheck& a)
{
    zv_KineticsFigure figure;
    // Runs are matched on exact float equality of pH and inhibitor concentration, and of volume
    // when the analysis names one. Runs whose rate is not positive or not finite, or whose
    // substrate is not finite, are left out.
    for (const zv_ExptRun& r : content.runs) {
        if (r.pH != a.analysis.pH || r.i != a.analysis.i || !(r.v > 0.0f) || !std::isfinite(r.v) ||
            !std::isfinite(r.s))
            continue;
        if (a.volume && r.vol != *a.volume) continue;
        figure.runs.push_back({r.s, r.v});
    }
    // The plot shows the program's fit of the runs when there is one, otherwise the recorded
    // figures.
    const zv_FitValues shownFit = a.fitted ? *a.fitted : a.recorded();
    figure.Km = shownFit.Km;
    figure.cKm = shownFit.cKm;
    figure.Vmax = shownFit.Vmax;
    figure.cVmax = shownFit.cVmax;
    figure.pH = a.analysis.pH;
    figure.ref = content.enzyme.ref;
    figure.printing = true;
    figure.texts = false;
    // The true curve, dashed blue, is drawn only when the true Vmax is known.
    if (a.trueVmax) {
        zv_KineticsFigure::Curve truth;
        truth.Km = a.trueKm;
        truth.Vmax = *a.trueVmax;
        truth.color = {21, 88, 176, 255};
        truth.dash = {6, 3};
        truth.lineWidth = 1.5;
        figure.moreCurves.push_back(truth);
    }
    return figure;
}

// The data-refit values of the analyses table's rows.
const char* refitClass(zv_Refit r)
{
    switch (r) {
    case zv_Refit::Reproduced: return "reproduced";
    case zv_Refit::NotReproduced: return "not-reproduced";
    case zv_Refit::RunsSetAside: return "set-aside";
    case zv_Refit::TooFewRuns: return "too-few-runs";
    case zv_Refit::Unfittable: return "no-fit";
    case zv_Refit::NotRefitted: return "not-refitted";
    }
    return "";
}

// How the analysis stands beside its runs, in words.
std::string refitText(const zv_AnalysisCheck& a)
{
    switch (a.refit) {
    case zv_Refit::Reproduced: return words(ZV_TEXT_NOOP("the program's fit of its runs gives it"));
    case zv_Refit::NotReproduced: return words(ZV_TEXT_NOOP("NOT what the program's fit of its runs gives"));
    case zv_Refit::RunsSetAside:
        return words(ZV_TEXT_NOOP("some of its runs were set aside as N/A since: graded from the fit of the others"));
    case zv_Refit::TooFewRuns:
        return zv_Format(words(ZV_TEXT_NOOP("FEWER RUNS in the file than it counts: %ld")), {static_cast<long>(a.runsFound)});
    case zv_Refit::Unfittable: return words(ZV_TEXT_NOOP("its runs give no fit"));
    case zv_Refit::NotRefitted: return words(ZV_TEXT_NOOP("not fitted again: more work in the file than the check fits"));
    }
    return {};
}

std::string limitsCell(float value, float limit)
{
    // A NaN limit reads as not determined; otherwise the cell is value ± limit, each with four
    // significant figures.
    if (std::isnan(limit)) return number(value) + " (" + words(ZV_TEXT_NOOP("limits not determined")) + ")";
    return number(value) + " \u00B1 " + number(limit);
}

// The frame of each student's kinetics plot, in points.
constexpr float kPlotWidth = 360, kPlotHeight = 300;

void appendStudent(std::string& out, const zv_CheckedFile& f, ReportFonts& fonts, size_t index)
{
    // The id "student-N", counted from 1, is the target of the class table's link to the same
    // position in the order.
    out += "<section class=\"student\" id=\"student-" + std::to_string(index + 1) + "\">\n<h3>" +
           shown(f.identity.student) + " <span class=\"facts\">(" + shown(f.fileName) + ")</span></h3>\n";
    out += "<p>" + esc(statusText(f)) + "</p>\n";
    for (const std::string& flag : flagsOf(f)) out += "<p>" + flag + "</p>\n";
    // An unreadable file shows only its status and flags.
    if (!f.content) {
        out += "</section>\n";
        return;
    }
    const zv_SessionCheck& c = f.check;
    out += "<p>" +
           esc(zv_Format(words(ZV_TEXT_NOOP("Day %ld. Runs: %ld (%ld failed, %ld set aside as N/A). Kinetic analyses: %ld. "
                                         "Precision analyses: %ld. pH profiles: %ld.")),
                         {static_cast<long>(c.day), static_cast<long>(c.runs), static_cast<long>(c.failedRuns),
                          static_cast<long>(c.setAside), static_cast<long>(c.analyses.size()),
                          static_cast<long>(c.precisions), static_cast<long>(c.phProfiles)})) +
           "</p>\n";
    // Past this test c.analyses is not empty, so order.front() exists.
    if (c.analyses.empty()) {
        out += "<p class=\"undetermined\">" + esc(words(ZV_TEXT_NOOP("No kinetic analysis."))) + "</p>\n</section>\n";
        return;
    }
    const std::vector<const zv_AnalysisCheck*> order = bestFirst(c);
    const zv_AnalysisCheck& best = *order.front();
    out += "<div class=\"work\">\n<figure>\n";
    // Only the first analysis of bestFirst is plotted.
    zv_DisplayList plot = zv_DrawKinetics(fonts, kPlotWidth, kPlotHeight, figureOf(*f.content, best));
    // Without the figures under it, the plot ends below the title of its horizontal axis.
    plot.height = std::min<double>(plot.height, 0.8 * kPlotHeight + 1.5 * fonts.measure("X").height);
    zv_SvgOptions options;
    options.attributes = "class=\"kinetics\" role=\"img\"";
    options.title = zv_Format(words(ZV_TEXT_NOOP("The runs of analysis %ld, the fitted curve and the true curve")),
                              {static_cast<long>(best.analysis.n)});
    zv_AppendDisplayListSvg(out, plot, options);
    // The caption says whether a true curve is drawn, by the same trueVmax test figureOf() uses.
    out += "<figcaption class=\"legend\">" + esc(conditionsLabel(best)) +
           (best.volume ? esc(zv_Format(words(ZV_TEXT_NOOP(", %g µL")), {*best.volume})) : std::string()) + ". " +
           esc(words(ZV_TEXT_NOOP("Crosses: the runs; black line: the fitted curve;"))) + " " +
           (best.trueVmax ? esc(words(ZV_TEXT_NOOP("blue dashed line: the true curve.")))
                          : esc(words(ZV_TEXT_NOOP("no true curve: the runs do not tell which volume was fitted.")))) +
           "</figcaption>\n</figure>\n";

    out += "<table class=\"analyses\">\n<thead><tr><th>" + esc(words(ZV_TEXT_NOOP("Analysis"))) + "</th><th>" +
           esc(words(ZV_TEXT_NOOP("Km (mM)"))) + "</th><th>" + esc(words(ZV_TEXT_NOOP("true Km"))) + "</th><th>" +
           esc(words(ZV_TEXT_NOOP("Vmax (µmol/min)"))) + "</th><th>" + esc(words(ZV_TEXT_NOOP("true Vmax"))) +
           "</th></tr></thead>\n<tbody>\n";
    // At most kMostAnalysesShown rows, best first, with the rest counted below. Inside the loop f
    // names the analysis's fit and hides the file parameter.
    for (size_t k = 0; k < order.size() && k < kMostAnalysesShown; ++k) {
        const zv_AnalysisCheck* a = order[k];
        const Verdict km = KmVerdict(*a), vmax = VmaxVerdict(*a);
        const zv_FitValues* f = gradedOf(*a);
        // The figures graded are those of the runs; the record beside them when it differs.
        auto cell = [&](bool isVmax, Verdict v) {
            // Without a fit the cell starts with the verdict. Only Reproduced leaves out the
            // recorded figures, which are shown even when the runs gave no fit.
            const zv_FitValues r = a->recorded();
            std::string text = f ? esc(limitsCell(isVmax ? f->Vmax : f->Km, isVmax ? f->cVmax : f->cKm)) + "<br/>"
                                 : std::string();
            text += esc(verdictText(v));
            if (a->refit != zv_Refit::Reproduced)
                text += "<br/>" + esc(zv_Format(words(ZV_TEXT_NOOP("recorded: %@")),
                                                {limitsCell(isVmax ? r.Vmax : r.Km, isVmax ? r.cVmax : r.cKm)}));
            return std::string("<td class=\"") + verdictClass(v) + "\">" + text + "</td>";
        };
        out += "<tr data-analysis=\"" + std::to_string(a->analysis.n) + "\" data-refit=\"" + refitClass(a->refit) +
               "\"><td>" + esc(conditionsLabel(*a)) +
               esc(zv_Format(words(ZV_TEXT_NOOP(", %ld runs")), {static_cast<long>(a->analysis.nResults)})) + "<br/>" +
               esc(refitText(*a)) + "</td>";
        out += cell(false, km) + "<td class=\"n\">" + esc(number(a->trueKm)) + "</td>";
        // A dash when the true Vmax is not known.
        out += cell(true, vmax) + "<td class=\"n\">" + (a->trueVmax ? esc(number(*a->trueVmax)) : std::string("\u2013")) +
               "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n</div>\n";
    if (order.size() > kMostAnalysesShown)
        out += "<p class=\"legend\">" +
               esc(zv_Format(words(ZV_TEXT_NOOP("%ld more analyses, not listed: their verdicts are counted in the table "
                                               "of the class.")),
                             {static_cast<long>(order.size() - kMostAnalysesShown)})) +
               "</p>\n";
    out += "</section>\n";
}

Mark markOf(const zv_AnalysisCheck& a, bool vmax)
{
    // Without a fit only the verdict, number and label are set. *a.trueVmax is read for Vmax, so
    // the caller asks for Vmax only when it is set. A value of 2.4 with a limit of 0.6 over a
    // truth of 2 gives a ratio of 1.2 and ends of 0.9 and 1.5.
    Mark m;
    m.verdict = vmax ? VmaxVerdict(a) : KmVerdict(a);
    m.analysis = a.analysis.n;
    m.label = zv_Format(words(ZV_TEXT_NOOP("%ld: pH %g, %g mM inhibitor")),
                        {static_cast<long>(a.analysis.n), a.analysis.pH, a.analysis.i});
    const zv_FitValues* f = gradedOf(a);
    if (!f) return m;
    const double value = vmax ? f->Vmax : f->Km;
    const double limit = vmax ? f->cVmax : f->cKm;
    const double truth = vmax ? static_cast<double>(*a.trueVmax) : static_cast<double>(a.trueKm);
    m.ratio = value / truth;
    m.lowEnd = (value - limit) / truth;
    m.highEnd = (value + limit) / truth;
    return m;
}

} // namespace

namespace {

// Numbers as a list, the first few of them and the rest counted: "3, 7 and 12 more".
std::string numbersText(const std::vector<int64_t>& numbers)
{
    // Twelve numbers show the first ten and then "and 2 more".
    constexpr size_t kMostListed = 10;
    std::string text;
    for (size_t k = 0; k < numbers.size() && k < kMostListed; ++k) text += (k ? ", " : "") + std::to_string(numbers[k]);
    if (numbers.size() > kMostListed)
        text = zv_Format(words(ZV_TEXT_NOOP("%@ and %ld more")), {text, static_cast<long>(numbers.size() - kMostListed)});
    return text;
}

std::string namesText(const std::vector<std::string>& names)
{
    std::string text;
    // Names joined with ", ", each through zv_VisibleText and not escaped; callers escape them.
    for (size_t k = 0; k < names.size(); ++k) text += (k ? ", " : "") + zv_VisibleText(names[k]);
    return text;
}

} // namespace

std::vector<std::string> zv_WorkFlags(const zv_CheckedFile& f)
{
    // Plain texts, escaped by flagsOf; an unreadable file has none.
    std::vector<std::string> flags;
    if (!f.content) return flags;
    const zv_FileIdentity& id = f.identity;
    // Raised only when the key names the students the enzyme belongs to.
    if (id.kind == zv_EnzymeStatus::Reselected && !id.enzymeOf.empty())
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("A CLASSMATE'S ENZYME: the key assigns %@ to %@")),
                                  {zv_VisibleText(f.content->enzyme.ref), namesText(id.enzymeOf)}));
    if (id.kind == zv_EnzymeStatus::RenamedOfSeveral)
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("WHOSE FILE: the key assigns %@ to %@; the file's name is none of theirs")),
                                  {zv_VisibleText(f.content->enzyme.ref), namesText(id.enzymeOf)}));
    for (const zv_SameWork& w : f.sameWork)
        if (!w.identical)
            flags.push_back(zv_Format(words(ZV_TEXT_NOOP("SAME WORK as %@: %ld %% of the runs the same or all but the same")),
                                      {zv_VisibleText(w.file), w.percent()}));
    std::vector<int64_t> notReproduced, noFit, notRefitted;
    for (const zv_AnalysisCheck& a : f.check.analyses) {
        // TooFewRuns is listed below with its counts; Reproduced and RunsSetAside raise no flag.
        switch (a.refit) {
        case zv_Refit::NotReproduced: notReproduced.push_back(a.analysis.n); break;
        case zv_Refit::Unfittable: noFit.push_back(a.analysis.n); break;
        case zv_Refit::NotRefitted: notRefitted.push_back(a.analysis.n); break;
        case zv_Refit::TooFewRuns: break;
        case zv_Refit::Reproduced: case zv_Refit::RunsSetAside: break;
        }
    }
    // One analysis and several get separate sentences, each listing its numbers through
    // numbersText.
    if (notReproduced.size() == 1)
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("NOT REPRODUCED: analysis %@ is not what the program's fit of its "
                                                     "runs gives; graded from the runs")),
                                  {numbersText(notReproduced)}));
    else if (!notReproduced.empty())
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("NOT REPRODUCED: analyses %@ are not what the program's fit of "
                                                     "their runs gives; graded from the runs")),
                                  {numbersText(notReproduced)}));
    if (noFit.size() == 1)
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("NOT REPRODUCED: analysis %@: its runs give no fit")),
                                  {numbersText(noFit)}));
    else if (!noFit.empty())
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("NOT REPRODUCED: analyses %@: their runs give no fit")),
                                  {numbersText(noFit)}));
    size_t fewer = 0;
    for (const zv_AnalysisCheck& a : f.check.analyses) {
        if (a.refit != zv_Refit::TooFewRuns) continue;
        // Each such analysis with its count, the first few of them.
        if (++fewer > 3) continue;
        // Fewer runs counted than zv_FewestRunsForKinetics gives one message; otherwise the
        // analysis counts more runs than the file holds for it, and runsFound is given.
        flags.push_back(a.analysis.nResults < zv_FewestRunsForKinetics
                            ? zv_Format(words(ZV_TEXT_NOOP("FEWER RUNS: analysis %ld counts %ld runs; the program fits "
                                                           "no fewer than 5")),
                                        {static_cast<long>(a.analysis.n), static_cast<long>(a.analysis.nResults)})
                            : zv_Format(words(ZV_TEXT_NOOP("FEWER RUNS: analysis %ld counts %ld runs; the file holds %ld "
                                                           "that it can have fitted")),
                                        {static_cast<long>(a.analysis.n), static_cast<long>(a.analysis.nResults),
                                         static_cast<long>(a.runsFound)}));
    }
    if (fewer > 3)
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("FEWER RUNS: %ld more analyses")), {static_cast<long>(fewer - 3)}));
    if (!notRefitted.empty())
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("NOT CHECKED: analyses %@: more work in the file than the check "
                                                     "fits again")),
                                  {numbersText(notRefitted)}));
    const std::vector<int64_t>& impossible = f.check.impossibleRuns;
    // The run numbers come as the check found them, listed through numbersText.
    if (impossible.size() == 1)
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("A RATE THE ENZYME CANNOT GIVE: run %@")), {numbersText(impossible)}));
    else if (!impossible.empty())
        flags.push_back(zv_Format(words(ZV_TEXT_NOOP("A RATE THE ENZYME CANNOT GIVE: runs %@")), {numbersText(impossible)}));
    return flags;
}

double zv_ClassPictureX(double ratio, double low, double high, double x0, double x1)
{
    // With the axis 0.5 to 2 drawn from 368 to 826, a ratio of 1 sits at 368 + 458 × ln 2 / ln 4 =
    // 597. A ratio at or past an end is clamped to that end, and NaN goes to x0.
    if (!(ratio > low)) return x0;
    if (!(ratio < high)) return x1;
    return x0 + (x1 - x0) * std::log(ratio / low) / std::log(high / low);
}

std::optional<zv_SessionContent> zv_DecodeHandedInFile(const zv_HandedInFile& file, std::string& message)
{
    // The decoder's messages are looked up through ReportDialogs, in the session's table or left
    // as their keys.
    ReportDialogs dialogs;
    return zv_DecodeSession(file.bytes, file.name, dialogs, message);
}

bool zv_ReadClassKeyText(const std::string& keyName, const std::string& keyText, zv_ClassKeyIndex& key,
                         std::string& error)
{
    std::istringstream in(keyText);
    std::vector<zv_ClassKeyRow> rows;
    std::string why;
    // idHeader is read straight into key, but rows are added only after the whole key has been
    // read, so a failed read adds none.
    if (!zv_ReadClassKey(in, rows, why, &key.idHeader)) {
        error = zv_Format(words(ZV_TEXT_NOOP("The key \"%@\" cannot be read: %@")), {zv_VisibleText(keyName), why});
        return false;
    }
    for (const zv_ClassKeyRow& row : rows) key.add(row);
    return true;
}

zv_ClassReportResult zv_BuildClassReport(const zv_ClassReportInput& input)
{
    zv_ClassReportResult result;
    std::optional<zv_ClassKeyIndex> key;
    // A key is read only when a name or a text is given; a key that fails stops here with
    // result.error set, before any file is decoded.
    if (!input.keyName.empty() || !input.keyText.empty()) {
        key.emplace();
        if (!zv_ReadClassKeyText(input.keyName, input.keyText, *key, result.error)) return result;
    }
    std::vector<zv_CheckedFile> files;
    files.reserve(input.files.size());
    for (const zv_HandedInFile& handedIn : input.files) {
        zv_CheckedFile f;
        f.fileName = handedIn.name;
        // A file that does not decode has no content and keeps the decoder's message, and still
        // goes on to the check and the report.
        f.content = zv_DecodeHandedInFile(handedIn, f.message);
        files.push_back(std::move(f));
    }
    // zv_CheckClass gets every file, decoded or not, and the key or null, before the page is
    // written from them.
    zv_CheckClass(files, key ? &*key : nullptr, input.options);
    result.html = zv_ClassReportHtml(files, key ? &*key : nullptr, input.keyName, input.date, input.options);
    result.ok = true;
    return result;
}

std::string zv_WhatTheCheckKnows()
{
    return words(ZV_TEXT_NOOP("What the check can know: a session file holds its enzyme's constants (the program needs "
                              "them to go on with the session), so a student who reads the file can find the answer. "
                              "The check shows whether the work in the file is consistent and could have been "
                              "measured: each analysis is fitted again from the file's runs and graded from that fit, "
                              "and each rate is compared with the rate the enzyme gives at its conditions."));
}

std::string zv_ClassReportHtml(const std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex* key,
                               const std::string& keyName, const std::string& date, const zv_CheckOptions& options)
{
    // Students in the order of their names as a class list has them (accents and case aside),
    // then of their files.
    std::vector<std::pair<std::string, const zv_CheckedFile*>> sorted;
    for (const zv_CheckedFile& f : files) {
        // The sort key is zv_LatinInAscii of the name, then ASCII lower case; ties fall to the
        // name as it stands, then to the file name.
        std::string name = zv_LatinInAscii(f.identity.student);
        for (char& ch : name)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        sorted.emplace_back(std::move(name), &f);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.second->identity.student != b.second->identity.student)
            return a.second->identity.student < b.second->identity.student;
        return a.second->fileName < b.second->fileName;
    });
    std::vector<const zv_CheckedFile*> order;
    for (const auto& s : sorted) order.push_back(s.second);
    // Students of the key whose file is not among those handed in (found by name or enzyme).
    std::vector<const zv_ClassKeyRow*> missing;
    if (key) {
        // A key row counts as handed in when its file name is among those handed in, or is the
        // name a renamed file was handed out as.
        std::set<std::string> seen;
        for (const zv_CheckedFile& f : files) {
            seen.insert(f.fileName);
            // A renamed file hands in for the student it was handed out to; one whose enzyme
            // several students have, for none of them.
            if (f.identity.kind == zv_EnzymeStatus::RenamedFile) seen.insert(f.identity.handedOutAs);
        }
        for (const zv_ClassKeyRow& row : key->rows())
            if (!seen.count(row.file)) missing.push_back(&row);
    }

    const std::string group = classGroup(files, key);
    std::string out;
    // A size guess that spares reallocations as the page grows.
    out.reserve(20000 + files.size() * 12000);
    // In English the language key gives "en" once words() drops its note.
    out += "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" +
           esc(words(ZV_TEXT_NOOP("{language of the class report}en"))) + "\">\n<head>\n<meta charset=\"utf-8\"/>\n" +
           zv_ReportSecurityPolicyMeta + "\n";
    out += "<title>" + esc(zv_Format(words(ZV_TEXT_NOOP("Class report: %@, %@")), {group, zv_VisibleText(date)})) +
           "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    out += "<header>\n<h1>" + esc(words(ZV_TEXT_NOOP("Class report"))) + "</h1>\n<p class=\"facts\">" +
           esc(zv_Format(words(ZV_TEXT_NOOP("Date: %@. Key: %@. Group: %@. Files handed in: %ld.")),
                         {zv_VisibleText(date),
                          keyName.empty() ? words(ZV_TEXT_NOOP("none")) : zv_VisibleText(keyName), group,
                          static_cast<long>(files.size())})) +
           "</p>\n</header>\n<p class=\"facts\" id=\"what-the-check-knows\">" + esc(zv_WhatTheCheckKnows()) + " " +
           esc(zv_Format(words(ZV_TEXT_NOOP("Limits wider than %g %% of the value are too wide to tell.")),
                         {100.0 * options.maxRelativeHalfwidth})) +
           "</p>\n";

    // The class picture.
    std::vector<PictureRow> KmRows, VmaxRows;
    for (const zv_CheckedFile* f : order) {
        PictureRow km, vmax;
        km.student = vmax.student = zv_XmlEscaped(zv_VisibleText(f->identity.student, kLongestName));
        km.file = vmax.file = shown(f->fileName);
        if (!f->content) {
            km.note = vmax.note = words(ZV_TEXT_NOOP("the file cannot be read"));
        } else if (f->check.analyses.empty()) {
            km.note = vmax.note = words(ZV_TEXT_NOOP("no kinetic analysis"));
        } else {
            // For each student the first 12 of bestFirst give Km marks, and those among them with
            // a true Vmax give Vmax marks. With 15 analyses, 10 of them with a true Vmax and 8 of
            // those among the first 12, Km shows 12 and 3 more and Vmax shows 8 and 2 more.
            const std::vector<const zv_AnalysisCheck*> analyses = bestFirst(f->check);
            for (size_t k = 0; k < analyses.size() && k < kMostAnalysesShown; ++k) {
                const zv_AnalysisCheck* a = analyses[k];
                km.marks.push_back(markOf(*a, false));
                if (a->trueVmax) vmax.marks.push_back(markOf(*a, true));
            }
            // Never negative: the marks are drawn from these analyses, and the Vmax marks only
            // from those with a true Vmax.
            km.more = analyses.size() - km.marks.size();
            size_t withVolume = 0;
            for (const zv_AnalysisCheck* a : analyses) withVolume += a->trueVmax ? 1 : 0;
            vmax.more = withVolume - vmax.marks.size();
            // A Vmax row without a mark shows this note instead.
            if (vmax.marks.empty()) vmax.note = words(ZV_TEXT_NOOP("volume not told by the runs"));
        }
        KmRows.push_back(std::move(km));
        VmaxRows.push_back(std::move(vmax));
    }
    out += "<section id=\"class-picture\">\n<h2>" + esc(words(ZV_TEXT_NOOP("Km: each analysis beside the truth"))) +
           "</h2>\n<p class=\"legend\">" +
           esc(words(ZV_TEXT_NOOP("The student's Km over the true apparent Km at the analysis's pH and inhibitor "
                               "concentration, on a logarithmic scale; the bar is the 95 % limits. A green circle "
                               "(✓): the limits hold the truth; a red diamond (✗): the truth lies outside "
                               "them; an open circle (?): the fit could not determine them. Each student's best "
                               "analysis comes first, with its number, pH and inhibitor concentration."))) +
           " " +
           esc(words(ZV_TEXT_NOOP("Every figure is that of the program's own fit of the student's runs, not the one "
                                  "the file records. An open circle (?) also marks limits too wide to tell; “✗ "
                                  "no fit of the runs to grade”, an analysis with no runs behind it."))) +
           "</p>\n";
    appendPicture(out, KmRows, words(ZV_TEXT_NOOP("Each student's Km over the true Km, with the 95 % limits")),
                  words(ZV_TEXT_NOOP("student's Km ÷ true Km")), "picture-km");
    out += "</section>\n";
    out += "<section id=\"class-picture-vmax\">\n<h2>" + esc(words(ZV_TEXT_NOOP("Vmax: each analysis beside the truth"))) +
           "</h2>\n<p class=\"legend\">" +
           esc(words(ZV_TEXT_NOOP("The same for Vmax, for the analyses whose runs tell the volume of enzyme solution "
                               "used."))) +
           "</p>\n";
    appendPicture(out, VmaxRows, words(ZV_TEXT_NOOP("Each student's Vmax over the true Vmax, with the 95 % limits")),
                  words(ZV_TEXT_NOOP("student's Vmax ÷ true Vmax")), "picture-vmax");
    out += "</section>\n";

    // The table of the class.
    out += "<section id=\"class-table\">\n<h2>" + esc(words(ZV_TEXT_NOOP("The class"))) + "</h2>\n<table>\n<thead><tr>";
    // Eleven headings; the style sheet sets the widths of the first ten, which add up to 73 %,
    // leaving 27 % to Flags.
    for (const char* heading :
         {ZV_TEXT_NOOP("Student and file"), ZV_TEXT_NOOP("Enzyme"), ZV_TEXT_NOOP("Days"), ZV_TEXT_NOOP("Runs"),
          ZV_TEXT_NOOP("Failed runs"), ZV_TEXT_NOOP("Kinetic analyses"), ZV_TEXT_NOOP("Precision analyses"),
          ZV_TEXT_NOOP("pH profiles"), ZV_TEXT_NOOP("Km holds"), ZV_TEXT_NOOP("Vmax holds"),
          ZV_TEXT_NOOP("Flags")})
        out += "<th>" + esc(words(heading)) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (size_t k = 0; k < order.size(); ++k) {
        const zv_CheckedFile& f = *order[k];
        // Links to the student's section at the same position k in the order.
        out += "<tr data-file=\"" + shown(f.fileName) + "\"><td><a href=\"#student-" + std::to_string(k + 1) +
               "\" class=\"name\">" + shown(f.identity.student) + "</a><br/><span class=\"file\">" + shown(f.fileName) +
               "</span></td><td>" + statusCell(f) + "</td>";
        if (f.content) {
            const zv_SessionCheck& c = f.check;
            out += workCell(c.day) + workCell(c.runs) + workCell(c.failedRuns) +
                   workCell(static_cast<int64_t>(c.analyses.size())) + workCell(c.precisions) +
                   workCell(c.phProfiles) + holdsCount(c, false) + holdsCount(c, true);
        } else {
            // One empty cell spans the eight columns from Days to Vmax holds.
            out += "<td colspan=\"8\"></td>";
        }
        out += "<td class=\"flags\">";
        const std::vector<std::string> flags = flagsOf(f);
        for (size_t j = 0; j < flags.size(); ++j) out += (j ? "<br/>" : "") + flags[j];
        out += "</td></tr>\n";
    }
    // The key's students without a file come after the handed-in ones, in the key's order, with
    // one empty cell spanning Enzyme to Vmax holds.
    for (const zv_ClassKeyRow* row : missing)
        out += "<tr data-file=\"" + shown(row->file) + "\"><td><span class=\"name\">" + shown(row->student) +
               "</span><br/><span class=\"file\">" + shown(row->file) + "</span></td><td colspan=\"9\"></td><td class=\"flags\"><span class=\"flag\">" +
               esc(words(ZV_TEXT_NOOP("NOT HANDED IN"))) + "</span></td></tr>\n";
    out += "</tbody>\n</table>\n</section>\n";

    // Each student.
    out += "<section id=\"students\">\n<h2>" + esc(words(ZV_TEXT_NOOP("Each student"))) + "</h2>\n";
    ReportFonts fonts;
    // One ReportFonts measures every plot, so each plot is laid out alike wherever the report is
    // made.
    for (size_t k = 0; k < order.size(); ++k) appendStudent(out, *order[k], fonts, k);
    out += "</section>\n</body>\n</html>\n";
    return out;
}
