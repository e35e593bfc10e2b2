// The teacher's page's program: the class report of the core, for the files the teacher drops
// on the page. The page hands over each file's bytes (read as the program would load it, at
// once, so that no more than one file's bytes lie in the program's memory) and the key's text,
// then asks for the report; everything the report says is decided by the core's class check
// and report builder, as for "zymvera-tool check --html". Nothing here waits for the page: each
// call returns its answer.
#include "classcheck/zv_ClassGrades.h"
#include "classcheck/zv_ClassList.h"
#include "classcheck/zv_ClassReport.h"
#include "classcheck/zv_Submissions.h"
#include "format/zv_KeyedUnarchiver.h"
#include "records/zv_DialogServices.h"
#include "records/zv_EnzChar.h"
#include "records/zv_Format.h"
#include "records/zv_VisibleText.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include "zv_ToolClassAssign.h"
#include "zv_ToolSeededSource.h"

#include <emscripten.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// The page's string table (Module.zvLookup): the text to show for an English text.
EM_JS(char*, zv_js_lookup, (const char* key), {
    const english = UTF8ToString(key);
    const text = Module["zvLookup"] ? Module["zvLookup"](english) : english;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    if (!copy) return 0;
    stringToUTF8(text, copy, size);
    return copy;
});

namespace {

// The report speaks the page's language: its texts are looked up in the page's table. The page
// asks nothing and opens nothing, so the rest of the seam is never used.
class PageTexts : public zv_UnattendedDialogs {
public:
    std::string lookup(const std::string& key) override
    {
        char* text = zv_js_lookup(key.c_str());
        if (!text) return key;
        std::string found = text;
        std::free(text);
        return found;
    }
};

// The program's texts are found through the running session's seams, which here hold only the
// page's table.
zv_AppDelegate& session()
{
    static PageTexts texts;
    static zv_AppDelegate running([] {
        zv_Platform platform;
        platform.dialogs = &texts;
        return platform;
    }());
    return running;
}

// The files handed over so far, each read already, and the key's name and text.
std::vector<zv_CheckedFile> files;
std::string keyName;
std::string keyText;
// The last report's HTML, or the reason it could not be made.
std::string answer;
// The last text made visible.
std::string visible;

// The session files from platforms' zips of submissions, each with its path in its zip: each is
// named after the student of the key it is matched to when the report is built.
std::vector<std::pair<std::string, zv_CheckedFile>> submissions;
// The files of the last report, checked (the files handed over, then those of the zips), and
// the paths of the zips' files matched to no student.
std::vector<zv_CheckedFile> checked;
std::string unmatched;
// The key of the last report, read; nothing when it had none.
std::optional<zv_ClassKeyIndex> checkedKey;
// The last grades, or why they could not be made, and the files graded for no student.
std::string grades;
std::string ungraded;
// The class list read last, and the class assigned from it.
zv_ClassList classList;
zv_AssignedClass assigned;
std::string listAnswer;
} // namespace

// The largest file the program reads as a session file, in bytes: the page refuses a larger one
// by its size, before reading it.
extern "C" EMSCRIPTEN_KEEPALIVE double zv_class_report_largest_file()
{
    return static_cast<double>(zv_KeyedUnarchiver::Limits{}.maxBytes);
}

// Forgets the files and the key handed over so far.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_clear()
{
    files = {};
    submissions = {};
    checked = {};
    unmatched.clear();
    checkedKey.reset();
    keyName.clear();
    keyText.clear();
    answer.clear();
}

// One handed-in file: its name as the report shows it, and its bytes, read at once as the
// program loads a session file (the page may free them on return).
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_add_file(const char* name, const uint8_t* bytes, size_t size)
{
    session();
    zv_HandedInFile handedIn;
    handedIn.name = name;
    if (size > 0) handedIn.bytes.assign(bytes, bytes + size);
    zv_CheckedFile file;
    file.fileName = handedIn.name;
    file.content = zv_DecodeHandedInFile(handedIn, file.message);
    files.push_back(std::move(file));
}

// A handed-in file the page did not read, being larger than any session file: it is reported
// as the program reports such a file.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_add_too_large_file(const char* name)
{
    session();
    zv_CheckedFile file;
    file.fileName = name;
    file.message = zv_Format(zv_Text("%@ is too large to be a Zymvera session file."), {zv_VisibleText(file.fileName)});
    files.push_back(std::move(file));
}

