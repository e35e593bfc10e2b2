/*
 * Turns the text of a class list into a zv_ClassList, or refuses it whole with a reason.
 * zv_ReadClassList checks the size, drops a leading byte-order mark and checks UTF-8. It then
 * tries the first line as a header, split at a comma, a semicolon or a tab in turn, and
 * recognise() keys its columns and tells Moodle from Canvas. A recognised header has the whole
 * text split by zv_CsvRecords and read by readTable, which picks the identifier column and refuses
 * duplicates; otherwise readNames takes one name a line. Both readers stop without a message when
 * the student cap is passed, and zv_ReadClassList words that case and empties the list on every
 * failure.
 */
#include "classcheck/zv_ClassList.h"

#include "records/zv_Format.h"
#include "records/zv_Platform.h"
#include "records/zv_VisibleText.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <cctype>
#include <map>
#include <optional>

// Marks a text for the string table where it is looked up through words().
#define ZV_TEXT_NOOP(english) english

namespace {

// Looks up a text in the program's string table when a session is running (the browser's page),
// otherwise (the command-line tool) the English text.
std::string words(const char* key)
{
    // The key is the English text itself, marked by ZV_TEXT_NOOP, so without a running session
    // with dialogs the message is returned as written.
    if (app && app->platform.dialogs) return zv_Text(key);
    return key;
}

std::string lineText(size_t line)
{
    return std::to_string(line);
}

std::string trimmed(std::string_view s)
{
    // Strips spaces, tabs, CRs and LFs at both ends only, so "  Ann Lee \r" gives "Ann Lee"; a
    // text of nothing else gives an empty string.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

// A header's name as compared: in lower case, without blanks, underscores and hyphens.
std::string headerKey(std::string_view name)
{
    std::string key;
    // "First name" and "first_name" both give "firstname", and "E-mail Address" gives
    // "emailaddress". The cast to unsigned char keeps std::tolower defined for the bytes of
    // multi-byte UTF-8 characters.
    for (const char c : trimmed(name))
        if (c != ' ' && c != '_' && c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The first line at which the text is not well-formed UTF-8, or 0.
size_t firstLineNotUtf8(std::string_view text)
{
    // Lines are counted from 1 at each decoded '\n'; zv_Utf8Sequence returning 0 marks the
    // sequence that fails, and the line reached by then is reported.
    size_t line = 1;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size();) {
        uint32_t code = 0;
        const size_t n = zv_Utf8Sequence(p + at, text.size() - at, code);
        if (n == 0) return line;
        if (code == '\n') ++line;
        at += n;
    }
    return 0;
}

// A name or an identifier that the key and the grades can carry as they stand: no control and
// no hidden format character.
bool plainText(std::string_view text)
{
    // Each code point is decoded in turn, and a sequence that does not decode refuses the text
    // too. A tab is below 0x20 and is refused, so only blanks can separate words inside a field.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size();) {
        uint32_t code = 0;
        const size_t n = zv_Utf8Sequence(p + at, text.size() - at, code);
        if (n == 0 || code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || zv_IsHiddenFormatCharacter(code))
            return false;
        at += n;
    }
    return true;
}

// Checks a student's name and identifier; the reason when they cannot be taken.
bool fieldsFit(const zv_ClassListStudent& s, std::string& error)
{
    // The limits are in bytes of UTF-8, not characters, so a name of accented letters reaches
    // zv_ClassListMaxFieldBytes sooner; s.line gives each message its line.
    if (s.name.size() > zv_ClassListMaxFieldBytes || s.id.size() > zv_ClassListMaxFieldBytes) {
        error = zv_Format(words(ZV_TEXT_NOOP("has a name or an identifier longer than %ld bytes on line %@")),
                          {static_cast<long>(zv_ClassListMaxFieldBytes), lineText(s.line)});
        return false;
    }
    if (!plainText(s.name) || !plainText(s.id)) {
        error = zv_Format(words(ZV_TEXT_NOOP("has a control character in a name or an identifier on line %@")),
                          {lineText(s.line)});
        return false;
    }
    return true;
}

struct Columns {
    zv_ClassListKind kind = zv_ClassListKind::Names;
    std::map<std::string, size_t> at; // header key → column
    // Returns the column of the first of the names that is present, so the order of alternatives
    // is a preference: {"lastname", "surname"} takes "lastname" when both headers exist.
    std::optional<size_t> find(std::initializer_list<const char*> names) const
    {
        for (const char* n : names)
            if (const auto it = at.find(n); it != at.end()) return it->second;
        return std::nullopt;
    }
};

// The kind of list a header names, with its columns.
Columns recognise(const std::vector<std::string>& header)
{
    Columns c;
    // emplace keeps the first column under a key, so a header that repeats "Email" is read from
    // its first such column.
    for (size_t k = 0; k < header.size(); ++k)
        c.at.emplace(headerKey(header[k]), k);
    // Moodle is tested first, so a header with first name, last name, student and id columns is
    // read as Moodle; a header matching neither stays Names and the caller tries the next
    // delimiter.
    if (c.find({"firstname"}) && c.find({"lastname", "surname"}))
        c.kind = zv_ClassListKind::Moodle;
    else if (c.find({"student"}) && c.find({"id"}))
        c.kind = zv_ClassListKind::Canvas;
    return c;
}

std::string field(const std::vector<std::string>& fields, std::optional<size_t> k)
{
    // A missing column or a row with fewer fields than the header gives an empty field, which
    // readTable treats as a student without that value.
    return k && *k < fields.size() ? trimmed(fields[*k]) : std::string();
}

bool readNames(std::string_view text, zv_ClassList& list, std::string& error)
{
    size_t line = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        // The length is tested on the raw line before trimming, so blanks around a name count
        // toward zv_ClassListMaxLineBytes.
        if (end - at > zv_ClassListMaxLineBytes) {
            error = zv_Format(words(ZV_TEXT_NOOP("has a line longer than %ld bytes (line %@)")),
                              {static_cast<long>(zv_ClassListMaxLineBytes), lineText(line)});
            return false;
        }
        const std::string name = trimmed(text.substr(at, end - at));
        at = end;
        // CR then LF is skipped as one break, while a lone CR or a lone LF also ends a line, so
        // each break counts once in `line`.
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
        // Tested after trimming, so "  # note" is skipped as well as "#note", and so are lines of
        // blanks only.
        if (name.empty() || name[0] == '#') continue;
        list.students.push_back({name, {}, line});
        if (!fieldsFit(list.students.back(), error)) return false;
        // The student is pushed before the count is tested; returning false with `error` still
        // empty lets zv_ReadClassList word the "more than" message.
        if (list.students.size() > zv_ClassListMaxStudents) return false;
    }
    return true;
}

bool readTable(const std::vector<zv_CsvRecord>& records, const Columns& c, zv_ClassList& list, std::string& error)
{
    // records[0] is the header, so rows are read from index 1; a row's line is the line its record
    // starts on in the text.
    list.kind = c.kind;
    std::vector<std::optional<size_t>> idColumns;
    std::vector<const char*> idNames;
    if (c.kind == zv_ClassListKind::Moodle) {
        // The Moodle candidates in order of preference, with the names used in messages beside
        // them; Canvas has only its ID, which recognise() has already required.
        idColumns = {c.find({"idnumber"}), c.find({"emailaddress", "email"}), c.find({"username"})};
        idNames = {"ID number", "Email address", "Username"};
    } else {
        idColumns = {c.find({"id"})};
        idNames = {"ID"};
    }
    const auto first = c.find({"firstname"}), last = c.find({"lastname", "surname"}), student = c.find({"student"});
    std::vector<const zv_CsvRecord*> rows;
    for (size_t r = 1; r < records.size(); ++r) {
        const zv_CsvRecord& record = records[r];
        // A row whose fields are all blank, such as a blank line or one of delimiters only, is
        // skipped before it is counted.
        bool blank = true;
        for (const std::string& f : record.fields)
            blank = blank && trimmed(f).empty();
        if (blank) continue;
        // Canvas's export gives each assignment's points under the header: no student.
        if (c.kind == zv_ClassListKind::Canvas && field(record.fields, student) == "Points Possible") continue;
        rows.push_back(&record);
        // Past the cap this returns without a message, as readNames does.
        if (rows.size() > zv_ClassListMaxStudents) return false;
    }
    // The identifier: the first of the platform's columns that every student has.
    std::optional<size_t> id;
    // With ID number present but empty on one row and Email address filled on every row, the loop
    // passes over ID number and chooses Email address. With no rows at all, the first present
    // column is chosen.
    for (size_t k = 0; k < idColumns.size() && !id; ++k) {
        if (!idColumns[k]) continue;
        bool everyone = true;
        for (const zv_CsvRecord* row : rows)
            everyone = everyone && !field(row->fields, idColumns[k]).empty();
        if (everyone) {
            id = idColumns[k];
            list.idColumn = idNames[k];
        }
    }
    // When no column qualifies, the first present one must have an empty row, and the message
    // names it with that row's line. Only a Moodle list reaches the closing message, since a
    // Canvas header always has its ID column.
    if (!id) {
        // Named after the first column that is there; a list without any says which to export.
        for (size_t k = 0; k < idColumns.size(); ++k) {
            if (!idColumns[k]) continue;
            for (const zv_CsvRecord* row : rows)
                if (field(row->fields, idColumns[k]).empty()) {
                    error = zv_Format(words(ZV_TEXT_NOOP("has no %@ on line %@")), {idNames[k], lineText(row->line)});
                    return false;
                }
        }
        error = words(
            ZV_TEXT_NOOP("is a Moodle list without the students' identifiers: export it with the ID number, the email "
                         "address or the username"));
        return false;
    }
    std::map<std::string, size_t> seen; // identifier → line
    for (const zv_CsvRecord* row : rows) {
        zv_ClassListStudent s;
        s.line = row->line;
        if (c.kind == zv_ClassListKind::Moodle) {
            const std::string a = field(row->fields, first), b = field(row->fields, last);
            // First "Ann" and last "Lee" give "Ann Lee"; with the last name empty the name is just
            // "Ann", with no stray blank.
            s.name = a.empty() || b.empty() ? a + b : a + " " + b;
        } else {
            s.name = field(row->fields, student);
        }
        s.id = field(row->fields, id);
        if (!fieldsFit(s, error)) return false;
        if (const auto [it, fresh] = seen.emplace(s.id, s.line); !fresh) {
            error = zv_Format(words(ZV_TEXT_NOOP("gives the same %@ on lines %@ and %@")),
                              {list.idColumn, lineText(it->second), lineText(s.line)});
            return false;
        }
        list.students.push_back(std::move(s));
    }
    return true;
}

} // namespace

