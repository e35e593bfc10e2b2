/*
 * Decides, for each entry of a platform's submissions zip, what the reader does with it and whose
 * it is. submitterOf splits an entry's path into the person's name, a Canvas user ID and the
 * file's own name. It tries the Moodle folder form first, then the Canvas file-name form.
 * zv_MatchSubmission looks that person up in the class key by ID, then by a normalised name, then
 * by the file. zv_SubmissionEntryVerdict judges an entry from its name and stated sizes alone, and
 * zv_SubmissionEntryNote turns a refused verdict into one line of the program's words.
 */
#include "classcheck/zv_Submissions.h"

#include "classcheck/zv_ClassKey.h"
#include "classcheck/zv_LatinInAscii.h"
#include "records/zv_Format.h"
#include "records/zv_Platform.h"
#include "records/zv_VisibleText.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <cctype>

// Marks a text for the string table where it is looked up through words().
#define ZV_TEXT_NOOP(english) english

namespace {

// Looks up a text in the program's string table when a session is running (the browser's page),
// otherwise (the command-line tool) the English text.
std::string words(const char* key)
{
    if (app && app->platform.dialogs) return zv_Text(key);
    return key;
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool allDigits(const std::string& s)
{
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The parts of a path, at either kind of slash.
std::vector<std::string> partsOf(const std::string& path)
{
    // Starts with one empty part, so parts.back() always exists: an empty path gives one empty
    // part, and a trailing slash gives an empty last part.
    std::vector<std::string> parts(1);
    for (const char c : path) {
        if (c == '/' || c == '\\')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

struct Submitter {
    std::string person; // the name the platform gives
    std::string userId; // Canvas's ID of the student
    std::string file;   // the file's own name
};

// Moodle: "Full Name_12345_assignsubmission_file_/<file>"; Canvas:
// "lastnamefirstname[_late]_12345_67890_<file>".
Submitter submitterOf(const std::string& path)
{
    Submitter s;
    const std::vector<std::string> parts = partsOf(path);
    s.file = parts.back();
    if (parts.size() >= 2) {
        const std::string& folder = parts[parts.size() - 2];
        const size_t mark = folder.find("_assignsubmission_");
        // The Moodle folder ends in "_": for "Ann Lee_12345_assignsubmission_file_", the
        // underscore before mark ends "Ann Lee" and the text between is "12345", all digits, so
        // the person is "Ann Lee" with no user ID.
        if (mark != std::string::npos && endsWith(folder, "_")) {
            const size_t number = folder.rfind('_', mark - 1);
            if (number != std::string::npos && allDigits(folder.substr(number + 1, mark - number - 1))) {
                s.person = folder.substr(0, number);
                return s;
            }
        }
    }
    std::vector<std::string> fields;
    size_t at = 0;
    // At most five fields are split off; what follows the last underscore taken is never a field,
    // since the file's own name may hold underscores too.
    for (int k = 0; k < 5 && at <= s.file.size(); ++k) {
        const size_t end = s.file.find('_', at);
        if (end == std::string::npos) break;
        fields.push_back(s.file.substr(at, end - at));
        at = end + 1;
    }
    size_t k = 1;
    // "leeann_late_12345_67890_week2.zvb_mac" gives fields leeann, late, 12345, 67890, week2.zvb;
    // "late" moves k to 2, so the two IDs are fields 2 and 3, rest is 7+5+6+6 = 24, and the file
    // becomes "week2.zvb_mac".
    if (fields.size() > k && lower(fields[k]) == "late") ++k;
    if (fields.size() >= k + 2 && !fields[0].empty() && allDigits(fields[k]) && allDigits(fields[k + 1])) {
        s.person = fields[0];
        s.userId = fields[k];
        size_t rest = 0;
        for (size_t n = 0; n < k + 2; ++n)
            rest += fields[n].size() + 1;
        s.file = s.file.substr(rest);
    }
    return s;
}

} // namespace

std::string zv_SubmissionNameKey(const std::string& name)
{
    std::string key;
    for (const char c : zv_LatinInAscii(name))
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

zv_EntryVerdict zv_SubmissionEntryVerdict(const std::string& name, uint64_t size, uint64_t compressed, uint64_t largest)
{
    const std::vector<std::string> parts = partsOf(name);
    // An empty name counts as from the root, which also keeps name.back() below from reading an
    // empty string; "C:" at the start is a drive letter.
    const bool fromRoot = name.empty() || name[0] == '/' || name[0] == '\\' ||
                          (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':');
    for (const std::string& p : parts)
        if (p == "..") return zv_EntryVerdict::Climbs;
    if (fromRoot) return zv_EntryVerdict::Climbs;
    if (name.back() == '/' || name.back() == '\\') return zv_EntryVerdict::Folder;
    const std::string leaf = lower(parts.back());
    // A nested zip is refused before the extension test, so it is listed rather than skipped
    // silently as another kind of file.
    if (endsWith(leaf, ".zip")) return zv_EntryVerdict::NestedZip;
    if (!endsWith(leaf, ".zvb_mac")) return zv_EntryVerdict::NotASession;
    if (size > largest) return zv_EntryVerdict::TooLarge;
    // A stated compressed size of 0 counts as 1; with the ratio of 200, an entry compressed to
    // 1,000 bytes may expand to at most 200,000.
    if (size > zv_SubmissionsMostRatio * (compressed > 0 ? compressed : 1)) return zv_EntryVerdict::TooPacked;
    return zv_EntryVerdict::Read;
}

zv_SubmissionMatch zv_MatchSubmission(const std::string& path, const zv_ClassKeyIndex& key)
{
    const Submitter s = submitterOf(path);
    std::string platform, column;
    // The Canvas ID is only compared when the key's identifier column is Canvas's; otherwise the
    // match goes on by name.
    if (!s.userId.empty() && zv_ClassKeyIdColumn(key.idHeader, platform, column) && platform == "Canvas")
        for (const zv_ClassKeyRow& row : key.rows())
            if (row.id == s.userId) return {&row, true};
    const std::string name = zv_SubmissionNameKey(s.person);
    if (!name.empty()) {
        const zv_ClassKeyRow* found = nullptr;
        int count = 0;
        for (const zv_ClassKeyRow& row : key.rows())
            if (zv_SubmissionNameKey(row.student) == name) {
                found = &row;
                ++count;
            }
        // Two students of one name are told apart by nothing but the identifier.
        if (count == 1) return {found, false};
        // A name shared by several rows gives no student rather than falling back on the file
        // name.
        if (count > 1) return {};
    }
    return {key.forFile(s.file), false};
}

std::string zv_SubmissionEntryNote(const std::string& path, zv_EntryVerdict verdict)
{
    const std::string shown = zv_VisibleText(path);
    switch (verdict) {
    case zv_EntryVerdict::Climbs:
        return zv_Format(words(ZV_TEXT_NOOP("%@: a path out of the archive, skipped.")), {shown});
    case zv_EntryVerdict::NestedZip:
        return zv_Format(words(ZV_TEXT_NOOP("%@: a zip inside the zip, not opened.")), {shown});
    case zv_EntryVerdict::TooLarge:
        return zv_Format(words(ZV_TEXT_NOOP("%@ is too large to be a Zymvera session file.")), {shown});
    case zv_EntryVerdict::TooPacked:
        return zv_Format(words(ZV_TEXT_NOOP("%@: compressed more than %ld times, not read.")),
                         {shown, static_cast<long>(zv_SubmissionsMostRatio)});
    // These three verdicts give an empty note: the entry is read or passed over without a line.
    case zv_EntryVerdict::Read:
    case zv_EntryVerdict::Folder:
    case zv_EntryVerdict::NotASession:
        break;
    }
    return {};
}
