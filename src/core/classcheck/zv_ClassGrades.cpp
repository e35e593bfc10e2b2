/*
 * Grades a checked class. zv_Conclusions turns each checked file into seven yes-or-no conclusions,
 * and gradeOf adds the rubric's points for those that hold. zv_ClassGrades keeps each student's
 * best file and writes one Moodle or Canvas CSV row per row of the key. The rubric is read from
 * name=points items laid over its current values, and zv_PointsText writes points with at most two
 * decimals. Every text passes through words(), which looks it up only when a session with dialogs
 * is running.
 */
#include "classcheck/zv_ClassGrades.h"

#include "classcheck/zv_ClassCsv.h"
#include "classcheck/zv_ClassKey.h"
#include "records/zv_Format.h"
#include "records/zv_Platform.h"
#include "records/zv_VisibleText.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

// Marks a text for the string table where it is looked up through words().
#define ZV_TEXT_NOOP(english) english

namespace {

// Looks up a text in the program's string table when a session is running (the browser's page),
// otherwise (the command-line tool) the English text.
std::string words(const char* key)
{
    // With no dialogs, as in the command-line tool, the English key itself is the text.
    if (app && app->platform.dialogs) return zv_Text(key);
    return key;
}

// kConclusions and kKeys are both indexed by the conclusion's enum value, so both must stay in the
// enum's order; zv_ConclusionKey and zv_ParseRubric rely on this.
constexpr zv_Conclusion kConclusions[zv_ConclusionCount] = {
    zv_Conclusion::Enzyme, zv_Conclusion::Km,      zv_Conclusion::Vmax,     zv_Conclusion::Reproduced,
    zv_Conclusion::Rates,  zv_Conclusion::OwnWork, zv_Conclusion::PHProfile};

const char* const kKeys[zv_ConclusionCount] = {"enzyme", "km", "vmax", "reproduced", "rates", "own-work", "ph-profile"};

std::string trimmed(const std::string& s)
{
    // Only blanks and tabs are trimmed; a text made of nothing else gives an empty string.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Points as a teacher types them: digits, then at most two decimals after a point or a comma;
// nothing when the text is not such a number or is above the most a conclusion can give.
std::optional<double> pointsOf(const std::string& text)
{
    size_t at = 0;
    long long whole = 0, hundredths = 0;
    size_t digits = 0;
    // At most six whole digits are read, which keeps whole small; a seventh digit is left unread
    // and fails the end check below, so "1234567" gives nothing.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 6) {
        whole = whole * 10 + (text[at++] - '0');
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        long long scale = 10;
        size_t decimals = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && decimals < 2) {
            // scale goes from 10 to 1, so "2.5" adds 50 hundredths and "2.05" adds 5.
            hundredths += (text[at++] - '0') * scale;
            scale /= 10;
            ++decimals;
        }
        if (decimals == 0) return std::nullopt;
    }
    // Anything left over, such as a sign, a third decimal or a letter, refuses the text. "12,5"
    // reads as 12.5, "3." is refused, 1000 passes and 1000.01 does not.
    if (at != text.size()) return std::nullopt;
    const double points = static_cast<double>(whole) + static_cast<double>(hundredths) / 100.0;
    if (points > zv_RubricMostPoints) return std::nullopt;
    return points;
}

// The file of a student that a checked file hands in for: its own name's row of the key, or
// the row of the file it was handed out as; null for a file of no student.
const zv_ClassKeyRow* studentOf(const zv_CheckedFile& f, const zv_ClassKeyIndex& key)
{
    // A file under a handed-out name counts for that row first, whatever its enzyme status. Only a
    // RenamedFile falls back to the name it was handed out as, so RenamedOfSeveral and files not
    // in the key stay ungraded.
    if (const zv_ClassKeyRow* row = key.forFile(f.fileName)) return row;
    if (f.identity.kind == zv_EnzymeStatus::RenamedFile) return key.forFile(f.identity.handedOutAs);
    return nullptr;
}

double gradeOf(const std::array<bool, zv_ConclusionCount>& holds, const zv_Rubric& rubric)
{
    double sum = 0.0;
    for (size_t k = 0; k < zv_ConclusionCount; ++k)
        if (holds[k]) sum += rubric.points[k];
    return sum;
}