// The class's key: its file name as the report shows it, and its text.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_set_key(const char* name, const char* text, size_t size)
{
    keyName = name;
    keyText.assign(text, size);
}

// Builds the report dated `date`; 1 when it was made (zv_class_report_text is its HTML), 0 when
// not (zv_class_report_text says why, in the program's words).
extern "C" EMSCRIPTEN_KEEPALIVE int zv_class_report_build(const char* date)
{
    session();
    answer.clear();
    checkedKey.reset();
    std::optional<zv_ClassKeyIndex> key;
    if (!keyName.empty() || !keyText.empty()) {
        key.emplace();
        if (!zv_ReadClassKeyText(keyName, keyText, *key, answer)) return 0;
    }
    // The zips' files, each under the name of its student's file, or its own name.
    checked = files;
    unmatched.clear();
    for (const auto& [path, file] : submissions) {
        checked.push_back(file);
        const zv_SubmissionMatch match = key ? zv_MatchSubmission(path, *key) : zv_SubmissionMatch{};
        if (match.student)
            checked.back().fileName = match.student->file;
        else
            unmatched += zv_VisibleText(path) + "\n";
    }
    zv_CheckClass(checked, key ? &*key : nullptr);
    answer = zv_ClassReportHtml(checked, key ? &*key : nullptr, keyName, date);
    checkedKey = std::move(key);
    return 1;
}

// A session file of a platform's zip of submissions: its path in the zip, and its bytes.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_add_submission(const char* path, const uint8_t* bytes, size_t size)
{
    session();
    const std::string inZip = path;
    const size_t slash = inZip.find_last_of("/\\");
    zv_HandedInFile handedIn;
    handedIn.name = slash == std::string::npos ? inZip : inZip.substr(slash + 1);
    if (size > 0) handedIn.bytes.assign(bytes, bytes + size);
    zv_CheckedFile file;
    file.fileName = handedIn.name;
    file.content = zv_DecodeHandedInFile(handedIn, file.message);
    submissions.emplace_back(inZip, std::move(file));
}

// What the page does with an entry of a zip of submissions (zv_EntryVerdict, as a number), from
// its name and its sizes as the zip states them.
extern "C" EMSCRIPTEN_KEEPALIVE int zv_class_submission_verdict(const char* name, double size, double compressed)
{
    return static_cast<int>(zv_SubmissionEntryVerdict(
        name, static_cast<uint64_t>(size), static_cast<uint64_t>(compressed), zv_KeyedUnarchiver::Limits{}.maxBytes));
}

// Why an entry is not read, in the program's words; empty when nothing need be said.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_submission_note(const char* name, int verdict)
{
    visible = zv_SubmissionEntryNote(name, static_cast<zv_EntryVerdict>(verdict));
    return visible.c_str();
}

// The most entries, and bytes of session files, a zip of submissions may hold.
extern "C" EMSCRIPTEN_KEEPALIVE double zv_class_submissions_most_entries()
{
    return static_cast<double>(zv_SubmissionsMostEntries);
}
extern "C" EMSCRIPTEN_KEEPALIVE double zv_class_submissions_most_bytes()
{
    return static_cast<double>(zv_SubmissionsMostBytes);
}

// The paths of the zips' files of the last report matched to no student, one a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_report_unmatched() { return unmatched.c_str(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_report_text() { return answer.data(); }
extern "C" EMSCRIPTEN_KEEPALIVE size_t zv_class_report_text_size() { return answer.size(); }

// A text of a file (a file's or a folder's name) as the program shows such texts: control and
// format characters written out, a long one cut.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_report_visible_text(const char* text)
{
    visible = zv_VisibleText(text);
    return visible.c_str();
}

// ---- assign: a class list in, a session file per student and the key out ----
// The same list and seed give the same files and key as "zymvera-tool assign", whose code makes
// them (zv_AssignClass).