bool zv_CsvRecords(std::string_view text, char delimiter, std::vector<zv_CsvRecord>& records, size_t& line,
                   bool& tooLong)
{
    // Each record is stamped with the line it starts on. On failure `line` is set back to that
    // start; on success it is left one past the last line read.
    records.clear();
    tooLong = false;
    line = 1;
    size_t at = 0;
    while (at < text.size()) {
        zv_CsvRecord record;
        record.line = line;
        const size_t start = at;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string f;
            // A field is quoted only when a quote is its first byte; a quote anywhere else is kept
            // as an ordinary character.
            if (at < text.size() && text[at] == '"') {
                ++at;
                bool closed = false;
                while (at < text.size()) {
                    const char ch = text[at++];
                    if (ch == '"') {
                        // A doubled quote inside quotes stands for one quote and does not close
                        // the field, so "a""b" gives a"b.
                        if (at < text.size() && text[at] == '"') {
                            f += '"';
                            ++at;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    // Line breaks inside a quoted field are kept in the field and counted, so
                    // later records carry their true line. LF counts, and CR counts only when no
                    // LF follows it, so CRLF counts once.
                    if (ch == '\n' || (ch == '\r' && (at >= text.size() || text[at] != '\n'))) ++line;
                    f += ch;
                    // The length is measured from the record's start, over all its fields and over
                    // any line breaks inside quotes.
                    if (at - start > zv_ClassListMaxLineBytes) {
                        tooLong = true;
                        line = record.line;
                        return false;
                    }
                }
                // The text ended inside quotes; tooLong stays false, which tells the caller the
                // cause was an unclosed quote.
                if (!closed) {
                    line = record.line;
                    return false;
                }
            }
            // The rest of the field (after a closing quote too) up to the delimiter or the line's end.
            while (at < text.size() && text[at] != delimiter && text[at] != '\r' && text[at] != '\n')
                f += text[at++];
            // After a closing quote the bytes up to the delimiter are kept unquoted, so "ab"c
            // gives the field abc.
            record.fields.push_back(std::move(f));
            if (at - start > zv_ClassListMaxLineBytes) {
                tooLong = true;
                line = record.line;
                return false;
            }
            // A delimiter always starts another field, so "a,,b" gives three fields and a trailing
            // delimiter gives a last empty one.
            if (at < text.size() && text[at] == delimiter) {
                ++at;
                continue;
            }
            endOfRecord = true;
            // CR, LF or CRLF ends the record, and the end of the text ends it with no break. A
            // final line break adds no empty record, and an empty text gives no records and true.
            if (at < text.size() && text[at] == '\r') ++at;
            if (at < text.size() && text[at] == '\n') ++at;
            ++line;
        }
        records.push_back(std::move(record));
    }
    return true;
}

bool zv_ReadClassList(std::string_view text, zv_ClassList& list, std::string& error)
{
    list = {};
    error.clear();
    // The size cap is tested on the text as given, before the byte-order mark is removed; shifting
    // by 20 bits gives it in MB, 8 for the 8 << 20 cap.
    if (text.size() > zv_ClassListMaxBytes) {
        error = zv_Format(words(ZV_TEXT_NOOP("is larger than %ld MB, too large for a class list")),
                          {static_cast<long>(zv_ClassListMaxBytes >> 20)});
        return false;
    }
    // Only the three-byte UTF-8 byte-order mark at the very start is removed, so that it is not
    // read as part of the first header name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (const size_t bad = firstLineNotUtf8(text); bad != 0) {
        error = zv_Format(words(ZV_TEXT_NOOP("is not UTF-8 text (line %@): save it from the spreadsheet as CSV UTF-8")),
                          {lineText(bad)});
        return false;
    }
    // The header: the first line that is not blank, split at each delimiter in turn.
    const size_t headerEnd = text.find_first_of("\r\n");
    // The header is the first line as it stands, up to its first CR or LF; a blank first line
    // holds no delimiter, and the list is then read as names.
    const std::string_view header = text.substr(0, headerEnd);
    bool ok = true;
    // Delimiters are tried in this order, and one absent from the header is skipped: "First
    // name;Last name;Email address" has no comma, so ';' is tried and recognised.
    for (const char delimiter : {',', ';', '\t'}) {
        if (header.find(delimiter) == std::string_view::npos) continue;
        // The header is cut to one byte over the line limit, so an overlong header fails as
        // tooLong and is passed over; the length message comes only from the full parse below.
        std::vector<zv_CsvRecord> head;
        size_t line = 0;
        bool tooLong = false;
        // Only the header's kind is wanted here: a header that does not parse is no platform's.
        if (!zv_CsvRecords(header.substr(0, zv_ClassListMaxLineBytes + 1), delimiter, head, line, tooLong) ||
            head.empty())
            continue;
        const Columns columns = recognise(head.front().fields);
        if (columns.kind == zv_ClassListKind::Names) continue;
        std::vector<zv_CsvRecord> records;
        // The whole text is parsed again with the chosen delimiter, header included, since
        // readTable expects the header as record 0.
        if (!zv_CsvRecords(text, delimiter, records, line, tooLong)) {
            error = tooLong ? zv_Format(words(ZV_TEXT_NOOP("has a line longer than %ld bytes (line %@)")),
                                        {static_cast<long>(zv_ClassListMaxLineBytes), lineText(line)})
                            : zv_Format(words(ZV_TEXT_NOOP("has a quoted field that is not closed (line %@)")),
                                        {lineText(line)});
            return false;
        }
        ok = readTable(records, columns, list, error);
        // The first delimiter whose header names a platform decides whatever readTable returns;
        // later delimiters are not tried.
        break;
    }
    // Reached as Names only when no delimiter gave a platform header, since readTable sets
    // list.kind; a recognised list never falls back to names.
    if (ok && list.kind == zv_ClassListKind::Names) ok = readNames(text, list, error);
    // A failure with an empty error comes only from the student caps in readNames and readTable.
    if (!ok && error.empty()) {
        error = zv_Format(words(ZV_TEXT_NOOP("names more than %ld students")),
                          {static_cast<long>(zv_ClassListMaxStudents)});
    }
    if (ok && list.students.empty()) {
        error = words(ZV_TEXT_NOOP("names no student"));
        ok = false;
    }
    // Any failure leaves the list empty, so a caller never sees a half-read list.
    if (!ok) list = {};
    return ok;
}

std::string zv_ClassListKindName(zv_ClassListKind kind)
{
    // Names, and any value not listed, fall to the text after the switch.
    switch (kind) {
    case zv_ClassListKind::Moodle:
        return words(ZV_TEXT_NOOP("Moodle participants"));
    case zv_ClassListKind::Canvas:
        return words(ZV_TEXT_NOOP("Canvas gradebook"));
    case zv_ClassListKind::Names:
        break;
    }
    return words(ZV_TEXT_NOOP("names, one a line"));
}

const char* zv_ClassListPlatform(zv_ClassListKind kind)
{
    // Names, and any value not listed, give the empty string after the switch.
    switch (kind) {
    case zv_ClassListKind::Moodle:
        return "Moodle";
    case zv_ClassListKind::Canvas:
        return "Canvas";
    case zv_ClassListKind::Names:
        break;
    }
    return "";
}
