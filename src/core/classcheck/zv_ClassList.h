#pragma once
// A class list as the teacher has it: the participants a learning platform exports, or names
// typed one a line. Read for the assign command and the teacher's page, which give each
// student their unknown and keep the student's identifier in the class's key, so that the
// grades go back to the platform on the right rows.
//
// The kind of list is told from its first line:
// - Moodle's participants (or users) export: a header naming "First name" and "Last name" (or
//   "Surname"), with "ID number", "Email address" or "Username" identifying the student; the
//   first of these that every student has is the identifier.
// - Canvas's gradebook export: a header naming "Student" and "ID" (then "SIS User ID", "SIS
//   Login ID", "Section" and the assignments); the row "Points Possible" under it is no
//   student. The identifier is Canvas's ID.
// - Otherwise one student's name a line, as typed; blank lines and lines starting with '#'
//   are skipped, and the name has no identifier.
// The fields of a header may be separated by commas, semicolons (as a spreadsheet saves CSV
// where the comma is the decimal mark) or tabs; fields may be quoted, lines end in CRLF, LF or
// CR, and a byte-order mark before the header is skipped.
//
// A list is refused, never half read, with the reason: not UTF-8 text, larger than
// zv_ClassListMaxBytes, a line longer than zv_ClassListMaxLineBytes, a quoted field not closed,
// a name or an identifier longer than zv_ClassListMaxFieldBytes or holding a control or hidden
// format character, a student without an identifier, two students with the same identifier,
// no student, or more than zv_ClassListMaxStudents.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t zv_ClassListMaxBytes = 8u << 20;
inline constexpr size_t zv_ClassListMaxLineBytes = 65536;
inline constexpr size_t zv_ClassListMaxFieldBytes = 100;
inline constexpr size_t zv_ClassListMaxStudents = 10000;

enum class zv_ClassListKind { Names, Moodle, Canvas };

struct zv_ClassListStudent {
    std::string name; // Moodle: first name and last name; Canvas: as its Student column has it
    std::string id;   // empty for names typed one a line
    size_t line = 0;  // where the student stands in the list, from 1
};

struct zv_ClassList {
    zv_ClassListKind kind = zv_ClassListKind::Names;
    // The list's column that identifies a student, as the platform names it ("ID number",
    // "Email address", "Username", "ID"); empty for names.
    std::string idColumn;
    std::vector<zv_ClassListStudent> students;
};

// Reads a list. False with the reason, a predicate of "the class list" in the program's words
// ("names no student", "has no ID number on line 4"), texts of the list shown visibly.
bool zv_ReadClassList(std::string_view text, zv_ClassList& list, std::string& error);

// The kind of a list in the program's words: "Moodle participants", "Canvas gradebook",
// "names, one a line".
std::string zv_ClassListKindName(zv_ClassListKind kind);

// The platform a kind of list comes from ("Moodle", "Canvas"); empty for names.
const char* zv_ClassListPlatform(zv_ClassListKind kind);

// A text and the number of its line on its own, for a reader that splits records itself:
// every record of `text` split at `delimiter`, quoted fields (which may hold line breaks and
// doubled quotes) unquoted. False, with `line` at the record at fault, when a quoted field is
// not closed or a record is longer than zv_ClassListMaxLineBytes.
struct zv_CsvRecord {
    std::vector<std::string> fields;
    size_t line = 0; // the line the record starts on, from 1
};
bool zv_CsvRecords(std::string_view text, char delimiter, std::vector<zv_CsvRecord>& records, size_t& line,
                   bool& tooLong);
