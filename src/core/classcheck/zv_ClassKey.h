#pragma once
// The answer key of a class, DIR/key.csv: one line per student with the student's name, the
// session file handed out, the reference number of the enzyme assigned, and the true Km and
// Vmax of that enzyme at pH 7 with no inhibitor and 50 µL of solution. A class given out from a
// learning platform's class list has one column more, at the end: the student's identifier
// there, headed "id (<platform> <the list's column>)", e.g. "id (Moodle ID number)", so that
// the grades go back to the right students.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct zv_ClassKeyRow {
    std::string student;
    std::string file; // the file's name, without a folder
    std::string reference;
    std::string Km;   // as written, mM
    std::string Vmax; // as written, µmol/min per 50 µL
    std::string id;   // the student's identifier on the platform; empty when the key has none
};

// The header line, without its line end.
extern const char* const zv_ClassKeyHeader;

// The identifier column's header for a platform ("Moodle") and its list's column ("ID number").
std::string zv_ClassKeyIdHeader(const std::string& platform, const std::string& column);

// The platform and the list's column of an identifier column's header; false when `header`
// names no identifier column.
bool zv_ClassKeyIdColumn(const std::string& header, std::string& platform, std::string& column);

// Writes the key, with the identifier column when `idHeader` is given. The students' names and
// identifiers are written as cells (zv_CsvCell): nothing in them is taken for a formula.
void zv_WriteClassKey(const std::vector<zv_ClassKeyRow>& rows, std::ostream& out, const std::string& idHeader = {});

// Reads a key. Columns are found by the names of the header line (student, file and reference
// are needed; others are ignored), so a key that a teacher has opened and saved again in a
// spreadsheet, with columns added, still reads. False with a message naming the line when it
// cannot be read.
// `idHeader`, when given, receives the identifier column's header (empty when there is none).
bool zv_ReadClassKey(std::istream& in, std::vector<zv_ClassKeyRow>& rows, std::string& error,
                     std::string* idHeader = nullptr);