std::string feedback(const zv_CheckedFile& f, const std::array<bool, zv_ConclusionCount>& holds,
                     const zv_Rubric& rubric)
{
    std::string text =
        zv_Format(words(ZV_TEXT_NOOP("%@: %@ of %@ points.")),
                  {zv_VisibleText(f.fileName), zv_PointsText(gradeOf(holds, rubric)), zv_PointsText(rubric.total())});
    // Each conclusion is said in enum order with its full points or 0. With the default rubric and
    // only Km failing, the opening reads "f: 7 of 10 points."
    for (size_t k = 0; k < zv_ConclusionCount; ++k) {
        const std::string conclusion = zv_ConclusionWords(kConclusions[k]);
        const std::string points = zv_PointsText(rubric.points[k]);
        text += " " + (holds[k] ? zv_Format(words(ZV_TEXT_NOOP("%@: yes (%@ of %@).")), {conclusion, points, points})
                                : zv_Format(words(ZV_TEXT_NOOP("%@: no (0 of %@).")), {conclusion, points}));
    }
    return text;
}

} // namespace

double zv_Rubric::total() const
{
    double sum = 0.0;
    for (const double p : points)
        sum += p;
    return sum;
}

const char* zv_ConclusionKey(zv_Conclusion c)
{
    return kKeys[static_cast<size_t>(c)];
}

std::string zv_ConclusionWords(zv_Conclusion c)
{
    switch (c) {
    case zv_Conclusion::Enzyme:
        return words(ZV_TEXT_NOOP("The enzyme assigned"));
    case zv_Conclusion::Km:
        return words(ZV_TEXT_NOOP("Km within the 95 % limits of the fit of the runs"));
    case zv_Conclusion::Vmax:
        return words(ZV_TEXT_NOOP("Vmax within the 95 % limits of the fit of the runs"));
    case zv_Conclusion::Reproduced:
        return words(ZV_TEXT_NOOP("The analysis follows from its runs"));
    case zv_Conclusion::Rates:
        return words(ZV_TEXT_NOOP("Every rate one the enzyme can give"));
    case zv_Conclusion::OwnWork:
        return words(ZV_TEXT_NOOP("Work of their own"));
    case zv_Conclusion::PHProfile:
        return words(ZV_TEXT_NOOP("A pH profile"));
    }
    return {};
}

bool zv_ParseRubric(const std::string& text, zv_Rubric& rubric, std::string& error)
{
    // The rubric is read into a copy so that a failure leaves the caller's rubric unchanged; any
    // conclusion not named keeps the caller's points.
    zv_Rubric read = rubric;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ';')) {
        std::istringstream items(part);
        std::string item;
        // Blanks separate items within each semicolon part; a run of blanks gives empty items,
        // which are skipped.
        while (std::getline(items, item, ' ')) {
            if (trimmed(item).empty()) continue;
            const size_t equals = item.find('=');
            const std::string name = trimmed(item.substr(0, equals));
            size_t k = 0;
            while (k < zv_ConclusionCount && name != kKeys[k])
                ++k;
            if (k == zv_ConclusionCount) {
                error = zv_Format(words(ZV_TEXT_NOOP("The rubric names no conclusion \"%@\": it takes enzyme, km, "
                                                     "vmax, reproduced, rates, own-work and ph-profile.")),
                                  {zv_VisibleText(name)});
                return false;
            }
            // A name with no "=" gets an empty value, which pointsOf refuses; a name given twice
            // keeps its last value.
            const std::string value = equals == std::string::npos ? std::string() : trimmed(item.substr(equals + 1));
            const std::optional<double> points = pointsOf(value);
            if (!points) {
                error = zv_Format(words(ZV_TEXT_NOOP("The rubric's points for %@ must be a number from 0 to 1000 "
                                                     "with at most two decimals, not \"%@\".")),
                                  {kKeys[k], zv_VisibleText(value)});
                return false;
            }
            read.points[k] = *points;
        }
    }
    // A rubric whose points are all zero is refused.
    if (!(read.total() > 0.0)) {
        error = words(ZV_TEXT_NOOP("The rubric gives no points at all."));
        return false;
    }
    rubric = read;
    return true;
}

std::string zv_RubricText(const zv_Rubric& rubric)
{
    std::string text;
    for (size_t k = 0; k < zv_ConclusionCount; ++k)
        text += (k ? " " : "") + std::string(kKeys[k]) + "=" + zv_PointsText(rubric.points[k]);
    return text;
}