// Reads a class list; 1 when it was read (zv_class_list_text is then a line with the list's
// kind and the identifier's column, then a line per student, its name and its identifier, each
// ended by a tab), 0 when not (zv_class_list_text says why: a predicate of "the class list").
extern "C" EMSCRIPTEN_KEEPALIVE int zv_class_list_read(const char* text, size_t size)
{
    session();
    listAnswer.clear();
    assigned = {};
    if (!zv_ReadClassList(std::string_view(text, size), classList, listAnswer)) return 0;
    // A list holds no tab or line break in a name or an identifier: it refuses control characters.
    listAnswer = zv_ClassListKindName(classList.kind) + "\t" + classList.idColumn + "\t\n";
    for (const zv_ClassListStudent& s : classList.students)
        listAnswer += s.name + "\t" + s.id + "\t\n";
    return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_list_text()
{
    return listAnswer.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE size_t zv_class_list_text_size()
{
    return listAnswer.size();
}

// Gives each student of the list read last an enzyme of group g (0 to 4), drawn from a source
// seeded with `seed` (a whole number from 0 to 18446744073709551615, in decimal); the number of
// files made, or -1 when there is no list, the group or the seed is not one.
extern "C" EMSCRIPTEN_KEEPALIVE int zv_class_assign(int g, const char* seed)
{
    zv_AppDelegate& running = session();
    assigned = {};
    const std::string_view digits(seed);
    uint64_t value = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (classList.students.empty() || g < 0 || g >= zv_GroupCount || digits.empty() || fault != std::errc() ||
        end != digits.data() + digits.size())
        return -1;
    zv_SeededSource source(value);
    assigned = zv_AssignClass(g, classList, source);
    // Each student's session was the running one while it was made; the page's is again.
    app = &running;
    return static_cast<int>(assigned.files.size());
}

// The k-th file of the class assigned (from 0): its name, and its bytes.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_assign_file_name(int k)
{
    return assigned.files.at(static_cast<size_t>(k)).name.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* zv_class_assign_file_bytes(int k)
{
    return assigned.files.at(static_cast<size_t>(k)).bytes.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE size_t zv_class_assign_file_size(int k)
{
    return assigned.files.at(static_cast<size_t>(k)).bytes.size();
}
// The class's key.csv.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_assign_key()
{
    return assigned.key.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE size_t zv_class_assign_key_size()
{
    return assigned.key.size();
}

// ---- grades for the learning platform, from the last report's check ----

// The rubric's conclusions, one a line: its name, its words and its points unless changed,
// each ended by a tab.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_rubric()
{
    session();
    static std::string rows;
    rows.clear();
    const zv_Rubric defaults;
    for (size_t k = 0; k < zv_ConclusionCount; ++k) {
        const auto c = static_cast<zv_Conclusion>(k);
        rows += std::string(zv_ConclusionKey(c)) + "\t" + zv_ConclusionWords(c) + "\t" +
                zv_PointsText(defaults.points[k]) + "\t\n";
    }
    return rows.c_str();
}

// The grades CSV of the files and the key of the last report for platform 0 (Moodle) or 1
// (Canvas), with the rubric's points ("km=3 vmax=2...") and Canvas's assignment column; 1 when
// made (zv_class_grades_text is the CSV), 0 when not (it says why, in the program's words).
extern "C" EMSCRIPTEN_KEEPALIVE int zv_class_grades(int platform, const char* rubricText, const char* assignment)
{
    session();
    grades.clear();
    ungraded.clear();
    zv_Rubric rubric;
    if (!zv_ParseRubric(rubricText, rubric, grades)) return 0;
    if (!checkedKey) {
        grades = zv_Text("The grades need the class's key.csv.");
        return 0;
    }
    const std::string column = assignment && *assignment ? assignment : "Zymvera";
    const zv_GradesResult result = zv_ClassGrades(
        checked, *checkedKey, platform == 1 ? zv_GradesFormat::Canvas : zv_GradesFormat::Moodle, rubric, column);
    if (!result.ok) {
        grades = result.error;
        return 0;
    }
    grades = result.csv;
    for (const std::string& f : result.ungraded)
        ungraded += zv_VisibleText(f) + "\n";
    return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_grades_text() { return grades.c_str(); }
extern "C" EMSCRIPTEN_KEEPALIVE size_t zv_class_grades_text_size() { return grades.size(); }
// The files of the last grades that hand in for no student of the key, one a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_grades_ungraded() { return ungraded.c_str(); }