std::array<bool, zv_ConclusionCount> zv_Conclusions(const zv_CheckedFile& f)
{
    // An unreadable file holds no conclusion, so it grades 0.
    std::array<bool, zv_ConclusionCount> holds{};
    if (!f.content) return holds;
    const zv_SessionCheck& c = f.check;
    auto set = [&](zv_Conclusion which, bool value) { holds[static_cast<size_t>(which)] = value; };
    set(zv_Conclusion::Enzyme,
        f.identity.kind == zv_EnzymeStatus::AsAssigned || f.identity.kind == zv_EnzymeStatus::RenamedFile);
    // Without a kinetic analysis, Km, Vmax and Reproduced stay false.
    if (!c.analyses.empty()) {
        // The student's answer is their last kinetic analysis.
        const zv_AnalysisCheck& a = c.analyses.back();
        set(zv_Conclusion::Km, a.KmVerdict == zv_LimitsVerdict::Holds);
        set(zv_Conclusion::Vmax, a.VmaxVerdict == zv_LimitsVerdict::Holds);
        set(zv_Conclusion::Reproduced, a.refit == zv_Refit::Reproduced);
    }
    // Failed runs count as not measured. Rates needs the enzyme, a measured run and no impossible
    // run; OwnWork needs a measured run and no file with the same work. A session with no measured
    // run earns neither.
    const int64_t measured = c.runs - c.failedRuns;
    set(zv_Conclusion::Rates, c.hasEnzyme && measured > 0 && c.impossibleRuns.empty());
    set(zv_Conclusion::OwnWork, measured > 0 && f.sameWork.empty());
    set(zv_Conclusion::PHProfile, c.phProfiles > 0);
    return holds;
}

std::string zv_PointsText(double points)
{
    // Rounding to hundredths comes first: 7.499 becomes 750 and is written "7.5", while 0.05
    // leaves a rest of 5 and is written "0.05". The second decimal is dropped only when it is
    // zero.
    const long long hundredths = std::llround(points * 100.0);
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

zv_GradesResult zv_ClassGrades(const std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex& key,
                               zv_GradesFormat format, const zv_Rubric& rubric, const std::string& assignment)
{
    zv_GradesResult result;
    const std::string wanted = format == zv_GradesFormat::Moodle ? "Moodle" : "Canvas";
    std::string platform, column;
    // The key's identifier header must name a platform and a column, and that platform must be the
    // one asked for. If either test fails, the result has ok false and no CSV.
    if (!zv_ClassKeyIdColumn(key.idHeader, platform, column)) {
        result.error = zv_Format(words(ZV_TEXT_NOOP("The key holds no identifiers of the students on %@: give the "
                                                    "class out from %@'s class list to grade it there.")),
                                 {wanted, wanted});
        return result;
    }
    if (platform != wanted) {
        result.error = zv_Format(words(ZV_TEXT_NOOP("The key's identifiers come from a class list of %@, not of %@.")),
                                 {zv_VisibleText(platform), wanted});
        return result;
    }
    // Each student's best file.
    struct Best {
        const zv_CheckedFile* file = nullptr;
        std::array<bool, zv_ConclusionCount> holds{};
        double grade = -1.0;
    };
    // Entries are keyed by the key row's file, so a renamed file and a file under the handed-out
    // name compete for the same student. grade starts at -1 so that a first file worth 0 points is
    // still kept; on a tie the earlier file stays.
    std::map<std::string, Best> best; // by the file handed out
    for (const zv_CheckedFile& f : files) {
        const zv_ClassKeyRow* row = studentOf(f, key);
        if (!row) {
            result.ungraded.push_back(f.fileName);
            continue;
        }
        const auto holds = zv_Conclusions(f);
        const double grade = gradeOf(holds, rubric);
        Best& b = best[row->file];
        if (grade > b.grade) b = {&f, holds, grade};
    }
    std::ostringstream out;
    const std::string total = zv_PointsText(rubric.total());
    if (format == zv_GradesFormat::Moodle) {
        // Moodle's header repeats the class list's column name, so the import can map that column
        // to the user field of the same name.
        out << zv_CsvField(column) << ",Full name,Grade,Feedback\r\n";
    } else {
        out << "Student,ID,SIS User ID,SIS Login ID,Section," << zv_CsvCell(assignment) << "\r\n";
        // Canvas's Points Possible row comes right under the header and is filled in only in the
        // grade column.
        out << "    Points Possible,,,,," << total << "\r\n";
    }
    // Rows follow the key's order and include students with no file, who get 0.
    for (const zv_ClassKeyRow& row : key.rows()) {
        const auto it = best.find(row.file);
        const bool handedIn = it != best.end();
        const std::string grade = handedIn ? zv_PointsText(it->second.grade) : "0";
        if (format == zv_GradesFormat::Moodle) {
            const std::string said = handedIn ? feedback(*it->second.file, it->second.holds, rubric)
                                              : words(ZV_TEXT_NOOP("No session file was handed in."));
            // The feedback is cut at 4096 bytes instead of the default bound, because it already
            // holds the file's name in its shown form.
            out << zv_CsvCell(row.id) << ',' << zv_CsvCell(row.student) << ',' << grade << ',' << zv_CsvCell(said, 4096)
                << "\r\n";
        } else {
            out << zv_CsvCell(row.student) << ',' << zv_CsvCell(row.id) << ",,,," << grade << "\r\n";
        }
    }
    result.csv = out.str();
    result.ok = true;
    return result;
}
